// The spelling check behind the check interface: form texts, comments and string literals
// through the spelling run, with the spelling settings.
#pragma once

#include "checks/Check.h"
#include "checks/spelling/SpellSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

extern const TRule RuleDictionaryProblem;

class TSpellChecker;
class TSpellingRun;

class TSpellingCheck : public TCheckWithSettings<TSpellSettings> {
public:
    TSpellingCheck();
    ~TSpellingCheck() override;

    const char* Id() const override { return "spelling"; }
    const char* Title() const override { return "Spelling"; }
    const char* Summary() const override { return "spelling of form texts, comments and strings"; }
    std::span<const TRule* const> Rules() const override;
    TFindingCategory Category() const override { return fcSpelling; }

    // Opens the dictionaries; without one the check cannot run.
    bool Start(TCheckRun& run, TFindingList& findings) override;
    bool ReadsForms() const override { return true; }
    bool ReadsSources(const TAppSettings& settings) const override;
    TDecodingScore DecodingScore(const TCheckRun& run, bool inRun) override;
    void CheckForm(TCheckRun& run, const std::string& path, const TFormFile& form,
                   TFindingList& findings) override;
    void CheckSource(TCheckRun& run, const std::string& path, TFileKind kind, std::string_view text,
                     TFindingList& findings) override;
    bool ReadsResourceScripts(const TAppSettings& settings) const override;
    void CheckResourceScript(TCheckRun& run, const std::string& path, std::string_view text,
                             const TResourceScript& script, TFindingList& findings) override;
    void FileDone(const std::string& path, TFindingList& findings) override;
    void Finish(TFindingList& findings) override;

    // The dictionaries of the last Start, for suggestions.
    TSpellChecker& Checker();
    bool Ready() const { return FReady; }
    // Later checks no longer report word.
    void AddIgnoreWord(const std::string& word);

private:
    std::unique_ptr<TSpellingRun> FRun;
    // Out of the run: the dictionaries and language choice that judge decodings alone.
    std::unique_ptr<TSpellingRun> FJudge;
    bool FReady = false;
};

} // namespace orvane
