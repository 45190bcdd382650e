// The main window.
#include "Main.h"

#include "CheckPages.h"
#include "Dialogs.h"
#include "ElidedLabel.h"
#include "FormAbout.h"
#include "FormCheckBase.h"
#include "FormLog.h"
#include "FormSettings.h"
#include "QtText.h"
#include "RecentMenu.h"
#include "base/FileKinds.h"
#include "base/Paths.h"
#include "engine/CheckRegistry.h"
#include "engine/FindingText.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace orvane {

namespace {

// Ties a project to the check pages: a path from the menu, a recent list, the command line or a
// drop ends up in OpenPath, which loads the project's configuration, collects the files and hands
// one shared list to the pages. User commands run through Guarded, which turns exceptions into a
// message. A running check blocks opening, settings, further runs and closing, and UpdateStatus
// shows that state in the tabs and menus. FSettings holds the program's settings with the
// project's merged over them, while AppSettings() is what gets saved.
const char* const noProjectText =
    "(no project - use File / Open project file or Open folder, or drop a file here)";
const char* const appName = "Orvane";

// Goes through Qt's message handler, so lines reach the log only after FormShow has installed the
// sink. noquote keeps Qt from putting quotes around the text and escaping it.
void Log(const QString& line) {
    qInfo().noquote() << line;
}

} // namespace

TDesktopInfo ScreenDesktopInfo() {
    TDesktopInfo desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect r = screen->geometry();
        desktop.Monitors.push_back({r.left(), r.top(), r.width(), r.height()});
    }
    // Without a primary screen the two sizes keep the values TDesktopInfo starts with.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        desktop.PrimaryWidth = primary->geometry().width();
        desktop.PrimaryHeight = primary->geometry().height();
    }
    return desktop;
}

// FSettings is declared before FChecker in the class, so it is constructed by the time the checker
// receives it. FFiles is never null from here on, which lets Files() and UpdateStatus dereference
// it before a project is open.
TfrmMain::TfrmMain(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), FArguments(std::move(arguments)),
      FChecker(std::make_unique<TProjectChecker>(FSettings)),
      FFiles(std::make_unique<TFileList>()) {
    setObjectName("frmMain");
    setWindowTitle(appName);
    setGeometry(80, 80, 900, 600);
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlTop = new QWidget(central);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setFixedHeight(28);
    lblProject = new TElidedLabel(noProjectText, pnlTop);
    lblProject->setObjectName("lblProject");
    QFont bold = lblProject->font();
    bold.setBold(true);
    lblProject->setFont(bold);
    lblProject->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(8, 0, 8, 0);
    top->addWidget(lblProject);
    pcChecks = new QTabWidget(central);
    pcChecks->setObjectName("pcChecks");
    layout->addWidget(pnlTop);
    layout->addWidget(pcChecks, 1);
    setCentralWidget(central);

    statusBar()->setObjectName("statusBar");
    pnlStatus = new QLabel(statusBar());
    pnlStatus->setObjectName("pnlStatus");
    pnlStatus->setFixedWidth(600);
    statusBar()->addWidget(pnlStatus);
    lblMissing = new QLabel(statusBar());
    lblMissing->setObjectName("lblMissing");
    lblMissing->hide();
    statusBar()->addWidget(lblMissing);

    // The menus come first: CreatePages adds its items to miCheck and miView.
    CreateMenus();
    CreatePages();
}

// The explicit deletion is needed because child widgets would otherwise die in the base
// destructor, after the members and thus after FFiles. A deleted page also leaves its parent
// sheet, so Qt does not delete it a second time.
TfrmMain::~TfrmMain() {
    // The pages read the file list; they go before it.
    for (const TCheckSheet& sheet : FSheets)
        delete sheet.Page;
    // Cleared only when it points here, so destroying another instance would leave the registered
    // window alone.
    if (frmMain == this) frmMain = nullptr;
}

