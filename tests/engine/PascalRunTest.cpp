// Pascal units inside a run: their comments and strings checked for spelling by the Pascal
// scanner, with the directives of their comments, identifiers excusing words and commented-out
// code passed over.
#include "checks/spelling/SpellSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PascalRunTest, Spelling) {
    test::TTempDir dir;
    dir.Write("Main.pas", "unit Main;\n"
                          "{ orvane:ignore zzqxhidden }\n"
                          "interface\n"
                          "resourcestring\n"
                          "  sSaved = 'Settings zzqxsaved'#13#10'and zzqxhidden';\n"
                          "implementation\n"
                          "{$IFDEF zzqxdirective}\n"
                          "var zzqxname: Integer;\n"
                          "(* The zzqxcomment, and zzqxname *)\n"
                          "// FList := TZzqxList.Create;\n"
                          "end.\n");
    TAppSettings settings;
    settings.Group<TSpellSettings>().detectLanguage = false;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
    TFileList files;
    checker.CollectFiles(dir.Path(), files);
    checker.Run(files, false, true);
    std::vector<std::string> lines = test::FindingLines(checker.Findings, dir.Path());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Warning|Main.pas|5|string literal|Unknown word \"zzqxsaved\"",
                         "Warning|Main.pas|9|comment|Unknown word \"zzqxcomment\"",
                     }));
}

} // namespace
} // namespace orvane
