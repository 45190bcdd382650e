// The findings page of the access-key and shortcut check and its settings page.
#include "FormAccessKeysCheck.h"

#include "checks/forms/AccessKeySettings.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace orvane {

// Ties the access-key rules to two pages that share one settings group, TAccessKeySettings. The
// findings page is built on the check registered as "keys", which has to exist because the result
// of FindCheck() is dereferenced at once, and it names the active rules in lblInfo. The settings
// page copies the group into its check boxes in Load() and back in Store(). A new rule switch
// therefore needs a line in both, or its box loses the user's choice.
TfrmAccessKeysCheck::TfrmAccessKeysCheck(QWidget* parent)
    : TfrmPreviewCheck(*FindCheck("keys"), fxAccessKeys, parent) {
    // Called here and not in a base constructor because it calls the virtual UpdateInfo(), which
    // would not reach the override below from there.
    FormCreate();
}

void TfrmAccessKeysCheck::UpdateInfo() {
    // Settings() has the project's configuration merged in, so this line can differ from what the
    // settings page shows.
    const TAccessKeySettings& settings = Settings().Group<TAccessKeySettings>();
    QStringList rules;
    if (settings.checkDuplicates) rules << "window duplicates";
    if (settings.checkDeadKeys) rules << "label keys without FocusControl";
    if (settings.checkFocusControlPlace) rules << "FocusControl away from its label";
    if (settings.checkMenus) rules << "menu duplicates";
    if (settings.checkShortcuts) rules << "shortcut duplicates";
    // With only checkDuplicates and checkMenus on, the text starts "Checks: window duplicates,
    // menu duplicates."; with no rule on it starts "Checks: none."
    lblInfo->setText(QString("Checks: %1. Change in Settings / Access keys.")
                         .arg(rules.isEmpty() ? QString("none") : rules.join(", ")));
}

TAccessKeySettingsPage::TAccessKeySettingsPage(QWidget* parent) : TSettingsPage(parent) {
    auto* keys = new QVBoxLayout(this);
    chbKeysEnabled =
        NewCheckBox(this, keys, "chbKeysEnabled", "Check access keys and shortcuts in DFM files");
    chbKeysDuplicates =
        NewCheckBox(this, keys, "chbKeysDuplicates",
                    "Report access keys shared by controls that can be on screen together");
    chbKeysDead =
        NewCheckBox(this, keys, "chbKeysDead", "Report label access keys without FocusControl");
    chbKeysMenus =
        NewCheckBox(this, keys, "chbKeysMenus", "Report access keys shared within one menu level");
    chbKeysShortcuts = NewCheckBox(this, keys, "chbKeysShortcuts",
                                   "Report shortcuts shared by menu items and actions");
    chbKeysFocusPlace =
        NewCheckBox(this, keys, "chbKeysFocusPlace",
                    "Report labels whose FocusControl lies away from them while another "
                    "control is next to them");
    keys->addStretch();
}

void TAccessKeySettingsPage::Load(const TAppSettings& settings) {
    const TAccessKeySettings& s = settings.Group<TAccessKeySettings>();
    chbKeysEnabled->setChecked(s.enabled);
    chbKeysDuplicates->setChecked(s.checkDuplicates);
    chbKeysDead->setChecked(s.checkDeadKeys);
    chbKeysMenus->setChecked(s.checkMenus);
    chbKeysShortcuts->setChecked(s.checkShortcuts);
    chbKeysFocusPlace->setChecked(s.checkFocusControlPlace);
}

// Writes only into the object it is given; saving that object is up to the caller.
void TAccessKeySettingsPage::Store(TAppSettings& settings) const {
    TAccessKeySettings& s = settings.Group<TAccessKeySettings>();
    s.enabled = chbKeysEnabled->isChecked();
    s.checkDuplicates = chbKeysDuplicates->isChecked();
    s.checkDeadKeys = chbKeysDead->isChecked();
    s.checkMenus = chbKeysMenus->isChecked();
    s.checkShortcuts = chbKeysShortcuts->isChecked();
    s.checkFocusControlPlace = chbKeysFocusPlace->isChecked();
}

} // namespace orvane
