// The access-key and shortcut check behind the check interface.
#include "checks/forms/AccessKeysCheck.h"

#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/WholeForm.h"
#include "dfm/ResourceScript.h"
#include "settings/Settings.h"

#include <array>

namespace orvane {

TAccessKeyOptions AccessKeyOptionsOf(const TAppSettings& settings, const std::string& path,
                                     TFormResolver& forms) {
    const TAccessKeySettings& keys = settings.Group<TAccessKeySettings>();
    TAccessKeyOptions options;
    options.CheckDuplicates = keys.checkDuplicates;
    options.CheckDeadKeys = keys.checkDeadKeys;
    options.CheckMenus = keys.checkMenus;
    options.CheckShortcuts = keys.checkShortcuts;
    options.CheckFocusControlPlace = keys.checkFocusControlPlace;
    options.Framework = FormFrameworkOf(path);
    options.FocusClasses = FocusClassListsOf(settings.forms);
    // An action of a data module ("DataModule1.actSave").
    options.FindAction = [&forms, path](std::string_view module, std::string_view action) {
        return forms.FindInModule(module, action, path);
    };
    return options;
}

std::span<const TRule* const> TAccessKeysCheck::Rules() const {
    static const std::array<const TRule*, 5> rules{
        &RuleAccessKeyDuplicate, &RuleAccessKeyDead, &RuleMenuAccessKeyDuplicate,
        &RuleShortcutDuplicate, &RuleFocusControlElsewhere};
    return rules;
}

void TAccessKeysCheck::CheckForm(TCheckRun& run, const std::string& path, const TFormFile&,
                                 TFindingList& findings) {
    CheckWholeFormAccessKeys(*run.Forms, path, AccessKeyOptionsOf(run.Settings, path, *run.Forms),
                             findings);
}

void TAccessKeysCheck::CheckResourceScript(TCheckRun& run, const std::string& path,
                                           std::string_view, const TResourceScript& script,
                                           TFindingList& findings) {
    // A dialog's static text hands its key to the next control of the script, which the dead-key
    // rule of forms (a label's FocusControl) does not know.
    TAccessKeyOptions options = AccessKeyOptionsOf(run.Settings, path, *run.Forms);
    options.CheckDeadKeys = false;
    CheckAccessKeys(*script.Root, path, options, findings);
}

} // namespace orvane
