// Tests of the source scanner and its two text helpers.
#include "checks/spelling/SourceText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

// One report per line of text: "<line> comment: <text>" or "<line> string: <text>".
std::vector<std::string> Reports(std::string_view source, const TSourceTextOptions& options = {}) {
    std::vector<std::string> reports;
    // The scanner calls back once for each line of text that has something to report, so a block
    // comment over three lines gives up to three reports, each with its own line number.
    ExtractSourceTexts(
        source, options, [&](TSourceTextKind kind, std::int32_t line, std::string_view text) {
            reports.push_back(std::to_string(line) +
                              (kind == stComment ? " comment: " : " string: ") + std::string(text));
        });
    return reports;
}

// Turns off the skipping of code-like comments; under the default options a comment such as "i++;"
// would leave no report.
constexpr TSourceTextOptions KeepCodeLike{true, true, false};
constexpr TSourceTextOptions CommentsOnly{true, false, true};
constexpr TSourceTextOptions StringsOnly{false, true, true};
// With both kinds switched off the scanner still has to walk through comments, literals and an
// open quote up to the end of the text, without reporting anything.
constexpr TSourceTextOptions Nothing{false, false, true};
// Turns on all four switches: the code-aware rules for comments work together with the third one,
// which masks code in a comment instead of leaving the line as it is.
constexpr TSourceTextOptions CodeAware{true, true, true, true};

