// The findings page of one check.
#include "FormCheckBase.h"

#include "Dialogs.h"
#include "EditorCommand.h"
#include "FindingsModel.h"
#include "QtText.h"
#include "base/Paths.h"
#include "base/TextUtils.h"
#include "engine/FindingText.h"
#include "engine/HidingRules.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace orvane {

namespace {

// Shows a cell's full text as a tooltip, but only when the column is too narrow for it.
class TTruncatedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Compares the width of the cell's text with the room the style leaves for it. A text 300
    // pixels wide in a column of 240 gets a tooltip, one of 100 pixels does not, and a tooltip
    // left over from another cell is then taken away. Returning true tells the view that the
    // request is handled.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (!event || !view || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // Below the last row the view still asks, with an invalid index for which the style
        // option would keep the texts of the last painted cell.
        if (!index.isValid()) {
            QToolTip::hideText();
            return true;
        }
        // The option passed in is const and need not hold this cell's text, so a copy is filled
        // from the index.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Narrower than the column, because the style takes its margins off; comparing with the
        // column width would miss texts that are only just cut.
        const QRect textRect =
            view->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
        // The cell's rectangle goes along with the text, so Qt hides the tooltip as soon as the
        // mouse leaves the cell.
        if (!cell.text.isEmpty() &&
            cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width()) {
            // Escaped and wrapped in a paragraph, so texts that look like markup show as typed.
            QToolTip::showText(event->globalPos(),
                               "<p style='white-space:pre'>" + cell.text.toHtmlEscaped() + "</p>",
                               view, view->visualRect(index));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
};

// Milliseconds between two updates of the progress display during a run.
constexpr qint64 progressInterval = 40;

const char* const msgNoProject = "Open a project or folder first.";
const char* const msgDisabled = "This check is disabled in Settings.";

// Leaves the handle a visible bar between the list and the details.
const char* const splitterStyle =
    "QSplitter::handle { background: palette(mid); margin: 1px 0px; }";

} // namespace

