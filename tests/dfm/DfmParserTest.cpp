// Form-file parser: tree shape, value texts, lines, exact error messages, binary detection,
// property look-ups, extreme nesting and the real forms of the corpus.
#include "dfm/DfmParser.h"

#include "base/FileIO.h"
#include "base/TextUtils.h"
#include "support/Corpus.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

using namespace orvane;

namespace {

// Checks the text form parser and its helpers with tables of small inputs, then with the forms of
// a corpus. Parsed flattens the tree through Dump and ValueText into lines of text, so one vector
// comparison covers names, classes, nesting, values and line numbers. ErrorOf does the same for
// failures, giving the message and the line as one string. The remaining tests cover binary
// detection, typed property look-ups and very deep nesting, where the tree is walked in a loop
// instead of through Dump.
std::string ValueText(const TDfmProp& p) {
    switch (p.ValueKind) {
    case vkString:
        return "'" + p.Value + "'";
    case vkList: {
        std::string s = "(";
        for (size_t i = 0; i < p.Items.size(); ++i)
            s += (i ? ", '" : "'") + p.Items[i] + "'@" + std::to_string(p.ItemLines[i]);
        return s + ")";
    }
    case vkPlain:
        break;
    }
    return p.Value;
}

// The tree as one line per node and property, indented by depth, with lines after "@".
void Dump(const TDfmObject& o, const std::string& indent, std::vector<std::string>& out) {
    for (const auto& p : o.Props)
        out.push_back(indent + p->Name + "@" + std::to_string(p->Line) + " = " + ValueText(*p));
    for (const auto& c : o.Children) {
        // Checked for each child here, as the dumped lines do not show the parent link.
        EXPECT_EQ(c->Parent, &o);
        out.push_back(indent + (c->IsCollectionItem ? "item " : "object ") + c->Name + ": " +
                      c->ClassName + " @" + std::to_string(c->Line));
        Dump(*c, indent + "  ", out);
    }
}

std::vector<std::string> Parsed(std::string_view dfm) {
    std::vector<std::string> out;
    const auto root = ParseDfm(dfm);
    // The root is a container without name, class or line; the objects of the text are its
    // children. Checking it here covers each case that goes through Parsed.
    EXPECT_TRUE(root->Name.empty() && root->ClassName.empty() && root->Line == 0 &&
                root->Parent == nullptr);
    Dump(*root, "", out);
    return out;
}

// "line N: text" plus the exception's Line, or "parsed" when nothing was raised.
std::string ErrorOf(std::string_view dfm) {
    try {
        // The tree is dropped, as only the outcome counts. Other exception types are not caught
        // and fail the test.
        ParseDfm(dfm);
    } catch (const EDfmParseError& e) {
        // The line shows up twice, once from the message and once from the field, so a case fails
        // if the two disagree.
        return std::string(e.what()) + " [" + std::to_string(e.Line) + "]";
    }
    return "parsed";
}

} // namespace