// Builds a tab, a run item and a view item for each registered check that has a page row. The
// insertion point in the View menu is taken once, before the loop, while the separator is still
// the first action. Asking for the first action in each round would give the item just inserted
// and reverse the order.
void TfrmMain::CreatePages() {
    // The Check menu's items go before its separator's end, the View menu's before the log.
    QAction* const viewBefore = miView->actions().front();
    int index = 0;
    for (const TCheck* check : RegisteredChecks()) {
        // A check without a row gets no tab, and SheetOf later returns null for its id. It does
        // not use up a shortcut number either, as index is advanced further down.
        const TCheckPageRow* row = CheckPageRow(check->Id());
        if (!row) continue;
        // The page starts as a child of the main window and moves to its sheet in EmbedPage. The
        // two null items are filled in below, before the struct is copied into FSheets.
        TCheckSheet sheet{check, row->Make(this), new QWidget(pcChecks), nullptr, nullptr};
        sheet.Sheet->setObjectName(QString("ts") + row->Stem);
        pcChecks->addTab(sheet.Sheet, check->Title());
        TfrmCheckBase* page = sheet.Page;
        // The handler captures the page pointer, not the sheet struct, which is a local of this
        // loop round. The running state is tested when the item is triggered, not when it is
        // built.
        sheet.RunItem = miCheck->addAction(row->RunCaption, this, [this, page] {
            Guarded([this, page] {
                if (!AnyCheckRunning()) page->RunCheck();
            });
        });
        sheet.RunItem->setObjectName(QString("miCheck") + row->Stem);
        QWidget* const shown = sheet.Sheet;
        sheet.ViewItem = new QAction(row->ViewCaption, miView);
        // The first nine pages get Ctrl+1 to Ctrl+9, so the third gets Key_0 + 3, which is Ctrl+3.
        // From the tenth on there is no digit key left and the item has no shortcut.
        if (++index <= 9)
            sheet.ViewItem->setShortcut(QKeySequence(
                QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_0 + index))));
        connect(sheet.ViewItem, &QAction::triggered, this,
                [this, shown] { pcChecks->setCurrentWidget(shown); });
        // The constructor only made miView the owner of the action; this call puts it into the
        // menu.
        miView->insertAction(viewBefore, sheet.ViewItem);
        sheet.ViewItem->setObjectName(QString("miView") + row->Stem);
        EmbedPage(page, sheet.Sheet);
        FSheets.push_back(sheet);
    }
}

// Compares the text of the ids, not their addresses. The returned pointer leads into FSheets and
// holds as long as that vector is not changed, which happens only in CreatePages.
const TfrmMain::TCheckSheet* TfrmMain::SheetOf(std::string_view checkId) const {
    for (const TCheckSheet& sheet : FSheets)
        if (checkId == sheet.Check->Id()) return &sheet;
    return nullptr;
}

TfrmCheckBase* TfrmMain::Page(std::string_view checkId) const {
    const TCheckSheet* sheet = SheetOf(checkId);
    return sheet ? sheet->Page : nullptr;
}

QWidget* TfrmMain::Sheet(std::string_view checkId) const {
    const TCheckSheet* sheet = SheetOf(checkId);
    return sheet ? sheet->Sheet : nullptr;
}

QAction* TfrmMain::RunItem(std::string_view checkId) const {
    const TCheckSheet* sheet = SheetOf(checkId);
    return sheet ? sheet->RunItem : nullptr;
}

QAction* TfrmMain::ViewItem(std::string_view checkId) const {
    const TCheckSheet* sheet = SheetOf(checkId);
    return sheet ? sheet->ViewItem : nullptr;
}

