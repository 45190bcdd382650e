// The TabOrder check behind the check interface: each form judged whole (merged with its
// ancestor and frames) with the options of the tabOrder settings.
#pragma once

#include "checks/Check.h"
#include "checks/forms/TabOrder.h"
#include "checks/forms/TabOrderSettings.h"

namespace orvane {

// The one conversion of the tabOrder and forms settings into the analysis' options for the
// form file at path (its kind tells the framework).
TTabOrderOptions TabOrderOptionsOf(const TAppSettings& settings, std::string_view path);

class TTabOrderCheck : public TCheckWithSettings<TTabOrderSettings> {
public:
    const char* Id() const override { return "taborder"; }
    const char* Title() const override { return "TabOrder"; }
    const char* Summary() const override { return "the TabOrder of form controls"; }
    std::span<const TRule* const> Rules() const override;
    TFindingCategory Category() const override { return fcTabOrder; }

    bool ReadsForms() const override { return true; }
    bool MergesForms() const override { return true; }
    void CheckForm(TCheckRun& run, const std::string& path, const TFormFile& form,
                   TFindingList& findings) override;
};

} // namespace orvane
