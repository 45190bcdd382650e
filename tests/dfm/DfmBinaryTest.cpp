// Binary form reader: the same tree as the text parser for the same form (every value type,
// string style and object flag), code page and UTF-16 decoding, exact value texts, errors
// with offsets on damaged streams, and the binary forms of the corpus.
#include "dfm/DfmBinary.h"

#include "base/Encoding.h"
#include "base/FileIO.h"
#include "base/TextUtils.h"
#include "checks/forms/TabOrder.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmTextWriter.h"
#include "support/Corpus.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// The tree as one line per node and property, without lines (binary forms have none).
void Dump(const TDfmObject& o, const std::string& indent, std::vector<std::string>& out) {
    for (const auto& p : o.Props) {
        std::string value = std::to_string(p->ValueKind) + ":" + p->Value;
        for (const auto& item : p->Items)
            value += "|" + item;
        out.push_back(indent + p->Name + " = " + value);
    }
    for (const auto& c : o.Children) {
        EXPECT_EQ(c->Parent, &o);
        out.push_back(indent + (c->IsCollectionItem ? "item " : "object ") + c->Name + ": " +
                      c->ClassName + (c->IsInherited ? " inherited" : "") +
                      (c->IsInline ? " inline" : "") + " [" + std::to_string(c->ChildPos) + "]");
        Dump(*c, indent + "  ", out);
    }
}

std::vector<std::string> Dumped(const TDfmObject& root) {
    std::vector<std::string> out;
    Dump(root, "", out);
    return out;
}

std::unique_ptr<TDfmObject> Read(std::string_view bytes) {
    return ReadBinaryDfm(bytes, "cp1250", &ConvertToUtf8);
}

// A stream of one object of class TForm1 named Form1 holding one property Value of the given
// encoded value (type byte included).
std::string OneValue(std::string_view value) {
    return std::string("TPF0\x06TForm1\x05"
                       "Form1\x05Value",
                       23) +
           std::string(value) + std::string("\x00\x00", 2);
}

std::string ValueOf(std::string_view value) {
    const auto root = Read(OneValue(value));
    const TDfmProp& prop = *root->Children.at(0)->Props.at(0);
    return std::to_string(prop.ValueKind) + ":" + prop.Value;
}

const char* const kForm =
    R"(object frmMain: TfrmMain
  Left = -300
  Top = 70000
  Width = 5000000000
  Height = 127
  Tag = -129
  Caption = 'It''s a '#8220'test'#8221' '#55357#56832
  Font.Style = [fsBold,fsItalic]
  Constraints.MinWidth = 1.500000000000000000
  Ratio = 0.000012500000000000
  Scale = 2.500000000000000000s
  Price = 12.345600000000000000c
  Stamp = 40273.250000000000000000d
  Color = clBtnFace
  Enabled = False
  Visible = True
  PopupMenu = nil
  Empty = ''
  Long = ')"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    R"('
  Icon.Data = {0000AABB}
  Items.Strings = (
    'one'
    'zw'#246'lf')
  Columns = <
    item
      Caption = 'First'
      Width = 10
    end
    item
      Caption = 'Second'
    end>
  Panels = <>
  object Panel1: TPanel
    TabOrder = 0
    object Edit1: TEdit
      TabOrder = 1
    end
  end
  inherited btnOk: TButton [2]
    TabOrder = 3
  end
  inline fraAddress: TfraAddress
    TabOrder = 4
    inherited edtStreet: TEdit
      Text = 'x'
    end
  end
  object TTBXItem
  end
end
)";

} // namespace

// Every string style, with and without the resource header, gives the text parser's tree.
TEST(DfmBinaryTest, SameTreeAsText) {
    const auto text = ParseDfm(kForm);
    const auto expected = Dumped(*text);
    for (const TStringStyle style : {ssShort, ssLong, ssWide, ssUtf8}) {
        for (const bool header : {false, true}) {
            SCOPED_TRACE("style " + std::to_string(style) + (header ? " with header" : ""));
            const std::string bytes = TDfmBinaryWriter(style).Write(*text, header);
            ASSERT_TRUE(IsBinaryDfm(bytes));
            const auto binary = Read(bytes);
            EXPECT_EQ(Dumped(*binary), expected);
        }
    }
}

