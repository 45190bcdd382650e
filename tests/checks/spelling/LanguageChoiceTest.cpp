// Language evidence of a text: its script, the Latin language its function words and letters
// name, and the dictionary pairs found in folders.
#include "checks/spelling/LanguageChoice.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace orvane;

// Checks how the language of a text is told from the text alone and which dictionaries can serve
// it. The script comes from the letters, a Latin language from function words and special letters
// weighed against a minimum score, and dictionary pairs from a search through folders in the order
// given.
TEST(LanguageChoiceTest, DominantScript) {
    EXPECT_EQ(DominantScript("Open the file"), scLatin);
    EXPECT_EQ(DominantScript("Открыть file"), scCyrillic);
    EXPECT_EQ(DominantScript("Άνοιγμα αρχείου"), scGreek);
    EXPECT_EQ(DominantScript("12 + 3; // ..."), scNone);
}

TEST(LanguageChoiceTest, GuessLatinLanguage) {
    struct TCase {
        const char* name;
        const char* text;
        // The least evidence that names a language. "Données" has a single telling letter, so it
        // is French at 1 and gives no language at 2.
        int minScore;
        const char* code; // nullptr: no language
    } cases[] = {
        {"French function words", "Ouvrir le fichier dans la fenêtre", 2, "fr"},
        {"Polish letters", "Zmiany zostały zapisane, proszę czekać", 2, "pl"},
        {"German", "Die Datei ist nicht vorhanden", 2, "de"},
        {"English never", "The file is not there, see the log", 2, nullptr},
        {"English homographs", "Go to the DIE and do it per unit", 2, nullptr},
        {"one letter is weak evidence", "Données", 2, nullptr},
        {"one letter suffices when allowed", "Données", 1, "fr"},
        {"more evidence demanded", "Ouvrir le fichier", 4, nullptr},
        {"French elisions", "Obligation d'aller tout droit, jusqu'au bout", 2, "fr"},
        {"English contractions elide no word", "I'd say it's done and we'll see", 2, nullptr},
        {"a word joined into code", "NOLINT(cppcoreguidelines-pro-type-vararg) xxxx", 2, nullptr},
        {"a word of two languages: the first listed", "Chargement en cours", 2, "fr"},
        {"Polish ó", "Wczytano rekordów", 1, "pl"},
        {"Latin of English prose", "Cormen et al. describe it, de facto the method", 2, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TLanguageInfo* info = GuessLatinLanguage(c.text, c.minScore);
        // A null result and a null code both turn into an empty string, so rows without a language
        // compare equal and no string is built from a null pointer.
        EXPECT_EQ(info ? info->Code : "", std::string(c.code ? c.code : ""));
    }
}

TEST(LanguageChoiceTest, FindDictionaries) {
    const auto root = std::filesystem::temp_directory_path() / "orvane-langchoice-test";
    // The folder name is fixed, so files left by an interrupted run would otherwise be found as
    // well.
    std::filesystem::remove_all(root);
    const auto touch = [&](const std::string& name) {
        // Opening an output file does not create its folder, so that has to exist first.
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << "x";
    };
    for (const char* name :
         {"a/fr_FR.aff", "a/fr_FR.dic", "a/ru_RU.aff", "a/ru_RU.dic", "a/half.aff", "b/fr_FR.aff",
          "b/fr_FR.dic", "b/de_DE.dic", "b/de_DE.aff", "b/notes.txt"})
        touch(name);
    const std::string a = (root / "a").string(), b = (root / "b").string();
    // A missing folder is passed over. The fr_FR pair of folder b is dropped because a, listed
    // earlier, already has one, and "half" is left out for want of a .dic file.
    const auto found = FindDictionaries({a, (root / "missing").string(), b});
    std::vector<std::string> lines;
    for (const TDictionaryEntry& e : found)
        lines.push_back(e.Language + "@" + std::filesystem::path(e.Folder).filename().string());
    EXPECT_EQ(lines, (std::vector<std::string>{"fr_FR@a", "ru_RU@a", "de_DE@b"}));
    std::filesystem::remove_all(root);
}
