// Configured dictionaries opened on first use, per script.
#include "checks/spelling/DictionaryList.h"

#include "base/Paths.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/spelling/HunspellApi.h"

namespace orvane {

// Keeps the configured Hunspell pairs in their given order and sends each word to the entries
// whose script matches the word's first character. Load only checks that both files exist and
// records an entry. Spell and Suggest reach a dictionary through Open, which loads the pair at the
// first word of its script. Dictionary is null both before that attempt and after a failed one;
// Tried tells the two apart.
struct TDictionaryList::TEntry {
    std::string Base; // folder and language, without the extension
    std::string Language;
    TWordScript Script = wsLatin;
    bool Tried = false;
    std::unique_ptr<THunspell> Dictionary;
};

TWordScript ScriptOfWord(std::string_view word) {
    size_t length = 0;
    // The first character alone decides, so a word mixing scripts goes by its first letter.
    // Accented Latin letters and Greek Extended (U+1F00 on) lie outside both ranges and count as
    // Latin.
    const std::int32_t first = DecodeUtf8At(word, 0, length);
    if (first >= 0x370 && first <= 0x3FF) return wsGreek;
    if (first >= 0x400 && first <= 0x52F) return wsCyrillic;
    return wsLatin;
}

TWordScript ScriptOfLanguage(std::string_view language) {
    // A script subtag wins ("sr_Latn_RS" is Serbian in Latin letters).
    const std::string lower = AsciiLowerCase(language);
    if (lower.find("latn") != std::string::npos) return wsLatin;
    if (lower.find("cyrl") != std::string::npos) return wsCyrillic;
    // "ru_RU" gives "ru"; without a separator the search returns npos and substr keeps the whole
    // name, as for "el".
    const std::string code = lower.substr(0, lower.find_first_of("_-"));
    for (std::string_view cyrillic : {"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "mn", "tg"}) {
        if (code == cyrillic) return wsCyrillic;
    }
    return code == "el" ? wsGreek : wsLatin;
}

// Both are defined here because destroying the unique_ptr elements needs the complete TEntry,
// which the header only declares.
TDictionaryList::TDictionaryList() = default;
TDictionaryList::~TDictionaryList() = default;

void TDictionaryList::Load(const std::string& folder, const std::vector<std::string>& languages,
                           std::vector<std::string>& messages) {
    // A second Load drops the former entries together with their opened dictionaries; messages is
    // only appended to.
    FEntries.clear();
    for (const std::string& item : languages) {
        const std::string language(TrimBlanks(item));
        if (language.empty()) continue;
        auto entry = std::make_unique<TEntry>();
        entry->Base = IncludeTrailingPathDelimiter(folder) + language;
        entry->Language = language;
        entry->Script = ScriptOfLanguage(language);
        if (!FileExists(entry->Base + ".aff") || !FileExists(entry->Base + ".dic")) {
            messages.push_back(language + ": Dictionary files not found: " + entry->Base + ".dic");
            continue;
        }
        // Skipped languages take no place in the list, so the first pair found on disk becomes
        // index 0, the one Spell asks under firstOnly.
        FEntries.push_back(std::move(entry));
    }
}

// Answers from the listed entries without opening one, so a pair that later fails to open still
// counts.
bool TDictionaryList::Reads(TWordScript script) const {
    for (const auto& entry : FEntries) {
        if (entry->Script == script) return true;
    }
    return false;
}

int TDictionaryList::OpenedCount() const {
    int opened = 0;
    for (const auto& entry : FEntries)
        opened += entry->Dictionary ? 1 : 0;
    return opened;
}

THunspell* TDictionaryList::Open(TEntry& entry) {
    if (!entry.Tried) {
        // Set before the attempt, so a pair that throws is not loaded again for every further
        // word; later calls return the null pointer at once.
        entry.Tried = true;
        try {
            entry.Dictionary = std::make_unique<THunspell>(entry.Base + ".aff", entry.Base + ".dic",
                                                           entry.Language);
        } catch (const EHunspellError&) {
            // Files that were there when listed but do not open know no word.
        }
    }
    return entry.Dictionary.get();
}

bool TDictionaryList::Spell(const std::string& word, bool firstOnly) {
    const TWordScript script = ScriptOfWord(word);
    // With firstOnly the loop ends after index 0 even when that entry is of another script: with
    // en_US before ru_RU, a Cyrillic word then gives false without opening either.
    for (size_t i = 0; i < FEntries.size() && (i == 0 || !firstOnly); ++i) {
        TEntry& entry = *FEntries[i];
        if (entry.Script != script) continue;
        THunspell* dictionary = Open(entry);
        if (dictionary && dictionary->Spell(word)) return true;
    }
    return false;
}

void TDictionaryList::Suggest(const std::string& word, std::vector<std::string>& list,
                              int maxCount) {
    const TWordScript script = ScriptOfWord(word);
    for (const auto& entry : FEntries) {
        if (entry->Script != script) continue;
        if (THunspell* dictionary = Open(*entry)) dictionary->Suggest(word, list, maxCount);
    }
}

} // namespace orvane