TEST(DfmParserTest, TreeShapeAndValues) {
    struct Case {
        const char* name;
        std::string_view dfm;
        // The complete dump, so an extra node fails as well as a missing one. An expected line
        // with a zero byte must give its length, as in the case of code 0, where the 12 bytes
        // include the zero; otherwise the string would end there.
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"one form", "object Form1: TForm1\nend\n", {"object Form1: TForm1 @1"}},
        {"inherited without class", "inherited Panel1\nend", {"object Panel1: (inherited) @1"}},
        {"inline without class", "inline Frame1\nend", {"object Frame1: (inherited) @1"}},
        {"inherited with class", "inherited Panel1: TPanel\nend", {"object Panel1: TPanel @1"}},
        {"class-only header is an unnamed object",
         "object F: TForm\n object TTBXItem\n  Caption = 'x'\n end\nend",
         {"object F: TForm @1", "  object : TTBXItem @2", "    Caption@3 = 'x'"}},
        {"object without colon is unnamed", "object Panel1\nend", {"object : Panel1 @1"}},
        {"unnamed object with index", "object Panel1 [0]\nend", {"object : Panel1 @1"}},
        {"index skipped",
         "object F: T\n inherited Button1: TButton [3]\n end\nend",
         {"object F: T @1", "  object Button1: TButton @2"}},
        {"keywords in any case",
         "OBJECT F: T\n Inherited B\n END\nEnd",
         {"object F: T @1", "  object B: (inherited) @2"}},
        {"doubled quote, codes",
         "object F: T\n Caption = 'It''s'#13#10'ok'\nend",
         {"object F: T @1", "  Caption@2 = 'It's\r\nok'"}},
        {"code point to UTF-8",
         "object F: T\n C = #$263A\nend",
         {"object F: T @1", "  C@2 = '\xE2\x98\xBA'"}},
        {"code without digits is ?",
         "object F: T\n C = 'a'#'b'\nend",
         {"object F: T @1", "  C@2 = 'a?b'"}},
        {"code 0 is one zero byte",
         "object F: T\n C = #0'x'\nend",
         {"object F: T @1", std::string("  C@2 = '\0x'", 12)}},
        {"code above 10FFFF appends nothing",
         "object F: T\n C = 'a'#$110000#2147483647'b'\nend",
         {"object F: T @1", "  C@2 = 'ab'"}},
        {"code not a 32-bit integer is ?",
         "object F: T\n C = #2147483648#$100000000\nend",
         {"object F: T @1", "  C@2 = '\?\?'"}},
        {"surrogate pair joined",
         "object F: T\n C = #55357#57032\nend",
         {"object F: T @1", "  C@2 = '\xF0\x9F\x9B\x88'"}},
        {"unpaired surrogates replaced",
         "object F: T\n C = #$D83D'a'#$DEC8#$D83D\nend",
         {"object F: T @1", "  C@2 = '\xEF\xBF\xBD"
                            "a\xEF\xBF\xBD\xEF\xBF\xBD'"}},
        {"strings joined by plus",
         "object F: T\n Caption = 'a' +\n 'b'\n Tag = 1\nend",
         {"object F: T @1", "  Caption@2 = 'ab'", "  Tag@4 = 1"}},
        {"list items with lines",
         "object F: T\n Items.Strings = (\n 'one'\n 'two' + 'x')\nend",
         {"object F: T @1", "  Items.Strings@2 = ('one'@3, 'twox'@4)"}},
        {"list without strings",
         "object F: T\n Data = (1 2 3)\nend",
         {"object F: T @1", "  Data@2 = ()"}},
        {"list plus takes any token",
         "object F: T\n L = ('a' + 5 'b')\nend",
         {"object F: T @1", "  L@2 = ('a5'@2, 'b'@2)"}},
        {"set",
         "object F: T\n Anchors = [akLeft, akTop]\n E = []\nend",
         {"object F: T @1", "  Anchors@2 = [akLeft,akTop]", "  E@3 = []"}},
        {"collection items are children",
         "object F: T\n Columns = <item Caption = 'A' end item Caption = 'B' end>\nend",
         {"object F: T @1", "  Columns@2 = ", "  item Columns: collection item @2",
          "    Caption@2 = 'A'", "  item Columns: collection item @2", "    Caption@2 = 'B'"}},
        {"collection skips other tokens",
         "object F: T\n C = <\n 1 item\n end x>\n Tag = 2\nend",
         {"object F: T @1", "  C@2 = ", "  Tag@5 = 2", "  item C: collection item @3"}},
        {"binary block counts its lines",
         "object F: T\n Picture.Data = {\n  0A0B\n  0C0D\n }\n Tag = 1\nend",
         {"object F: T @1", "  Picture.Data@2 = {binary}", "  Tag@6 = 1"}},
        {"numbers as written",
         "object F: T\n A = -8\n B = $FF\n C = 1.5E+3\n D = 12px = 1\nend",
         {"object F: T @1", "  A@2 = -8", "  B@3 = $FF", "  C@4 = 1.5E+3", "  D@5 = 12",
          "  px@5 = 1"}},
        {"minus alone is a number",
         "object F: T\n A = -\n B = 1e-2\nend",
         {"object F: T @1", "  A@2 = -", "  B@3 = 1e-2"}},
        {"identifier with dots",
         "object F: T\n Action = Form1.Button2\nend",
         {"object F: T @1", "  Action@2 = Form1.Button2"}},
        {"other symbol value", "object F: T\n A = @\nend", {"object F: T @1", "  A@2 = @"}},
        {"open string at the end, root property",
         "object F: T\nend\nC = 'abc",
         {"C@3 = 'abc'", "object F: T @1"}},
        {"top-level end stops the parse",
         "object A: T\nend\nend\n'broken\n\x01",
         {"object A: T @1"}},
        {"several top-level objects",
         "object A: T\nend\nobject B: T\nend",
         {"object A: T @1", "object B: T @3"}},
        {"byte order mark and CRLF",
         "\xEF\xBB\xBFobject A: T\r\n Tag = 1\r\nend\r\n",
         {"object A: T @1", "  Tag@2 = 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parsed(c.dfm), c.want);
    }
}

TEST(DfmParserTest, ErrorMessagesAndLines) {
    struct Case {
        const char* name;
        std::string_view dfm;
        // In the form of ErrorOf. "parsed" would mean that a faulty text was accepted.
        std::string want;
    };
    const Case cases[] = {
        {"unterminated string", "object A: T\n C = 'abc\n'\nend",
         "line 2: unterminated string [2]"},
        {"unterminated later piece", "object A: T\n C = 'a'#13'b\nend",
         "line 2: unterminated string [2]"},
        {"open string at the end goes on by the grammar", "object A: T\n C = 'abc",
         "line 2: unexpected end of file (missing \"end\") [2]"},
        {"string expected after +", "object A: T\n Caption = 'a' + 5\nend",
         "line 2: string expected after + [2]"},
        {"unterminated list", "object A: T\n Items = ('a'\n", "line 3: unterminated list [3]"},
        {"list plus swallows the closing parenthesis", "object A: T\n L = ('a' +)\nend",
         "line 3: unterminated list [3]"},
        {"unterminated set", "object A: T\n Anchors = [akLeft", "line 2: unterminated set [2]"},
        {"unterminated collection", "object A: T\n C = <item end\n",
         "line 3: unterminated collection [3]"},
        {"end of file in property value", "object A: T\n Caption =\n\n",
         "line 4: unexpected end of file in property value [4]"},
        {"missing end", "object A: T\n Tag = 1\n",
         "line 3: unexpected end of file (missing \"end\") [3]"},
        {"missing end of item", "object A: T\n C = <item\n",
         "line 3: unexpected end of file (missing \"end\") [3]"},
        {"identifier expected, got string", "object A: T\n 'x''y' = 1\nend",
         "line 2: identifier expected, got \"x'y\" [2]"},
        {"identifier expected, got symbol", "object A: T\n = 1\nend",
         "line 2: identifier expected, got \"=\" [2]"},
        {"a number ends before a sign", "object A: T\n B = 1-2\nend",
         "line 2: identifier expected, got \"-2\" [2]"},
        {"object name expected", "object\n: T\nend", "line 2: object name expected [2]"},
        {"object name expected at end", "inherited", "line 1: object name expected [1]"},
        {"class name expected", "object A: 5\nend", "line 1: class name expected [1]"},
        {"equals expected", "object A: T\n Caption 'x'\nend",
         "line 2: \"=\" expected after property Caption [2]"},
        {"object expected", "Form1: T\nend", "line 1: \"object\" expected [1]"},
        {"object expected for empty text", "", "line 1: \"object\" expected [1]"},
        {"object expected after blank lines", "\n\n", "line 3: \"object\" expected [3]"},
        {"object expected for a binary stream", "TPF0\x06TForm1",
         "line 1: \"object\" expected [1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.dfm), c.want);
    }
}

TEST(DfmParserTest, IsBinaryDfm) {
    using namespace std::string_view_literals;
    struct Case {
        const char* name;
        std::string_view bytes;
        bool want;
    };
    // The pieces are split because a hex escape takes all hex digits that follow: \x00F would be
    // one character. The sv suffix keeps the zero bytes, at which a plain literal would be cut
    // when turned into a view. The header has 15 bytes: 3, 6 with the closing zero, 2 and 4.
    const std::string_view header = "\xFF\x0A\x00"
                                    "FORM1\x00"
                                    "\x30\x10"
                                    "\x20\x00\x00\x00"sv;
    // The size field says 32 while 11 bytes follow, and the case still expects true, so detection
    // must not depend on the size. The string has to outlive the table, whose truncated cases are
    // views into it.
    const std::string withStream = std::string(header) + "TPF0\x06TForm1";
    // The cuts are relative to the header: size() + 3 leaves "TPF", and size() - 2 leaves half of
    // the size field. In the misplaced case one size byte is absent, so the bytes after a full
    // header read "PF0".
    const Case cases[] = {
        {"plain signature", "TPF0", true},
        {"three bytes", "TPF", false},
        {"lower case", "tpf0", false},
        {"empty", "", false},
        {"text form", "object Form1: TForm1", false},
        {"resource header", withStream, true},
        {"other flag bytes",
         "\xFF\x0A\x00"
         "F\x00"
         "\x00\x00"
         "\x01\x02\x03\x04"
         "TPF0"sv,
         true},
        {"header without stream", header, false},
        {"truncated signature", std::string_view(withStream).substr(0, header.size() + 3), false},
        {"truncated size", std::string_view(withStream).substr(0, header.size() - 2), false},
        {"name never ends",
         "\xFF\x0A\x00"
         "FORM1"sv,
         false},
        {"only the type", "\xFF\x0A\x00"sv, false},
        {"other resource type",
         "\xFF\x0B\x00"
         "F\x00"
         "\x30\x10"
         "\x00\x00\x00\x00"
         "TPF0"sv,
         false},
        {"signature misplaced",
         "\xFF\x0A\x00"
         "F\x00"
         "\x30\x10"
         "\x00\x00\x00"
         "TPF0"sv,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsBinaryDfm(c.bytes), c.want);
    }
}

TEST(DfmParserTest, PropertyLookups) {
    const auto root = ParseDfm("object F: T\n"
                               " tag = 1\n Tag = 2\n Neg = -2147483648\n Big = 2147483648\n"
                               " Hex = $FF\n AllBits = $FFFFFFFF\n TooWide = $100000000\n"
                               " Real = 1.5\n Plus = '+5'\n Dollar = $\n Name = abc\n"
                               " Yes = true\n Yes2 = TRUE\n No = False\n Zero = 0\n Str = 'True'\n"
                               "end");
    // A reference into the tree, so root must live to the end of the test. at() throws if the
    // parse gave no object.
    const TDfmObject& f = *root->Children.at(0);
    // Stops the test on null, because the next line dereferences the result. The look-up ignores
    // case: TAG finds "tag".
    ASSERT_NE(f.FindProp("TAG"), nullptr);
    EXPECT_EQ(f.FindProp("TAG")->Value, "1"); // the first of two wins
    EXPECT_EQ(f.FindProp("Missing"), nullptr);

    struct IntCase {
        const char* name;
        std::int32_t want;
    };
    // The default -7 is not the value of any property, so getting it back means that the text was
    // not taken as an integer. Hex may fill all 32 bits, so $FFFFFFFF is -1, while the decimal
    // 2147483648 is one past the largest value and $100000000 needs 33 bits.
    const IntCase ints[] = {
        {"Tag", 1},      {"Neg", INT32_MIN}, {"Big", -7},     {"Hex", 255},
        {"AllBits", -1}, {"TooWide", -7},    {"Real", -7},    {"Plus", -7},
        {"Dollar", -7},  {"Name", -7},       {"Missing", -7},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.GetIntProp(c.name, -7), c.want);
    }
    struct BoolCase {
        const char* name;
        bool def, want;
    };
    // Where the property exists, the default is the opposite of the wanted result, so a look-up
    // that just returned its default would fail. Missing is asked with both defaults. The string
    // 'True' counts as true and the number 0 as false.
    const BoolCase bools[] = {
        {"Yes", false, true},      {"Yes2", false, true}, {"No", true, false},
        {"Zero", true, false},     {"Str", false, true},  {"Missing", true, true},
        {"Missing", false, false},
    };
    for (const auto& c : bools) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.GetBoolProp(c.name, c.def), c.want);
    }
}

