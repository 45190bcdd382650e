// Resource scripts inside a run: the texts of string tables, dialogs and menus and the comments
// checked for spelling with the directives of those comments, duplicate access keys of a
// dialog and of a menu level, and scripts in UTF-16, in the code page a pragma names and, without
// one, in the code page of the run's other files.
#include "base/FileIO.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// The text as UTF-16 LE with a byte order mark (ASCII text only).
std::string Utf16(std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST(ResourceScriptRunTest, SpellingAndAccessKeys) {
    test::TTempDir dir;
    dir.Write("Dlg.rc", Utf16("IDD_OPEN DIALOGEX 0, 0, 100, 50\n"
                              "CAPTION \"Open zzqxcaption\"\n"
                              "BEGIN\n"
                              "  LTEXT \"&File name:\", -1, 0, 0, 10, 10\n"
                              "  PUSHBUTTON \"&Find\", IDC_FIND, 0, 20, 10, 10\n"
                              "END\n"
                              "IDR_MENU MENU\n"
                              "BEGIN\n"
                              "  POPUP \"&Edit\"\n"
                              "  BEGIN\n"
                              "    MENUITEM \"&Copy\", ID_COPY\n"
                              "    MENUITEM \"&Cut\", ID_CUT\n"
                              "  END\n"
                              "END\n"));
    // Read as cp1251 the last word is Russian, which the run has no dictionary for and passes
    // over; read as the fallback cp1250 it would be an unknown word in Latin letters.
    dir.Write("Ru.rc", "// zzqxrc comment, orvane:ignore zzqxrchidden\n"
                       "#pragma code_page(1251)\n"
                       "STRINGTABLE\n"
                       "BEGIN\n"
                       "  IDS_HELLO \"zzqxtable zzqxrchidden \xCF\xF0\xE8\xE2\xE5\xF2\"\n"
                       "END\n");
    TAppSettings settings;
    settings.Group<TSpellSettings>().detectLanguage = false;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
    TFileList files;
    checker.CollectFiles(dir.Path(), files);
    checker.Run(files, TCheckSelection{"spelling", "keys"});
    std::vector<std::string> lines = test::FindingLines(checker.Findings, dir.Path());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Warning|Dlg.rc|12|Edit: POPUP|Duplicate access key C in menu: ID_COPY, "
                         "ID_CUT",
                         "Warning|Dlg.rc|2|IDD_OPEN.Caption|Unknown word \"zzqxcaption\"",
                         "Warning|Dlg.rc|5|IDD_OPEN: DIALOGEX|Duplicate access key Alt+F: -1 "
                         "(line 4), IDC_FIND",
                         "Warning|Ru.rc|1|comment|Unknown word \"zzqxrc\"",
                         "Warning|Ru.rc|5|IDS_HELLO|Unknown word \"zzqxtable\"",
                     }));
}

TEST(ResourceScriptRunTest, ShortScriptTakesTheRunsCodePage) {
    // One Cyrillic word without a pragma ("Файл") is too little for the detector, which alone
    // takes it for another script; after a source read as cp1251 the script is cp1251 too.
    const std::string details = "Text: Zzqxopen Файл\nRead as cp1251.";
    for (const bool withSource : {false, true}) {
        SCOPED_TRACE(withSource ? "after a cp1251 source" : "alone");
        test::TTempDir dir;
        TFileList files;
        if (withSource)
            files.Add(
                dir.Write("Russian.cpp",
                          ReadFileBytes(ORVANE_SOURCE_DIR "/tests/data/lang/russian-cp1251.cpp")));
        files.Add(
            dir.Write("Short.rc", "STRINGTABLE\nBEGIN\n  1 \"Zzqxopen \xD4\xE0\xE9\xEB\"\nEND\n"));
        TAppSettings settings;
        settings.general.fallbackCodepage = "cp1250";
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
        checker.Run(files, TCheckSelection{"spelling"});
        const TFindingList& findings = checker.Findings;
        const TFinding* word = nullptr;
        for (int i = 0; i < findings.Count(); ++i)
            if (test::FindingLine(findings[i], dir.Path()) ==
                "Warning|Short.rc|3|1|Unknown word \"Zzqxopen\"")
                word = &findings[i];
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->Details == details, withSource) << word->Details;
    }
}

} // namespace
} // namespace orvane
