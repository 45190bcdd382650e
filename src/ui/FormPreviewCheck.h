// A findings page that shows, beside a finding's details, a picture of the form part the
// finding is about; the TabOrder and Access keys pages derive from it.
#pragma once

#include "FormCheckBase.h"

namespace orvane {

class TFormPreview;

class TfrmPreviewCheck : public TfrmCheckBase {
    Q_OBJECT

public:
    TfrmPreviewCheck(const TCheck& check, QWidget* parent);

    // Beside the details: the picture of the selected finding's form.
    TFormPreview* preview = nullptr;

protected:
    void SetupPage() override;
    void ShowDetails(const TFinding& finding) override;
};

} // namespace orvane
