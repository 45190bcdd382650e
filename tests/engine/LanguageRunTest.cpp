// Languages in a spelling run: text in a language without a dictionary gives one Info finding
// per file and language instead of a finding per word, a dictionary found for the language
// checks it, English misspellings next to such text stay reported, and the details of
// findings in a converted file name its code page.
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace orvane;
using orvane::test::TTempDir;

namespace {

const std::string kDict = ORVANE_BIN_DIR "/dict";
const std::string kData = ORVANE_SOURCE_DIR "/tests/data/lang/";
const std::string kSystemDict = "/usr/share/hunspell";

// A dictionary folder with the build's English pair and the named system pairs.
std::string MakeDictionary(const TTempDir& dir, const std::vector<std::string>& system) {
    const std::string dict = dir.MakeDir("dict");
    for (const char* name : {"en_US.aff", "en_US.dic", "technical.txt"})
        test::LinkOrCopy(kDict + "/" + name, dict + "/" + name);
    for (const std::string& language : system)
        for (const char* ext : {".aff", ".dic"})
            test::LinkOrCopy(kSystemDict + "/" + language + ext, dict + "/" + language + ext);
    return dict;
}

// The checker after a spelling run over one file of ours with the given dictionary folder.
std::unique_ptr<TProjectChecker> CheckFile(TAppSettings& settings, const std::string& dict,
                                           const std::string& fileName,
                                           const std::string& languages = "en_US",
                                           const std::string& systemDict = "") {
    settings.Group<TSpellSettings>().systemDictionaryFolder =
        systemDict; // by default only dict counts
    settings.Group<TSpellSettings>().languages = languages;
    auto checker = std::make_unique<TProjectChecker>(settings);
    checker->SetDictionaryFolder(dict);
    TFileList files;
    files.Add(fileName);
    checker->Run(files, false, true);
    return checker;
}

} // namespace

