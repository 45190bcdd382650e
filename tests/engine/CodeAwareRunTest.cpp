// The spelling run with spelling.codeAware: prose around code, project identifiers, vendored
// folders, test data, multi-line form texts; and, switched off, exactly the plain results.
#include "checks/spelling/SpellSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace orvane;

namespace {

const std::string kData = ORVANE_SOURCE_DIR "/tests/data/code-aware";
const std::string kSample = ORVANE_SOURCE_DIR "/examples/sample";

std::vector<std::string> RunSpelling(const std::string& root, TAppSettings& settings) {
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
    TFileList files;
    checker.CollectFiles(root, files);
    checker.Run(files, false, true);
    return test::FindingLines(checker.Findings, root);
}

// The plain word rules as they were before code awareness, with the defaults of that time.
TAppSettings PlainSettings() {
    TAppSettings settings;
    settings.Group<TSpellSettings>().codeAware = false;
    settings.Group<TSpellSettings>().languages = "en_US";
    settings.general.ignoredPaths.clear();
    // The results of the plain word rules alone: no binary form reading, no code-page
    // detection, no language choice either.
    settings.general.readBinaryForms = false;
    settings.general.detectEncoding = false;
    settings.Group<TSpellSettings>().detectLanguage = false;
    return settings;
}

std::vector<std::string> ReadLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(CodeAwareRunTest, FindingsOfTheFixture) {
    TAppSettings settings;
    // Not reported: names on the copyright line, nelems and Qty (identifiers of the code and
    // the form), code and fragments in comments, British spellings, the test data string and
    // the bundled folder. Writting is an identifier too, but a typo of "Writing".
    const std::vector<std::string> want = {
        "Warning|src/Main.cpp|8|comment|Unknown word \"Writting\"",
        "Warning|src/Main.cpp|10|comment|Unknown word \"windwo\"",
        "Warning|src/Main.cpp|13|string literal|Unknown word \"fiel\"",
        "Warning|src/Main.dfm|4|frmMain.Caption|Unknown word \"secnd\"",
        "Warning|src/Main.dfm|5|frmMain.Caption|Unknown word \"trnasfer\"",
        "Warning|src/Main.dfm|9|lblQty.Caption|Unknown word \"itmes\"",
        "Warning|tests/main_test.cpp|1|comment|Unknown word \"commment\"",
    };
    EXPECT_EQ(RunSpelling(kData, settings), want);
}

TEST(CodeAwareRunTest, FormsOfKnownWordsAndProjectTerms) {
    // Not reported: a prefix, two joined words, a hyphenated prefix, a suffix after an
    // apostrophe on an identifier, names in lower case, the word after an unknown escape,
    // syncqt, a term written in three files, fixext, written four times in one, and key names
    // in one-word literals ("Hstroke"), hex letters and code points. Reported: "Sselect", a
    // doubled letter, "beed", hex letters one edit from a word, and "occured" and "untill"
    // (one edit from known words), "wich", in three files too but one
    // edit from "which" (once: the three files hold the same line), and "concerend", four
    // times but one edit from "concerned".
    TAppSettings settings;
    std::vector<std::string> got =
        RunSpelling(ORVANE_SOURCE_DIR "/tests/data/word-forms", settings);
    std::sort(got.begin(), got.end());
    const std::vector<std::string> want = {
        "Warning|Forms.cpp|2|comment|Unknown word \"occured\"",
        "Warning|Forms.cpp|2|comment|Unknown word \"untill\"",
        "Warning|Forms.cpp|6|comment|Unknown word \"beed\"",
        "Warning|Keys.cpp|6|string literal|Unknown word \"Sselect\"",
        "Warning|a.cpp|1|comment|Unknown word \"wich\"",
        "Warning|d.cpp|11|comment|Unknown word \"concerend\"",
        "Warning|d.cpp|12|comment|Unknown word \"concerend\"",
        "Warning|d.cpp|7|comment|Unknown word \"concerend\"",
        "Warning|d.cpp|9|comment|Unknown word \"concerend\"",
    };
    EXPECT_EQ(got, want);
}

TEST(CodeAwareRunTest, NamesOfTheProject) {
    // Not reported: "zorbix", the name of the folder, and "Calle", capitalised inside a
    // sentence in two files and never in lower case, though one edit from "Call". Reported:
    // "Prescence", capitalised inside sentences of one file only, and "Volumne", in two files
    // but written in lower case too.
    TAppSettings settings;
    std::vector<std::string> got =
        RunSpelling(ORVANE_SOURCE_DIR "/tests/data/project-names", settings);
    std::sort(got.begin(), got.end());
    const std::vector<std::string> want = {
        "Warning|zorbix/main.cpp|3|comment|Unknown word \"Prescence\"",
        "Warning|zorbix/unit2.cpp|2|comment|Unknown word \"Volumne\"",
        "Warning|zorbix/unit3.cpp|1|comment|Unknown word \"Volumne\"",
        "Warning|zorbix/unit3.cpp|2|comment|Unknown word \"volumne\"",
    };
    EXPECT_EQ(got, want);
    // Switched off, they are all words to judge.
    settings.Group<TSpellSettings>().codeAware = false;
    got = RunSpelling(ORVANE_SOURCE_DIR "/tests/data/project-names", settings);
    const auto reports = [&got](const std::string& word) {
        return std::any_of(got.begin(), got.end(), [&](const std::string& line) {
            return line.find("\"" + word + "\"") != std::string::npos;
        });
    };
    EXPECT_TRUE(reports("zorbix"));
    EXPECT_TRUE(reports("Calle"));
}

TEST(CodeAwareRunTest, SwitchedOffGivesThePlainResults) {
    // The expected lines were produced by the checker before code awareness existed.
    struct Case {
        const char* name;
        std::string root;
        std::string expected;
    };
    const Case cases[] = {
        {"fixture", kData, kData + "/plain-rules.txt"},
        {"sample project", kSample, kData + "/plain-rules-sample.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppSettings settings = PlainSettings();
        EXPECT_EQ(RunSpelling(c.root, settings), ReadLines(c.expected));
    }
}
