// A findings page that shows, beside a finding's details, a picture of the form part the
// finding is about, and offers the fixer's fix of the finding or of its whole form; the
// TabOrder and Access keys pages derive from it.
#pragma once

#include "FormCheckBase.h"
#include "engine/FormFixer.h"

#include <QString>

namespace orvane {

class TFormPreview;

class TfrmPreviewCheck : public TfrmCheckBase {
    Q_OBJECT

public:
    // fixKind: the fix of the check's findings.
    TfrmPreviewCheck(const TCheck& check, TFixKind fixKind, QWidget* parent);

    // Beside the details: the picture of the selected finding's form.
    TFormPreview* preview = nullptr;
    // The context menu's fixes: of the selected finding (its text names the fix), and of every
    // finding of its form. Each shows the changes and writes them only when the user agrees.
    QAction* miFix = nullptr;
    QAction* miFixForm = nullptr;

protected:
    void SetupPage() override;
    void ShowDetails(const TFinding& finding) override;
    void UpdatePopupItems(const TFinding* finding) override;

private:
    // Offers one item for plan: enabled when it changes a file, else with the reason it does
    // not as its tip.
    void OfferFix(QAction* item, const TFixPlan& plan);
    // What plan changes and leaves, in sentences, for the preview.
    QString Summary(const TFixPlan& plan) const;
    // Shows the plan's changes under title and, when the user applies them, writes them and
    // checks the written files again.
    void FixClick(TFixPlan& plan, const QString& title);

    const TFixKind FFixKind;
    // Planned when the menu opens, so that the item names what its click writes.
    TFixPlan FFindingPlan;
    TFixPlan FFormPlan;
};

} // namespace orvane
