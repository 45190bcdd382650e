// A findings page with a picture of the finding's form part.
#include "FormPreviewCheck.h"

#include "FormPreview.h"
#include "input/FormResolver.h"
#include "settings/Settings.h"

#include <QPlainTextEdit>
#include <QSplitter>
#include <exception>

namespace orvane {

TfrmPreviewCheck::TfrmPreviewCheck(const TCheck& check, QWidget* parent)
    : TfrmCheckBase(check, parent) {}

void TfrmPreviewCheck::SetupPage() {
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
    // A rebuild that hides the selected row empties the details: the picture goes with them.
    connect(this, &TfrmCheckBase::OnChanged, this, [this] {
        if (!SelectedFinding()) preview->hide();
    });
}

void TfrmPreviewCheck::ShowDetails(const TFinding& finding) {
    TfrmCheckBase::ShowDetails(finding);
    // The form is read again, as the run reads it: the run keeps no trees. A file that changed
    // or went away since simply shows no picture.
    preview->hide();
    if (finding.FileName.empty()) return;
    try {
        const TGeneralSettings& general = Settings().general;
        TFormReadOptions options;
        options.Codepage = general.fallbackCodepage;
        options.ReadBinary = general.readBinaryForms;
        options.Resolve = false;
        options.DetectEncoding = general.detectEncoding;
        TFormResolver reader({}, options);
        const TFormFile& form = reader.Form(finding.FileName);
        if (!form.Root) return;
        TPreviewContent content;
        if (!BuildPreview(finding, *form.Root, content) || content.Controls.empty()) return;
        preview->SetContent(std::move(content));
        preview->show();
    } catch (const std::exception&) {
        // No picture for a file that cannot be read now.
    }
}

} // namespace orvane
