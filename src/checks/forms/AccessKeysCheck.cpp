// The access-key and shortcut check behind the check interface.
#include "checks/forms/AccessKeysCheck.h"

#include "checks/forms/WholeForm.h"
#include "settings/Settings.h"

#include <array>

namespace orvane {

TAccessKeyOptions AccessKeyOptionsOf(const TAccessKeySettings& settings) {
    return {settings.checkDuplicates, settings.checkDeadKeys, settings.checkMenus,
            settings.checkShortcuts};
}

std::span<const TRule* const> TAccessKeysCheck::Rules() const {
    static const std::array<const TRule*, 4> rules{&RuleAccessKeyDuplicate, &RuleAccessKeyDead,
                                                   &RuleMenuAccessKeyDuplicate,
                                                   &RuleShortcutDuplicate};
    return rules;
}

bool TAccessKeysCheck::Enabled(const TAppSettings& settings) const {
    return settings.accessKeys.enabled;
}

void TAccessKeysCheck::CheckForm(TCheckRun& run, const std::string& path, const TFormFile&,
                                 TFindingList& findings) {
    CheckWholeFormAccessKeys(*run.Forms, path, AccessKeyOptionsOf(run.Settings.accessKeys),
                             findings);
}

} // namespace orvane
