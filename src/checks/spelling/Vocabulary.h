// The project's own vocabulary: identifiers of its code and names of its forms. A word of a
// comment, string or form text that the project uses as an identifier is not a misspelling,
// unless it looks like a typo of a dictionary word (an identifier can be misspelt too).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

class TDfmObject;
class TFindingList;
class TSpellChecker;

class TVocabulary {
public:
    // Adds the identifier and its letter words (split at underscores, digits and case
    // changes) of three letters or more. Holds each distinct word once, case-folded; the
    // identifier itself only when it could be a word (no digit, underscore or other mark).
    void AddIdentifier(std::string_view Identifier);
    bool Contains(std::string_view Word) const;
    void Clear();
    size_t Count() const { return FWords.Count(); }

    // True when the project's identifiers excuse an unknown word: the vocabulary holds it (or
    // it without a final "s") and it is no typo of a dictionary word (see LooksLikeTypo). IsKnown
    // answers for the dictionaries; verdicts are cached per word.
    bool Excuses(const std::string& Word, const std::function<bool(const std::string&)>& IsKnown);

private:
    // A set of 64-bit text hashes with open addressing: eight bytes per distinct text, and a
    // probe touches one cache line. Two texts sharing a hash are taken as one; at 64 bits
    // that is negligible.
    class THashSet {
    public:
        bool Contains(std::uint64_t hash) const;
        bool Insert(std::uint64_t hash); // false when already there
        void Clear();
        size_t Count() const { return FCount; }

    private:
        std::vector<std::uint64_t> FSlots; // 0: empty
        size_t FCount = 0;
    };

    THashSet FWords; // case-folded words
    THashSet FSeen;  // identifiers as written
    // The hashes of the identifiers met last, by hash: most occurrences repeat one of them,
    // and this small table answers them without probing the large set.
    std::array<std::uint64_t, 16384> FRecent{};
    std::unordered_map<std::string, bool> FVerdicts;
};

// Adds a form's names: object and class names and identifier values (event handlers,
// linked components) of the whole tree.
void HarvestFormNames(const TDfmObject& Root, TVocabulary& Vocabulary);

// Removes the unknown-word findings whose word the vocabulary excuses.
void DropProjectWords(TFindingList& Findings, TVocabulary& Vocabulary, TSpellChecker& Checker);

// Removes the unknown-word findings of a word that stands in three files or more, or four
// times, and is no slip of one letter from a dictionary word: a term of the project (a tool,
// a product, an abbreviation) that its code does not name. A habitual misspelling stays
// reported: it is one edit from the word meant ("occured", "wich"), or stands less often.
void DropProjectTerms(TFindingList& Findings, TSpellChecker& Checker);

// True for a word of six letters or more that is one typing slip away from a dictionary
// word: two neighbouring letters swapped, a letter doubled or undoubled, or one vowel for
// another ("Writting", "recieve", "seperate"). A letter missing anywhere is not tried: it
// costs 26 look-ups per place, too many for every identifier of a large tree. IsKnown
// answers for the dictionaries.
bool LooksLikeTypo(std::string_view Word, const std::function<bool(const std::string&)>& IsKnown);

} // namespace orvane