// Builds the widgets and connects them; the steps that depend on the concrete page wait for
// FormCreate(). Findings flow one way: FChecker holds them, RebuildList() filters and sorts them
// into FVisible, FModel shows FVisible, and SelectedFinding() leads from the selected row back to
// the finding. The checker is built on FSettings, the member that Settings() refreshes outside a
// run.
TfrmCheckBase::TfrmCheckBase(const TCheck& check, QWidget* parent)
    : QWidget(parent), FCheck(check), FChecker(std::make_unique<TProjectChecker>(FSettings)) {
    setWindowTitle(check.Title());
    resize(800, 480);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    btnRun = new QPushButton("Run check", pnlTop);
    btnRun->setObjectName("btnRun");
    btnRun->setMinimumSize(150, 25);
    chbShowInfo = new QCheckBox("Info items", pnlTop);
    chbShowInfo->setObjectName("chbShowInfo");
    // Set before toggled is connected, so that RebuildList() is not called while the model and the
    // list do not exist yet.
    chbShowInfo->setChecked(true);
    lblFilter = new QLabel("Filter:", pnlTop);
    lblFilter->setObjectName("lblFilter");
    edFilter = new QLineEdit(pnlTop);
    edFilter->setObjectName("edFilter");
    // Narrower when the window is; it never widens the window.
    edFilter->setMinimumWidth(100);
    edFilter->setMaximumWidth(220);
    edFilter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edFilter->setClearButtonEnabled(true);
    edFilter->setToolTip(
        "Show only rows whose file, context or message contain this text (Ctrl+F)");
    lblFilter->setBuddy(edFilter);
    btnExport = new QPushButton("Export CSV...", pnlTop);
    btnExport->setObjectName("btnExport");
    lblInfo = new QLabel(pnlTop);
    lblInfo->setObjectName("lblInfo");
    // A long file name during a run must not widen the window.
    lblInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblStatus = new QLabel(pnlTop);
    lblStatus->setObjectName("lblStatus");
    // UpdateStatusTexts() writes a link into this label, and a click on it asks for the settings
    // through the signal below.
    lblStatus->setTextFormat(Qt::RichText);
    connect(lblStatus, &QLabel::linkActivated, this, [this] { emit OnSettingsRequested(); });

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(btnRun);
    firstRow->addSpacing(8);
    firstRow->addWidget(chbShowInfo);
    firstRow->addSpacing(8);
    // Kept for AddToolControl(), which inserts the controls of a concrete page in front of
    // lblFilter.
    FToolRow = firstRow;
    firstRow->addWidget(lblFilter);
    firstRow->addWidget(edFilter);
    firstRow->addSpacing(8);
    firstRow->addWidget(btnExport);
    firstRow->addStretch(1);
    auto* topLayout = new QVBoxLayout(pnlTop);
    topLayout->setContentsMargins(6, 4, 6, 2);
    topLayout->setSpacing(4);
    topLayout->addLayout(firstRow);
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(lblInfo, 1);
    secondRow->addWidget(lblStatus);
    topLayout->addLayout(secondRow);

    // The model reads FVisible and FBaseDir in place, so they are changed only inside
    // FModel->Rebuild(), which keeps the view in step with them.
    FModel = new TFindingsModel(FVisible, FBaseDir, this);
    lvFindings = new QTreeView(this);
    lvFindings->setObjectName("lvFindings");
    lvFindings->setModel(FModel);
    lvFindings->setRootIsDecorated(false);
    lvFindings->setItemsExpandable(false);
    // Lets the view take one row's height for all rows instead of measuring each, which matters
    // with long lists.
    lvFindings->setUniformRowHeights(true);
    lvFindings->setAlternatingRowColors(true);
    lvFindings->setAllColumnsShowFocus(true);
    lvFindings->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFindings->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFindings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFindings->setTextElideMode(Qt::ElideRight);
    lvFindings->setContextMenuPolicy(Qt::CustomContextMenu);
    lvFindings->setItemDelegate(new TTruncatedTextDelegate(lvFindings));
    lvFindings->installEventFilter(this);
    QHeaderView* header = lvFindings->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // The header only displays the order. The view does not sort by itself:
    // lvFindingsColumnClick() changes the sort fields and RebuildList() sorts the rows.
    header->setSortIndicator(FSortColumn, Qt::AscendingOrder);
    header->setStretchLastSection(true);
    // Starting widths in pixels. The last column stretches over the space that is left, so its
    // value hardly matters; a column added to the model without an entry here would start at width
    // 0.
    const int widths[TFindingsModel::COLUMN_COUNT] = {70, 240, 50, 180, 240};
    for (int column = 0; column < TFindingsModel::COLUMN_COUNT; ++column)
        lvFindings->setColumnWidth(column, widths[column]);

    lblEmpty = new QLabel(lvFindings->viewport());
    lblEmpty->setObjectName("lblEmpty");
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setWordWrap(true);
    lblEmpty->setForegroundRole(QPalette::PlaceholderText);
    // The label lies over the viewport, so clicks have to pass through it to reach the list, the
    // right click for the menu included.
    lblEmpty->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* emptyLayout = new QVBoxLayout(lvFindings->viewport());
    emptyLayout->addWidget(lblEmpty);

    memoDetails = new QPlainTextEdit(this);
    memoDetails->setObjectName("memoDetails");
    memoDetails->setReadOnly(true);
    memoDetails->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette memoPalette = memoDetails->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    memoDetails->setPalette(memoPalette);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(lvFindings);
    splitter->addWidget(memoDetails);
    // Extra height goes to the list when the window grows, while the details keep theirs.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setHandleWidth(6);
    splitter->setStyleSheet(splitterStyle);
    SetDetailsHeight(AppSettings().frmMain.detailsHeight);

    pnlProgress = new QWidget(this);
    pnlProgress->setObjectName("pnlProgress");
    progressBar = new QProgressBar(pnlProgress);
    progressBar->setObjectName("progressBar");
    btnCancel = new QPushButton("Cancel", pnlProgress);
    btnCancel->setObjectName("btnCancel");
    auto* progressLayout = new QHBoxLayout(pnlProgress);
    progressLayout->setContentsMargins(6, 0, 6, 2);
    progressLayout->addWidget(progressBar, 1);
    progressLayout->addWidget(btnCancel);
    pnlProgress->hide();

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(2);
    pageLayout->addWidget(pnlTop);
    pageLayout->addWidget(splitter, 1);
    pageLayout->addWidget(pnlProgress);

    pmFindings = new QMenu(this);
    pmFindings->setObjectName("pmFindings");
    miOpenFile = pmFindings->addAction("Open file");
    miOpenFile->setObjectName("miOpenFile");
    miIgnoreFile = pmFindings->addAction("Ignore this file");
    miIgnoreFile->setObjectName("miIgnoreFile");
    miIgnoreFolder = pmFindings->addMenu("Ignore folder (with subfolders)");
    miIgnoreFolder->setObjectName("miIgnoreFolder");
    miIgnoreFolder->menuAction()->setObjectName("miIgnoreFolder");
    miIgnoreFolder->setToolTipsVisible(true);
    miIgnoreFileProject = pmFindings->addAction("Ignore this file in the project's orvane.json");
    miIgnoreFileProject->setObjectName("miIgnoreFileProject");
    miIgnoreFolderProject = pmFindings->addMenu("Ignore folder in the project's orvane.json");
    miIgnoreFolderProject->setObjectName("miIgnoreFolderProject");
    miIgnoreFolderProject->menuAction()->setObjectName("miIgnoreFolderProject");
    miIgnoreFolderProject->setToolTipsVisible(true);
    miCopyRow = pmFindings->addAction("Copy");
    miCopyRow->setObjectName("miCopyRow");
    // Shown as a hint; the list itself handles the key (eventFilter).
    miCopyRow->setShortcut(QKeySequence::Copy);
    // Confines the shortcut to the menu, so that the copy key keeps its own meaning in the filter
    // box and the details.
    miCopyRow->setShortcutContext(Qt::WidgetShortcut);
    miCopyRow->setShortcutVisibleInContextMenu(true);

    auto* findShortcut = new QShortcut(QKeySequence::Find, this);
    // Works wherever the focus is on this page, and several such pages in one window can have the
    // same key without making it ambiguous.
    findShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        edFilter->setFocus(Qt::ShortcutFocusReason);
        edFilter->selectAll();
    });

    connect(btnRun, &QPushButton::clicked, this, &TfrmCheckBase::RunCheck);
    connect(chbShowInfo, &QCheckBox::toggled, this, &TfrmCheckBase::RebuildList);
    connect(edFilter, &QLineEdit::textChanged, this, &TfrmCheckBase::RebuildList);
    connect(btnExport, &QPushButton::clicked, this, &TfrmCheckBase::btnExportClick);
    // Only leaves a request. The click arrives while CheckProgress() processes events, and
    // CheckProgress() passes the request on to the checker.
    connect(btnCancel, &QPushButton::clicked, this, [this] { FCancelRequested = true; });
    connect(header, &QHeaderView::sectionClicked, this, &TfrmCheckBase::lvFindingsColumnClick);
    connect(lvFindings, &QTreeView::doubleClicked, this, &TfrmCheckBase::lvFindingsDblClick);
    // The selection model comes into being with setModel(), so this has to follow it; setting
    // another model later would need a new connection.
    connect(lvFindings->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmCheckBase::lvFindingsSelectItem);
    connect(lvFindings, &QWidget::customContextMenuRequested, this,
            &TfrmCheckBase::lvFindingsContextMenu);
    connect(pmFindings, &QMenu::aboutToShow, this, &TfrmCheckBase::pmFindingsPopup);
    connect(miOpenFile, &QAction::triggered, this, &TfrmCheckBase::miOpenFileClick);
    connect(miIgnoreFile, &QAction::triggered, this, [this] { miIgnoreFileClick(false); });
    connect(miIgnoreFileProject, &QAction::triggered, this, [this] { miIgnoreFileClick(true); });
    connect(miCopyRow, &QAction::triggered, this, &TfrmCheckBase::miCopyRowClick);
}

