// The findings page of the access-key and shortcut check; beside a finding about captions of
// one window it shows a picture of them with their keys underlined, and it moves a clashing key
// to a free letter.
#pragma once

#include "FormPreviewCheck.h"

namespace orvane {

class TfrmAccessKeysCheck : public TfrmPreviewCheck {
    Q_OBJECT

public:
    explicit TfrmAccessKeysCheck(QWidget* parent = nullptr);

    // Names the rules that are switched on in the settings.
    void UpdateInfo() override;
};

} // namespace orvane