TEST(LanguageRunTest, NoDictionaryForTheLanguage) {
    struct TCase {
        const char* file;
        std::vector<std::string> want;
        const char* details; // of the last finding
    } cases[] = {
        {"russian-cp1251.cpp",
         {"Info|russian-cp1251.cpp|1|spelling|Text in Russian not checked: no dictionary (for "
          "example hunspell-ru)"},
         "9 texts were not checked, the first at line 1. Put the language's Hunspell pair in the "
         "dictionary folder to check them.\nRead as cp1251."},
        {"polish-cp1250.cpp",
         {"Info|polish-cp1250.cpp|1|spelling|Text in Polish not checked: no dictionary (for "
          "example hunspell-pl)"},
         "9 texts were not checked, the first at line 1. Put the language's Hunspell pair in the "
         "dictionary folder to check them.\nRead as cp1250."},
        // The English comment with one misspelling stays English.
        {"mixed-en-ru-cp1251.cpp",
         {"Warning|mixed-en-ru-cp1251.cpp|11|comment|Unknown word \"Teh\"",
          "Info|mixed-en-ru-cp1251.cpp|4|spelling|Text in Russian not checked: no dictionary "
          "(for example hunspell-ru)"},
         "3 texts were not checked, the first at line 4. Put the language's Hunspell pair in the "
         "dictionary folder to check them.\nRead as cp1251."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        TTempDir dir;
        TAppSettings settings;
        const auto checker = CheckFile(settings, MakeDictionary(dir, {}), kData + c.file);
        const TFindingList& findings = checker->Findings;
        EXPECT_EQ(test::FindingLines(findings, ORVANE_SOURCE_DIR "/tests/data/lang"), c.want);
        ASSERT_GT(findings.Count(), 0);
        EXPECT_EQ(findings[findings.Count() - 1].Details, c.details);
        EXPECT_NE(findings[0].Details.find("\nRead as cp125"), std::string::npos);
    }
}

TEST(LanguageRunTest, OneSignIsNoLanguage) {
    // English text showing one sign of French (an elision, an article) is English:
    // its unknown words are reported, with no note about a missing French dictionary. Two
    // signs (function words or letters) name the language.
    struct TCase {
        const char* text;
        std::vector<std::string> want;
    } cases[] = {
        {"// The n'th frobnicator.\n", {"Warning|a.cpp|1|comment|Unknown word \"frobnicator\""}},
        {"// Pronouns such as il or elle, articles such as le or la.\n",
         {"Warning|a.cpp|1|comment|Unknown word \"elle\""}},
        {"// Ouvre le fichier des clients.\n",
         {"Info|a.cpp|1|spelling|Text in French not checked: no dictionary (for example "
          "hunspell-fr)"}},
        {"// Uložit změny do souboru\n",
         {"Info|a.cpp|1|spelling|Text in Czech not checked: no dictionary (for example "
          "hunspell-cs)"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        TTempDir dir;
        TAppSettings settings;
        const auto checker =
            CheckFile(settings, MakeDictionary(dir, {}), dir.Write("a.cpp", c.text));
        EXPECT_EQ(test::FindingLines(checker->Findings, dir.Path()), c.want);
    }
}

TEST(LanguageRunTest, SystemCandidateNeedsASignOfItsLanguage) {
    // Pairs of our own that know three made-up words: in our dictionary folder one is asked
    // about any text nearly all unknown; in the system's folder only about texts that show a
    // sign of its language (for Swedish, which our evidence table lacks, a letter beyond
    // ASCII among the unknown words).
    const std::vector<std::string> reported = {"Warning|a.cpp|1|comment|Unknown word \"quxxle\"",
                                               "Warning|a.cpp|1|comment|Unknown word \"blorft\"",
                                               "Warning|a.cpp|1|comment|Unknown word \"zindle\""};
    struct TCase {
        const char* pair;
        bool system;
        const char* text;
        std::vector<std::string> want;
    } cases[] = {
        {"fr_FR", false, "// quxxle blorft zindle\n", {}},
        {"fr_FR", true, "// quxxle blorft zindle\n", reported},
        {"fr_FR", true, "// quxxle blorft zindle, voilà\n", {}},
        {"sv_SE", true, "// quxxle blorft zindle\n", reported},
        {"sv_SE", true, "// quxxle blorft zindle, någon\n", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.pair) + (c.system ? " system " : " ours ") + c.text);
        TTempDir dir;
        const std::string dict = MakeDictionary(dir, {});
        const std::string folder = c.system ? "system" : "dict";
        dir.Write(folder + "/" + c.pair + ".aff", "SET UTF-8\n");
        dir.Write(folder + "/" + c.pair + ".dic", "5\nquxxle\nblorft\nzindle\nvoilà\nnågon\n");
        TAppSettings settings;
        const auto checker = CheckFile(settings, dict, dir.Write("a.cpp", c.text), "en_US",
                                       c.system ? dir.Path() + "/system" : "");
        EXPECT_EQ(test::FindingLines(checker->Findings, dir.Path()), c.want);
    }
}

TEST(LanguageRunTest, BothSwitchesOffGiveWordFindings) {
    TTempDir dir;
    TAppSettings settings;
    settings.general.detectEncoding = false;
    settings.Group<TSpellSettings>().detectLanguage = false;
    const auto checker = CheckFile(settings, MakeDictionary(dir, {}), kData + "russian-cp1251.cpp");
    const TFindingList& findings = checker->Findings;
    // Read with the fallback cp1250, "Модуль" turns into a word of the wrong code page.
    const std::vector<std::string> lines =
        test::FindingLines(findings, ORVANE_SOURCE_DIR "/tests/data/lang");
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Warning|russian-cp1251.cpp|1|comment|Unknown word \"Ěîäóëü\"");
    for (int i = 0; i < findings.Count(); ++i) {
        SCOPED_TRACE(lines[static_cast<size_t>(i)]);
        EXPECT_EQ(findings[i].Rule, &RuleUnknownWord);
        EXPECT_EQ(findings[i].Details.find("Read as"), std::string::npos);
    }
}

TEST(LanguageRunTest, DictionaryOfTheLanguageChecksIt) {
    for (const char* language : {"ru_RU", "pl_PL"}) {
        if (!std::filesystem::exists(kSystemDict + "/" + language + ".dic"))
            GTEST_SKIP() << language << " not installed in " << kSystemDict
                         << " (Debian hunspell-ru, hunspell-pl)";
    }
    TTempDir dir;
    const std::string dict = MakeDictionary(dir, {"ru_RU", "pl_PL"});
    const std::string misspelt =
        dir.Write("misspelt.cpp", "// Загружает парамтеры из файла.\n"
                                  "// Wczytuje ustawienia z plikku.\n"
                                  "// Zapisuje zmiany w bazie danych.\n"
                                  "// Глагол несовершённого вида; ошибкаа ещё видна.\n"
                                  "// Автозамена после перевыбора, но не перевыборра.\n");
    struct TCase {
        std::string file;
        std::vector<std::string> want;
    } cases[] = {
        {kData + "russian-cp1251.cpp", {}},
        {kData + "polish-cp1250.cpp", {}},
        {kData + "mixed-en-ru-cp1251.cpp",
         {"Warning|mixed-en-ru-cp1251.cpp|11|comment|Unknown word \"Teh\""}},
        // Short Polish texts without its letters or function words: the dictionaries decide.
        {misspelt,
         {"Warning|misspelt.cpp|1|comment|Unknown word \"парамтеры\"",
          "Warning|misspelt.cpp|2|comment|Unknown word \"plikku\"",
          // "ё" may be written where the dictionary has "е"; a slip beside it is still one.
          "Warning|misspelt.cpp|4|comment|Unknown word \"ошибкаа\"",
          // A prefix before a known word builds a word; before a slip it does not.
          "Warning|misspelt.cpp|5|comment|Unknown word \"перевыборра\""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        TAppSettings settings;
        const auto checker = CheckFile(settings, dict, c.file);
        const std::string root = std::filesystem::path(c.file).parent_path().string();
        EXPECT_EQ(test::FindingLines(checker->Findings, root), c.want);
    }
}

TEST(LanguageRunTest, FrenchWithoutItsAccents) {
    if (!std::filesystem::exists(kSystemDict + "/fr_FR.dic"))
        GTEST_SKIP() << "fr_FR not installed in " << kSystemDict << " (Debian hunspell-fr)";
    TTempDir dir;
    const std::string dict = MakeDictionary(dir, {"fr_FR"});
    // Accents dropped by old keyboards and code pages are no misspellings; a wrong letter is.
    const std::string file =
        dir.Write("vehicule.cpp", "// Déja fait : le numero de l'arret est mis à jour.\n"
                                  "// Le véhicule doit etre garé au dépot avant la fin.\n"
                                  "// La fenêtre est fermée, le fichier n'est pas enregistrré.\n"
                                  "void Gare(); // Le bus est déja parti\n");
    const std::vector<std::string> want = {
        "Warning|vehicule.cpp|3|comment|Unknown word \"enregistrré\""};
    // French as a candidate of the language choice, and as a configured language: no note
    // about a missing dictionary either way.
    for (const char* languages : {"en_US", "en_US,fr_FR"}) {
        SCOPED_TRACE(languages);
        TAppSettings settings;
        const auto checker = CheckFile(settings, dict, file, languages);
        EXPECT_EQ(test::FindingLines(checker->Findings, dir.Path()), want);
    }
}

TEST(LanguageRunTest, FrenchCoinagesAndCapitals) {
    if (!std::filesystem::exists(kSystemDict + "/fr_FR.dic"))
        GTEST_SKIP() << "fr_FR not installed in " << kSystemDict << " (Debian hunspell-fr)";
    TTempDir dir;
    const std::string dict = MakeDictionary(dir, {"fr_FR"});
    // Words built with a prefix, letters in parentheses before the rest of a word, and a
    // capital written without its accent in a lone word of a French run are French; a slip
    // inside a prefixed word is not.
    const std::string file =
        dir.Write("jeu.cpp", "// Ici on réaffiche la grille et on réautorise le bouton de sortie.\n"
                             "// Précalcul des distances avant le tri.\n"
                             "// (Dé/In)crémentation du compteur de pages\n"
                             "// Valeurs : (E)ntière ou (F)lottante\n"
                             "// Etapes\n"
                             "const char* Etat = \"Evité\";\n"
                             "// Puis on réaffihce la grille.\n");
    TAppSettings settings;
    const auto checker = CheckFile(settings, dict, file);
    EXPECT_EQ(test::FindingLines(checker->Findings, dir.Path()),
              std::vector<std::string>{"Warning|jeu.cpp|7|comment|Unknown word \"réaffihce\""});
}

TEST(LanguageRunTest, BinaryFormStringsInTheirCodePage) {
    TTempDir dir;
    const std::string dict = MakeDictionary(dir, {});
    // One form whose caption is a short string in cp1251: "Список пользователей".
    const std::string caption = "\xD1\xEF\xE8\xF1\xEE\xEA \xEF\xEE\xEB\xFC\xE7\xEE\xE2"
                                "\xE0\xF2\xE5\xEB\xE5\xE9";
    const std::string form = std::string("TPF0\x06TForm1\x05"
                                         "Form1\x07"
                                         "Caption\x06") +
                             static_cast<char>(caption.size()) + caption +
                             std::string("\x00\x00", 2);
    const std::string file = dir.Write("Users.dfm", form);
    struct TCase {
        const char* name;
        bool detect;
        std::string want; // the first finding
        std::string details;
    } cases[] = {
        {"detected", true,
         "Info|Users.dfm|0|spelling|Text in Russian not checked: no dictionary (for example "
         "hunspell-ru)",
         "\nRead as cp1251."},
        // Switched off: the fallback code page, as before.
        {"fallback", false, "Warning|Users.dfm|0|Form1.Caption|Unknown word \"Ńďčńîę\"", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAppSettings settings;
        settings.general.detectEncoding = c.detect;
        settings.Group<TSpellSettings>().detectLanguage = c.detect;
        const auto checker = CheckFile(settings, dict, file);
        const std::vector<std::string> lines = test::FindingLines(checker->Findings, dir.Path());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.want);
        const std::string& details = checker->Findings[0].Details;
        EXPECT_EQ(details.substr(details.size() - std::min(details.size(), c.details.size())),
                  c.details);
    }
}