// Exceptions must not travel through Qt's event loop, so handlers that can throw are wrapped in
// this. It catches std::exception and what derives from it; anything else passes on.
template <typename TCommand> void TfrmMain::Guarded(TCommand&& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TfrmMain::ShowException(const std::exception& error) {
    // Logged before the dialog opens, so the entry is there while the message is still on screen.
    qWarning().noquote() << "Error:" << ToQ(error.what());
    Dialogs().ShowError(this, "Orvane", ToQ(error.what()));
}

void TfrmMain::CreateMenus() {
    miFile = menuBar()->addMenu("&File");
    miFile->setObjectName("miFile");
    miOpenProject = miFile->addAction("&Open project file...", QKeySequence(Qt::CTRL | Qt::Key_O),
                                      this, [this] { Guarded([this] { miOpenProjectClick(); }); });
    miOpenProject->setObjectName("miOpenProject");
    miOpenFolder =
        miFile->addAction("Open &folder...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this,
                          [this] { Guarded([this] { miOpenFolderClick(); }); });
    miOpenFolder->setObjectName("miOpenFolder");
    miOpenRecent = miFile->addMenu("Open &recent project");
    miOpenRecent->setObjectName("miOpenRecent");
    miOpenRecentFolder = miFile->addMenu("Open recent f&older");
    miOpenRecentFolder->setObjectName("miOpenRecentFolder");
    miFile->addSeparator()->setObjectName("miFileSep1");
    // Needs no guard of its own: the close event it causes guards the saving of the settings.
    miFileExit = miFile->addAction("E&xit", this, [this] { miFileExitClick(); });
    miFileExit->setObjectName("miFileExit");
#ifdef Q_OS_WIN
    // The key Windows programs show beside Exit; it closes the main window as the system would.
    miFileExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
#endif

    miCheck = menuBar()->addMenu("&Check");
    miCheck->setObjectName("miCheck");
    miCheckCurrent = miCheck->addAction("Run &current tab", QKeySequence(Qt::Key_F5), this,
                                        [this] { Guarded([this] { miCheckCurrentClick(); }); });
    miCheckCurrent->setObjectName("miCheckCurrent");
    miCheckAll = miCheck->addAction("Run &all checks", QKeySequence(Qt::SHIFT | Qt::Key_F5), this,
                                    [this] { Guarded([this] { miCheckAllClick(); }); });
    miCheckAll->setObjectName("miCheckAll");
    // CreatePages adds an item per check after the separator.
    miCheck->addSeparator()->setObjectName("miCheckSep1");

    miView = menuBar()->addMenu("&View");
    miView->setObjectName("miView");
    // CreatePages adds an item per check before the separator.
    miView->addSeparator()->setObjectName("miViewSep1");
    miViewLog = miView->addAction("&Log", this, [this] { miViewLogClick(); });
    miViewLog->setObjectName("miViewLog");

    miSettings = menuBar()->addMenu("&Settings");
    miSettings->setObjectName("miSettings");
    miConfiguration = miSettings->addAction("&Configuration...", this,
                                            [this] { Guarded([this] { miSettingsClick(); }); });
    miConfiguration->setObjectName("miConfiguration");

    miHelp = menuBar()->addMenu("&Help");
    miHelp->setObjectName("miHelp");
    miAbout = miHelp->addAction("&About...", this, [this] { miAboutClick(); });
    miAbout->setObjectName("miAbout");
}

// Moves a page into its tab and wires its signals. OnChanged leads to UpdateStatus, which is how
// tab counts and the enabled state of the menus follow a run.
void TfrmMain::EmbedPage(TfrmCheckBase* page, QWidget* sheet) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setParent(sheet);
    layout->addWidget(page);
    connect(page, &TfrmCheckBase::OnChanged, this, &TfrmMain::UpdateStatus);
    connect(page, &TfrmCheckBase::OnIgnoreListChanged, this, &TfrmMain::PagesIgnoreChanged);
    connect(page, &TfrmCheckBase::OnSettingsRequested, this,
            [this] { Guarded([this] { miSettingsClick(); }); });
    // Changing a widget's parent hides it, so it has to be shown again.
    page->show();
}

