// Tests of the per-word answer cache.
#include "checks/spelling/WordVerdicts.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane {
namespace {

// Exercises a map from words to yes/no answers whose Find gives std::nullopt for a word never
// added, so an unknown word stays distinct from one stored as false. The first test probes near
// misses, repeated adding and clearing; the second adds thousands of words and reads every answer
// back.
TEST(WordVerdictsTest, AnswersExactlyTheWordsStored) {
    TWordVerdicts verdicts;
    EXPECT_EQ(verdicts.Find("word"), std::nullopt);
    verdicts.Add("word", true);
    verdicts.Add("wor", false);
    verdicts.Add("", false);
    verdicts.Add("word", false); // the first answer stays
    struct Case {
        const char* word;
        std::optional<bool> want;
    };
    const Case cases[] = {{"word", true}, {"wor", false}, {"", false},   {"Word", {}},
                          {"words", {}},  {"wo", {}},     {"word ", {}}, {"\xC3\xA9t\xC3\xA9", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(verdicts.Find(c.word), c.want);
    }
    // Four Add calls leave three entries: the repeated "word" neither replaces the first answer
    // nor counts again.
    EXPECT_EQ(verdicts.Count(), 3u);
    verdicts.Clear();
    EXPECT_EQ(verdicts.Count(), 0u);
    EXPECT_EQ(verdicts.Find("word"), std::nullopt);
}

TEST(WordVerdictsTest, KeepsEveryAnswerAcrossGrowth) {
    // Enough words to grow the table several times; each answer depends on the word.
    TWordVerdicts verdicts;
    const auto wordOf = [](int i) { return "w" + std::to_string(i); };
    for (int i = 0; i < 20000; ++i)
        verdicts.Add(wordOf(i), i % 3 == 0);
    EXPECT_EQ(verdicts.Count(), 20000u);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(verdicts.Find(wordOf(i)), i % 3 == 0) << wordOf(i);
    }
    // Index 20000 is one past the last word added, so a miss must still be recognised in the grown
    // table.
    EXPECT_EQ(verdicts.Find(wordOf(20000)), std::nullopt);
}

} // namespace
} // namespace orvane
