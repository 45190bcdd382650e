// Spelling directives in comments: what they hide, what is left of the comment to check, and
// that they are read from the whole file first.
#include "checks/spelling/IgnoreDirectives.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvane {
namespace {

// Checks that spelling directives in comments hide words and vanish from the text to be checked.
// TakeFrom gets a comment with its line number, blanks the directive in place and remembers what
// it hides; Hides then answers for a line and a word. The second test lets
// ExtractTextsWithDirectives do this for a small source, where a directive must also act on lines
// above it.
TEST(IgnoreDirectivesTest, TakeFrom) {
    struct Case {
        const char* name;
        std::string comment;
        std::string left;                                         // the comment as checked
        std::vector<std::pair<std::int32_t, const char*>> hidden; // (line, word)
        std::vector<std::pair<std::int32_t, const char*>> shown;
    };
    // Blanking keeps the length of the comment. In "see here orvane:ignore zzqxa" the first 8
    // characters stay, and the blank, the 13 of the directive, another blank and the 5 of the word
    // make 20 blanks. The next-line form takes no words, so " this" after it remains to be
    // checked.
    const Case cases[] = {
        {"words to the end of the line, any case",
         " orvane:ignore Zzqxa, zzqxb\tzzqxc",
         std::string(33, ' '),
         {{1, "zzqxa"}, {7, "ZZQXB"}, {9, "zzqxc"}},
         {{10, "zzqxd"}}},
        {"prose before the directive stays",
         "see here orvane:ignore zzqxa",
         "see here" + std::string(20, ' '),
         {{3, "zzqxa"}},
         {{3, "here"}}},
        {"next line",
         "keep orvane:ignore-next-line this",
         "keep" + std::string(24, ' ') + " this",
         {{11, "anything"}},
         {{10, "anything"}, {12, "anything"}}},
        {"no words", "orvane:ignore", std::string(13, ' '), {}, {{10, "orvane"}}},
        {"longer words are prose",
         "orvane:ignored orvane:ignore-next-lines",
         "orvane:ignored orvane:ignore-next-lines",
         {},
         {{11, "ignored"}, {10, "orvane"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSourceDirectives directives;
        std::string comment = c.comment;
        directives.TakeFrom(10, comment);
        EXPECT_EQ(comment, c.left);
        for (const auto& [line, word] : c.hidden)
            EXPECT_TRUE(directives.Hides(line, word)) << line << " " << word;
        for (const auto& [line, word] : c.shown)
            EXPECT_FALSE(directives.Hides(line, word)) << line << " " << word;
    }
}

TEST(IgnoreDirectivesTest, ReadsTheWholeFileBeforeReportingTexts) {
    const std::string source = "// zzqxa before its directive\n"
                               "const char* s = \"orvane:ignore zzqxs\";\n"
                               "int x; // x = y->z;  orvane:ignore zzqxa\n"
                               "/* prose\n"
                               "   orvane:ignore-next-line */\n";
    struct Case {
        const char* name;
        TSourceTextOptions options;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"defaults: code-like comments are skipped but still read",
         {},
         {"1: zzqxa before its directive", "2:orvane:ignore zzqxs", "4: prose"}},
        {"comments off: directives still read", {false, true, true}, {"2:orvane:ignore zzqxs"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSourceDirectives directives;
        std::vector<std::string> texts;
        ExtractTextsWithDirectives(source, c.options, directives,
                                   [&](TSourceTextKind, std::int32_t line, std::string_view text) {
                                       std::string trimmed(text);
                                       // A blanked directive leaves its full length in blanks at
                                       // the end of the text.
                                       while (!trimmed.empty() && trimmed.back() == ' ')
                                           trimmed.pop_back();
                                       texts.push_back(std::to_string(line) + ":" + trimmed);
                                   });
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(directives.Hides(1, "ZZQXA")) << "a directive later in the file counts";
        EXPECT_FALSE(directives.Hides(1, "zzqxs")) << "string literals carry no directives";
        EXPECT_TRUE(directives.Hides(6, "any"));
        EXPECT_FALSE(directives.Hides(5, "any"));
    }
}

} // namespace
} // namespace orvane
