// Code page detection: legacy Cyrillic (Windows, DOS, KOI) and Central European files are
// recognised, UTF-8 is left alone, unsure detection or a switched-off setting falls back, and a
// related code page wins over the detected one when its decoding reads better, whichever checks
// run.
#include "base/EncodingDetect.h"

#include "base/Encoding.h"
#include "checks/spelling/DecodingScore.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "input/TextFile.h"
#include "settings/Settings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace orvane;

namespace {

const std::string kData = ORVANE_SOURCE_DIR "/tests/data/lang/";

std::string Bytes(const std::string& name) {
    std::ifstream in(kData + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(EncodingDetectTest, ReadsLegacyFilesWithTheirCodePage) {
    struct TCase {
        const char* file;
        const char* codepage;
        const char* phrase; // appears in the text only when decoded right
    } cases[] = {
        {"russian-cp1251.cpp", "cp1251", "Читает список пользователей"},
        {"polish-cp1250.cpp", "cp1250", "Hasło zostało zmienione"},
        {"mixed-en-ru-cp1251.cpp", "cp1251", "Параметры загружены"},
        // The detector names these by DOS, KOI and Mac pages; the Mac answer comes for
        // Windows text of mixed-case codes, whose lower-case letters the two pages share.
        {"russian-koi8r.cpp", "koi8-r", "восстановим список"},
        {"russian-cp866.cpp", "cp866", "восстановим список"},
        {"russian-codes-cp1251.cpp", "cp1251", "вернём пустую строку"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(DetectCodepage(Bytes(c.file)), c.codepage);
        bool isBinary = true;
        std::string used;
        // The fallback is wrong for both: detection must win over it.
        const std::string text = ReadTextFile(kData + c.file, isBinary, "iso-8859-1", true, &used);
        EXPECT_FALSE(isBinary);
        EXPECT_EQ(used, c.codepage);
        EXPECT_NE(text.find(c.phrase), std::string::npos);
    }
}

TEST(EncodingDetectTest, Utf8UnsureAndSwitchedOff) {
    test::TTempDir dir;
    const std::string russian = Bytes("russian-cp1251.cpp");
    const std::string utf8 =
        dir.Write("utf8.cpp", "\xEF\xBB\xBF" + ConvertToUtf8(russian, "cp1251"));
    bool isBinary = false;
    std::string used = "stale";
    EXPECT_EQ(ReadTextFile(utf8, isBinary, "cp1250", true, &used),
              ConvertToUtf8(russian, "cp1251"));
    EXPECT_EQ(used, "");

    // A few bytes the detector cannot place: the fallback.
    const std::string unsure = "\x81\x8d\x8f\x90\x9d";
    EXPECT_EQ(DetectCodepage(unsure), "");
    EXPECT_EQ(ChooseCodepage(unsure, "cp1250", true), "cp1250");

    // Switched off: the fallback even where detection would be sure.
    const std::string path = kData + "russian-cp1251.cpp";
    EXPECT_EQ(ChooseCodepage(russian, "cp1250", false), "cp1250");
    EXPECT_EQ(ReadTextFile(path, isBinary, "cp1250", false, &used),
              ConvertToUtf8(russian, "cp1250"));
    EXPECT_EQ(used, "cp1250");
    EXPECT_EQ(ReadTextFile(path, isBinary, "cp1250"), ConvertToUtf8(russian, "cp1250"));
}

TEST(EncodingDetectTest, RelatedCodePageWinsWhenItsWordsReadBetter) {
    // No dictionary knows a word here: the letters of the text's language and words cut by
    // symbols decide.
    const TDecodingScore score = [](std::string_view text) {
        return ScoreDecoding(text, [](const std::string&, const TLanguageInfo*) { return false; });
    };
    struct TCase {
        const char* file;
        const char* detected;
        const char* chosen;
        const char* phrase; // appears in the text only when decoded right
    } cases[] = {
        // A few French accents: the detector takes "à" for the Central European "ŕ".
        {"french-short-cp1252.cpp", "cp1250", "cp1252", "nécessite KeyPreview à true"},
        // DOS letters are Windows punctuation: "donn‚es".
        {"french-dos-cp850.cpp", "cp1252", "cp850", "Erreur de données"},
        {"polish-cp1250.cpp", "cp1250", "cp1250", "Hasło zostało zmienione"},
        {"russian-cp1251.cpp", "cp1251", "cp1251", "Читает список пользователей"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Bytes(c.file);
        EXPECT_EQ(ChooseCodepage(bytes, "iso-8859-1", true), c.detected);
        EXPECT_EQ(ChooseCodepage(bytes, "iso-8859-1", true, score), c.chosen);
        EXPECT_EQ(ChooseCodepage(bytes, "iso-8859-1", false, score), "iso-8859-1");
        bool isBinary = true;
        std::string used;
        const std::string text =
            ReadTextFile(kData + c.file, isBinary, "iso-8859-1", true, &used, score);
        EXPECT_EQ(used, c.chosen);
        EXPECT_NE(text.find(c.phrase), std::string::npos);
    }
}

TEST(EncodingDetectTest, ShortFileTakesTheRunsCodePage) {
    // One Cyrillic word gives the detector too little to decide; the run's files were read as
    // cp1251, so it is too.
    const std::string russian = Bytes("russian-cp1251.cpp");
    const std::string word = "const char* s = \"\xCF\xF0\xE8\xE2\xE5\xF2\";\n"; // "Привет"
    TRunCodepages run;
    EXPECT_EQ(run.Prevailing(), "");
    EXPECT_EQ(run.Choose(word, "cp1252", true), ChooseCodepage(word, "cp1252", true));
    EXPECT_EQ(run.Prevailing(), ""); // a file that does not decide is not counted
    EXPECT_EQ(run.Choose(russian, "cp1252", true), "cp1251");
    EXPECT_EQ(run.Prevailing(), "cp1251");
    EXPECT_EQ(run.Choose(word, "cp1252", true), "cp1251");
    // Switched off: the fallback.
    EXPECT_EQ(run.Choose(word, "cp1252", false), "cp1252");
    bool isBinary = true;
    std::string used;
    test::TTempDir dir;
    const std::string path = dir.Write("short.cpp", word);
    EXPECT_NE(ReadTextFile(path, isBinary, "cp1252", true, &used, {}, &run).find("Привет"),
              std::string::npos);
    EXPECT_EQ(used, "cp1251");
    run.Clear();
    EXPECT_EQ(run.Prevailing(), "");

    // A short DOS file in a Windows project keeps its own page: the same script, weighed
    // against its related pages already.
    std::string western;
    for (int i = 0; i < 8; ++i)
        western += "// Les donn\xE9\x65s cr\xE9\xE9\x65s \xE0 l'\xE9\x63ran sont lues.\n";
    run.Choose(western, "cp1252", true);
    ASSERT_NE(run.Prevailing(), "");
    const TDecodingScore score = [](std::string_view text) {
        return ScoreDecoding(text, [](const std::string&, const TLanguageInfo*) { return false; });
    };
    EXPECT_EQ(run.Choose(Bytes("french-dos-cp850.cpp"), "cp1252", true, score), "cp850");
}

TEST(EncodingDetectTest, LegacyFormReadsTheSameWhicheverChecksRun) {
    // Two French accents: the detector takes "à" for the Central European "ŕ"; the spelling
    // dictionaries judge cp1252 better, and so must a run without the spelling check.
    test::TTempDir dir;
    const std::string form = dir.Write("Reglages.dfm", "object Reglages: TReglages\n"
                                                       "  object lblA: TLabel\n"
                                                       "    Caption = '&\xE0 propos'\n"
                                                       "  end\n"
                                                       "  object lblB: TLabel\n"
                                                       "    Caption = 'Menu n\xE9\x63\x65ssite'\n"
                                                       "  end\n"
                                                       "end\n");
    TFileList files;
    files.Add(form);
    const auto keyFindings = [&](const TCheckSelection& checks) {
        TAppSettings settings;
        settings.general.detectEncoding = true;
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
        checker.Run(files, checks);
        std::vector<std::string> lines;
        for (int i = 0; i < checker.Findings.Count(); ++i)
            if (checker.Findings[i].Category != fcSpelling)
                lines.push_back(checker.Findings[i].Message + " | " + checker.Findings[i].Details);
        return lines;
    };
    const std::vector<std::string> want = {
        "Access key Alt+À of lblA does nothing: FocusControl is not set | Read as cp1252."};
    EXPECT_EQ(keyFindings({"keys"}), want);
    EXPECT_EQ(keyFindings({"keys", "spelling"}), want);
    EXPECT_EQ(keyFindings({"taborder", "keys"}), want);
}
