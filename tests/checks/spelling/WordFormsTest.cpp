// Known-word forms: lower-case names, prefixes and apostrophe suffixes.
#include "checks/spelling/WordForms.h"

#include <gtest/gtest.h>
#include <set>

using namespace orvane;

TEST(WordFormsTest, FormsOfKnownWords) {
    const std::set<std::string> dictionary = {
        "Jupiter", "Joe",      "Fromm",         "from",         "square",    "problematic",
        "till",    "until",    "pored",         "reported",     "haps",      "perhaps",
        "thread",  "dispatch", "heap",          "checker",      "convert",   "convertible",
        "word",    "stride",   "parameterized", "organization", "organized", "realized",
        "library", "then",     "ctrl"};
    const auto isKnown = [&](const std::string& word) { return dictionary.count(word) > 0; };
    struct Case {
        const char* word;
        bool form;
    };
    const Case cases[] = {
        {"jupiter", true},        // a name in a key or string
        {"jupitre", false},       // a misspelt name stays unknown
        {"JUPITER", false},       // only all lower case stands for the name
        {"joe", false},           // too short: typos of short words read as names
        {"fromm", false},         // a name, but one edit from "from"
        {"nonsquare", true},      //
        {"Nonproblematic", true}, // prefix at a sentence start
        {"multithread", true},    //
        {"dispatchable", true},   // suffix
        {"strided", true},        // suffix after a final "e"
        {"probeing", false},      // probe + ing, but one edit from "probing"
        {"heapchecker", true},    // two words joined
        {"nonsquar", false},      // the stem must be known
        {"heapcheckr", false},    //
        {"withheap", false},      // a function word joined: a run-together slip
        {"untill", false},        // un + till, but one edit from "until"
        {"repored", false},       // re + pored, but one edit from "reported"
        {"prehaps", false},       // pre + haps, but one edit from "perhaps"
        {"convertable", false},   // convert + able, but one edit from "convertible"
        {"parameterised", true},  // British spelling of a known word
        {"Organisation", true},   //
        {"orgainsed", false},     // a slip stays unknown in either spelling
        {"realised", true},       //
        {"reaslised", false},     //
        {"libunwind", true},      // a library's name
        {"libray", false},        // lib + ray, but one edit from "library"
        {"libraire", false},      // "libr": a slip of "library"
        {"libm", false},          // too short to tell
        {"non", false},           //
        {"", false},              //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsFormOfKnownWord(c.word, isKnown), c.form);
    }
}

TEST(WordFormsTest, VowellessAbbreviations) {
    const std::set<std::string> dictionary = {"then", "ctrl", "call", "chat"};
    const auto isKnown = [&](const std::string& word) { return dictionary.count(word) > 0; };
    struct Case {
        const char* word;
        bool recurs;
        bool abbreviation;
    };
    const Case cases[] = {
        {"pdt", false, true},        // no known word near it
        {"Prkg", false, true},       //
        {"thn", true, false},        // "then" with its vowel dropped
        {"Crtl", false, false},      // "ctrl" with two letters swapped...
        {"cbll", false, false},      // "call" with its vowel mistyped...
        {"chgt", false, false},      //
        {"chgt", true, true},        // ...unless the project writes it again
        {"Crtl", true, true},        //
        {"strngth", true, false},    // too long to be taken for one
        {"ab", true, false},         //
        {"wrdy", true, false},       // a vowel
        {"n\xC3\xA9t", true, false}, // not ASCII
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsVowellessAbbreviation(c.word, isKnown, c.recurs), c.abbreviation);
    }
}

TEST(WordFormsTest, OneEditFromKnown) {
    const std::set<std::string> dictionary = {"brown", "test", "cat"};
    const auto isKnown = [&](const std::string& word) { return dictionary.count(word) > 0; };
    struct Case {
        const char* word;
        bool near;
    };
    const Case cases[] = {
        {"brwn", true},  {"browne", true},  {"bxown", true},  {"rbown", true},
        {"tets", true},  {"at", true},      {"brown", false}, // the word itself is no edit
        {"bwrn", false}, {"syncqt", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsOneEditFromKnown(c.word, isKnown), c.near);
    }
}

TEST(WordFormsTest, LetterPrefixedNames) {
    const std::set<std::string> dictionary = {"diaeresis", "stroke", "select", "button", "other"};
    const auto isKnown = [&](const std::string& word) { return dictionary.count(word) > 0; };
    struct Case {
        const char* text;
        bool name;
    };
    const Case cases[] = {
        {"Adiaeresis", true},  {" Hstroke ", true},
        {"Tbutton", true},     {"Sselect", false}, // a doubled first letter is a slip
        {"Hstrok", false},                         // the word must be known
        {"hstroke", false},                        // a capital first
        {"HStroke", false},                        //
        {"Astroke it", false},                     // one word only
        {"Xoth", false},                           //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsLetterPrefixedName(c.text, isKnown), c.name);
    }
}

TEST(WordFormsTest, ApostropheStems) {
    struct Case {
        const char* word;
        size_t stem;
    };
    const Case cases[] = {
        {"regfree'ing", 7}, {"unparen'd", 7},    {"DLL's", 3},   {"we'll", 2},
        {"they'RE", 4},     {"it'ed", 2},        {"doesn't", 7}, {"o'clock", 7},
        {"'ing", 4},        {"rock'n'roll", 11}, {"word", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(ApostropheStemLength(c.word), c.stem);
    }
}

TEST(WordFormsTest, OneEditAsksEachCandidateOnce) {
    // Every text one edit away, built here letter by letter: none may be skipped, none asked
    // twice (doubled letters give the same text from two places).
    for (const std::string word : {"letter", "aab", "x"}) {
        SCOPED_TRACE(word);
        std::set<std::string> expected;
        for (size_t i = 0; i <= word.size(); ++i) {
            for (char c = 'a'; c <= 'z'; ++c) {
                expected.insert(word.substr(0, i) + c + word.substr(i));
                if (i < word.size() && c != word[i])
                    expected.insert(word.substr(0, i) + c + word.substr(i + 1));
            }
            if (i < word.size() && word.size() > 1)
                expected.insert(word.substr(0, i) + word.substr(i + 1));
            if (i + 1 < word.size() && word[i] != word[i + 1])
                expected.insert(word.substr(0, i) + word[i + 1] + word[i] + word.substr(i + 2));
        }
        std::multiset<std::string> asked;
        EXPECT_FALSE(IsOneEditFromKnown(word, [&](const std::string& candidate) {
            asked.insert(candidate);
            return false;
        }));
        EXPECT_EQ(asked.size(), expected.size());
        EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()), expected);
    }
}
