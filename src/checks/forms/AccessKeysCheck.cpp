// The access-key and shortcut check behind the check interface.
#include "checks/forms/AccessKeysCheck.h"

#include "checks/forms/WholeForm.h"
#include "dfm/ResourceScript.h"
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

void TAccessKeysCheck::CheckResourceScript(TCheckRun& run, const std::string& path,
                                           std::string_view, const TResourceScript& script,
                                           TFindingList& findings) {
    // A dialog's static text hands its key to the next control of the script, which the dead-key
    // rule of forms (a label's FocusControl) does not know.
    TAccessKeyOptions options = AccessKeyOptionsOf(run.Settings.accessKeys);
    options.CheckDeadKeys = false;
    CheckAccessKeys(*script.Root, path, options, findings);
}

} // namespace orvane
