// The findings page of the TabOrder check; beside a finding's details it shows a picture of
// the container with its tab path.
#pragma once

#include "FormCheckBase.h"

namespace orvane {

class TFormPreview;

class TfrmTabOrderCheck : public TfrmCheckBase {
    Q_OBJECT

public:
    explicit TfrmTabOrderCheck(QWidget* parent = nullptr);

    // "Expected order: ..., tolerance N px. ..." from the current TabOrder settings.
    void UpdateInfo() override;

    // Beside the details: the container of the selected finding.
    TFormPreview* preview = nullptr;

protected:
    TFindingCategory GetCategory() const override { return fcTabOrder; }
    bool IsCheckEnabled() const override;
    std::string GetCheckName() const override { return "TabOrder"; }
    void SetupPage() override;
    void ShowDetails(const TFinding& finding) override;
};

} // namespace orvane
