// The spell checker: cuts texts into words, skips words by fixed rules (length, capitals,
// mixed case, digits, paths and addresses), and judges the rest against the opened Hunspell
// dictionaries and an ignore list, with caches so each distinct word is looked up once.
#pragma once

#include "checks/spelling/DictionaryList.h"
#include "checks/spelling/WordVerdicts.h"
#include "findings/Findings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

extern const TRule RuleUnknownWord;
extern const TRule RuleNotTextFile;

// The word rules of one run.
struct TSpellOptions {
    std::int32_t MinWordLength = 3; // in code points
    bool SkipAllCaps = true;
    std::int32_t CamelCase = 0; // 0: mixed-case words are skipped; 1: split and check each part
    // Mechanical fragments (directives, flags, pictures, placeholder runs, ...) are not
    // words, and a possessive is judged by its stem.
    bool CodeAware = false;
    // A capitalised word inside a sentence is taken for a name on evidence (for comments, where
    // names of people, products and places stand; form texts capitalise words for style): see
    // TNamePhrase. The first word of a comment line, after its marks, opens a sentence.
    bool SkipNames = false;
    // Words in a script that no opened dictionary reads (Cyrillic, Greek) are not judged. Off
    // when the language choice reports such texts itself.
    bool SkipUnreadScripts = false;
};

// Unknown words of one text: insertion order, look-up case-insensitive (Unicode).
class TUnknownWords {
public:
    // false when the word (in any case) is already there.
    bool Add(std::string_view word);
    bool Contains(std::string_view word) const;
    // The last word added is a name candidate: a capitalised word inside a sentence of a
    // comment, with no name beside it. It stays a finding only when a known word is one edit
    // away (TSpellChecker::IsNearKnownWord), asked once the run's other rules have passed.
    void MarkLastAsName();
    bool IsName(int index) const { return FNames[static_cast<size_t>(index)]; }
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::vector<std::string>& Items() const { return FItems; }

private:
    std::vector<std::string> FItems;
    std::vector<bool> FNames;
    std::unordered_set<std::string> FKeys; // case-folded
};

// The words around a capitalised unknown word inside a sentence: it is reported, as a name
// candidate, only when no word beside it reads as a name (a proper name, another unknown
// capitalised word, an initial or a year: "Kent Gilson", "Niell, A.", "Niell (1996)").
class TNamePhrase {
public:
    explicit TNamePhrase(std::function<void(const std::string&)> Report);
    // The next word of the text (false at its end or for a word not capitalised): settles the
    // waiting word and tells whether the word before read as a name.
    bool Next(bool NameLike);
    // Holds Word until the next word is known.
    void Wait(std::string_view Word);

private:
    std::function<void(const std::string&)> FReport;
    bool FLastNameLike = false;
    bool FWaiting = false;
    std::string FWaitingWord;
};

class TSpellChecker {
public:
    TSpellChecker();
    virtual ~TSpellChecker();
    TSpellChecker(const TSpellChecker&) = delete;
    TSpellChecker& operator=(const TSpellChecker&) = delete;

    // Lists the dictionaries: one pair <Folder>/<language>.aff/.dic per language, each opened
    // when a word of its script first needs it; problems become lines of Messages. Clears the
    // cached answers; the ignore list stays.
    void LoadDictionaries(const std::string& Folder, const std::vector<std::string>& Languages);
    void SetIgnoreWords(const std::vector<std::string>& Words);
    void AddIgnoreWord(const std::string& Word);
    int DictionaryCount() const { return FDictionaries.Count(); }
    bool IsWordKnown(std::string_view Word);
    // Asks the dictionaries alone, without the ignore list and without caching the answer:
    // for many one-off questions such as the edits of a word.
    bool InDictionaries(const std::string& Word);
    // Asks the first dictionary alone: for the hundreds of edits of one word, where asking
    // every dictionary would double the cost for little.
    bool InMainDictionary(const std::string& Word);
    // Appends the word, or its unknown parts, to Unknown unless it finds them already.
    void CheckWord(std::string_view Word, const TSpellOptions& Options, TUnknownWords& Unknown);
    void CheckText(std::string_view Text, const TSpellOptions& Options, TUnknownWords& Unknown);
    // True for an unknown word that is a form of a dictionary word (see WordForms.h): asked
    // once per distinct word of a run's findings, as it costs hundreds of look-ups.
    bool IsKnownForm(const std::string& Word);
    // True for an unknown word that is an abbreviation (see WordForms.h); Recurs: the run
    // reports it more than once.
    bool IsAbbreviation(const std::string& Word, bool Recurs);
    // Appends one list of the dictionaries' suggestions merged: no word twice, closest first
    // (see SuggestionOrder.h), at most MaxCount.
    void Suggest(const std::string& Word, std::vector<std::string>& List, int MaxCount);
    const std::vector<std::string>& Messages() const { return FMessages; }
    // True when a known word is one edit from Word in lower case: a name candidate that is
    // a slip ("Maximun", "Adress"), not a name ("Malgun"). Cached.
    bool IsNearKnownWord(const std::string& Word);

private:
    // A capitalised word of a comment: true when it is to be checked as any word (it opens a
    // sentence); otherwise a name or held by Names until its neighbour is known.
    bool CheckCapitalized(std::string_view Word, bool OpensSentence, TNamePhrase& Names);
    void CheckPart(std::string_view Part, const TSpellOptions& Options, TUnknownWords& Unknown);
    // True for known words and single letters joined by apostrophes, ending in a known word
    // ("o'text", "go'round"): an elision, not a slip.
    bool IsElision(std::string_view Word);
    // True for hex letters that are no word but one edit from a word of the main dictionary:
    // a slip ("beed", "eacf"), not a hex number. Cached.
    bool IsHexSlip(std::string_view Word);

    TDictionaryList FDictionaries;
    std::unordered_set<std::string> FIgnoreWords; // case-folded
    TWordVerdicts FVerdicts;                      // IsWordKnown's answers
    std::unordered_map<std::string, bool> FFormVerdicts;
    std::unordered_map<std::string, bool> FNearVerdicts; // IsNearKnownWord's answers
    std::unordered_map<std::string, bool> FHexSlipVerdicts;
    std::vector<std::string> FMessages;
};

// The folder holding the dictionaries and technical.txt: "dict" beside the program (build tree,
// Windows) or "../share/orvane/dict" from the program's folder (installed), whichever exists
// first, else "dict" in the current directory.
std::string DictionaryFolder();

// Letters that may make up words: Latin with its supplements and extensions A and B, Greek
// and Coptic, Cyrillic and its supplement.
bool IsLetter(char32_t c);

// Case-insensitive key of a UTF-8 text (simple Unicode case mapping); bytes that are not
// valid UTF-8 are kept as they are.
std::string FoldCase(std::string_view text);

// Reads a word list: one entry per line, trimmed of spaces and control characters; empty
// lines and lines starting with '#' are skipped. A missing file gives an empty list.
std::vector<std::string> LoadWordList(const std::string& FileName);

} // namespace orvane
