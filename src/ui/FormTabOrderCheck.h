// The findings page of the TabOrder check; beside a finding's details it shows a picture of
// the container with its tab path, and it applies the suggested order. Its settings page.
#pragma once

#include "FormPreviewCheck.h"
#include "SettingsPage.h"

class QComboBox;
class QSpinBox;

namespace orvane {

class TfrmTabOrderCheck : public TfrmPreviewCheck {
    Q_OBJECT

public:
    explicit TfrmTabOrderCheck(QWidget* parent = nullptr);

    // "Expected order: ..., tolerance N px. ..." from the current TabOrder settings.
    void UpdateInfo() override;
};

class TTabOrderSettingsPage : public TSettingsPage {
    Q_OBJECT

public:
    explicit TTabOrderSettingsPage(QWidget* parent = nullptr);
    void Load(const TAppSettings& settings) override;
    void Store(TAppSettings& settings) const override;

    QCheckBox* chbTabEnabled;
    QCheckBox* chbTabDuplicates;
    QCheckBox* chbTabGaps;
    QCheckBox* chbTabVisual;
    QComboBox* cbTabMode;
    QCheckBox* chbTabKeyboard;
    QSpinBox* edTolerance;
};

} // namespace orvane
