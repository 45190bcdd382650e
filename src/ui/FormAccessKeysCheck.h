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
    // The controls whose keys clash, or the label whose key leads nowhere, framed in the
    // container that holds them.
    bool BuildPreview(const TFinding& finding, const TDfmObject& root,
                      TPreviewContent& content) const override;
};

} // namespace orvane
