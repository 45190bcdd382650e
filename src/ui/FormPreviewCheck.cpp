// A findings page with a picture of the finding's form part.
#include "FormPreviewCheck.h"

#include "FormPreview.h"
#include "settings/Settings.h"

#include <QPlainTextEdit>
#include <QSplitter>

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
    // The form is read again, as the run reads it: the run keeps no trees.
    preview->hide();
    TPreviewContent content;
    if (!PreviewOfFindingFile(finding, Settings(), content)) return;
    preview->SetContent(std::move(content));
    preview->show();
}

} // namespace orvane