// The view and its model read FVisible and FBaseDir, which are gone by the time the base
// class destroys its children.
bool TfrmCheckBase::IsCheckEnabled() const {
    // Settings() includes the project's configuration, so a project can switch a check on or off
    // for itself.
    return FCheck.Enabled(Settings());
}

TfrmCheckBase::~TfrmCheckBase() {
    // The view goes before the model it shows. Deleting a child removes it from its parent, so the
    // base class does not delete either of them a second time.
    delete lvFindings;
    delete FModel;
}

// Second step of construction, to be called by the constructor of the concrete page, as
// TfrmAccessKeysCheck does.
void TfrmCheckBase::FormCreate() {
    btnRun->setText(ToQ("Run " + GetCheckName() + " check"));
    SetupPage();
    UpdateInfo();
    UpdateStatusTexts();
}

// Switches the page to another project and drops the old results without starting a check. An
// empty path means no project. The file list is not copied, so it must stay alive until the next
// call replaces it; with null, RunCheck() checks no files and RecheckFiles() does nothing.
void TfrmCheckBase::SetProject(const std::string& path, const TFileList* files) {
    FProjectPath = path;
    FFiles = files;
    ReloadProjectConfig();
    // The rows point into the findings, so they go before the findings do.
    FModel->Rebuild([&] {
        FVisible.clear();
        FBaseDir = path.empty() ? std::string() : BaseDirOf(path);
    });
    FChecker->Findings.Clear();
    // The order works on indexes into the findings, so it is reset whenever they are replaced.
    FOrder.Reset();
    FRunState = rsNotRun;
    RebuildList();
}

