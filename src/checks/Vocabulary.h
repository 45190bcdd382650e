// The project's own vocabulary: identifiers of its code and names of its forms. A word of a
// comment, string or form text that the project uses as an identifier is not a misspelling,
// unless it looks like a typo of a dictionary word (an identifier can be misspelt too).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace orvane {

class TDfmObject;
class TFindingList;
class TSpellChecker;

class TVocabulary {
public:
    // Adds the identifier and its letter words (split at underscores, digits and case
    // changes) of three letters or more. Holds each distinct word once, case-folded.
    void AddIdentifier(std::string_view Identifier);
    bool Contains(std::string_view Word) const;
    void Clear();
    size_t Count() const { return FWords.size(); }

    // True when the project's identifiers excuse an unknown word: the vocabulary holds it and
    // it is no typo of a dictionary word (see LooksLikeTypo). IsKnown answers for the
    // dictionaries; verdicts are cached per word.
    bool Excuses(const std::string& Word, const std::function<bool(const std::string&)>& IsKnown);

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, THash, std::equal_to<>> FWords; // case-folded
    std::unordered_set<std::string, THash, std::equal_to<>> FSeen;  // identifiers as written
    std::unordered_map<std::string, bool> FVerdicts;
};

// Adds a form's names: object and class names and identifier values (event handlers,
// linked components) of the whole tree.
void HarvestFormNames(const TDfmObject& Root, TVocabulary& Vocabulary);

// Removes the unknown-word findings whose word the vocabulary excuses.
void DropProjectWords(TFindingList& Findings, TVocabulary& Vocabulary, TSpellChecker& Checker);

// True for a word of six letters or more that is one typing slip away from a dictionary
// word: two neighbouring letters swapped, a letter doubled or missing, or one vowel for
// another ("Writting", "recieve", "repoter", "seperate"). IsKnown answers for the
// dictionaries.
bool LooksLikeTypo(std::string_view Word, const std::function<bool(const std::string&)>& IsKnown);

} // namespace orvane
