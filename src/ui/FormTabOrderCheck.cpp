// The findings page of the TabOrder check.
#include "FormTabOrderCheck.h"

#include "QtText.h"
#include "settings/Settings.h"

#include <QLabel>

namespace orvane {

TfrmTabOrderCheck::TfrmTabOrderCheck(QWidget* parent) : TfrmCheckBase(parent) {
    setWindowTitle("TabOrder");
    FormCreate();
}

bool TfrmTabOrderCheck::IsCheckEnabled() const {
    return Settings().tabOrder.enabled;
}

void TfrmTabOrderCheck::UpdateInfo() {
    static const char* const phrases[] = {"rows (top to bottom, left to right)",
                                          "columns (left to right, top to bottom)"};
    const TTabOrderSettings& settings = Settings().tabOrder;
    // The settings loader keeps mode in range; anything else reads as rows.
    const char* phrase = settings.mode == 1 ? phrases[1] : phrases[0];
    lblInfo->setText(
        QString::asprintf("Expected order: %s, tolerance %d px. Change in Settings / TabOrder.",
                          phrase, static_cast<int>(settings.tolerance)));
}

} // namespace orvane