// Value texts as the text form writes them, where the writer cannot produce them itself.
TEST(DfmBinaryTest, ValueTexts) {
    struct TCase {
        const char* name;
        std::string value;
        const char* expected;
    };
    const TCase cases[] = {
        {"int64", std::string("\x13\x00\x00\x00\x00\x01\x00\x00\x00", 9), "0:4294967296"},
        {"double", std::string("\x15\x00\x00\x00\x00\x00\x00\xF8\x3F", 9),
         "0:1.500000000000000000"},
        {"huge extended", std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x80\x3F\x40", 11),
         "0:1.84467440737095516e+19"},
        {"null", std::string(1, '\0'), "0:Null"},
        {"ANSI short string in the code page", std::string("\x06\x02\x8A\xE8", 4), "1:Šč"},
        {"ANSI long string", std::string("\x0C\x01\x00\x00\x00\xB9", 6), "1:ą"},
        {"invalid UTF-8", std::string("\x14\x02\x00\x00\x00\xC3\x28", 7), "1:\xEF\xBF\xBD("},
        {"unpaired surrogates", std::string("\x12\x03\x00\x00\x00\x00\xD8\x41\x00\x00\xDC", 11),
         "1:\xEF\xBF\xBD"
         "A\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueOf(c.value), c.expected);
    }
}

// The bytes that tell a form's code page: its short and long strings outside ASCII.
TEST(DfmBinaryTest, AnsiBytes) {
    struct TCase {
        const char* name;
        std::string value;
        std::string expected;
    };
    const TCase cases[] = {
        {"short string", std::string("\x06\x02\x8A\xE8", 4), "\x8A\xE8\n"},
        {"long string", std::string("\x0C\x01\x00\x00\x00\xB9", 6), "\xB9\n"},
        {"list of strings", std::string("\x01\x06\x01\xE8\x06\x01x\x06\x01\xB9\x00", 11),
         "\xE8\n\xB9\n"},
        {"ASCII", std::string("\x06\x02ok", 4), ""},
        {"UTF-8 string", std::string("\x14\x02\x00\x00\x00\xC3\xA9", 7), ""},
        {"wide string", std::string("\x12\x01\x00\x00\x00\xE9\x00", 7), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadBinaryDfmAnsiBytes(OneValue(c.value)), c.expected);
    }
}

// Damaged streams end in EDfmBinaryError at a byte inside the stream, never a crash: every
// cut of a real stream, and the typical single faults.
TEST(DfmBinaryTest, Errors) {
    const std::string whole = TDfmBinaryWriter(ssShort).Write(*ParseDfm(kForm), true);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        try {
            ReadBinaryDfm(whole.substr(0, cut), "cp1250", &ConvertToUtf8);
            ADD_FAILURE() << "cut at " << cut << " was read";
        } catch (const EDfmBinaryError& e) {
            EXPECT_LE(e.Offset, cut);
        }
    }
    struct TCase {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    const TCase cases[] = {
        {"no signature", "TPF1", "offset 0: no TPF0 signature"},
        {"unknown value type", OneValue("\x16"), "offset 23: unknown value type 22"},
        {"string past the end", OneValue("\x0C\xFF\xFF\xFF\x7F"),
         "offset 28: length 2147483647 runs past the end of the stream"},
        {"wide string past the end", OneValue("\x12\xFF\xFF\xFF\xFF"),
         "offset 28: length 4294967295 runs past the end of the stream"},
        {"collection item without list", OneValue("\x0E\x07"),
         "offset 24: collection item expected"},
        {"collection inside a list", OneValue("\x01\x0E"), "offset 24: collection inside a list"},
        {"child position not an integer", std::string("TPF0\xF2\x06", 6),
         "offset 5: child position is not an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Read(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const EDfmBinaryError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

// TabOrder findings as "context|message|details", without lines.
std::vector<std::string> TabOrderFindings(const TDfmObject& root) {
    TFindingList findings;
    CheckTabOrder(root, "form.dfm", TTabOrderOptions{}, findings);
    std::vector<std::string> out;
    for (int i = 0; i < findings.Count(); ++i)
        out.push_back(findings[i].Context + "|" + findings[i].Message + "|" + findings[i].Details);
    return out;
}

// Every binary form of the corpus is read, reads again the same after a round trip through
// our binary writer, and gives the same tree and TabOrder findings saved as text.
TEST(DfmBinaryTest, CorpusForms) {
    namespace fs = std::filesystem;
    ORVANE_REQUIRE_CORPUS(corpus, "");
    int binary = 0, findings = 0;
    std::vector<std::string> failures;
    for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file() || !SameTextAscii(entry.path().extension().string(), ".dfm"))
            continue;
        const std::string bytes = ReadFileBytes(entry.path().string());
        if (!IsBinaryDfm(bytes)) continue;
        ++binary;
        try {
            const auto root = Read(bytes);
            EXPECT_FALSE(root->Children.empty()) << entry.path();
            EXPECT_EQ(Dumped(*Read(TDfmBinaryWriter(ssWide).Write(*root, false))), Dumped(*root))
                << entry.path();
            const auto text = ParseDfm(TDfmTextWriter().Write(*root));
            EXPECT_EQ(Dumped(*text), Dumped(*root)) << entry.path();
            EXPECT_EQ(TabOrderFindings(*text), TabOrderFindings(*root)) << entry.path();
            findings += static_cast<int>(TabOrderFindings(*root).size());
        } catch (const EDfmBinaryError& e) {
            failures.push_back(entry.path().string() + ": " + e.what());
        }
    }
    EXPECT_EQ(binary, 241);
    EXPECT_GT(findings, 0);
    EXPECT_EQ(failures, std::vector<std::string>{});
}
