// English terms written in Cyrillic letters, and Russian slips that must stay unknown even
// when the English word they come from is known.
#include "checks/spelling/Transliteration.h"

#include <gtest/gtest.h>
#include <set>

using namespace orvane;

TEST(TransliterationTest, EnglishTermsInCyrillic) {
    const std::set<std::string> known = {"bug",     "hash",   "scrollbar", "ping",
                                         "tail",    "popup",  "grid",      "compromise",
                                         "address", "suffix", "quantity",  "select"};
    const auto isKnown = [&](const std::string& word) { return known.count(word) > 0; };
    struct Case {
        const char* word;
        bool term;
    };
    const Case cases[] = {
        {"баг", true},       // "а" read as u
        {"Хеш", true},       // capital; "е" read as a
        {"скроллбар", true}, // "к" read as c, the double letter kept
        {"тайлы", true},     // "тайл" sounds as tail, "ы" an ending
        {"пингуем", true},   // a verb ending after four letters
        {"Попуп", true},     //
        {"гриде", true},     //
        {"ба", false},       // too short to tell
        {"пиу", false},      // an ending would leave too little
        // Slips of loanwords: spelled back they are not the English word.
        {"компромис", false}, // compromise has a final e
        {"адресс", false},    // address has dd
        {"суфиксе", false},   // suffix has ff and x
        {"текcт", false},     // a Latin c inside: not one script
        {"quantity", false},  // Latin words are not this rule's
        {"количестово", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsTransliteratedTerm(c.word, isKnown), c.term);
    }
}
