// The findings page of the access-key and shortcut check; beside a finding about captions of
// one window it shows a picture of them with their keys underlined, and it moves a clashing key
// to a free letter. Its settings page.
#pragma once

#include "FormPreviewCheck.h"
#include "SettingsPage.h"

namespace orvane {

class TfrmAccessKeysCheck : public TfrmPreviewCheck {
    Q_OBJECT

public:
    explicit TfrmAccessKeysCheck(QWidget* parent = nullptr);

    // Names the rules that are switched on in the settings.
    void UpdateInfo() override;
};

class TAccessKeySettingsPage : public TSettingsPage {
    Q_OBJECT

public:
    explicit TAccessKeySettingsPage(QWidget* parent = nullptr);
    void Load(const TAppSettings& settings) override;
    void Store(TAppSettings& settings) const override;

    QCheckBox* chbKeysEnabled;
    QCheckBox* chbKeysDuplicates;
    QCheckBox* chbKeysDead;
    QCheckBox* chbKeysMenus;
    QCheckBox* chbKeysShortcuts;
    QCheckBox* chbKeysFocusPlace;
};

} // namespace orvane
