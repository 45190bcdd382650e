// The spelling check behind the check interface.
#include "checks/spelling/SpellingCheck.h"

#include "checks/spelling/LanguageChoice.h"
#include "checks/spelling/PascalText.h"
#include "checks/spelling/SourceText.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "checks/spelling/SpellingRun.h"
#include "input/FormResolver.h"
#include "settings/Settings.h"

#include <array>

namespace orvane {

// Connects the spelling run to the check interface. The calls for forms, sources and resource
// scripts go to one TSpellingRun that holds the state, while the code here fetches the settings
// group, picks the text extractor and reports dictionary problems and files that are not text.
// Start prepares that run, so it comes before the files; Finish comes after the last one. A second
// run, built on demand, judges decodings outside a check run.
const TRule RuleDictionaryProblem{
    "ORV3005",
    "DictionaryProblem",
    fcFile,
    fsError,
    "A dictionary could not be used.",
    "Install libhunspell and the dictionaries named in spelling.languages in the dictionary "
    "folder, or choose other languages."};

TSpellingCheck::TSpellingCheck() : FRun(std::make_unique<TSpellingRun>()) {}

TSpellingCheck::~TSpellingCheck() = default;

std::span<const TRule* const> TSpellingCheck::Rules() const {
    static const std::array<const TRule*, 4> rules{&RuleUnknownWord, &RuleLanguageNotChecked,
                                                   &RuleNotTextFile, &RuleDictionaryProblem};
    return rules;
}

bool TSpellingCheck::Start(TCheckRun& run, TFindingList& findings) {
    FReady = FRun->Prepare(run.Settings.Group<TSpellSettings>(), run.DictionaryFolder);
    // Problems are reported whether or not Prepare succeeded: with one language of two unusable,
    // the check still runs and the finding names the gap.
    for (const std::string& message : FRun->Checker().Messages())
        findings.Add(RuleDictionaryProblem, "", 0, "dictionary", message);
    return FReady;
}

bool TSpellingCheck::ReadsSources(const TAppSettings& settings) const {
    return settings.Group<TSpellSettings>().checkComments ||
           settings.Group<TSpellSettings>().checkStrings;
}

TDecodingScore TSpellingCheck::DecodingScore(const TCheckRun& run, bool inRun) {
    if (inRun) return FRun->DecodingScore();
    // Forgets the judge of an earlier call, whose settings or folder may have been different.
    FJudge.reset();
    const TSpellSettings& spelling = run.Settings.Group<TSpellSettings>();
    if (!spelling.detectLanguage) return {};
    // Prepared at the first decoding to judge: a run that reads no legacy file opens no
    // dictionary for it.
    return [this, spelling, folder = run.DictionaryFolder](std::string_view text) {
        if (!FJudge) {
            FJudge = std::make_unique<TSpellingRun>();
            // Settings and folder were copied into the scorer, so it can prepare the judge after
            // this call has returned. It also holds this object, which must outlive it.
            FJudge->Prepare(spelling, folder);
        }
        return FJudge->DecodingScore()(text);
    };
}

void TSpellingCheck::CheckForm(TCheckRun& run, const std::string& path, const TFormFile& form,
                               TFindingList& findings) {
    // Harvested even with checkDfm off, because the names of a form also serve to excuse words
    // found in sources.
    FRun->HarvestForm(*form.Root);
    if (run.Settings.Group<TSpellSettings>().checkDfm)
        FRun->CheckDfmTexts(*form.Root, path, findings);
}

void TSpellingCheck::CheckSource(TCheckRun& run, const std::string& path, TFileKind kind,
                                 std::string_view text, TFindingList& findings) {
    // Data under a source name (a table compiled in, an object file) would give words of
    // noise: one Info says the file was passed over.
    if (IsNotText(text))
        findings.Add(RuleNotTextFile, path, 0, "spelling", "Not a text file; not checked");
    else
        FRun->CheckSourceText(text, path, run.Settings.Group<TSpellSettings>(), findings,
                              IsPascalKind(kind) ? ExtractPascalTexts : ExtractSourceTexts);
}

bool TSpellingCheck::ReadsResourceScripts(const TAppSettings& settings) const {
    // A script has both comments and strings, so either switch is reason enough to read it.
    return ReadsSources(settings);
}

void TSpellingCheck::CheckResourceScript(TCheckRun& run, const std::string& path,
                                         std::string_view text, const TResourceScript& script,
                                         TFindingList& findings) {
    FRun->CheckResourceScript(text, script, path, run.Settings.Group<TSpellSettings>(), findings);
}

void TSpellingCheck::FileDone(const std::string& path, TFindingList& findings) {
    FRun->FinishFile(path, findings);
}

void TSpellingCheck::Finish(TFindingList& findings) {
    FRun->Finish(findings);
}

TSpellChecker& TSpellingCheck::Checker() {
    return FRun->Checker();
}

void TSpellingCheck::AddIgnoreWord(const std::string& word) {
    FRun->AddIgnoreWord(word);
}

} // namespace orvane
