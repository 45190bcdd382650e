// The Hunspell pairs of one spell checker, each opened when a word of its script is first
// asked about: a run over Latin text never pays for loading a configured Cyrillic or Greek
// dictionary (each costs a tenth of a second or more), and words are asked only of the
// dictionaries that can know them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class THunspell;

// The scripts that dictionaries are kept apart by; any other word counts as Latin.
enum TWordScript { wsLatin, wsGreek, wsCyrillic };

// The script of a word's first character.
TWordScript ScriptOfWord(std::string_view word);
// The script a language ("ru_RU", "el", "en_US") is written in.
TWordScript ScriptOfLanguage(std::string_view language);

class TDictionaryList {
public:
    TDictionaryList();
    ~TDictionaryList();
    TDictionaryList(const TDictionaryList&) = delete;
    TDictionaryList& operator=(const TDictionaryList&) = delete;

    // Lists one pair <folder>/<language>.aff/.dic per language, in order; a missing pair
    // appends a line to messages. Nothing is opened yet.
    void Load(const std::string& folder, const std::vector<std::string>& languages,
              std::vector<std::string>& messages);
    int Count() const { return static_cast<int>(FEntries.size()); }
    // How many have been opened so far.
    int OpenedCount() const;
    bool Reads(TWordScript script) const;
    // Whether a dictionary of the word's script knows it; with firstOnly only the first
    // dictionary is asked (and only when it is of the word's script).
    bool Spell(const std::string& word, bool firstOnly = false);
    // Each dictionary of the word's script in order appends up to maxCount suggestions.
    void Suggest(const std::string& word, std::vector<std::string>& list, int maxCount);

private:
    struct TEntry;
    // The entry's dictionary, opened on first use; null when it does not open.
    THunspell* Open(TEntry& entry);

    std::vector<std::unique_ptr<TEntry>> FEntries;
};

} // namespace orvane
