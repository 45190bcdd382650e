// The findings page of the access-key and shortcut check; beside a finding about captions of
// one window it shows a picture of them with their keys underlined.
#pragma once

#include "FormPreviewCheck.h"

namespace orvane {

class TfrmAccessKeysCheck : public TfrmPreviewCheck {
    Q_OBJECT

public:
    explicit TfrmAccessKeysCheck(QWidget* parent = nullptr);

    // Names the rules that are switched on in the settings.
    void UpdateInfo() override;

protected:
    TFindingCategory GetCategory() const override { return fcAccessKeys; }
    bool IsCheckEnabled() const override;
    std::string GetCheckName() const override { return "Access keys"; }
};

} // namespace orvane
