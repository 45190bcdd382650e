// The language of each checked text: the dictionaries on hand are candidates, the one that
// knows most of a text's words judges it together with the configured ones, and text in a
// language or script no dictionary covers is counted for one finding per file instead of
// being reported word by word.
#pragma once

#include "findings/Findings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TSpellChecker;
class TUnknownWords;
struct TSpellOptions;

extern const TRule RuleLanguageNotChecked;

// One Hunspell pair: <Folder>/<Language>.aff and .dic.
struct TDictionaryEntry {
    std::string Language;
    std::string Folder;
};

// The pairs in the folders, each folder's sorted by name; a name found in an earlier folder
// hides the same name in later ones. Folders that do not exist are passed over.
std::vector<TDictionaryEntry> FindDictionaries(const std::vector<std::string>& folders);

// Scripts that tell languages apart before any dictionary is asked.
enum TScript { scNone, scLatin, scCyrillic, scGreek };

// The script most letters of text belong to; scNone without letters.
TScript DominantScript(std::string_view text);

// The language a text in Latin letters is written in when its distinct function words (two
// points each) and its distinct typical letters (one point each) reach minScore: an entry of the
// language table, else null. English is never answered.
struct TLanguageInfo {
    const char* Code;    // ISO 639-1
    const char* Name;    // in English
    const char* Package; // Debian package of its Hunspell pair
};
const TLanguageInfo* GuessLatinLanguage(std::string_view text, int minScore);

// The best-scoring language of a Latin text (the first of the table on a tie) with its score,
// so that several thresholds are answered from one scoring.
struct TLatinGuess {
    const TLanguageInfo* Info = nullptr;
    int Score = -1;
    int Signs = 0;               // distinct function words, elisions and letters of Info's
    std::uint32_t Languages = 0; // bit i: the text shows a sign of the table's i-th language
    const TLanguageInfo* AtLeast(int minScore) const { return Score >= minScore ? Info : nullptr; }
    // Whether the text shows any sign (a function word or typical letter) of the language
    // with that code; false for a language the table lacks.
    bool Shows(std::string_view code) const;
};
TLatinGuess ScoreLatinLanguages(std::string_view text);

// The letters typical of a language GuessLatinLanguage answers (UTF-8, lower case).
std::string_view TypicalLetters(const TLanguageInfo& language);

class TLanguageChooser {
public:
    TLanguageChooser();
    ~TLanguageChooser();
    TLanguageChooser(const TLanguageChooser&) = delete;
    TLanguageChooser& operator=(const TLanguageChooser&) = delete;

    // Lists the candidates: one pair per language found in folders (our dictionary folder
    // first, then the system's) whose language is not among the configured ones. They open
    // when a text first needs them. Forgets the notes.
    // configuredChecker holds the configured dictionaries; it must outlive the chooser's use.
    void Prepare(const std::vector<std::string>& folders,
                 const std::vector<std::string>& configured,
                 const std::vector<std::string>& ignoreWords, TSpellChecker* configuredChecker);
    void AddIgnoreWord(const std::string& word);
    const std::vector<TDictionaryEntry>& Candidates() const { return FCandidateEntries; }

    // unknown holds the words of text that the configured dictionaries do not know. Narrows
    // it to the words still unknown in the text's language; words and texts in a language
    // no dictionary covers leave it and are noted for the file's finding. False when nothing
    // is left to report.
    bool Judge(std::string_view text, std::int32_t line, const TSpellOptions& options,
               TUnknownWords& unknown);

    // Whether the configured dictionaries, or a candidate of the word's script (in Latin
    // script only that of latin, which may be null), know word as it stands.
    bool KnowsWord(const std::string& word, const TLanguageInfo* latin);

    // One Info finding per language noted since the last call, then forgets the notes.
    void AddFileFindings(const std::string& fileName, TFindingList& findings);

private:
    struct TCandidate;
    struct TNote {
        int Texts = 0;
        std::int32_t FirstLine = 0;
        std::string Package;
    };

    // The candidate of the script that knows most words, at least as many as the configured
    // dictionaries; in Latin script only candidates whose language code asks accepts.
    TCandidate* BestCandidate(TScript script, const std::function<bool(const TCandidate&)>& asks,
                              const std::vector<std::string>& words, int configuredKnown);
    // The candidate's checker, opened on first use; null when it does not open.
    TSpellChecker* Open(TCandidate& candidate);
    // The candidate of the language with that code, or null.
    TCandidate* CandidateFor(std::string_view code) const;
    // The language of a Latin text scored guess with unknownCount of its total words unknown,
    // or null.
    const TLanguageInfo* LatinLanguage(const TLatinGuess& guess, int unknownCount, int total) const;
    // The Latin language of most texts of the run so far, or null.
    const TLanguageInfo* RunLanguage() const;
    void Note(const std::string& language, const std::string& package, std::int32_t line);
    // Whether a configured or candidate dictionary is of the language with that code.
    bool HasDictionary(std::string_view code) const;
    // Whether checker knows word once its accents are put right: up to two letters replaced
    // by another of the same base letter among letters (the language's accented letters).
    // Old code pages and keyboards made writers drop accents ("deja" for "déjà").
    bool KnownWithAccents(TSpellChecker& checker, const std::string& language,
                          const std::string& word, std::string_view letters);

    std::vector<TDictionaryEntry> FCandidateEntries;
    std::vector<std::unique_ptr<TCandidate>> FCandidates;
    std::vector<std::string> FIgnoreWords;
    std::vector<TScript> FConfiguredScripts;
    std::vector<std::string> FConfiguredCodes;
    TSpellChecker* FConfigured = nullptr;
    std::map<std::string, bool> FAccentAnswers;        // by language and word
    std::unique_ptr<TSpellChecker> FWordLister;        // no dictionary: lists every checked word
    std::unique_ptr<TUnknownWords> FWords;             // scratch
    std::map<std::string, TNote> FNotes;               // by language or script name
    std::map<const TLanguageInfo*, int> FRunLanguages; // Latin texts per language in the run
    int FLatinTexts = 0; // Latin texts with unknown words judged in the run
};

} // namespace orvane