int TfrmCheckBase::DetailsHeight() const {
    // Height of the lower pane in pixels; value() gives 0 if the splitter has no such pane.
    return splitter->sizes().value(1);
}

void TfrmCheckBase::SetDetailsHeight(int height) {
    // Four lines at least, and never the whole page.
    const int lines = memoDetails->fontMetrics().lineSpacing();
    // Before the first layout the splitter has no useful height, so at least 480 is assumed, the
    // page's initial height. The splitter scales the two sizes to its real height, so their
    // proportion is what counts.
    const int total = std::max(splitter->height(), 480);
    // With a line spacing of 15 and a total of 480 the limits are 68 and 360: a height of 20
    // becomes 68, and 500 becomes 360, which leaves 120 for the list.
    const int details = std::clamp(height, 4 * lines + 8, total * 3 / 4);
    splitter->setSizes({total - details, details});
}

void TfrmCheckBase::ReloadProjectConfig() {
    // Without a project the configuration is a default one, so nothing of the previous project
    // stays in Settings().
    FProjectConfig = FProjectPath.empty() ? TProjectConfig() : LoadProjectConfig(FProjectPath);
}

// Outside a run each call takes the user's settings afresh and merges the project's configuration
// over them, so changes show up without any notification. During a run the copy stays frozen, so
// that all files are checked by the same rules. The reference is to the one FSettings member,
// whose content the next call outside a run replaces.
const TAppSettings& TfrmCheckBase::Settings() const {
    if (!FRunning) {
        FSettings = AppSettings();
        MergeProjectConfig(FProjectConfig, FSettings);
    }
    return FSettings;
}

