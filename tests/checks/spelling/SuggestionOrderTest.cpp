// The order of spelling suggestions: weighted distance, merging and the limit.
#include "checks/spelling/SuggestionOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane;
using ::testing::ElementsAre;

// Distances are whole numbers of half edits. A plain added, removed or replaced letter costs 2. A
// slip the hand makes easily costs 1: a letter doubled or undoubled, neighbours swapped, a key
// next to the right one.
TEST(SuggestionOrder, DistanceInHalves) {
    struct Case {
        const char* name;
        const char* word;
        const char* candidate;
        int want;
    };
    // "teh" to "the" must count as one swap, worth 1: read as two replaced letters it would cost
    // at least 2.
    const Case cases[] = {
        {"same, case aside", "Adress", "adress", 0},
        {"letter doubled", "Adress", "Address", 1},
        {"letter undoubled", "occurred", "ocurred", 1},
        {"neighbours swapped", "teh", "the", 1},
        {"key beside", "wprd", "word", 1},      // p beside o
        {"key below", "dtess", "dress", 1},     // t beside r
        {"key far away", "wzrd", "word", 2},    // z far from o
        {"letter added", "Adress", "Dress", 2}, // the A removed
        {"two edits", "Prefrences", "Preferences", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SuggestionDistance(c.word, c.candidate), c.want);
    }
}

// Ranking rewrites the list in place. "Address" arrives after "Dress" yet leads, at 1 against 2.
// Repeats are dropped whatever their case, and the first spelling met stays: "The", not "the". A
// limit of 0 empties the list.
TEST(SuggestionOrder, MergedListRankedWithoutRepeats) {
    struct Case {
        const char* name;
        const char* word;
        std::vector<std::string> suggestions;
        int max;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"doubled letter before a removed one",
         "Adress",
         {"Dress", "Address", "Adders"},
         5,
         {"Address", "Dress", "Adders"}},
        {"two dictionaries' lists",
         "Prefrences",
         {"Preferences", "Preference's", "Prefers", "Preferences", "Preference's", "Prefers"},
         5,
         {"Preferences", "Preference's", "Prefers"}},
        {"repeat in another case", "Teh", {"The", "the", "Tea"}, 5, {"The", "Tea"}},
        {"fewer edits before cheaper ones",
         "wrod",
         {"wired", "word", "rod"},
         5,
         {"word", "rod", "wired"}},
        {"first letter kept on a tie", "hxllo", {"xhello", "hello"}, 5, {"hello", "xhello"}},
        {"limit",
         "recieve",
         {"receive", "relieve", "reprieve", "receiver"},
         2,
         {"receive", "relieve"}},
        {"no limit left", "recieve", {"receive"}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is const and the ranking changes its argument, so each case works on a copy.
        std::vector<std::string> list = c.suggestions;
        RankSuggestions(c.word, list, c.max);
        // Vector equality checks order and length too, so a leftover repeat fails.
        EXPECT_EQ(list, c.want);
    }
}