// Show events also come when a hidden or minimized window returns, and the start-up work must
// happen once. The flag is set before FormShow, so a show event raised within it would not start
// it over.
void TfrmMain::showEvent(QShowEvent* event) {
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TfrmMain::FormShow() {
    // The placement is the client area's, as geometry() gives it: the frame around it is the
    // window manager's and differs between systems, so a stored frame position would move the
    // window by the title bar's height at every start.
    const TfrmMainSettings& placement = AppSettings().frmMain;
    setGeometry(placement.x, placement.y, placement.width, placement.height);
    // Follows setGeometry because it works on the current geometry; a stored place may lie on a
    // monitor that is gone.
    FitToScreen();
    for (const TCheckSheet& sheet : FSheets)
        sheet.Page->SetDetailsHeight(placement.detailsHeight);
    // Comes after the normal rectangle is set, so leaving the maximized state returns to that
    // fitted rectangle.
    if (placement.maximized) setWindowState(windowState() | Qt::WindowMaximized);

    // Must precede the first Log call, or the start message would miss the sink.
    InstallLogSink();
    Log("Application started");
    UpdateRecentMenus();
    UpdateStatus();

    // Only the first argument counts, and one that begins with "--" is not taken for a path.
    if (!FArguments.isEmpty() && !FArguments.first().startsWith("--")) {
        // A copy that the queued call carries with it, since that call runs after this function
        // has returned.
        const QString argument = FArguments.first();
        Log("Opening [" + argument + "] passed from command line");
        // Opened from the event loop, so the window is on screen while the checks run.
        QMetaObject::invokeMethod(
            this, [this, argument] { Guarded([&] { OpenPath(FromQ(argument)); }); },
            Qt::QueuedConnection);
    }
}

// Switches to another project in an order that keeps the old one usable until the new files are
// collected. Settings and path change first, then the list is built aside, and only after success
// do the title, the recent list and the pages follow.
void TfrmMain::OpenPath(const std::string& path) {
    // The running check walks the file list and owns the page's findings.
    if (AnyCheckRunning()) return;
    // The path is taken as given: "&" is an ordinary file-name character.
    const std::string expanded = ExpandFileName(path);
    const bool isFolder = DirectoryExists(expanded);
    if (!isFolder && !FileExists(expanded)) {
        Dialogs().ShowError(this, "Open", ToQ("Not found: " + expanded));
        return;
    }
    // A file that is no project leaves the open one as it was. The project's orvane.json
    // files are read first: they may change what is collected.
    const std::string previous = FProjectPath;
    // Set before the configuration is loaded, because LoadProjectConfig reads the path from this
    // member.
    FProjectPath = expanded;
    LoadProjectConfig();
    // ShowMissingFiles counts everything in this list, so entries from an earlier collection must
    // not remain.
    FChecker->Findings.Clear();
    // Collected into a separate list, as the pages still use the one in FFiles.
    auto files = std::make_unique<TFileList>();
    try {
        FChecker->CollectFiles(expanded, *files);
    } catch (...) {
        // The path goes back first, so that the reload merges the former project's configuration
        // again. The exception then continues to Guarded, which reports it.
        FProjectPath = previous;
        LoadProjectConfig();
        throw;
    }

    (isFolder ? AppSettings().mruFolders : AppSettings().mruProjects).Add(expanded);
    // Reached only after a successful collection, so a path that failed does not enter the recent
    // lists.
    UpdateRecentMenus();
    lblProject->SetFullText(ToQ(expanded));
    const std::string name = ExtractFileName(ExcludeTrailingPathDelimiter(expanded));
    setWindowTitle(ToQ(name) + " - " + appName);
    // The pages drop their findings, which may point at the old list's names, first.
    for (const TCheckSheet& sheet : FSheets)
        sheet.Page->SetProject(expanded, files.get());
    // Frees the old list, which no page was left pointing to by the loop above. Moving the
    // unique_ptr does not move the list itself, so the pointer the pages were given stays valid.
    FFiles = std::move(files);
    Log(QString("Project [%1]: %2 files").arg(ToQ(expanded)).arg(FFiles->Count()));
    ShowMissingFiles();
    UpdateStatus();

    const TAppSettings& settings = FSettings;
    // Uses the merged settings, so a project's configuration can decide whether checks start on
    // opening and which ones do.
    if (settings.general.checkOnOpen)
        for (const TCheckSheet& sheet : FSheets)
            if (sheet.Check->Enabled(settings)) sheet.Page->RunCheck();
}

void TfrmMain::ShowMissingFiles() {
    const TFindingList& findings = FChecker->Findings;
    QStringList lines;
    for (int i = 0; i < findings.Count(); ++i) {
        lines << ToQ(findings[i].Message);
        Log(lines.back());
    }
    // One finding gives "1 listed file missing", three give "3 listed files missing". With none
    // the text reads 0, but the label is hidden below.
    lblMissing->setText(lines.size() == 1 ? QString("1 listed file missing")
                                          : QString("%1 listed files missing").arg(lines.size()));
    lblMissing->setToolTip(lines.join('\n'));
    lblMissing->setVisible(!lines.isEmpty());
}

// Also serves without a project, when the configuration is empty and FSettings equals the
// program's settings. The inner call is qualified with the namespace because this method hides the
// free function of the same name.
void TfrmMain::LoadProjectConfig() {
    const TProjectConfig config =
        FProjectPath.empty() ? TProjectConfig() : orvane::LoadProjectConfig(FProjectPath);
    // Starts again from the program's settings each time; merging into the old value would let a
    // former project's overrides live on.
    FSettings = AppSettings();
    MergeProjectConfig(config, FSettings);
    QStringList lines;
    for (const std::string& file : config.Files) {
        lines << ToQ(file);
        Log("Project configuration [" + lines.back() + "]");
    }
    for (int i = 0; i < config.Findings.Count(); ++i) {
        const TFinding& finding = config.Findings[i];
        const QString line = QString("%1(%2): %3")
                                 .arg(ToQ(finding.FileName))
                                 .arg(finding.Line)
                                 .arg(ToQ(finding.Message));
        lines << line;
        Log(line);
    }
    pnlStatus->setToolTip(lines.isEmpty() ? QString("No project configuration (orvane.json)")
                                          : "Project configuration:\n" + lines.join('\n'));
}

void TfrmMain::UpdateRecentMenus() {
    const auto onClick = [this](QAction* item) { RecentItemClick(item); };
    FillMenu(miOpenRecent, AppSettings().mruProjects, onClick);
    FillMenu(miOpenRecentFolder, AppSettings().mruFolders, onClick);
}

// Brings tabs, menus and file count in line with the pages' present state. A tab reads like "Title
// (12)", or "Title (12, cancelled)" after a cancelled run.
void TfrmMain::UpdateStatus() {
    for (const TCheckSheet& sheet : FSheets)
        pcChecks->setTabText(pcChecks->indexOf(sheet.Sheet),
                             QString("%1 (%2%3)")
                                 .arg(sheet.Check->Title())
                                 .arg(sheet.Page->VisibleCount())
                                 .arg(sheet.Page->Cancelled() ? ", cancelled" : ""));
    const bool idle = !AnyCheckRunning();
    // View and Help are left out, so the log and the about box can be opened during a run.
    for (QMenu* menu : {miFile, miCheck, miSettings})
        menu->menuAction()->setEnabled(idle);
    // The running page, with its progress and Cancel, stays in front until its run ends.
    for (const TCheckSheet& sheet : FSheets) {
        // When idle all tabs are enabled; during a run only the running page's tab is.
        pcChecks->setTabEnabled(pcChecks->indexOf(sheet.Sheet), idle || sheet.Page->Running());
        if (sheet.Page->Running()) pcChecks->setCurrentWidget(sheet.Sheet);
    }
    pnlStatus->setText(QString("%1 files in project").arg(FFiles->Count()));
}

void TfrmMain::FitToScreen() {
    // Frame margins are known only once a window manager has framed the window; before the
    // first show the title bar and borders are estimated.
    const QRect client = geometry();
    const QRect framed = frameGeometry();
    const QMargins frame =
        framed == client
            ? QMargins(8, 32, 8, 8)
            : QMargins(client.left() - framed.left(), client.top() - framed.top(),
                       framed.right() - client.right(), framed.bottom() - client.bottom());
    // The screen under the title bar; when it is over none, the one the window is on.
    const QScreen* shown =
        QGuiApplication::screenAt(QPoint(client.center().x(), client.top() - frame.top() / 2));
    if (!shown) shown = screen();
    if (!shown) return;
    // The area the client rectangle may occupy once the frame is allowed for. A 1920 by 1040
    // screen area at 0,0 with the estimated margins leaves 1904 by 1000, starting at 8,32.
    const QRect room = shown->availableGeometry().marginsRemoved(frame);
    // Shrinks the window to the room where needed and never enlarges it. This also keeps the upper
    // limits of the clamps below from falling under the lower ones, which std::clamp requires.
    // With that room, a 900 by 600 window at x 1500 moves to 1912 - 900 = 1012, and y can be at
    // most 1032 - 600 = 432.
    const QSize size(std::min(client.width(), room.width()),
                     std::min(client.height(), room.height()));
    // Moved so that its title bar and far edges are on that screen.
    setGeometry(QRect(QPoint(std::clamp(client.x(), room.left(), room.right() + 1 - size.width()),
                             std::clamp(client.y(), room.top(), room.bottom() + 1 - size.height())),
                      size));
}

bool TfrmMain::AnyCheckRunning() const {
    return std::ranges::any_of(FSheets,
                               [](const TCheckSheet& sheet) { return sheet.Page->Running(); });
}

// Falls back to the first page when the current tab belongs to no sheet. At least one page must
// exist, as front() needs an element.
TfrmCheckBase* TfrmMain::ActiveCheckPage() const {
    for (const TCheckSheet& sheet : FSheets)
        if (pcChecks->currentWidget() == sheet.Sheet) return sheet.Page;
    return FSheets.front().Page;
}

QString TfrmMain::DialogFolder(const TMru& recent) const {
    if (!FProjectPath.empty()) return ToQ(BaseDirOf(FProjectPath));
    // With neither a project nor a recent entry the result is empty, which leaves the choice of
    // folder to the dialog.
    if (recent.Count() == 0) return {};
    return ToQ(BaseDirOf(recent.Items().back()));
}

void TfrmMain::miOpenProjectClick() {
    // OpenPath tests this too; testing here avoids showing a dialog whose answer would be dropped.
    if (AnyCheckRunning()) return;
    QString patterns;
    // Joins the extensions into one filter: "a" and "b" become "*.a *.b".
    for (const std::string_view extension : ExtensionsOf(IsProjectKind))
        patterns += (patterns.isEmpty() ? "*." : " *.") + ToQ(std::string(extension));
    const QString fileName = Dialogs().GetOpenFileName(
        this, "Open project file", DialogFolder(AppSettings().mruProjects),
        "Project files (" + patterns + ");;All files (*)");
    // An empty name means the dialog was cancelled.
    if (!fileName.isEmpty()) OpenPath(FromQ(fileName));
}

void TfrmMain::miOpenFolderClick() {
    if (AnyCheckRunning()) return;
    const QString folder = Dialogs().GetExistingDirectory(this, "Open project folder",
                                                          DialogFolder(AppSettings().mruFolders));
    if (!folder.isEmpty()) OpenPath(FromQ(folder));
}

void TfrmMain::RecentItemClick(QAction* item) {
    // The full path comes from the item's data, since the caption may be shortened and has its "&"
    // doubled. It is copied because OpenPath rebuilds the menu this item belongs to.
    const QString path = item->data().toString();
    Guarded([this, &path] { OpenPath(FromQ(path)); });
}

void TfrmMain::miFileExitClick() {
    close();
}

void TfrmMain::miCheckCurrentClick() {
    // Shortcuts can arrive while a run processes events; runs never nest.
    if (AnyCheckRunning()) return;
    ActiveCheckPage()->RunCheck();
}

// Runs the pages in tab order, whether or not a check is enabled in the settings; that setting
// matters for the runs OpenPath starts.
void TfrmMain::miCheckAllClick() {
    if (AnyCheckRunning()) return;
    for (const TCheckSheet& sheet : FSheets)
        sheet.Page->RunCheck();
}

void TfrmMain::miViewLogClick() {
    if (frmLog == nullptr) return;
    frmLog->show();
    frmLog->raise();
    frmLog->activateWindow();
}

void TfrmMain::miSettingsClick() {
    if (AnyCheckRunning() || frmSettings == nullptr) return;
    if (frmSettings->exec() != QDialog::Accepted) return;
    // Saves the program's own settings, not FSettings, so a project's overrides do not end up in
    // the user's configuration.
    AppSettings().Save();
    // FSettings is a merged copy and would keep the old values without this. The files are not
    // collected again here.
    LoadProjectConfig();
    for (const TCheckSheet& sheet : FSheets) {
        sheet.Page->UpdateInfo();
        sheet.Page->RebuildList();
    }
}

void TfrmMain::miAboutClick() {
    if (frmAbout) frmAbout->exec();
}

void TfrmMain::PagesIgnoreChanged() {
    // An ignore action may have written the project's orvane.json.
    LoadProjectConfig();
    // All pages reload before the first list is rebuilt, hence two loops.
    for (const TCheckSheet& sheet : FSheets)
        sheet.Page->ReloadProjectConfig();
    for (const TCheckSheet& sheet : FSheets)
        sheet.Page->RebuildList();
}

// Further names are ignored, as one project is open at a time. The list is empty when nothing
// dropped was a local file.
void TfrmMain::FormDropFiles(const QStringList& names) {
    if (!names.isEmpty()) Guarded([this, &names] { OpenPath(FromQ(names.first())); });
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && !AnyCheckRunning()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    QStringList names;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) names << url.toLocalFile();
    FormDropFiles(names);
    event->acceptProposedAction();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormCloseQuery(event);
}

void TfrmMain::FormCloseQuery(QCloseEvent* event) {
    // Refusing the event keeps the window, and with it the pages and the file list, alive until
    // the run has ended.
    if (AnyCheckRunning()) {
        event->ignore();
        return;
    }
    TfrmMainSettings& placement = AppSettings().frmMain;
    // A maximized window stores only the flag. The rectangle saved earlier stays, so the next
    // start still has a normal size to return to.
    if (isMaximized()) {
        placement.maximized = true;
    } else {
        // Takes the client area's position, the same measure FormShow passes to setGeometry; pos()
        // would include the frame.
        placement.x = geometry().x();
        placement.y = geometry().y();
        placement.width = width();
        placement.height = height();
        placement.maximized = false;
    }
    // One height is kept for all pages: the visible page's value is saved, and FormShow gives it
    // to each of them.
    placement.detailsHeight = ActiveCheckPage()->DetailsHeight();
    // A configuration that cannot be written is reported, but never keeps the program open.
    Guarded([] { AppSettings().Save(); });
    event->accept();
}

} // namespace orvane
