// The findings page of the TabOrder check.
#include "FormTabOrderCheck.h"

#include "QtText.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QLabel>

namespace orvane {

TfrmTabOrderCheck::TfrmTabOrderCheck(QWidget* parent)
    : TfrmPreviewCheck(*FindCheck("taborder"), fxTabOrder, parent) {
    FormCreate();
}

void TfrmTabOrderCheck::UpdateInfo() {
    static const char* const phrases[] = {"rows (top to bottom, left to right)",
                                          "columns (left to right, top to bottom)",
                                          "reading order (rows, columns or blocks)"};
    const TTabOrderSettings& settings = Settings().tabOrder;
    // The settings loader keeps mode in range; without the keyboard model mode 2 reads as rows.
    const int mode = settings.mode == 1 ? 1 : settings.mode == 2 && settings.keyboardModel ? 2 : 0;
    lblInfo->setText(QString::asprintf(
        "Expected order: %s, tolerance %d px%s. Change in Settings / TabOrder.", phrases[mode],
        static_cast<int>(settings.tolerance), settings.keyboardModel ? ", keyboard model" : ""));
}

} // namespace orvane