// Runs the check on the user interface thread and returns when it is finished, cancelled or
// failed. Events get through in the meantime only where CheckProgress() lets them.
void TfrmCheckBase::RunCheck() {
    // CheckProgress() processes events, so another request to run can arrive in the middle of a
    // run.
    if (FRunning) return;
    const QString caption = ToQ(GetCheckName());
    if (FProjectPath.empty()) {
        Dialogs().ShowInfo(this, caption, msgNoProject);
        return;
    }
    // Asking this also brings FSettings up to date. Once SetRunning(true) has set FRunning,
    // Settings() leaves the copy alone, so the run works with the values read here.
    if (!IsCheckEnabled()) {
        Dialogs().ShowInfo(this, caption, msgDisabled);
        return;
    }
    // The rows point into the findings, which the run replaces, so the list has to be empty before
    // it starts.
    FModel->Rebuild([&] { FVisible.clear(); });
    memoDetails->clear();
    FOrder.Reset();

    SetRunning(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer timer;
    timer.start();
    // Static, so that the reference below has a list to refer to when the page was given none; the
    // run then covers zero files.
    static const TFileList noFiles;
    const TFileList& files = FFiles ? *FFiles : noFiles;
    FFilesTotal = files.Count();
    // Assumes a complete run; CheckProgress() lowers it when the user cancels.
    FFilesReached = FFilesTotal;
    Settings(); // the run keeps the settings as they are now
    try {
        FChecker->Run(files, TCheckSelection{FCheck.Id()},
                      [this](const std::string& fileName, int index, int count, bool& cancel) {
                          CheckProgress(fileName, index, count, cancel);
                      });
    } catch (const std::exception& error) {
        // Exceptions must not cross Qt's event handlers, so the error is reported here; the
        // steps after a run are skipped as for any failed run.
        QApplication::restoreOverrideCursor();
        SetRunning(false);
        qWarning("%s: %s", GetCheckName().c_str(), error.what());
        Dialogs().ShowError(this, caption, ToQ(error.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    // Has to be read before SetRunning(false), which clears the cancel request.
    FRunState = FCancelRequested ? rsCancelled : rsDone;
    SetRunning(false);

    if (FRunState == rsCancelled)
        qInfo("%s: cancelled after %d of %d files in %d ms, %d findings", GetCheckName().c_str(),
              FFilesReached, FFilesTotal, static_cast<int>(timer.elapsed()),
              FChecker->Findings.Count());
    else
        qInfo("%s: checked %d files in %d ms, %d findings", GetCheckName().c_str(), FFilesTotal,
              static_cast<int>(timer.elapsed()), FChecker->Findings.Count());
    AfterRun();
    RebuildList();
    // CheckProgress() left a file name in lblInfo; this puts the page's own text back.
    UpdateInfo();
}

// Checks some files again within the results at hand. Unlike RunCheck() it shows no progress,
// cannot be cancelled and leaves FRunState as it is. After an error the list is still rebuilt from
// the findings the checker then holds.
void TfrmCheckBase::RecheckFiles(const std::vector<std::string>& paths) {
    if (FRunning || !FFiles) return;
    // The rows point into the findings, which the check replaces.
    FModel->Rebuild([&] { FVisible.clear(); });
    memoDetails->clear();
    FOrder.Reset();
    Settings(); // the check runs with the settings as they are now
    try {
        FChecker->Recheck(*FFiles, paths, TCheckSelection{FCheck.Id()});
    } catch (const std::exception& error) {
        qWarning("%s: %s", GetCheckName().c_str(), error.what());
        Dialogs().ShowError(this, ToQ(GetCheckName()), ToQ(error.what()));
    }
    RebuildList();
}

// The one place where a run begins and ends for the page, so buttons, progress bar and status text
// change together. Callers must read FCancelRequested before they pass false.
void TfrmCheckBase::SetRunning(bool running) {
    FRunning = running;
    if (running) {
        progressBar->setValue(0);
        // An invalid timer makes the first CheckProgress() call update the display at once.
        FProgressShown.invalidate();
    }
    pnlProgress->setVisible(running);
    btnRun->setEnabled(!running);
    if (!running) FCancelRequested = false;
    UpdateStatusTexts();
    emit OnChanged();
}

void TfrmCheckBase::CheckProgress(const std::string& fileName, int index, int count, bool& cancel) {
    // Painting the bar and the name for every file would cost more than checking most files,
    // so the display follows the run a few times a second; Cancel still stops at the next file.
    if (!FProgressShown.isValid() || FProgressShown.hasExpired(progressInterval)) {
        progressBar->setMaximum(count);
        progressBar->setValue(index);
        lblInfo->setText(ToQ(fileName));
        // Repaints the page and delivers a click on Cancel. Any other handler can run here too,
        // which is why RunCheck() and RecheckFiles() test FRunning first.
        QCoreApplication::processEvents();
        // Started after the events are handled, so the time spent on them does not count towards
        // the interval.
        FProgressShown.start();
    }
    cancel = FCancelRequested;
    // Stopping at index 12 of 300 makes the status read "Cancelled after 12 of 300 files."
    if (cancel) FFilesReached = index;
}

// Looks for the filter in file name, context and message joined by blanks, so a filter can also
// span the end of one and the start of the next. The filter must already be in lower case, as
// RebuildList() passes it; "Button1" would never be found in the lowered text. The file name is
// taken relative to the base folder, so the folders above it do not match. The caller's buffer is
// reused to save an allocation per finding.
bool TfrmCheckBase::Matches(const TFinding& finding, const std::string& filter,
                            std::string& buffer) const {
    buffer = RelativeName(FBaseDir, finding.FileName);
    buffer += ' ';
    buffer += finding.Context;
    buffer += ' ';
    buffer += finding.Message;
    std::transform(buffer.begin(), buffer.end(), buffer.begin(), AsciiLower);
    return buffer.find(filter) != std::string::npos;
}

// Derives the visible rows from the findings without checking anything again. It runs after each
// check and whenever the filter, the Info toggle or the sort order changes.
void TfrmCheckBase::RebuildList() {
    // Serves to find the same row again after the rebuild. SetProject(), RunCheck() and
    // RecheckFiles() empty the list before they replace findings, so no pointer to an old finding
    // is picked up here.
    const TFinding* selected = SelectedFinding();
    const QString selectedDetails = selected ? memoDetails->toPlainText() : QString();
    const std::string filter = AsciiLowerCase(TrimBlanks(FromQ(edFilter->text())));
    const THidingRules hiding(Settings(), chbShowInfo->isChecked());
    // The same without the Info toggle, which is on the page: what the lists alone hide.
    const THidingRules ignoreLists(Settings(), true);

    FModel->Rebuild([&] {
        FAccepted.clear();
        FHiddenCount = 0;
        std::string buffer;
        const TFindingList& findings = FChecker->Findings;
        for (int i = 0; i < findings.Count(); ++i) {
            const TFinding& finding = findings[i];
            if (!hiding.IsShown(finding)) {
                // Counts what would stay hidden even with Info items shown. An Info item hidden by
                // the toggle alone is not counted, nor is a finding that only the filter leaves
                // out.
                if (!ignoreLists.IsShown(finding)) ++FHiddenCount;
                continue;
            }
            if (!filter.empty() && !Matches(finding, filter, buffer)) continue;
            FAccepted.push_back(i);
        }
        // Sorts indexes, not findings; the findings stay in the checker's order, and the pointers
        // into them are collected afterwards.
        FOrder.Sort(findings, FAccepted, FSortColumn, FSortDescending);
        FVisible.clear();
        FVisible.reserve(FAccepted.size());
        for (const int index : FAccepted)
            FVisible.push_back(&findings[index]);
        GroupRows(FVisible);
    });
    memoDetails->clear();

    // The row the user was looking at stays selected and in view when it is still shown, with
    // its details as they were: asking the dictionaries again at each keystroke would lag.
    const int row = FModel->RowOf(selected);
    if (row >= 0) {
        const QModelIndex index = FModel->index(row, 0);
        // setCurrentIndex() triggers lvFindingsSelectItem(), which would clear the details and
        // build them anew; the flag makes it return at once.
        FRestoringSelection = true;
        lvFindings->setCurrentIndex(index);
        FRestoringSelection = false;
        memoDetails->setPlainText(selectedDetails);
        lvFindings->scrollTo(index);
    }
    UpdateStatusTexts();
    emit OnChanged();
}

// Derives both texts from the state fields alone, so it can be called after any change. The status
// label tells of a cancelled run and of hidden findings; the label over the list explains why the
// list is empty.
void TfrmCheckBase::UpdateStatusTexts() {
    const auto files = [](int count) {
        return QString("%1 %2").arg(count).arg(count == 1 ? "file" : "files");
    };
    const QString reached =
        QString("Cancelled after %1 of %2").arg(FFilesReached).arg(files(FFilesTotal));
    QStringList status;
    if (FRunState == rsCancelled) status << reached + '.';
    if (FHiddenCount > 0)
        status << QString("%1 hidden by ignore lists (<a href=\"settings\">Settings</a>)")
                      .arg(FHiddenCount);
    lblStatus->setText(status.join(' '));
    lblStatus->setVisible(!status.isEmpty());

    QString empty;
    // The first case that fits wins. Rows or a running check need no explanation; then come a
    // missing project and a missing run, since the counts below mean something only after a run.
    if (FRunning || !FVisible.empty())
        empty.clear();
    else if (FProjectPath.empty())
        empty = "Open a project, a folder or a file (Ctrl+O, or drop it here)";
    else if (FRunState == rsNotRun)
        empty = "Not checked yet: F5";
    else if (FChecker->Findings.Count() > FHiddenCount)
        empty = "No findings match the filter or the Info items toggle";
    else if (FRunState == rsCancelled)
        empty = reached;
    else
        empty = "No findings: " + files(FFilesTotal) + " checked";
    lblEmpty->setText(empty);
    lblEmpty->setVisible(!empty.isEmpty());
}

// Places a control of the concrete page between the Info toggle and the filter; several controls
// keep the order of the calls.
void TfrmCheckBase::AddToolControl(QWidget* control) {
    control->setParent(pnlTop);
    FToolRow->insertWidget(FToolRow->indexOf(lblFilter), control);
    // The position is looked up again because the insertion moved the label: on the first call
    // from 4 to 5, so the gap lands between the new control and the label.
    FToolRow->insertSpacing(FToolRow->indexOf(lblFilter), 8);
}

// Null when no row is selected. The pointer leads into the checker's findings and must not be kept
// beyond the next check.
const TFinding* TfrmCheckBase::SelectedFinding() const {
    const QModelIndexList rows = lvFindings->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : FModel->FindingAt(rows.constFirst().row());
}

void TfrmCheckBase::AddDetailsLine(const std::string& line) {
    memoDetails->appendPlainText(ToQ(line));
}

// Appends to the memo, which the caller has cleared, beginning with a location such as
// "Unit1.pas(42)".
void TfrmCheckBase::ShowDetails(const TFinding& finding) {
    AddDetailsLine(finding.FileName + "(" + std::to_string(finding.Line) + ")");
    AddDetailsLine(finding.Message);
    if (!finding.Details.empty()) AddDetailsLine(finding.Details);
}

// Does nothing here; pmFindingsPopup() calls it last, with null when no row is selected.
void TfrmCheckBase::UpdatePopupItems(const TFinding*) {}

void TfrmCheckBase::lvFindingsSelectItem() {
    if (FRestoringSelection) return;
    memoDetails->clear();
    if (const TFinding* finding = SelectedFinding()) {
        ShowDetails(*finding);
        // Appending scrolled to the last line; the location line matters most.
        memoDetails->moveCursor(QTextCursor::Start);
    }
}

// A click on another column sorts it ascending, and a further click on the same column turns the
// order round.
void TfrmCheckBase::lvFindingsColumnClick(int column) {
    if (column == FSortColumn) {
        FSortDescending = !FSortDescending;
    } else {
        FSortColumn = column;
        FSortDescending = false;
    }
    lvFindings->header()->setSortIndicator(FSortColumn, FSortDescending ? Qt::DescendingOrder
                                                                        : Qt::AscendingOrder);
    RebuildList();
}

void TfrmCheckBase::lvFindingsDblClick() {
    miOpenFileClick();
}

bool TfrmCheckBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvFindings) {
        const auto isCopy = [](QEvent* e) {
            return static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy);
        };
        // Accepting the override tells Qt that the list wants this key itself. It then arrives as
        // the KeyPress handled below instead of triggering a shortcut elsewhere. The type is
        // tested first, because isCopy() casts to a key event.
        if (event->type() == QEvent::ShortcutOverride && isCopy(event)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (isCopy(event)) {
                miCopyRowClick();
                return true;
            }
            // Enter on the numeric keypad carries the keypad modifier, so that one is ignored;
            // with Ctrl, Shift or Alt the key is left to the list.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                miOpenFileClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCheckBase::lvFindingsContextMenu(const QPoint& pos) {
    // The position is relative to the viewport, not to the whole view with its header. Showing the
    // menu triggers pmFindingsPopup(), which prepares the items.
    pmFindings->popup(lvFindings->viewport()->mapToGlobal(pos));
}

void TfrmCheckBase::pmFindingsPopup() {
    const TFinding* finding = SelectedFinding();
    // A finding without a file can still be copied, but there is nothing to open or to ignore.
    const bool hasFile = finding && !finding->FileName.empty();
    miOpenFile->setEnabled(hasFile);
    miIgnoreFile->setEnabled(hasFile);
    miIgnoreFileProject->setEnabled(hasFile);
    miCopyRow->setEnabled(finding != nullptr);
    FillIgnoreFolderMenu(miIgnoreFolder, finding, false);
    FillIgnoreFolderMenu(miIgnoreFolderProject, finding, true);
    UpdatePopupItems(finding);
}

// Offers each folder between the file and the base folder. With base /proj/ and the file
// /proj/src/ui/a.pas these are /proj/src/ui/ and /proj/src/; the loop ends at /proj/, which is no
// longer than the base. A file outside the base folder gets no entries.
void TfrmCheckBase::FillIgnoreFolderMenu(QMenu* menu, const TFinding* finding, bool toProject) {
    menu->clear();
    // Disabled up front, so that the early return leaves an empty submenu that cannot be opened.
    menu->menuAction()->setEnabled(false);
    if (!finding || finding->FileName.empty() || FBaseDir.empty()) return;
    // Deepest folder first, up to (not including) the base folder.
    std::string dir = ExtractFilePath(finding->FileName);
    while (FBaseDir.size() < dir.size() && dir.compare(0, FBaseDir.size(), FBaseDir) == 0) {
        QString caption = ToQ(RelativeName(FBaseDir, dir));
        // A single ampersand would mark an access key in the menu and vanish from the folder's
        // name.
        caption.replace('&', "&&");
        QAction* item = menu->addAction(caption);
        item->setData(ToQ(dir));
        item->setToolTip(ToQ(dir));
        item->setStatusTip(ToQ(dir));
        connect(item, &QAction::triggered, this,
                [this, item, toProject] { IgnoreFolderClick(item, toProject); });
        // The trailing delimiter has to go first; otherwise ExtractFilePath() would return the
        // same folder and the loop would not end.
        dir = ExtractFilePath(ExcludeTrailingPathDelimiter(dir));
    }
    menu->menuAction()->setEnabled(!menu->actions().isEmpty());
}

void TfrmCheckBase::miOpenFileClick() {
    const TFinding* finding = SelectedFinding();
    if (!finding || finding->FileName.empty()) return;
    QString error;
    // The editor command comes from the user's own settings, without the project's values merged
    // in.
    if (!OpenAtLine(ToQ(AppSettings().general.editorCommand), ToQ(finding->FileName), finding->Line,
                    error))
        Dialogs().ShowError(this, "Open file", error);
}

// Returns false once the error has been shown, so callers just stop.
bool TfrmCheckBase::AddToProjectFile(const char* group, const char* key, const std::string& value) {
    const std::string fileName = ProjectConfigTarget(FProjectPath);
    try {
        AddToProjectList(fileName, group, key, value);
    } catch (const std::exception& error) {
        Dialogs().ShowError(this, "Project configuration", ToQ(error.what()));
        return false;
    }
    qInfo("Added [%s] to %s.%s of %s", value.c_str(), group, key, fileName.c_str());
    // Read again so that Settings() merges the new entry from now on.
    ReloadProjectConfig();
    return true;
}

void TfrmCheckBase::AddIgnoredPath(const std::string& path, bool toProject) {
    // A path outside the project file's folder goes to the user's own list, which takes
    // full paths.
    const std::string entry =
        toProject ? ProjectRelativeEntry(ProjectConfigTarget(FProjectPath), path) : std::string();
    if (!entry.empty()) {
        // When the project file cannot be written nothing has changed, so no signal goes out.
        if (!AddToProjectFile("general", "ignoredPaths", entry)) return;
    } else {
        // The list in memory is changed before it is saved, so the path is ignored for this
        // session even if saving fails, and the signal is still sent.
        AppSettings().general.ignoredPaths.push_back(path);
        try {
            AppSettings().Save();
        } catch (const std::exception& error) {
            Dialogs().ShowError(this, "Settings", ToQ(error.what()));
        }
    }
    emit OnIgnoreListChanged();
}

void TfrmCheckBase::miIgnoreFileClick(bool toProject) {
    const TFinding* finding = SelectedFinding();
    if (finding && !finding->FileName.empty()) AddIgnoredPath(finding->FileName, toProject);
}

void TfrmCheckBase::IgnoreFolderClick(QAction* item, bool toProject) {
    // The full path is in the item's data; the caption is relative and has its ampersands doubled.
    if (item) AddIgnoredPath(FromQ(item->data().toString()), toProject);
}

void TfrmCheckBase::miCopyRowClick() {
    const TFinding* finding = SelectedFinding();
    if (!finding) return;
    // Gives one line in the form "Unit1.pas(42): [category] context: message".
    const std::string row = finding->FileName + "(" + std::to_string(finding->Line) + "): [" +
                            CategoryText(finding->Category) + "] " + finding->Context + ": " +
                            finding->Message;
    QGuiApplication::clipboard()->setText(ToQ(row));
}

// Exports the visible rows only, so filter, Info toggle, ignore lists and sort order all shape the
// file.
void TfrmCheckBase::btnExportClick() {
    if (FVisible.empty()) {
        Dialogs().ShowInfo(this, "Export", "Nothing to export.");
        return;
    }
    // "<project>-<check>.csv" beside the project.
    const std::string project = ExtractFileName(ExcludeTrailingPathDelimiter(FProjectPath));
    // For /proj/app.dpr the name has 7 characters and its extension 4, which leaves "app"; a check
    // named Keys then suggests app-keys.csv.
    const std::string stem = project.substr(0, project.size() - ExtractFileExt(project).size());
    const std::string suggested = FBaseDir + stem + "-" + AsciiLowerCase(GetCheckName()) + ".csv";
    const QString fileName = Dialogs().GetSaveFileName(this, "Export results", ToQ(suggested),
                                                       "CSV files (*.csv);;All files (*)", "csv");
    // An empty name means that the dialog was cancelled.
    if (fileName.isEmpty()) return;
    const std::string text = CsvText(FVisible, FBaseDir);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an earlier file as it was.
    QSaveFile file(fileName);
    // The steps run in order and stop at the first failure, so a partly written file is never
    // committed.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written)
        Dialogs().ShowError(this, "Export", "Cannot write " + fileName + ": " + file.errorString());
}

} // namespace orvane
