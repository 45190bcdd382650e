// The findings page of the access-key and shortcut check.
#include "FormAccessKeysCheck.h"

#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QStringList>

namespace orvane {

TfrmAccessKeysCheck::TfrmAccessKeysCheck(QWidget* parent)
    : TfrmPreviewCheck(*FindCheck("keys"), fxAccessKeys, parent) {
    FormCreate();
}

void TfrmAccessKeysCheck::UpdateInfo() {
    const TAccessKeySettings& settings = Settings().accessKeys;
    QStringList rules;
    if (settings.checkDuplicates) rules << "window duplicates";
    if (settings.checkDeadKeys) rules << "label keys without FocusControl";
    if (settings.checkFocusControlPlace) rules << "FocusControl away from its label";
    if (settings.checkMenus) rules << "menu duplicates";
    if (settings.checkShortcuts) rules << "shortcut duplicates";
    lblInfo->setText(QString("Checks: %1. Change in Settings / Access keys.")
                         .arg(rules.isEmpty() ? QString("none") : rules.join(", ")));
}

} // namespace orvane
