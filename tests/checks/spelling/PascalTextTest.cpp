// Tests of the Pascal scanner: its comment and string forms, directives and code-aware rules.
#include "checks/spelling/PascalText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

// One report per line of text: "<line> comment: <text>" or "<line> string: <text>".
std::vector<std::string> Reports(std::string_view source, const TSourceTextOptions& options) {
    // Collected in callback order, so the expected lists below check the order of reports as well
    // as their text.
    std::vector<std::string> reports;
    ExtractPascalTexts(
        source, options, [&](TSourceTextKind kind, std::int32_t line, std::string_view text) {
            // The view is copied into a string, so a report stays valid after the callback
            // returns. The text goes in untrimmed: a leading blank, or the CR of a CR LF line end,
            // shows up in the expected strings.
            reports.push_back(std::to_string(line) +
                              (kind == stComment ? " comment: " : " string: ") + std::string(text));
        });
    return reports;
}

// Positional values, so the order of the option fields matters: report comments, report strings,
// do not skip comments that look like code. The fourth field keeps its default, and the cases
// using this constant expect comments as written, without masking.
constexpr TSourceTextOptions Plain{true, true, false};
// The third value is on here too. Code inside comments is masked only when both the code-like
// switch and the code-aware switch are set; with the third off, the text would come through as
// written.
constexpr TSourceTextOptions CodeAware{true, true, true, true};

