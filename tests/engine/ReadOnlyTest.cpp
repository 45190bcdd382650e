// The engine only reads: collecting and checking a realistic tree in every way it can be
// opened leaves every file, link and folder in it as it was, and adds nothing; the
// configuration file changes only when it is saved.
#include "checks/spelling/SpellSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "engine/TreeSnapshot.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::TTempDir;

TEST(ReadOnlyTest, ChecksChangeNothing) {
    TTempDir dir;
    test::BuildCheckedTree(dir.Path());
    const test::TTreeSnapshot before = test::TakeSnapshot(dir.Path());

    TAppSettings settings;
    settings.FileName = dir / "orvane.cfg";
    settings.Load();
    ASSERT_EQ(settings.general.ignoredPaths.size(), 1u);
    settings.general.ignoredPaths[0] = dir / "extra/Ignored.cpp";

    const char* const opened[] = {
        "",
        "sample",
        "sample/SampleApp.cbproj",
        "legacy/Legacy.bpr",
        "legacy/forms/Progress.dfm",
        "extra/Ansi.cpp",
        "extra/Link.cpp",
    };
    int findings = 0;
    for (const char* path : opened) {
        SCOPED_TRACE(path);
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
        TFileList files;
        checker.CollectFiles(*path ? dir / path : dir.Path(), files);
        ASSERT_GT(files.Count(), 0);
        checker.Run(files, true, true);
        ASSERT_TRUE(checker.SpellReady());
        findings += checker.Findings.Count();
        // The pages' other requests after a run: suggestions and a word added to the ignore list.
        for (int i = 0; i < checker.Findings.Count(); ++i) {
            if (checker.Findings[i].Word.empty()) continue;
            std::vector<std::string> suggestions;
            checker.Suggest(checker.Findings[i].Word, suggestions);
            checker.AddIgnoreWord(checker.Findings[i].Word);
            break;
        }
        checker.Run(files, true, false);
    }
    EXPECT_EQ(test::Differences(before, test::TakeSnapshot(dir.Path())),
              std::vector<std::string>{});
}

// A save replaces the configuration file and leaves nothing else behind.
TEST(ReadOnlyTest, SaveWritesOnlyTheConfigurationFile) {
    TTempDir dir;
    test::BuildCheckedTree(dir.Path());
    const test::TTreeSnapshot before = test::TakeSnapshot(dir.Path());

    TAppSettings settings;
    settings.FileName = dir / "orvane.cfg";
    settings.Load();
    settings.Group<TSpellSettings>().ignoreWords.push_back("mistaek");
    settings.Save();
    // The new file's rename changes the folder too, whose time the tree keeps in the past; on
    // Windows the folders keep the time they were made, which the rename may not move.
#ifdef _WIN32
    const std::vector<std::string> changed = {"changed: orvane.cfg"};
#else
    const std::vector<std::string> changed = {"changed: .", "changed: orvane.cfg"};
#endif
    EXPECT_EQ(test::Differences(before, test::TakeSnapshot(dir.Path())), changed);

    TAppSettings reloaded;
    reloaded.FileName = settings.FileName;
    reloaded.Load();
    EXPECT_EQ(reloaded.Group<TSpellSettings>().ignoreWords,
              (std::vector<std::string>{"Orvane", "mistaek"}));
    EXPECT_EQ(reloaded.general.ignoredPaths, std::vector<std::string>{"extra/Ignored.cpp"});
}
