// The findings page of the TabOrder check.
#pragma once

#include "FormCheckBase.h"

namespace orvane {

class TfrmTabOrderCheck : public TfrmCheckBase {
    Q_OBJECT

public:
    explicit TfrmTabOrderCheck(QWidget* parent = nullptr);

    // "Expected order: ..., tolerance N px. ..." from the current TabOrder settings.
    void UpdateInfo() override;

protected:
    TFindingCategory GetCategory() const override { return fcTabOrder; }
    bool IsCheckEnabled() const override;
    std::string GetCheckName() const override { return "TabOrder"; }
};

} // namespace orvane
