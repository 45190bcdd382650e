// Mechanical fragments: what is blanked before words are judged, and the word-level tests.
#include "checks/spelling/Fragments.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Runs tables of samples through the tests that tell mechanical text from prose. BlankFragments
// works on a whole text in place, and Blanked wraps it to make the remains easy to compare; the
// other functions judge one word or one string literal and answer yes or no. Most tables set a
// sample that must match beside a similar one that must not, so a rule that grows too wide fails
// as surely as one that is too narrow.
std::string Blanked(std::string text) {
    const size_t size = text.size();
    BlankFragments(text);
    // Fragments are overwritten, never cut out, so a position in the blanked text is still the
    // same position in the source text. The check does not stop the test; a failure shows under
    // the name of the row being run.
    EXPECT_EQ(text.size(), size);
    // Runs of blanks collapsed, so the table reads easily.
    std::string out;
    for (char c : text) {
        // A blank is dropped at the start and after another blank. Line breaks are not blanks
        // here: they stay, and so does one blank after them, which is why a kept text can hold "\n
        // * 2012-2014 Rewritten".
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    // A text that ends in a blanked fragment still has one blank left at its end. A text blanked
    // as a whole gives an empty string already, because its blanks were never added.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

TEST(FragmentsTest, BlankedFragments) {
    struct Case {
        const char* name;
        const char* text;
        // The remains after Blanked has collapsed the blanks, so this is usually shorter than text
        // although BlankFragments itself keeps the size.
        const char* kept;
    };
    // Several rows fix a border between fragment and prose. "usr/local/lib" goes, but
    // "defined/decalred" with its single slash stays; "f(x)" is a call, but "fiel(s)" is a plural;
    // "2012-2014 markus" loses the name, but "2-3 tiems" keeps its next word. Misspelt words such
    // as nwo, wrod and tset stand next to the fragments and must survive, since a slip that is
    // blanked would never be reported.
    const Case cases[] = {
        {"lint directive with a rule list", "x; // NOLINT(cppcoreguidelines-pro, misc-foo) ok",
         "x; // ok"},
        {"lgtm rule", "lgtm[cpp/wrong-type] here", "here"},
        {"tool switch and its state", "clang-format off now", "now"},
        {"flags", "build with -Wshadow and --gtest_filter=Foo please", "build with and please"},
        {"quoted flags", "`-Wdeprecated-declarations` or '--verbose' or (-Wall) nwo", "or or nwo"},
        {"character references", "&apos; &#39; &#x27;s AT&T & amp; &nbsp nwo",
         "s AT&T & amp; &nbsp nwo"},
        {"copyright holder", "Copyright (c) 2012 Victor Zverovich", ""},
        {"copyright year and holder", "Copyright 2008 Gogle Inc.", ""},
        {"copyright as prose", "retain the above copyright notice, this lits",
         "retain the above copyright notice, this lits"},
        {"licence identifier", "SPDX-License-Identifier: MIT", ""},
        {"author line", "Author: Jan Kowalski", ""},
        {"call", "use getcwd() or f(x) hre", "use or hre"},
        {"plural marks and words beyond ASCII are prose", "fiel(s) or box(es), arr\xC3\xAAt(s) nwo",
         "fiel(s) or box(es), arr\xC3\xAAt(s) nwo"},
        {"absolute and deep paths", "see /usr/include and usr/local/lib nwo", "see and nwo"},
        {"one inner slash is prose", "defined/decalred", "defined/decalred"},
        {"time picture with its marker", "at h:nam/pm sharp", "at sharp"},
        {"time picture with its marker in capitals", "at h:nAM/PM sharp", "at sharp"},
        {"editor mode line", "end of file vim: sw=2 noet ts=8", "end of file"},
        {"names after documentation commands",
         "@param[in] nelem count, \\tparam Tx type, @c rlen or @defgroup mathsf nwo",
         "count, type, or nwo"},
        {"one-letter command after a backslash", "or \\c otherwise", "or \\c otherwise"},
        {"section and extension names", "the .rodata section, (.qtversion) or ...nwo",
         "the section, or ...nwo"},
        {"author after a date of a change history",
         " *   11/09/99    weiv   Added teh getter\n * 2012-2014 markus Rewritten",
         "* Added teh getter\n * 2012-2014 Rewritten"},
        {"a range in prose keeps its next word", "* 2-3 tiems faster", "* 2-3 tiems faster"},
        {"a date later in the line is prose", "since 11/09/99 weiv tset", "since weiv tset"},
        {"name after a note's marker", "TODO (xji) make it wrok, XXX (tim) why? FIXME: (sic) nwo",
         "TODO make it wrok, XXX why? FIXME: (sic) nwo"},
        {"author of a file", "created by: Umesh P. Nair", ""},
        {"analyser suppression", "cppcheck-suppress ignoredReturnValue nwo", "nwo"},
        {"assembler mnemonics before their operands",
         "movaps %xmm0, (%rax)\n leaq -7(%rip), x\n ldrb w0, [x0] nwo\n dsll $0,$0, 19",
         "%xmm0, (%rax)\n - , x\n w0, [x0] nwo\n $0,$0, 19"},
        {"authors before a colon after a note's marker and before a compact date",
         "XXX chrisk: fix tihs; (aiui, jrs 20060504): nwo; XXX Thsi: wrod",
         "XXX fix tihs; (aiui, 20060504): nwo; XXX Thsi: wrod"},
        {"ordinals of variables", "the ith and (kth) wrod", "the and wrod"},
        {"a word before a printf conversion stays", "faild %ld or eror %s times",
         "faild %ld or eror %s times"},
        // Noise of code nobody here has seen.
        {"file dialog filter", "Bitmap files (*.bmp)|*.bmp|All files (*.*)|*.*",
         "Bitmap files files"},
        {"names joined by commas",
         "$VELACC,week,tow,stat,vele,veln and tset,wrod (0:none,1:velociy)",
         "and tset,wrod (0:none,1:velociy)"},
        {"settings before =", "nnav=%d ngnav=%d, mode = fast (--jobs=4) tset",
         "=%d =%d, = fast tset"},
        {"option values of a usage text", "-o file -hn markno output teh name", "output teh name"},
        {"credits", "Thanks to Jhon Smiht; translated by Jnas", ""},
        {"credits later in the line", "Icons: thanks to Jhon Smiht", "Icons:"},
        {"version control keyword", "rcsid = \"$Id: sbas.c,v 1.1 2008/07/17 ttaka Exp $\"", "= \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Blanked(c.text), c.kept);
    }
}

TEST(FragmentsTest, PicturesAndPlaceholders) {
    struct Case {
        const char* word;
        bool picture;
        bool placeholder;
    };
    // The two answers are independent: "yyyy" is both a picture and a placeholder, "dd" only a
    // picture, "abcd" only a placeholder and "need" neither. Position counts as well: "xxxk"
    // starts with its repeated letter and is a placeholder, while "Axxx" is not.
    const Case cases[] = {
        {"yyyy", true, true},   {"hhnnss", true, false}, {"YYYYMMDD", true, false},
        {"DDThh", true, false}, {"zzz", true, true},     {"ssh", false, false},
        {"need", false, false}, {"xxxx", false, true},   {"abcd", false, true},
        {"xyz", false, true},   {"ufffd", false, true},  {"xbf", false, true},
        {"Axxx", false, false}, {"wrod", false, false},  {"ab", false, false},
        {"dd", true, false},    {"xxxk", false, true},   {"XXXXms", false, true},
        {"xxl", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsDateTimePicture(c.word), c.picture);
        EXPECT_EQ(IsPlaceholderRun(c.word), c.placeholder);
    }
    // A slip turns hex letters into a word, not a repeated letter or a run of the alphabet.
    const auto slip = [](std::string_view) { return true; };
    // The predicate calls every word a slip, which leaves only the shape of the word to decide.
    // "xbf" passes in the table above, where no predicate is given, and fails here; "abcd" and
    // "aaaa" pass regardless. Writing std::pair in each element gives the braced list one common
    // type, without which the loop would not compile.
    for (const auto& [word, placeholder] : {std::pair{"beed", false}, std::pair{"xbf", false},
                                            std::pair{"abcd", true}, std::pair{"aaaa", true}}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(IsPlaceholderRun(word, slip), placeholder);
    }
}

TEST(FragmentsTest, CharacterRows) {
    struct Case {
        const char* word;
        bool row;
    };
    // A row needs at least four neighbouring letters in order: "wert" passes, "qwe" is too short
    // and "tewr" has the right letters in the wrong order. Letters are counted, not bytes, as the
    // three Cyrillic letters of one row take six bytes in UTF-8 and still fail.
    const Case cases[] = {
        {"qwertyuiop", true},
        {"asdf", true},
        {"zxcvbnm", true},
        {"azerty", true},
        {"\xD0\xB9\xD1\x86\xD1\x83\xD0\xBA\xD0\xB5\xD0\xBD", true}, // йцукен
        {"\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3", true},                 // абвг
        {"\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4", true},                 // αβγδ
        {"qwe", false},
        {"\xD0\xB0\xD0\xB1\xD0\xB2", false}, // абв: three letters
        {"wert", true},
        {"tewr", false},
        {"word", false},
        {"\xD0\xB4\xD0\xBE\xD0\xBC\xD0\xB0", false}, // дома
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsCharacterRow(c.word), c.row);
    }
}

TEST(FragmentsTest, KeyLiterals) {
    struct Case {
        const char* text;
        bool key;
    };
    // Blanks around the key do no harm, but one inside makes it a phrase, as in "run tests". A
    // capital, an exclamation mark, a letter beyond ASCII or a lack of letters also rules a
    // literal out, while digits, dots, hyphens and underscores may stand among the letters.
    const Case cases[] = {
        {"notrun", true},   {" das ", true},      {"xterm-256color", true}, {"fmt.h", true},
        {"use_once", true}, {"run tests", false}, {"Error", false},         {"wrod!", false},
        {"42", false},      {"", false},          {"caf\xC3\xA9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsKeyLiteral(c.text), c.key);
    }
}

TEST(FragmentsTest, AssemblyTemplates) {
    struct Case {
        const char* literal;
        bool assembly;
    };
    // A doubled percent sign alone proves nothing, since printf formats use it too. It counts
    // where a register name follows at once, as in "%%eax"; in "100%% done" a blank follows, and
    // in "%d%%" the text ends.
    const Case cases[] = {
        {"movl %%fs:0x18, %0", true},
        {"mov %%eax, %0", true},
        {"100%% done", false},
        {"50%%", false},
        {"%d%%", false},
        {"no percent", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(IsAssemblyTemplate(c.literal), c.assembly);
    }
}

TEST(FragmentsTest, DatabaseQueries) {
    struct Case {
        const char* literal;
        bool query;
    };
    // Literals are often pieces of a statement joined at run time, so a piece may open with the
    // quote that closes the previous value, as in "' ORDER BY nme, qty". Keywords are not enough
    // in either case of letters: "select * from stok where qty<%d" is a query, "select the rows
    // from the grid" is not. A condition needs a single name before its operator, so " and kode >=
    // '" matches and "and then = done" does not.
    const Case cases[] = {
        {"SELECT id, nme AS shrtname FROM custmr ", true},
        {"LEFT JOIN ordr AS o2 ON o2.id = o.parnt ", true},
        {"pcode NVARCHAR(20),", false}, // one word: only the statement around it tells
        {"UPDATE stok SET qty = qty - 1", true},
        {" SELECT nme, qty ", true},
        {"' ORDER BY nme, qty", true},
        {" and kode >= '", true},
        {"' or kode <= '", true},
        {"and then = done", false},
        {"select * from stok where qty<%d", true},
        {"insert into logg (tm, msg) values (?, ?)", true},
        {"update itms set flg=1", true},
        {"delete from itms where id=5", true},
        {"create table tmpx (a int)", true},
        // Prose that uses the words.
        {"Select a file from the list", false},
        {"select the rows from the grid", false},
        {"Update the list, then close", false},
        {"Press OK AND wait", false},
        {"Not found IN the archive", false},
        {"FROM", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(IsDatabaseQuery(c.literal), c.query);
    }
}