// An empty option list means the defaults: comments and strings are both reported, and code-like
// comments are skipped. Where a rule depends on code awareness, the same kind of source often
// appears twice, once for each mode, to pin down what changes.
TEST(SourceTextTest, ExtractSourceTexts) {
    struct Case {
        const char* name;
        std::string_view source;
        TSourceTextOptions options;
        // Expected texts keep their outer blanks and any CR, since the scanner does not trim what
        // it reports.
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"empty text", "", {}, {}},
        {"no line feed is one line",
         "a = 1; /* one */ b = \"two\";\r// three\rfour",
         {},
         {"1 comment:  one ", "1 string: two", "1 comment:  three\rfour"}},
        {"line comment after code keeps its leading blank",
         "x = 1; // Fix teh loop\n",
         {},
         {"1 comment:  Fix teh loop"}},
        {"line comment keeps the CR of a CR LF line end",
         "// Recieve the data\r\nx = 0;\r\n",
         {},
         {"1 comment:  Recieve the data\r"}},
        {"block comment reports each line",
         "int a;\n/* First line\n *\n last line */ int b;\n// after\n",
         {},
         {"2 comment:  First line", "3 comment:  *", "4 comment:  last line ",
          "5 comment:  after"}},
        {"block comments do not nest", "/* a /* b */ c */", {}, {"1 comment:  a /* b "}},
        {"unterminated block comment runs to the end",
         "/* open\nstill open",
         {},
         {"1 comment:  open", "2 comment: still open"}},
        {"code-like comments are skipped", "// i++;\n/* return a->b */\n", {}, {}},
        {"code-like comments are kept on request",
         "// i++;\n/* return a->b */\n",
         KeepCodeLike,
         {"1 comment:  i++;", "2 comment:  return a->b "}},
        {"comment ends decide",
         "// Ends with a colon:\n// Ends with a stop.\n// Ends with a semicolon;\n",
         {},
         {"1 comment:  Ends with a colon:", "2 comment:  Ends with a stop."}},
        {"directive literals are not reported but their comments are",
         "#include \"Unit1.h\" // the main unit\n#define TITLE \"Main window\"\n#pragma "
         "resource \"*.dfm\"\n",
         {},
         {"1 comment:  the main unit"}},
        {"indented directive", "  \t#error \"Not supported\"\n", {}, {}},
        {"hash after code opens no directive",
         "x = 1; # \"not a directive\"\n",
         {},
         {"1 string: not a directive"}},
        {"directive ends at its line end",
         "#define A 1\nx = \"shown\";\n",
         {},
         {"2 string: shown"}},
        {"backslash continues a directive",
         "#define A \\\n  \"hidden\"\nx = \"shown\";\n",
         {},
         {"3 string: shown"}},
        {"backslash continues a directive over CR LF",
         "#define A \\\r\n  \"hidden\"\r\nx = \"shown\";\r\n",
         {},
         {"3 string: shown"}},
        {"block comment line breaks keep the directive",
         "#define X /* one\ntwo */ \"hidden\"\nx = \"shown\";",
         {},
         {"1 comment:  one", "2 comment: two ", "3 string: shown"}},
        {"angle include path hides slashes and quotes",
         "#include <net//a\"b.h> // net\nx = \"ok\";",
         {},
         {"1 comment:  net", "2 string: ok"}},
        {"less-than outside a directive",
         "if (a < b) s = \"less\"; // x > y\n",
         {},
         {"1 string: less", "1 comment:  x > y"}},
        {"string broken by backslash LF is one literal",
         "s = \"one \\\ntwo\";\nt = \"three\";\n",
         {},
         {"1 string: one  two", "3 string: three"}},
        {"CR LF: the backslash takes the CR and the LF ends the literal",
         "s = \"one \\\r\ntwo\";\r\n",
         {},
         {"1 string: one  ", "2 string: ;\r"}},
        {"format specifier and escape blanked",
         "printf(\"%d files found\\n\", n);",
         {},
         {"1 string:   files found "}},
        {"escaped quote stays inside the literal",
         "s = \"say \\\"hi\\\" now\";",
         {},
         {"1 string: say  hi  now"}},
        {"unterminated literal ends at its line end",
         "s = \"Cannot opne file\nnext();\n// done\n",
         {},
         {"1 string: Cannot opne file", "3 comment:  done"}},
        {"literal unterminated at the end of the text", "s = \"abc\\", {}, {"1 string: abc\\"}},
        {"prefixes and raw strings are ordinary literals",
         "a = L\"wide\"; b = u8\"narrow\"; c = R\"(raw\"and)\";",
         {},
         {"1 string: wide", "1 string: narrow", "1 string: (raw", "1 string: ;"}},
        {"character literals open nothing",
         "a = '\"'; b = '//'; c = '\\''; d = '/*'; // after\n",
         {},
         {"1 comment:  after"}},
        {"character literal escape of LF counts the line",
         "c = '\\\n'; // here\n",
         {},
         {"2 comment:  here"}},
        {"unterminated character literal ends at its line end",
         "c = 'abc\n\"next\"",
         {},
         {"2 string: next"}},
        {"character literal unterminated at the end of the text", "c = '\\", {}, {}},
        {"blank texts are dropped", "//   \n/*\n*/\ns = \"  \";\nt = \"%d\\n\";\n", {}, {}},
        {"comments only", "s = \"text\"; // note\n", CommentsOnly, {"1 comment:  note"}},
        {"strings only", "s = \"text\"; // note\n", StringsOnly, {"1 string: text"}},
        {"nothing reported but the scan completes",
         "/* a\nb */ s = \"text\\\n\"; // note\n'x",
         Nothing,
         {}},
        {"UTF-8 passes through",
         "// Größe prüfen\ns = \"café\";",
         {},
         {"1 comment:  Größe prüfen", "2 string: café"}},
        {"invalid UTF-8 passes through",
         "// \xff\xfe bytes\ns = \"\xe9t\xe9 %d\";",
         {},
         {"1 comment:  \xff\xfe bytes", "2 string: \xe9t\xe9  "}},
        {"slash at the very end", "a /", {}, {}},
        {"star of a closing mark at the very end", "/* x *", {}, {"1 comment:  x *"}},
        {"hash and less-than at the very end", "#<", {}, {}},
        {"one word after code is a name", "x = 1; // Niebloid\n", {}, {"1 comment:  Niebloid"}},
        {"one word after code, code aware",
         "int r(int * /*seedp*/);\nLATIN = 25, /* Latn */\nx = 1; // Niebloid\n",
         CodeAware,
         {}},
        {"one word on its own line or two words after code are prose, code aware",
         "// Niebloid\n/* Latn */ int x;\nint y; // unsued flag\n/* a\n Sinlge */\n",
         CodeAware,
         {"1 comment:  Niebloid", "2 comment:  Latn ", "3 comment:  unsued flag", "4 comment:  a",
          "5 comment:  Sinlge "}},
        {"inline assembly, code aware",
         "asm volatile(\"divpd %1, %0\" : \"+fgr\"(x));\nf(\"Teh end\");\n",
         CodeAware,
         {"2 string: Teh end"}},
        {"inline assembly as plain text", "asm(\"divpd\");", {}, {"1 string: divpd"}},
        {"a query goes on in the literals joined to it, code aware",
         "q(\"CREATE TABLE tmpx (\"\n  \"pcode NVARCHAR(20),\" // kod nmbr\n  \") AS sl\");\n"
         "s = \"SELECT a FROM tbl \" + x + \") AS sl \";\nf(\"Teh end\");\n",
         CodeAware,
         {"2 comment:  kod nmbr", "4 string: ) AS sl ", "5 string: Teh end"}},
        {"a query as plain text", "q(\"SELECT a FROM tbl\");", {}, {"1 string: SELECT a FROM tbl"}},
        {"name opening a trace format, code aware",
         "trace(3,\"decodefrm: id=%d\\n\",id);\nf(\"lexsatpos: tiem\");\nf(\"note: n=%d\");\n",
         CodeAware,
         {"1 string:          : id=  ", "2 string: lexsatpos: tiem", "3 string:     : n= "}},
        {"name opening a trace format as plain text",
         "f(\"decodefrm: id=%d\");",
         {},
         {"1 string: decodefrm: id= "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so a surplus report fails just as a missing one does.
        EXPECT_EQ(Reports(c.source, c.options), c.want);
    }
}

// Guards the test that decides whether a comment is dropped as commented-out code. A wrong "true"
// hides prose from the spell check, and a wrong "false" reports code as misspelt words.
TEST(SourceTextTest, IsCodeLikeComment) {
    struct Case {
        const char* text;
        bool want;
    };
    // Trailing blanks and a CR are passed over before the end is judged. Operators count only when
    // written together: "a == b" is code, "a = = b" is not, and a single "=" as in "x = 1" is not
    // enough. Code at the start is enough by itself, so "Run(); then stop" counts although it ends
    // in a plain word. Directive names must match in case.
    const Case cases[] = {
        {"", false},
        {" \t\r", false},
        {"i++;", true},
        {" i++; \r", true},
        {" if (ready) {", true},
        {"}", true},
        {"return a->b", true},
        {"std::string name", true},
        {"Run(); then stop", true},
        {"if a == b", true},
        {"n += 2", true},
        {"#include <vcl.h>", true},
        {"#define DEBUG", true},
        {"#Include is case-sensitive", false},
        {" Fix the loop.", false},
        {" Note:", false},
        {"x = 1", false},
        {"a - > b, a = = b", false},
    };
    for (const auto& c : cases) {
        // These rows have no name, so the text itself labels a failure.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsCodeLikeComment(c.text), c.want);
    }
}

// Runs the helper without its second argument. Each specifier or escape becomes one blank, so the
// result may be shorter than the input and its positions no longer match the source.
TEST(SourceTextTest, BlankFormatAndEscapes) {
    struct Case {
        std::string_view text;
        std::string want;
    };
    const Case cases[] = {
        {"", ""},
        {"no specials here", "no specials here"},
        {"%d files found\\n", "  files found "},
        {"50% done", "50 one"},
        {"\\x41BC", " "},
        {"\\x41BCg", " g"},
        {"\\u00e9t\\u00e9", " t "},
        {"\\u00e", " 00e"},
        {"100%%", "100 "},
        {"%-10.2lf|%5s|%*d|%lld|%zu|%#x|%+.3e", " | | | | | | "},
        {"%hhd %Lf %jd %td %p %n", "           "},
        {"%", "%"},
        {"%y and 5%", "%y and 5%"},
        {"\\0\\012\\0123", "   3"},
        {"Tab\\tseparated", "Tab separated"},
        {"C:\\\\Temp\\sub", "C: Temp ub"},
        {"\\\"quoted\\\"", " quoted "},
        {"\\", "\\"},
        {"\\\n", " "},
        {"%\\n", "% "},
        {"\\%d", " "},
        {"\\é", " "},
        {"\\日本", " 本"},
        {"\\\xff", "\\\xff"},
        {"\xff %s \xfe\\n", "\xff   \xfe "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BlankFormatAndEscapes(c.text), c.want);
    }
}

// The second argument limits the escapes to known ones. After any other backslash just the
// backslash is blanked and the letter stays, which keeps the words of Windows paths whole.
TEST(SourceTextTest, BlankOnlyKnownEscapes) {
    struct Case {
        std::string_view text;
        std::string want;
    };
    // Compare \sub, which gives "sub" here and "ub" in the table above. \U takes eight hex digits,
    // so the x after 0001F600 is kept. Specifiers are still blanked: %d, the blank after it and
    // the backslash before "qfiles" make three blanks.
    const Case cases[] = {
        {"Windows\\System", "Windows System"},
        {"C:\\\\Temp\\sub", "C: Temp sub"},
        {"Tab\\tseparated\\n", "Tab separated "},
        {"\\x41BCg \\u00e9t \\U0001F600x", " g  t  x"},
        {"\\0\\012\\0123", "   3"},
        {"\\a\\b\\f\\v\\?\\'\\\"", "       "},
        {"\\é", " é"},
        {"%d \\qfiles", "   qfiles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BlankFormatAndEscapes(c.text, true), c.want);
    }
}

} // namespace
} // namespace orvane

