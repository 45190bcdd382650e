// The project vocabulary: identifiers harvested from code and forms, and the typo test that
// keeps misspelt identifiers reported.
#include "checks/spelling/Vocabulary.h"

#include "checks/spelling/PascalText.h"
#include "checks/spelling/SourceText.h"
#include "dfm/DfmParser.h"

#include <gtest/gtest.h>
#include <set>

using namespace orvane;

namespace {

// A stand-in dictionary.
bool Known(const std::string& word) {
    static const std::set<std::string> words = {"writing", "receive", "separate",
                                                "matches", "Writing", "reporter"};
    return words.count(word) > 0;
}

} // namespace

TEST(VocabularyTest, IdentifiersAndTheirWords) {
    TVocabulary vocabulary;
    for (std::string_view id :
         {"nelems", "HTTPServerConfig", "m_retryCnt", "kMaxValue", "TTrackBar", "TEXTLEN"})
        vocabulary.AddIdentifier(id);
    vocabulary.AddIdentifier("nelems"); // held once
    for (const char* word : {"nelems", "NELEMS", "httpserverconfig", "Server", "Config", "HTTP",
                             "retry", "Cnt", "kMaxValue", "Max", "trackbar"})
        EXPECT_TRUE(vocabulary.Contains(word)) << word;
    // An identifier with an underscore or a digit is held by its parts only: no word is so.
    for (const char* word : {"nelem", "ServerConfig", "m", "ax", "m_retryCnt", "EXTLEN"})
        EXPECT_FALSE(vocabulary.Contains(word)) << word;
}

TEST(VocabularyTest, TypoOfADictionaryWordIsNotExcused) {
    struct Case {
        const char* word;
        bool typo;
    };
    const Case cases[] = {
        {"Writting", true},                    // doubled letter
        {"recieve", true},                     // swapped letters
        {"seperate", true},                    // one vowel for another
        {"matchers", false},                   // a letter more is no slip of these kinds
        {"nelems", false},   {"wirte", false}, // too short to tell
        {"repoter", false},                    // a letter missing: not tried
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(LooksLikeTypo(c.word, Known), c.typo);
        TVocabulary vocabulary;
        vocabulary.AddIdentifier(std::string(c.word) + "Mode");
        EXPECT_EQ(vocabulary.Excuses(c.word, Known), !c.typo);
    }
}

TEST(VocabularyTest, HarvestFromCodeAndForms) {
    TVocabulary vocabulary;
    TSourceTextOptions options;
    ExtractSourceTexts(
        "int nelems = 0; // zzcomment\nauto s = \"zzstring\"; char c = 'q';\n"
        "#define ZZ_MACRO(arg) arg\n",
        options, [](TSourceTextKind, std::int32_t, std::string_view) {},
        [&](std::string_view id) { vocabulary.AddIdentifier(id); });
    EXPECT_TRUE(vocabulary.Contains("nelems"));
    EXPECT_TRUE(vocabulary.Contains("arg"));
    EXPECT_FALSE(vocabulary.Contains("zzcomment"));
    EXPECT_FALSE(vocabulary.Contains("zzstring"));

    // Code quoted or commented out in comments names the project's things too; the prose
    // around it does not.
    options.CodeAware = true;
    const auto harvest = [&](std::string_view id) { vocabulary.AddIdentifier(id); };
    const auto ignore = [](TSourceTextKind, std::int32_t, std::string_view) {};
    ExtractSourceTexts("// it->rowend = rowbegin - zzstart;\n// stop zzprose at Node->zzfield\n"
                       "// names[] = { \"zzjoe\", \"zztom\" };\n",
                       options, ignore, harvest);
    ExtractPascalTexts("{ FZzCount := zzpascal + 1; } // zzpasprose\n// Caption := 'zzhello';\n",
                       options, ignore, harvest);
    for (const char* word : {"rowend", "rowbegin", "zzstart", "zzfield", "zzpascal", "FZzCount"})
        EXPECT_TRUE(vocabulary.Contains(word)) << word;
    for (const char* word : {"zzprose", "zzpasprose", "stop", "zzjoe", "zztom", "zzhello"})
        EXPECT_FALSE(vocabulary.Contains(word)) << word;

    const auto form = ParseDfm("object frmMain: TfrmMainWnd\n"
                               "  OnClick = btnFrobnicateClick\n"
                               "  Caption = 'zzcaption'\n"
                               "  Left = 10\n"
                               "  object edtQty: TEdit\n"
                               "  end\n"
                               "end\n");
    HarvestFormNames(*form, vocabulary);
    for (const char* word : {"frmMain", "TfrmMainWnd", "Wnd", "Frobnicate", "edtQty", "Qty"})
        EXPECT_TRUE(vocabulary.Contains(word)) << word;
    EXPECT_FALSE(vocabulary.Contains("zzcaption"));
}

TEST(VocabularyTest, PluralsOfProjectWords) {
    TVocabulary vocabulary;
    for (std::string_view id : {"bigint", "codecvt", "recieveMode", "TheName", "reporter"})
        vocabulary.AddIdentifier(id);
    const auto known = [](const std::string& word) { return Known(word) || word == "receives"; };
    struct Case {
        const char* word;
        bool excused;
    };
    // The plural of a misspelt identifier is still a typo; a plural of four letters is too
    // short to tell from a slip; the plural of a dictionary word is the dictionary's to judge.
    const Case cases[] = {
        {"bigints", true},   {"codecvts", true},  {"bigint", true}, {"bigintss", false},
        {"bigintes", false}, {"recieves", false}, {"thes", false},  {"reporters", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(vocabulary.Excuses(c.word, known), c.excused);
    }
}