// Several cases run the same kind of source with and without code awareness, so a change to one
// mode that leaks into the other fails here. An assembler string and a uses file name, for
// example, are reported under Plain and dropped under CodeAware.
TEST(PascalTextTest, ExtractPascalTexts) {
    struct Case {
        const char* name;
        std::string_view source;
        TSourceTextOptions options;
        // Compared as a whole list, so an empty list demands that nothing at all is reported.
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"three comment forms",
         "{ brace }\n(* paren *)\nx := 1; // line\r\n",
         Plain,
         {"1 comment:  brace ", "2 comment:  paren ", "3 comment:  line\r"}},
        {"a block comment reports each line",
         "{ first\n  second }\n(* third\nfourth *) y",
         Plain,
         {"1 comment:  first", "2 comment:   second ", "3 comment:  third", "4 comment: fourth "}},
        {"comments do not nest: a brace comment ends at the first brace",
         "{ a (* b *) c } d }\n(* e { f } g *)",
         Plain,
         {"1 comment:  a (* b *) c ", "2 comment:  e { f } g "}},
        {"a paren comment is not closed by its own star",
         "(*) still open *)",
         Plain,
         {"1 comment: ) still open "}},
        {"directives are no prose, a directive after slashes is a comment",
         "{$IFDEF DEBUG} x {$ENDIF}\n(*$R+ checks*)\n{$MESSAGE 'Not\nhere'}\n//$ ordinary\n",
         Plain,
         {"5 comment: $ ordinary"}},
        {"a quote is doubled", "s := 'It''s done';", Plain, {"1 string: It's done"}},
        {"character codes join the literals next to them",
         "s := 'Line one'#13#10'line two'#$09'tab'#39's end';",
         Plain,
         {"1 string: Line one  line two tab's end"}},
        {"character codes beyond ASCII", "s := 'Gr'#$F6#223'e';", Plain, {"1 string: Größe"}},
        {"codes alone are blank", "s := #13#10;\nt := #$0D;", Plain, {}},
        {"a plus parts two literals",
         "s := 'one' + 'two';",
         Plain,
         {"1 string: one", "1 string: two"}},
        {"an unterminated string ends at its line end",
         "s := 'Cannot opne\nx := 'next';",
         Plain,
         {"1 string: Cannot opne", "2 string: next"}},
        {"quotes and slashes in strings open nothing",
         "s := '{ not // (* a comment';",
         Plain,
         {"1 string: { not // (* a comment"}},
        {"multi-line string lines lose the closing line's indentation",
         "s := '''\n    First lien\n      indented\n\n    ''';\nt := 'after';",
         Plain,
         {"2 string: First lien", "3 string:   indented", "6 string: after"}},
        {"five quotes open a multi-line string that may hold three",
         "s := '''''\n  a ''' quote\n  ''''';\n",
         Plain,
         {"2 string: a ''' quote"}},
        {"a string of one quote is no multi-line string",
         "s := '''';\nt := '''x';",
         Plain,
         {"1 string: '", "2 string: 'x"}},
        {"format specifiers are blanked",
         "s := Format('%d files in %s, %0:s at %-8.2f%% done', [n]);",
         Plain,
         {"1 string:   files in  ,   at    done"}},
        {"resourcestring and const sections",
         "resourcestring\n  sSaved = 'Settings saved';\nconst\n  cTitle = 'Main window';\n",
         Plain,
         {"2 string: Settings saved", "4 string: Main window"}},
        {"commented-out code is skipped when asked",
         "// x := y\n// Free the list;\n// Fine.\n",
         {true, true, true},
         {"3 comment:  Fine."}},
        {"code in comments is masked, code aware",
         "// FList := TList.Create;\n// Resutl := FCount + 1\n{ FreeAndNil(FItems); }\n",
         CodeAware,
         {"2 comment:            FCount + 1"}},
        {"one word after code is a name, code aware",
         "FCount: Integer; // Itmes\n{ Itmes }\n",
         CodeAware,
         {"2 comment:  Itmes "}},
        {"note options and XML tags, code aware",
         "{ TODO 2 -oJohn Smith -cUI : Chekc the list }\n"
         "/// <summary>Retruns the <c>Count</c></summary>\n",
         CodeAware,
         {"1 comment:  TODO                       Chekc the list ",
          "2 comment: /          Retruns the    Count              "}},
        {"a dash that opens a comment is decoration, code aware",
         "{-Retrun the count}\n{ -Sets the\n  -Wall flag }\n//-Frees it\nx := a - b; { a -b }\n",
         CodeAware,
         {"1 comment:  Retrun the count", "2 comment:   Sets the", "3 comment:   -Wall flag ",
          "4 comment:  Frees it", "5 comment:  a -b "}},
        {"asm operands and uses file names, code aware",
         "uses\n  Unit1 in 'Src\\Unit1.pas' {Form1};\nasm\n  db 'xyz'\nend;\ns := 'shown';",
         CodeAware,
         {"6 string: shown"}},
        {"a query goes on in the strings joined by plus, code aware",
         "Q.SQL.Text := 'SELECT nme, qty ' +\n  'FROM stok ' + { kod nmbr }\n  'ORDR BY nme';\n"
         "Q.SQL.Add('Teh end');\n",
         CodeAware,
         {"2 comment:  kod nmbr ", "4 string: Teh end"}},
        {"the same strings without code awareness",
         "uses U in 'u.pas';\nasm db 'xyz' end;",
         Plain,
         {"1 string: u.pas", "2 string: xyz"}},
        {"unterminated comments run to the end",
         "{ open\n(* x",
         Plain,
         {"1 comment:  open", "2 comment: (* x"}},
        {"odd ends", "x := #\n'", Plain, {}},
    };
    for (const auto& c : cases) {
        // The cases share one loop, so the trace is what tells a reader which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reports(c.source, c.options), c.want);
    }
}

TEST(PascalTextTest, IdentifiersOutsideCommentsAndStrings) {
    std::vector<std::string> identifiers;
    // The digits of $FF and the E of 1E5 belong to numbers, and the words in the comment, the
    // string and the directive are no code names, so none of them may reach the second callback.
    // Keywords do: "unit" and "const" arrive like "Main". The first callback ignores its reports
    // because only identifiers matter here.
    ExtractPascalTexts(
        "unit Main; { Comment } const A = $FF + 1E5 + #13; s = 'text'; {$IFDEF Win}", CodeAware,
        [](TSourceTextKind, std::int32_t, std::string_view) {},
        [&](std::string_view identifier) { identifiers.emplace_back(identifier); });
    // Source order, each name in its written case.
    EXPECT_EQ(identifiers, (std::vector<std::string>{"unit", "Main", "const", "A", "s"}));
}

} // namespace
} // namespace orvane