TEST(DfmParserTest, ExtremeNestingNeitherRecursesNorOverflows) {
    // Deep enough that one stack frame per level could exhaust a usual stack, both in the parse
    // and when the tree is released.
    constexpr int depth = 100000;
    struct Case {
        const char* name;
        std::string open, close;
    };
    // Each close undoes one open from the inside out: "end" closes the item, ">" the collection
    // and the last "end" the object. In the second case one repeat adds two levels, an object and
    // the item inside it.
    const Case cases[] = {
        {"nested objects", "object A: T\n", "end\n"},
        {"nested collections", "object A: T\n C = <item\n", "end>\nend\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += c.open;
        for (int i = 0; i < depth; ++i)
            text += c.close;
        auto root = ParseDfm(text);
        int levels = 0;
        // Follows the first child in a loop, since a recursive walk would itself run out of stack
        // here. The root is not counted.
        for (const TDfmObject* o = root.get(); !o->Children.empty(); o = o->Children[0].get())
            ++levels;
        EXPECT_GE(levels, depth);
        // Releases the deep tree at this point, before the cut text builds another one.
        root.reset();
        // The same text cut short fails at its end, and the partial tree is released.
        EXPECT_EQ(ErrorOf(std::string_view(text).substr(0, depth * c.open.size())),
                  "line " + std::to_string(depth * (c.open.size() == 12 ? 1 : 2) + 1) +
                      ": unexpected end of file (missing \"end\") [" +
                      std::to_string(depth * (c.open.size() == 12 ? 1 : 2) + 1) + "]");
    }
}

// Every text form of the corpus parses; every binary one is recognised on its raw bytes.
TEST(DfmParserTest, CorpusForms) {
    namespace fs = std::filesystem;
    ORVANE_REQUIRE_CORPUS(corpus, "");
    int text = 0, binary = 0;
    // Collected instead of failing at once, so that one run names each form that does not parse
    // together with its message.
    std::vector<std::string> failures;
    for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
        // The extension is compared without regard to case, so .DFM files count too.
        if (!entry.is_regular_file() || !SameTextAscii(entry.path().extension().string(), ".dfm"))
            continue;
        const std::string bytes = ReadFileBytes(entry.path().string());
        if (IsBinaryDfm(bytes)) {
            ++binary;
            continue;
        }
        ++text;
        try {
            ParseDfm(bytes);
        } catch (const EDfmParseError& e) {
            // One more than the number of newlines, because an error at the end of a text with a
            // final newline is reported on the line after it.
            const auto lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
            EXPECT_TRUE(e.Line >= 1 && e.Line <= lines) << entry.path();
            failures.push_back(entry.path().string() + ": " + e.what());
        }
    }
    // Exact totals of the corpus, to be updated when forms are added or removed. They also catch a
    // wrong detection, which would move a form from one count to the other.
    EXPECT_EQ(binary, 241);
    EXPECT_EQ(text, 443);
    EXPECT_EQ(failures, std::vector<std::string>{});
}
