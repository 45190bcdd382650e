// The findings page of the TabOrder check.
#include "FormTabOrderCheck.h"

#include "FormPreview.h"
#include "QtText.h"
#include "checks/TabOrder.h"
#include "dfm/DfmParser.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <exception>
#include <memory>
#include <vector>

namespace orvane {

namespace {

// The object whose findings carry context ("Name: Class"), or null.
const TDfmObject* FindContainer(const TDfmObject& root, const std::string& context) {
    std::vector<const TDfmObject*> pending{&root};
    while (!pending.empty()) {
        const TDfmObject* object = pending.back();
        pending.pop_back();
        if (object->Name + ": " + object->ClassName == context) return object;
        for (const auto& child : object->Children)
            pending.push_back(child.get());
    }
    return nullptr;
}

} // namespace

TfrmTabOrderCheck::TfrmTabOrderCheck(QWidget* parent) : TfrmCheckBase(parent) {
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

void TfrmTabOrderCheck::SetupPage() {
    // The picture goes beside the details text.
    preview = new TFormPreview;
    auto* beside = new QSplitter(Qt::Horizontal);
    beside->setObjectName("splitterDetails");
    splitter->replaceWidget(1, beside);
    beside->addWidget(memoDetails);
    beside->addWidget(preview);
    beside->setStretchFactor(0, 1);
    beside->setStretchFactor(1, 1);
    memoDetails->show();
    preview->hide();
}

void TfrmTabOrderCheck::ShowDetails(const TFinding& finding) {
    TfrmCheckBase::ShowDetails(finding);
    // The form is read again: the run keeps no trees. A file that changed or went away since
    // simply shows no picture.
    preview->hide();
    if (finding.Category != fcTabOrder || finding.FileName.empty()) return;
    try {
        bool isBinary = false;
        const std::string text =
            ReadTextFile(finding.FileName, isBinary, Settings().general.fallbackCodepage);
        if (isBinary) return;
        const std::unique_ptr<TDfmObject> root = ParseDfm(text);
        const TDfmObject* container = FindContainer(*root, finding.Context);
        if (!container) return;
        const TTabOrderSettings& settings = Settings().tabOrder;
        TTabOrderOptions options;
        options.KeyboardModel = settings.keyboardModel;
        options.Mode = settings.mode;
        options.Tolerance = settings.tolerance;
        preview->SetContent(PreviewOfContainer(*container, options));
        preview->show();
    } catch (const std::exception&) {
        // No picture for a file that cannot be read or parsed now.
    }
}

} // namespace orvane
