// Line edits of text form files: TabOrder lines changed or added and access keys moved, with
// every other byte kept (code page bytes, byte order mark, CR LF, a missing final newline),
// layouts that are refused.
#include "dfm/DfmEdit.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace orvane;

namespace {

// Runs tables of form texts through TDfmEditor and compares the whole text afterwards, so a stray
// change anywhere fails the case. Each case parses a text, builds the editor from the same text,
// and passes it objects or properties of the parsed tree. An empty expected text means that the
// edit must return false and leave the text as it was. Named finds the object to edit; it returns
// null for an unknown name and the last match for a repeated one.
const TDfmObject* Named(const TDfmObject& root, const std::string& name) {
    const TDfmObject* found = nullptr;
    ForEachObject(root, [&](const TDfmObject& obj) {
        if (obj.Name == name) found = &obj;
    });
    return found;
}

} // namespace

TEST(DfmEditTest, SetTabOrder) {
    struct Case {
        const char* name;
        std::string before;
        // Applied in this order to one editor, with objects from a tree that was parsed once,
        // before the first edit. In the code page case the line added for A moves B's line down,
        // and B must still be found.
        std::vector<std::pair<std::string, std::int32_t>> edits;
        std::string after; // empty: refused, nothing changed
    };
    const Case cases[] = {
        {"a value changed",
         "object F: TForm\n  object A: TEdit\n    Left = 8\n    TabOrder = 3\n  end\nend\n",
         {{"A", 0}},
         "object F: TForm\n  object A: TEdit\n    Left = 8\n    TabOrder = 0\n  end\nend\n"},
        {"added after the last property, before the first child; BOM and CR LF kept",
         "\xEF\xBB\xBFobject F: TForm\r\n  object P: TPanel\r\n    Left = 8\r\n"
         "    object A: TEdit\r\n      TabOrder = 0\r\n    end\r\n  end\r\nend\r\n",
         {{"P", 2}},
         "\xEF\xBB\xBFobject F: TForm\r\n  object P: TPanel\r\n    Left = 8\r\n"
         "    TabOrder = 2\r\n    object A: TEdit\r\n      TabOrder = 0\r\n    end\r\n  end\r\n"
         "end\r\n"},
        {"an inherited object without properties, no final newline",
         "inherited F: TChild\n  inherited A: TEdit\n  end\nend",
         {{"A", 1}},
         "inherited F: TChild\n  inherited A: TEdit\n    TabOrder = 1\n  end\nend"},
        {"code page bytes and a property list around the edits stay",
         "object F: TForm\n  object A: TComboBox\n    Caption = 'P\xF8\xEDklad'\n"
         "    Items.Strings = (\n      'a'\n      'b')\n  end\n"
         "  object B: TEdit\n    TabOrder = -1\n  end\nend\n",
         {{"A", 1}, {"B", 0}},
         "object F: TForm\n  object A: TComboBox\n    Caption = 'P\xF8\xEDklad'\n"
         "    Items.Strings = (\n      'a'\n      'b')\n    TabOrder = 1\n  end\n"
         "  object B: TEdit\n    TabOrder = 0\n  end\nend\n"},
        {"an object written on one line is refused",
         "object F: TForm\n  object A: TEdit TabOrder = 1 end\nend\n",
         {{"A", 0}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = ParseDfm(c.before);
        TDfmEditor editor(c.before);
        bool ok = true;
        // The call stands before "&& ok" so that later edits still run after a refused one.
        // Named's result is used unchecked, so each name in the table must occur in the text.
        for (const auto& [name, value] : c.edits)
            ok = editor.SetTabOrder(*Named(*root, name), value) && ok;
        EXPECT_EQ(ok, !c.after.empty());
        EXPECT_EQ(editor.Text(), c.after.empty() ? c.before : c.after);
    }
}

TEST(DfmEditTest, MoveAccessKey) {
    struct Case {
        const char* name;
        std::string line; // the caption line as stored
        // Counts from 0 in the decoded value, with the old ampersand included: in '&Save' 3 is the
        // v. A code counts as one character, so in #1056'&'#1077'dit' 3 is the d.
        size_t to;        // the character of the value that becomes the key
        std::string want; // empty: refused
    };
    // The refused cases differ in their cause: 6 in '&Save 2' is the digit, 2 in '&Save &As' is a
    // letter but there are two keys, and 3 in the last case is the v written as #118.
    const Case cases[] = {
        {"in a quoted run", "    Caption = '&Save'", 3, "    Caption = 'Sa&ve'"},
        {"a coded ampersand goes, the runs around it join", "    Caption = 'Sa'#38've'", 0,
         "    Caption = '&Save'"},
        {"a run of the ampersand alone goes with its quotes", "    Caption = #1056'&'#1077'dit'", 3,
         "    Caption = #1056#1077'&dit'"},
        {"a doubled ampersand is no key", "    Caption = 'Save && &Quit'", 10,
         "    Caption = 'Save && Q&uit'"},
        {"code page bytes count one each", "    Caption = 'P\xF8&idat'", 4,
         "    Caption = 'P\xF8i&dat'"},
        {"a doubled quote counts one", "    Caption = 'Don''t &save'", 2,
         "    Caption = 'Do&n''t save'"},
        {"not a letter", "    Caption = '&Save 2'", 6, ""},
        {"two keys", "    Caption = '&Save &As'", 2, ""},
        {"a letter written as a code", "    Caption = '&Sa'#118'e'", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before =
            "object F: TForm\n  object A: TButton\n" + c.line + "\n  end\nend\n";
        const auto root = ParseDfm(before);
        TDfmEditor editor(before);
        // Both look-ups are dereferenced at once, so each line in the table must be a Caption
        // property.
        const bool ok = editor.MoveAccessKey(*Named(*root, "A")->FindProp("Caption"), c.to);
        EXPECT_EQ(ok, !c.want.empty());
        EXPECT_EQ(editor.Text(), c.want.empty() ? before
                                                : "object F: TForm\n  object A: TButton\n" +
                                                      c.want + "\n  end\nend\n");
    }
}
