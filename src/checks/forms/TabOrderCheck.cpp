// The TabOrder check behind the check interface.
#include "checks/forms/TabOrderCheck.h"

#include "checks/forms/WholeForm.h"
#include "settings/Settings.h"

#include <array>

namespace orvane {

TTabOrderOptions TabOrderOptionsOf(const TTabOrderSettings& settings) {
    TTabOrderOptions options;
    options.CheckDuplicates = settings.checkDuplicates;
    options.CheckGaps = settings.checkGaps;
    options.CheckVisualOrder = settings.checkVisualOrder;
    options.KeyboardModel = settings.keyboardModel;
    options.Mode = settings.mode;
    options.Tolerance = settings.tolerance;
    return options;
}

std::span<const TRule* const> TTabOrderCheck::Rules() const {
    static const std::array<const TRule*, 4> rules{&RuleTabOrderDuplicate, &RuleTabOrderGap,
                                                   &RuleTabOrderVisualOrder,
                                                   &RuleTabOrderInitialFocus};
    return rules;
}

bool TTabOrderCheck::Enabled(const TAppSettings& settings) const {
    return settings.tabOrder.enabled;
}

void TTabOrderCheck::CheckForm(TCheckRun& run, const std::string& path, const TFormFile&,
                               TFindingList& findings) {
    CheckWholeFormTabOrder(*run.Forms, path, TabOrderOptionsOf(run.Settings.tabOrder), findings);
}

} // namespace orvane
