// Known-word forms: lower-case names, prefixes and apostrophe suffixes.
#include "checks/WordForms.h"

#include <gtest/gtest.h>
#include <set>

using namespace orvane;

TEST(WordFormsTest, FormsOfKnownWords) {
    const std::set<std::string> dictionary = {
        "Jupiter", "Joe",      "Fromm",         "from",         "square",    "problematic",
        "till",    "until",    "pored",         "reported",     "haps",      "perhaps",
        "thread",  "dispatch", "heap",          "checker",      "convert",   "convertible",
        "word",    "stride",   "parameterized", "organization", "organized", "realized"};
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
        {"non", false},           //
        {"", false},              //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsFormOfKnownWord(c.word, isKnown), c.form);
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
