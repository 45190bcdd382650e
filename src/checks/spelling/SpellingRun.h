// The spelling work of a check run: dictionaries and word rules taken from the settings, and
// the texts of forms and sources checked word by word into findings.
#pragma once

#include "base/EncodingDetect.h"
#include "checks/spelling/SourceText.h"
#include "checks/spelling/SpellSettings.h"
#include "findings/Findings.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane {

class TDfmObject;
class TSourceDirectives;
class TLanguageChooser;
class TSpellChecker;
class TSpellSettings;
class TUnknownWords;
class TVocabulary;
struct TDfmPiece;
struct TResourceScript;
struct TSpellOptions;

class TSpellingRun {
public:
    TSpellingRun();
    ~TSpellingRun();
    TSpellingRun(const TSpellingRun&) = delete;
    TSpellingRun& operator=(const TSpellingRun&) = delete;

    // Takes the word rules and form properties of spelling, opens its dictionaries in
    // dictionaryFolder and sets the ignore list (with the folder's technical.txt). True when
    // a dictionary opened; problems are the checker's Messages().
    bool Prepare(const TSpellSettings& spelling, const std::string& dictionaryFolder);

    // Checks the listed text properties of every object of a form tree.
    void CheckDfmTexts(const TDfmObject& root, const std::string& fileName, TFindingList& findings);

    // Checks the comments and string literals of a source text, as spelling selects them, read
    // by the scanner of its language; the directives in its comments hide words of this text
    // only.
    void CheckSourceText(std::string_view text, const std::string& fileName,
                         const TSpellSettings& spelling, TFindingList& findings,
                         TSourceExtractor extract);

    // Checks a resource script: the comments of its text as in C, and with
    // spelling.checkStrings the texts of its dialogs, menus and string tables.
    void CheckResourceScript(std::string_view text, const TResourceScript& script,
                             const std::string& fileName, const TSpellSettings& spelling,
                             TFindingList& findings);

    // With spelling.codeAware: adds a form's names to the project vocabulary.
    void HarvestForm(const TDfmObject& root);
    // With spelling.codeAware: once, after the last file, drops the findings of words the project
    // uses as identifiers.
    void Finish(TFindingList& findings);
    // One Info finding per language of the file's texts that no dictionary covered.
    void FinishFile(const std::string& fileName, TFindingList& findings);
    // Later checks no longer report word, whatever language a text is judged in.
    void AddIgnoreWord(const std::string& word);

    TSpellChecker& Checker() { return *FChecker; }

    // Judges the decodings of legacy files by the dictionaries of the run and its language
    // choice; empty when the language choice is off.
    TDecodingScore DecodingScore();

private:
    // CheckSourceText filling directives from the text's comments.
    void CheckSourceText(std::string_view text, const std::string& fileName,
                         const TSpellSettings& spelling, TFindingList& findings,
                         TSourceExtractor extract, TSourceDirectives& directives);
    // pieces and value: the continuation lines and raw text of a multi-line form text.
    void CheckText(const std::string& fileName, std::int32_t line, const std::string& context,
                   std::string_view text, TFindingList& findings,
                   const std::vector<TDfmPiece>* pieces = nullptr, std::string_view value = {},
                   const TSourceDirectives* directives = nullptr);

    std::unique_ptr<TSpellChecker> FChecker;
    std::unique_ptr<TSpellOptions> FOptions;
    std::vector<std::string> FDfmProperties;
    std::unique_ptr<TUnknownWords> FTextUnknownWords; // scratch: unknown words of one text
    std::unique_ptr<TVocabulary> FVocabulary;         // identifiers of the run's code and forms
    std::unique_ptr<TLanguageChooser> FLanguages;
    // Findings of capitalised words inside sentences of comments (TNamePhrase), judged in
    // Finish.
    std::unordered_set<const TFinding*> FNameCandidates;
    // The letter runs of the folder and file names of the run's files, case-folded: a word
    // that names a file or folder ("Osmotik" beside osmotik/osmotik.cpp) is the project's name
    // for a thing. FLastFile spares collecting them for every text of one file.
    std::unordered_set<std::string> FPathWords;
    std::string FLastFile;
    bool FDetectLanguage = false;
};

// A checked text as the details of a spelling finding show it: trimmed, CR and LF each
// replaced by a space, and cut to 117 code points plus "..." when longer than 120.
std::string SpellingDisplayText(std::string_view text);

} // namespace orvane
