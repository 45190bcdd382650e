// The configured dictionaries: scripts of words and languages, and each pair opened only when
// a word of its script is asked about.
#include "checks/spelling/DictionaryList.h"

#include "checks/spelling/HunspellApi.h"
#include "checks/spelling/TinyDictionaries.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace orvane;

// Checks how words and language codes are sorted by script, and how a list of dictionary pairs
// uses that to put off opening them. The first test is a plain look-up; the second writes a
// temporary folder of tiny pairs, loads their names and then asks about one word after another. An
// opened pair stays open, so the expected counts depend on the order of those questions.
TEST(DictionaryListTest, Scripts) {
    EXPECT_EQ(ScriptOfWord("value"), wsLatin);
    EXPECT_EQ(ScriptOfWord("zażółć"), wsLatin);
    EXPECT_EQ(ScriptOfWord("привет"), wsCyrillic);
    EXPECT_EQ(ScriptOfWord("λόγος"), wsGreek);
    EXPECT_EQ(ScriptOfLanguage("ru_RU"), wsCyrillic);
    EXPECT_EQ(ScriptOfLanguage("UK"), wsCyrillic);
    EXPECT_EQ(ScriptOfLanguage("el_GR"), wsGreek);
    EXPECT_EQ(ScriptOfLanguage("en_US"), wsLatin);
    EXPECT_EQ(ScriptOfLanguage("sr_RS"), wsCyrillic);
    EXPECT_EQ(ScriptOfLanguage("sr_Latn_RS"), wsLatin);
}

TEST(DictionaryListTest, OpensAPairForWordsOfItsScript) {
    if (!HunspellAvailable()) GTEST_SKIP() << "libhunspell not installed";
    const std::string folder = test::WriteTinyDictionaries();
    test::WriteBytes(folder + "/ru_tiny.aff", "SET UTF-8\n");
    test::WriteBytes(folder + "/ru_tiny.dic", "2\nпривет\nмир\n");
    TDictionaryList list;
    std::vector<std::string> messages;
    // Blanks around a name are dropped, so " ru_tiny " loads. Of the four names only "missing" has
    // no files; it costs one message and the other three still count.
    list.Load(folder, {"tiny_utf8", " ru_tiny ", "missing", "tiny_other"}, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(test::Slashed(messages[0]),
              "missing: Dictionary files not found: " + folder + "/missing.dic");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Reads(wsCyrillic));
    EXPECT_FALSE(list.Reads(wsGreek));
    EXPECT_EQ(list.OpenedCount(), 0);

    // Latin words: the Latin pairs in order, the Cyrillic one stays closed.
    EXPECT_TRUE(list.Spell("hello"));
    // "hello" is in the first Latin pair, so the search ends there. "wordy" misses in it and makes
    // the second Latin pair open, which brings the count to 2.
    EXPECT_EQ(list.OpenedCount(), 1);
    EXPECT_TRUE(list.Spell("wordy"));
    // With true as second argument only the first pair is asked, so a word known to a later pair
    // is rejected.
    EXPECT_FALSE(list.Spell("wordy", true));
    EXPECT_EQ(list.OpenedCount(), 2);
    EXPECT_TRUE(list.Spell("мир"));
    EXPECT_FALSE(list.Spell("мир", true)); // the first pair is Latin
    EXPECT_EQ(list.OpenedCount(), 3);
    std::vector<std::string> suggestions;
    list.Suggest("helo", suggestions, 3);
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "hello"), suggestions.end());
    std::filesystem::remove_all(folder);
}
