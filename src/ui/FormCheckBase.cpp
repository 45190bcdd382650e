// The findings page of one check.
#include "FormCheckBase.h"

#include "Dialogs.h"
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
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QRect textRect =
            view->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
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

} // namespace

TfrmCheckBase::TfrmCheckBase(QWidget* parent)
    : QWidget(parent), FChecker(std::make_unique<TProjectChecker>()) {
    resize(800, 480);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    btnRun = new QPushButton("Run check", pnlTop);
    btnRun->setObjectName("btnRun");
    btnRun->setMinimumSize(150, 25);
    chbShowInfo = new QCheckBox("Info items", pnlTop);
    chbShowInfo->setObjectName("chbShowInfo");
    chbShowInfo->setChecked(true);
    lblFilter = new QLabel("Filter:", pnlTop);
    lblFilter->setObjectName("lblFilter");
    edFilter = new QLineEdit(pnlTop);
    edFilter->setObjectName("edFilter");
    edFilter->setFixedWidth(220);
    edFilter->setClearButtonEnabled(true);
    edFilter->setToolTip(
        "Show only rows whose file, context or message contain this text (Ctrl+F)");
    lblFilter->setBuddy(edFilter);
    btnExport = new QPushButton("Export CSV...", pnlTop);
    btnExport->setObjectName("btnExport");
    lblInfo = new QLabel(pnlTop);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setMinimumWidth(500);
    // A long file name during a run must not widen the window.
    lblInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(btnRun);
    firstRow->addSpacing(8);
    firstRow->addWidget(chbShowInfo);
    firstRow->addSpacing(8);
    firstRow->addWidget(lblFilter);
    firstRow->addWidget(edFilter);
    firstRow->addSpacing(8);
    firstRow->addWidget(btnExport);
    firstRow->addStretch(1);
    auto* topLayout = new QVBoxLayout(pnlTop);
    topLayout->setContentsMargins(6, 4, 6, 2);
    topLayout->setSpacing(4);
    topLayout->addLayout(firstRow);
    topLayout->addWidget(lblInfo);

    FModel = new TFindingsModel(FVisible, FBaseDir, this);
    lvFindings = new QTreeView(this);
    lvFindings->setObjectName("lvFindings");
    lvFindings->setModel(FModel);
    lvFindings->setRootIsDecorated(false);
    lvFindings->setItemsExpandable(false);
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
    header->setSortIndicator(FSortColumn, Qt::AscendingOrder);
    header->setStretchLastSection(true);
    const int widths[TFindingsModel::COLUMN_COUNT] = {70, 240, 50, 180, 240};
    for (int column = 0; column < TFindingsModel::COLUMN_COUNT; ++column)
        lvFindings->setColumnWidth(column, widths[column]);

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
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({480 - 56 - 64, 64});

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
    miCopyRow = pmFindings->addAction("Copy");
    miCopyRow->setObjectName("miCopyRow");
    // Shown as a hint; the list itself handles the key (eventFilter).
    miCopyRow->setShortcut(QKeySequence::Copy);
    miCopyRow->setShortcutContext(Qt::WidgetShortcut);
    miCopyRow->setShortcutVisibleInContextMenu(true);

    auto* findShortcut = new QShortcut(QKeySequence::Find, this);
    findShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        edFilter->setFocus(Qt::ShortcutFocusReason);
        edFilter->selectAll();
    });

    connect(btnRun, &QPushButton::clicked, this, &TfrmCheckBase::RunCheck);
    connect(chbShowInfo, &QCheckBox::toggled, this, &TfrmCheckBase::RebuildList);
    connect(edFilter, &QLineEdit::textChanged, this, &TfrmCheckBase::RebuildList);
    connect(btnExport, &QPushButton::clicked, this, &TfrmCheckBase::btnExportClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { FCancelRequested = true; });
    connect(header, &QHeaderView::sectionClicked, this, &TfrmCheckBase::lvFindingsColumnClick);
    connect(lvFindings, &QTreeView::doubleClicked, this, &TfrmCheckBase::lvFindingsDblClick);
    connect(lvFindings->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmCheckBase::lvFindingsSelectItem);
    connect(lvFindings, &QWidget::customContextMenuRequested, this,
            &TfrmCheckBase::lvFindingsContextMenu);
    connect(pmFindings, &QMenu::aboutToShow, this, &TfrmCheckBase::pmFindingsPopup);
    connect(miOpenFile, &QAction::triggered, this, &TfrmCheckBase::miOpenFileClick);
    connect(miIgnoreFile, &QAction::triggered, this, &TfrmCheckBase::miIgnoreFileClick);
    connect(miCopyRow, &QAction::triggered, this, &TfrmCheckBase::miCopyRowClick);
}

