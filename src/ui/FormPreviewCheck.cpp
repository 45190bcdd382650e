// A findings page with a picture of the finding's form part and the fixes of its findings.
#include "FormPreviewCheck.h"

#include "Dialogs.h"
#include "FormPreview.h"
#include "QtText.h"
#include "engine/FindingText.h"
#include "settings/Settings.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStringList>
#include <string>
#include <vector>

namespace orvane {

namespace {

// The length 1 is needed because key is a single character without a terminator. An 'l' gives
// "Alt+L".
QString KeyText(char32_t key) {
    return "Alt+" + QString::fromUcs4(&key, 1).toUpper();
}

// "Alt+L for cbFilter, Alt+T for edFind": the keys a plan gives.
QString KeysText(const TFixPlan& plan) {
    QStringList keys;
    for (const TFileFix& file : plan.Files)
        for (const auto& [object, key] : file.Keys)
            keys << KeyText(key) + " for " + ToQ(object);
    return keys.join(", ");
}

// Only 1 takes the singular: "1 container", but "0 containers" and "2 containers".
QString Counted(int count, const char* one, const char* many) {
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

// Does not call FormCreate: that is left to the end of the descendant's constructor, when the
// virtual set-up steps reach its overrides.
TfrmPreviewCheck::TfrmPreviewCheck(const TCheck& check, TFixKind fixKind, QWidget* parent)
    : TfrmCheckBase(check, parent), FFixKind(fixKind) {}

void TfrmPreviewCheck::SetupPage() {
    // The picture goes beside the details text.
    preview = new TFormPreview;
    auto* beside = new QSplitter(Qt::Horizontal);
    beside->setObjectName("splitterDetails");
    // replaceWidget leaves the replaced widget without a parent, so the details memo must be added
    // to the inner splitter below, and shown again explicitly. The new splitter must not be a
    // child of the outer one yet, or nothing would be replaced.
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

    miFix = new QAction(this);
    miFix->setObjectName("miFix");
    miFixForm = new QAction("Fix all in this form...", this);
    miFixForm->setObjectName("miFixForm");
    // value(0) gives null for an empty menu, and inserting before null appends.
    QAction* first = pmFindings->actions().value(0);
    pmFindings->insertActions(first, {miFix, miFixForm});
    pmFindings->insertSeparator(first);
    // The tips of the items say why a fix is not offered.
    pmFindings->setToolTipsVisible(true);
    // The plan is read at the click, so it is the one made when the menu last opened. The title is
    // the item's text without its dots: "Apply suggested order..." becomes "Apply suggested
    // order".
    connect(miFix, &QAction::triggered, this,
            [this] { FixClick(FFindingPlan, miFix->text().remove("...")); });
    connect(miFixForm, &QAction::triggered, this,
            [this] { FixClick(FFormPlan, "Fix all in this form"); });
}

// The old picture is hidden before the form is read, so when no preview can be made the details
// stand alone and not beside another finding's form.
void TfrmPreviewCheck::ShowDetails(const TFinding& finding) {
    TfrmCheckBase::ShowDetails(finding);
    // The form is read again, as the run reads it: the run keeps no trees.
    preview->hide();
    TPreviewContent content;
    if (!PreviewOfFindingFile(finding, Settings(), content)) return;
    preview->SetContent(std::move(content));
    preview->show();
}

// Plans both fixes each time the items are updated. The old plans are dropped first, so that an
// item which does not apply is left with an empty plan and FixClick ignores it.
void TfrmPreviewCheck::UpdatePopupItems(const TFinding* finding) {
    FFindingPlan = TFixPlan();
    FFormPlan = TFixPlan();
    const bool fixable = finding && Files() && FixedBy(*finding->Rule, FFixKind);
    // Depends on the file alone: the item for the whole form also appears on a finding whose own
    // rule this page's fix does not cover.
    const bool inForm = finding && Files() && FixesFormFile(finding->FileName);
    miFix->setVisible(fixable);
    miFixForm->setVisible(inForm);
    if (fixable)
        FFindingPlan =
            PlanFixes(*Files(), FFixKind, Settings(), BaseDir(), TFixScope::OfFinding(*finding));
    if (inForm)
        FFormPlan = PlanFixes(*Files(), FFixKind, Settings(), BaseDir(),
                              TFixScope::OfFile(finding->FileName));
    if (FFixKind == fxTabOrder) {
        miFix->setText("Apply suggested order...");
    } else {
        // Names the keys the plan would give, as in "Use Alt+L for cbFilter...". An empty plan has
        // none, so the item gets a general text and is disabled below.
        const QString keys = KeysText(FFindingPlan);
        miFix->setText(keys.isEmpty() ? QString("Use a free access key...")
                                      : "Use " + keys + "...");
    }
    OfferFix(miFix, FFindingPlan);
    OfferFix(miFixForm, FFormPlan);
}

// An item is enabled exactly when its plan changes a file. Otherwise the plan's notes become the
// tip, one per line, or "Nothing to fix" when there are none. For an enabled item the empty tip
// clears an earlier reason.
void TfrmPreviewCheck::OfferFix(QAction* item, const TFixPlan& plan) {
    item->setEnabled(!plan.Files.empty());
    QStringList reasons;
    if (plan.Files.empty())
        for (int i = 0; i < plan.Notes.Count(); ++i)
            reasons << ToQ(plan.Notes[i].Message);
    if (plan.Files.empty() && reasons.isEmpty()) reasons << "Nothing to fix";
    item->setToolTip(reasons.join('\n'));
}

QString TfrmPreviewCheck::Summary(const TFixPlan& plan) const {
    QStringList files;
    for (const TFileFix& file : plan.Files)
        files << ToQ(RelativeName(BaseDir(), file.Path));
    QStringList lines;
    if (FFixKind == fxTabOrder)
        lines << QString("The suggested TabOrder for %1 in %2.")
                     .arg(Counted(plan.Fixes, "container", "containers"), files.join(", "));
    else
        lines << QString("New access keys in %1: %2.").arg(files.join(", "), KeysText(plan));
    // Notes are listed even though the plan has fixes, so the user sees before agreeing what will
    // remain.
    for (int i = 0; i < plan.Notes.Count(); ++i)
        lines << "Left as it is: " + ToQ(plan.Notes[i].Message);
    lines << "Nothing is written until you choose Apply.";
    return lines.join('\n');
}

// Shows the joined diffs of the plan's files, applies the plan if the user agrees, then has the
// written files checked again. The plan is taken by reference, because applying it records the
// results in it and it is emptied afterwards.
void TfrmPreviewCheck::FixClick(TFixPlan& plan, const QString& title) {
    if (plan.Files.empty() || Running()) return;
    QString diff;
    for (const TFileFix& file : plan.Files)
        diff += ToQ(file.Diff);
    if (!Dialogs().ConfirmChanges(this, title, Summary(plan), diff)) return;
    ApplyFixes(plan);
    std::vector<std::string> written;
    // Only files marked as written are checked again; the others have not changed.
    for (const TFileFix& file : plan.Files)
        if (file.Written) written.push_back(file.Path);
    QStringList problems;
    // Rules are compared by address. The other notes tell what the plan leaves alone and were
    // already in the summary, so only failed writes are reported here.
    for (int i = 0; i < plan.Notes.Count(); ++i)
        if (plan.Notes[i].Rule == &RuleFixNotWritten)
            problems << ToQ(RelativeName(BaseDir(), plan.Notes[i].FileName) + ": " +
                            plan.Notes[i].Message);
    qInfo("%s: fixed %d in %d files", GetCheckName().c_str(), plan.Fixes,
          static_cast<int>(written.size()));
    // An applied plan no longer fits the files, so it is emptied and cannot be applied twice. The
    // paths and messages still needed have been copied out above.
    plan = TFixPlan();
    // The list is brought up to date before the error box opens, so a partly failed fix already
    // shows its new findings behind it.
    if (!written.empty()) RecheckFiles(written);
    if (!problems.isEmpty()) Dialogs().ShowError(this, title, problems.join('\n'));
}

} // namespace orvane
