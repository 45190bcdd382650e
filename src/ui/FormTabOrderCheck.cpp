// The findings page of the TabOrder check.
#include "FormTabOrderCheck.h"

#include "FormPreview.h"
#include "QtText.h"
#include "checks/forms/TabOrder.h"
#include "dfm/DfmParser.h"
#include "settings/Settings.h"

#include <QLabel>

namespace orvane {

TfrmTabOrderCheck::TfrmTabOrderCheck(QWidget* parent) : TfrmPreviewCheck(parent) {
    setWindowTitle("TabOrder");
    FormCreate();
}

bool TfrmTabOrderCheck::IsCheckEnabled() const {
    return Settings().tabOrder.enabled;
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

bool TfrmTabOrderCheck::BuildPreview(const TFinding& finding, const TDfmObject& root,
                                     TPreviewContent& content) const {
    if (finding.Category != fcTabOrder) return false;
    const TDfmObject* container = FindByContext(root, finding.Context);
    if (!container) return false;
    const TTabOrderSettings& settings = Settings().tabOrder;
    TTabOrderOptions options;
    options.KeyboardModel = settings.keyboardModel;
    options.Mode = settings.mode;
    options.Tolerance = settings.tolerance;
    options.Framework = FormFrameworkOf(finding.FileName);
    options.FocusClasses = {Settings().forms.focusableClasses, Settings().forms.unfocusableClasses};
    content = PreviewOfContainer(*container, options);
    return true;
}

} // namespace orvane