// The view and its model read FVisible and FBaseDir, which are gone by the time the base
// class destroys its children.
TfrmCheckBase::~TfrmCheckBase() {
    delete lvFindings;
    delete FModel;
}

void TfrmCheckBase::FormCreate() {
    btnRun->setText(ToQ("Run " + GetCheckName() + " check"));
    SetupPage();
    UpdateInfo();
}

void TfrmCheckBase::SetProject(const std::string& path, const TFileList* files) {
    FProjectPath = path;
    FFiles = files;
    // The rows point into the findings, so they go before the findings do.
    FModel->Rebuild([&] {
        FVisible.clear();
        FBaseDir = path.empty() ? std::string() : BaseDirOf(path);
    });
    FChecker->Findings.Clear();
    FOrder.Reset();
    RebuildList();
}

void TfrmCheckBase::RunCheck() {
    if (FRunning) return;
    const QString caption = ToQ(GetCheckName());
    if (FProjectPath.empty()) {
        Dialogs().ShowInfo(this, caption, msgNoProject);
        return;
    }
    if (!IsCheckEnabled()) {
        Dialogs().ShowInfo(this, caption, msgDisabled);
        return;
    }
    FModel->Rebuild([&] { FVisible.clear(); });
    memoDetails->clear();
    FOrder.Reset();

    SetRunning(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer timer;
    timer.start();
    static const TFileList noFiles;
    const TFileList& files = FFiles ? *FFiles : noFiles;
    try {
        const TFindingCategory category = GetCategory();
        FChecker->Run(files,
                      TCheckSelection{category == fcTabOrder, category == fcSpelling,
                                      category == fcAccessKeys},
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
    SetRunning(false);

    qInfo("%s: checked %d files in %d ms, %d findings", GetCheckName().c_str(), files.Count(),
          static_cast<int>(timer.elapsed()), FChecker->Findings.Count());
    AfterRun();
    RebuildList();
    UpdateInfo();
}

void TfrmCheckBase::SetRunning(bool running) {
    FRunning = running;
    if (running) {
        progressBar->setValue(0);
        FProgressShown.invalidate();
    }
    pnlProgress->setVisible(running);
    btnRun->setEnabled(!running);
    if (!running) FCancelRequested = false;
    emit OnChanged();
}

void TfrmCheckBase::CheckProgress(const std::string& fileName, int index, int count, bool& cancel) {
    // Painting the bar and the name for every file would cost more than checking most files,
    // so the display follows the run a few times a second; Cancel still stops at the next file.
    if (!FProgressShown.isValid() || FProgressShown.hasExpired(progressInterval)) {
        progressBar->setMaximum(count);
        progressBar->setValue(index);
        lblInfo->setText(ToQ(fileName));
        QCoreApplication::processEvents();
        FProgressShown.start();
    }
    cancel = FCancelRequested;
}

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

void TfrmCheckBase::RebuildList() {
    const TFinding* selected = SelectedFinding();
    const QString selectedDetails = selected ? memoDetails->toPlainText() : QString();
    const std::string filter = AsciiLowerCase(TrimBlanks(FromQ(edFilter->text())));
    const THidingRules hiding(AppSettings(), chbShowInfo->isChecked());

    FModel->Rebuild([&] {
        FAccepted.clear();
        std::string buffer;
        const TFindingList& findings = FChecker->Findings;
        for (int i = 0; i < findings.Count(); ++i) {
            const TFinding& finding = findings[i];
            if (!hiding.IsShown(finding)) continue;
            if (!filter.empty() && !Matches(finding, filter, buffer)) continue;
            FAccepted.push_back(i);
        }
        FOrder.Sort(findings, FAccepted, FSortColumn, FSortDescending);
        FVisible.clear();
        FVisible.reserve(FAccepted.size());
        for (const int index : FAccepted)
            FVisible.push_back(&findings[index]);
    });
    memoDetails->clear();

    // The row the user was looking at stays selected and in view when it is still shown, with
    // its details as they were: asking the dictionaries again at each keystroke would lag.
    const int row = FModel->RowOf(selected);
    if (row >= 0) {
        const QModelIndex index = FModel->index(row, 0);
        FRestoringSelection = true;
        lvFindings->setCurrentIndex(index);
        FRestoringSelection = false;
        memoDetails->setPlainText(selectedDetails);
        lvFindings->scrollTo(index);
    }
    emit OnChanged();
}

const TFinding* TfrmCheckBase::SelectedFinding() const {
    const QModelIndexList rows = lvFindings->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : FModel->FindingAt(rows.constFirst().row());
}

void TfrmCheckBase::AddDetailsLine(const std::string& line) {
    memoDetails->appendPlainText(ToQ(line));
}

void TfrmCheckBase::ShowDetails(const TFinding& finding) {
    AddDetailsLine(finding.FileName + "(" + std::to_string(finding.Line) + ")");
    AddDetailsLine(finding.Message);
    if (!finding.Details.empty()) AddDetailsLine(finding.Details);
}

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
    pmFindings->popup(lvFindings->viewport()->mapToGlobal(pos));
}

void TfrmCheckBase::pmFindingsPopup() {
    const TFinding* finding = SelectedFinding();
    const bool hasFile = finding && !finding->FileName.empty();
    miOpenFile->setEnabled(hasFile);
    miIgnoreFile->setEnabled(hasFile);
    miCopyRow->setEnabled(finding != nullptr);
    FillIgnoreFolderMenu(finding);
    UpdatePopupItems(finding);
}

void TfrmCheckBase::FillIgnoreFolderMenu(const TFinding* finding) {
    miIgnoreFolder->clear();
    miIgnoreFolder->menuAction()->setEnabled(false);
    if (!finding || finding->FileName.empty() || FBaseDir.empty()) return;
    // Deepest folder first, up to (not including) the base folder.
    std::string dir = ExtractFilePath(finding->FileName);
    while (FBaseDir.size() < dir.size() && dir.compare(0, FBaseDir.size(), FBaseDir) == 0) {
        QString caption = ToQ(RelativeName(FBaseDir, dir));
        caption.replace('&', "&&");
        QAction* item = miIgnoreFolder->addAction(caption);
        item->setData(ToQ(dir));
        item->setToolTip(ToQ(dir));
        item->setStatusTip(ToQ(dir));
        connect(item, &QAction::triggered, this, [this, item] { IgnoreFolderClick(item); });
        dir = ExtractFilePath(ExcludeTrailingPathDelimiter(dir));
    }
    miIgnoreFolder->menuAction()->setEnabled(!miIgnoreFolder->actions().isEmpty());
}

void TfrmCheckBase::miOpenFileClick() {
    const TFinding* finding = SelectedFinding();
    if (finding && !finding->FileName.empty()) Dialogs().OpenDocument(ToQ(finding->FileName));
}

void TfrmCheckBase::AddIgnoredPath(const std::string& path) {
    AppSettings().general.ignoredPaths.push_back(path);
    try {
        AppSettings().Save();
    } catch (const std::exception& error) {
        Dialogs().ShowError(this, "Settings", ToQ(error.what()));
    }
    emit OnIgnoreListChanged();
}

void TfrmCheckBase::miIgnoreFileClick() {
    const TFinding* finding = SelectedFinding();
    if (finding && !finding->FileName.empty()) AddIgnoredPath(finding->FileName);
}

void TfrmCheckBase::IgnoreFolderClick(QAction* item) {
    if (item) AddIgnoredPath(FromQ(item->data().toString()));
}

void TfrmCheckBase::miCopyRowClick() {
    const TFinding* finding = SelectedFinding();
    if (!finding) return;
    const std::string row = finding->FileName + "(" + std::to_string(finding->Line) + "): [" +
                            CategoryText(finding->Category) + "] " + finding->Context + ": " +
                            finding->Message;
    QGuiApplication::clipboard()->setText(ToQ(row));
}

void TfrmCheckBase::btnExportClick() {
    if (FVisible.empty()) {
        Dialogs().ShowInfo(this, "Export", "Nothing to export.");
        return;
    }
    const QString fileName = Dialogs().GetSaveFileName(this, "Export results", ToQ(FBaseDir),
                                                       "CSV files (*.csv);;All files (*)", "csv");
    if (fileName.isEmpty()) return;
    const std::string text = CsvText(FVisible, FBaseDir);
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    if (!written)
        Dialogs().ShowError(this, "Export", "Cannot write " + fileName + ": " + file.errorString());
}

} // namespace orvane
