// The access-key and shortcut check behind the check interface: each form judged whole
// (merged with its ancestor and frames) with the options of the accessKeys settings.
#pragma once

#include "checks/Check.h"
#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/AccessKeys.h"

namespace orvane {

// The one conversion of the accessKeys and forms settings into the analysis' options for the
// form file at path (its kind tells the framework); actions of data modules are searched among
// the forms of forms.
TAccessKeyOptions AccessKeyOptionsOf(const TAppSettings& settings, const std::string& path,
                                     TFormResolver& forms);

class TAccessKeysCheck : public TCheckWithSettings<TAccessKeySettings> {
public:
    const char* Id() const override { return "keys"; }
    const char* Title() const override { return "Access keys"; }
    const char* Summary() const override { return "access keys and shortcuts"; }
    std::span<const TRule* const> Rules() const override;
    TFindingCategory Category() const override { return fcAccessKeys; }

    bool ReadsForms() const override { return true; }
    bool MergesForms() const override { return true; }
    void CheckForm(TCheckRun& run, const std::string& path, const TFormFile& form,
                   TFindingList& findings) override;
    // Duplicate keys within one dialog and within one menu level.
    bool ReadsResourceScripts(const TAppSettings&) const override { return true; }
    void CheckResourceScript(TCheckRun& run, const std::string& path, std::string_view text,
                             const TResourceScript& script, TFindingList& findings) override;
};

} // namespace orvane
