// The TabOrder check behind the check interface.
#include "checks/forms/TabOrderCheck.h"

#include "checks/forms/TabOrderSettings.h"
#include "checks/forms/WholeForm.h"
#include "settings/Settings.h"

#include <array>

namespace orvane {

// Turns the settings into analysis options for one form at a time and hands them to the whole-form
// check, which brings in ancestors and frames. AncestorMissing keeps its default here, because it
// depends on the merged form and is set during the walk over that form's containers.
TTabOrderOptions TabOrderOptionsOf(const TAppSettings& settings, std::string_view path) {
    const TTabOrderSettings& tabOrder = settings.Group<TTabOrderSettings>();
    TTabOrderOptions options;
    options.CheckDuplicates = tabOrder.checkDuplicates;
    options.CheckGaps = tabOrder.checkGaps;
    options.CheckVisualOrder = tabOrder.checkVisualOrder;
    options.KeyboardModel = tabOrder.keyboardModel;
    options.Mode = tabOrder.mode;
    options.Tolerance = tabOrder.tolerance;
    options.Framework = FormFrameworkOf(path);
    options.FocusClasses = FocusClassListsOf(settings.forms);
    return options;
}

std::span<const TRule* const> TTabOrderCheck::Rules() const {
    // Static, because the returned span only points at the array, which must outlive the call.
    static const std::array<const TRule*, 4> rules{&RuleTabOrderDuplicate, &RuleTabOrderGap,
                                                   &RuleTabOrderVisualOrder,
                                                   &RuleTabOrderInitialFocus};
    return rules;
}

void TTabOrderCheck::CheckForm(TCheckRun& run, const std::string& path, const TFormFile&,
                               TFindingList& findings) {
    // The parsed form passed in goes unused: the whole-form check gets it from the resolver by
    // path.
    CheckWholeFormTabOrder(*run.Forms, path, TabOrderOptionsOf(run.Settings, path), findings);
}

} // namespace orvane
