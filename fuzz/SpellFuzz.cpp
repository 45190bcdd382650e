// Fuzzes the spell checker's text walk and word rules (plain and code-aware), with a tiny
// dictionary in its own encoding and with none, the vocabulary's typo test, the known word
// forms, and the encoding conversion both ways.
#include "checks/spelling/HunspellApi.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/Vocabulary.h"
#include "checks/spelling/WordForms.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

using namespace orvane;

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct TCheckers {
    TSpellChecker WithDictionary;
    TSpellChecker IgnoreListOnly;

    TCheckers() {
        std::string folder = "/tmp/orvane-spellfuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        WriteBytes(folder + "/tiny.aff", "SET ISO8859-2\nTRY esianrtolcdugmphbyfvkwz\xb3\xf3\n");
        WriteBytes(folder + "/tiny.dic", "3\nhello\nworld\n\xb3\xf3"
                                         "d\xbc\n");
        WithDictionary.LoadDictionaries(folder, {"tiny"});
        if (WithDictionary.DictionaryCount() != 1) std::abort();
        const std::vector<std::string> ignore = {"ignored", "Straße", "ΟΔΟΣ"};
        WithDictionary.SetIgnoreWords(ignore);
        IgnoreListOnly.SetIgnoreWords(ignore);
    }
};

bool IsSeparatorByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void Check(TSpellChecker& checker, std::string_view text, const TSpellOptions& options) {
    TUnknownWords unknown;
    checker.CheckText(text, options, unknown);
    for (const std::string& word : unknown.Items()) {
        if (word.empty() || !unknown.Contains(word)) std::abort();
        for (char c : word) {
            if (IsSeparatorByte(c)) std::abort();
        }
        if (checker.IsWordKnown(word)) std::abort(); // the cache must agree with the report
        if (options.CodeAware) checker.IsKnownForm(word);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static TCheckers checkers;
    if (size == 0) return 0;
    TSpellOptions options;
    options.MinWordLength = data[0] & 7;
    options.SkipAllCaps = (data[0] & 8) != 0;
    options.CamelCase = (data[0] >> 4) & 1;
    options.CodeAware = (data[0] & 0x20) != 0;
    options.SkipUnreadScripts = options.CodeAware;
    options.SkipNames = (data[0] & 0x40) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    Check(checkers.WithDictionary, text, options);
    Check(checkers.IgnoreListOnly, text, options);
    // The typo test of the vocabulary asks the dictionaries about edits of any word.
    const auto known = [](const std::string& word) {
        return checkers.WithDictionary.IsWordKnown(word);
    };
    LooksLikeTypo(text.substr(0, 64), known);
    IsFormOfKnownWord(text.substr(0, 64), known);
    IsLetterPrefixedName(text, known);
    ApostropheStemLength(text);
    ConvertEncoding(ConvertEncoding(text, "utf-8", "iso8859-2"), "iso8859-2", "utf-8");
    return 0;
}
