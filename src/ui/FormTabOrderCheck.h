// The findings page of the TabOrder check; beside a finding's details it shows a picture of
// the container with its tab path, and it applies the suggested order.
#pragma once

#include "FormPreviewCheck.h"

namespace orvane {

class TfrmTabOrderCheck : public TfrmPreviewCheck {
    Q_OBJECT

public:
    explicit TfrmTabOrderCheck(QWidget* parent = nullptr);

    // "Expected order: ..., tolerance N px. ..." from the current TabOrder settings.
    void UpdateInfo() override;
};

} // namespace orvane