TEST(SourceTextTest, IsNotText) {
    std::string binary;
    // Since 7 is odd, i * 7 cut to a byte takes each value from 1 to 255 exactly once. Zero never
    // occurs, so the verdict on these bytes cannot come from the rule about NUL.
    for (int i = 1; i < 256; ++i)
        binary.push_back(static_cast<char>(i * 7));
    // Holds a tab, a CR and line feeds, control characters of ordinary source that must not count
    // against a text.
    const std::string code = "int main() {\n\treturn 0; // done\r\n}\n";
    struct Case {
        const char* name;
        std::string text;
        bool want;
    };
    // One NUL decides at once, and it is built with a counted string because a plain literal would
    // end there. Other controls are weighed by amount: a single end mark after the source passes,
    // while 30 control bytes among 100 (the sample is 35 bytes long and used twice) do not. Bytes
    // that are invalid UTF-8 are accepted when the rest reads as text, but 60 of them with two
    // controls and nothing else are not.
    const Case cases[] = {
        {"empty", "", false},
        {"C source", code, false},
        {"legacy code page", "// \xE8\xF1\xEF\xF0\xE0\xE2\xE8\xF2\xFC\n" + code, false},
        {"old editor's end mark", code + "\x1A", false},
        {"one NUL", code + std::string(1, '\0') + code, true},
        {"bytes of every value", binary + binary, true},
        {"control characters", std::string(30, '\x01') + code + code, true},
        {"undecodable with a few controls", "\x02\x02" + std::string(60, '\x90'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orvane::IsNotText(c.text), c.want);
    }
}
