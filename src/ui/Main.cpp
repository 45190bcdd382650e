// The main window.
#include "Main.h"

#include "Dialogs.h"
#include "ElidedLabel.h"
#include "FormAbout.h"
#include "FormAccessKeysCheck.h"
#include "FormCheckBase.h"
#include "FormLog.h"
#include "FormSettings.h"
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"
#include "QtText.h"
#include "RecentMenu.h"
#include "base/FileKinds.h"
#include "base/Paths.h"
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

const char* const noProjectText =
    "(no project - use File / Open project file or Open folder, or drop a file here)";
const char* const appName = "Orvane";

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
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        desktop.PrimaryWidth = primary->geometry().width();
        desktop.PrimaryHeight = primary->geometry().height();
    }
    return desktop;
}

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
    tsTabOrder = new QWidget(pcChecks);
    tsTabOrder->setObjectName("tsTabOrder");
    tsSpelling = new QWidget(pcChecks);
    tsSpelling->setObjectName("tsSpelling");
    pcChecks->addTab(tsTabOrder, "TabOrder");
    tsAccessKeys = new QWidget(pcChecks);
    tsAccessKeys->setObjectName("tsAccessKeys");
    pcChecks->addTab(tsSpelling, "Spelling");
    pcChecks->addTab(tsAccessKeys, "Access keys");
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

    CreateMenus();

    FTabOrderPage = new TfrmTabOrderCheck(this);
    FSpellPage = new TfrmSpellCheck(this);
    FKeysPage = new TfrmAccessKeysCheck(this);
    EmbedPage(FTabOrderPage, tsTabOrder);
    EmbedPage(FSpellPage, tsSpelling);
    EmbedPage(FKeysPage, tsAccessKeys);
}

TfrmMain::~TfrmMain() {
    // The pages read the file list; they go before it.
    delete FTabOrderPage;
    delete FSpellPage;
    delete FKeysPage;
    if (frmMain == this) frmMain = nullptr;
}

template <typename TCommand> void TfrmMain::Guarded(TCommand&& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TfrmMain::ShowException(const std::exception& error) {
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
    miFileExit = miFile->addAction("E&xit", this, [this] { miFileExitClick(); });
    miFileExit->setObjectName("miFileExit");

    miCheck = menuBar()->addMenu("&Check");
    miCheck->setObjectName("miCheck");
    miCheckCurrent = miCheck->addAction("Run &current tab", QKeySequence(Qt::Key_F5), this,
                                        [this] { Guarded([this] { miCheckCurrentClick(); }); });
    miCheckCurrent->setObjectName("miCheckCurrent");
    miCheckAll = miCheck->addAction("Run &all checks", QKeySequence(Qt::SHIFT | Qt::Key_F5), this,
                                    [this] { Guarded([this] { miCheckAllClick(); }); });
    miCheckAll->setObjectName("miCheckAll");
    miCheck->addSeparator()->setObjectName("miCheckSep1");
    // The pages are created after the menus, so each item asks for its page when triggered.
    const auto addRunItem = [this](const char* caption, const char* name, auto page) {
        QAction* item = miCheck->addAction(caption, this, [this, page] {
            Guarded([this, page] {
                if (!AnyCheckRunning()) page()->RunCheck();
            });
        });
        item->setObjectName(name);
        return item;
    };
    miCheckTabOrder =
        addRunItem("Run &TabOrder check", "miCheckTabOrder", [this] { return FTabOrderPage; });
    miCheckSpelling =
        addRunItem("Run &spelling check", "miCheckSpelling", [this] { return FSpellPage; });
    miCheckAccessKeys =
        addRunItem("Run access &keys check", "miCheckAccessKeys", [this] { return FKeysPage; });

    miView = menuBar()->addMenu("&View");
    miView->setObjectName("miView");
    const auto addPageItem = [this](const char* caption, const char* name, QKeyCombination key,
                                    QWidget* const* sheet) {
        QAction* item = miView->addAction(caption, QKeySequence(key), this,
                                          [this, sheet] { pcChecks->setCurrentWidget(*sheet); });
        item->setObjectName(name);
        return item;
    };
    miViewTabOrder = addPageItem("&TabOrder", "miViewTabOrder", Qt::CTRL | Qt::Key_1, &tsTabOrder);
    miViewSpelling = addPageItem("&Spelling", "miViewSpelling", Qt::CTRL | Qt::Key_2, &tsSpelling);
    miViewAccessKeys =
        addPageItem("&Access keys", "miViewAccessKeys", Qt::CTRL | Qt::Key_3, &tsAccessKeys);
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

void TfrmMain::EmbedPage(TfrmCheckBase* page, QWidget* sheet) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setParent(sheet);
    layout->addWidget(page);
    connect(page, &TfrmCheckBase::OnChanged, this, &TfrmMain::UpdateStatus);
    connect(page, &TfrmCheckBase::OnIgnoreListChanged, this, &TfrmMain::PagesIgnoreChanged);
    connect(page, &TfrmCheckBase::OnSettingsRequested, this,
            [this] { Guarded([this] { miSettingsClick(); }); });
    page->show();
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TfrmMain::FormShow() {
    const TfrmMainSettings& placement = AppSettings().frmMain;
    move(placement.x, placement.y);
    resize(placement.width, placement.height);
    FitToScreen();
    FTabOrderPage->SetDetailsHeight(placement.detailsHeight);
    FSpellPage->SetDetailsHeight(placement.detailsHeight);
    FKeysPage->SetDetailsHeight(placement.detailsHeight);
    if (placement.maximized) setWindowState(windowState() | Qt::WindowMaximized);

    InstallLogSink();
    Log("Application started");
    UpdateRecentMenus();
    UpdateStatus();

    if (!FArguments.isEmpty() && !FArguments.first().startsWith("--")) {
        const QString argument = FArguments.first();
        Log("Opening [" + argument + "] passed from command line");
        // Opened from the event loop, so the window is on screen while the checks run.
        QMetaObject::invokeMethod(
            this, [this, argument] { Guarded([&] { OpenPath(FromQ(argument)); }); },
            Qt::QueuedConnection);
    }
}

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
    FProjectPath = expanded;
    LoadProjectConfig();
    FChecker->Findings.Clear();
    auto files = std::make_unique<TFileList>();
    try {
        FChecker->CollectFiles(expanded, *files);
    } catch (...) {
        FProjectPath = previous;
        LoadProjectConfig();
        throw;
    }

    (isFolder ? AppSettings().mruFolders : AppSettings().mruProjects).Add(expanded);
    UpdateRecentMenus();
    lblProject->SetFullText(ToQ(expanded));
    const std::string name = ExtractFileName(ExcludeTrailingPathDelimiter(expanded));
    setWindowTitle(ToQ(name) + " - " + appName);
    // The pages drop their findings, which may point at the old list's names, first.
    FTabOrderPage->SetProject(expanded, files.get());
    FSpellPage->SetProject(expanded, files.get());
    FKeysPage->SetProject(expanded, files.get());
    FFiles = std::move(files);
    Log(QString("Project [%1]: %2 files").arg(ToQ(expanded)).arg(FFiles->Count()));
    ShowMissingFiles();
    UpdateStatus();

    const TAppSettings& settings = FSettings;
    if (settings.general.checkOnOpen) {
        if (settings.tabOrder.enabled) FTabOrderPage->RunCheck();
        if (settings.spelling.enabled) FSpellPage->RunCheck();
        if (settings.accessKeys.enabled) FKeysPage->RunCheck();
    }
}

void TfrmMain::ShowMissingFiles() {
    const TFindingList& findings = FChecker->Findings;
    QStringList lines;
    for (int i = 0; i < findings.Count(); ++i) {
        lines << ToQ(findings[i].Message);
        Log(lines.back());
    }
    lblMissing->setText(lines.size() == 1 ? QString("1 listed file missing")
                                          : QString("%1 listed files missing").arg(lines.size()));
    lblMissing->setToolTip(lines.join('\n'));
    lblMissing->setVisible(!lines.isEmpty());
}

void TfrmMain::LoadProjectConfig() {
    const TProjectConfig config =
        FProjectPath.empty() ? TProjectConfig() : orvane::LoadProjectConfig(FProjectPath);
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

void TfrmMain::UpdateStatus() {
    const auto caption = [](const char* name, const TfrmCheckBase* page) {
        return QString("%1 (%2%3)")
            .arg(name)
            .arg(page->VisibleCount())
            .arg(page->Cancelled() ? ", cancelled" : "");
    };
    pcChecks->setTabText(pcChecks->indexOf(tsTabOrder), caption("TabOrder", FTabOrderPage));
    pcChecks->setTabText(pcChecks->indexOf(tsSpelling), caption("Spelling", FSpellPage));
    pcChecks->setTabText(pcChecks->indexOf(tsAccessKeys), caption("Access keys", FKeysPage));
    const bool idle = !AnyCheckRunning();
    for (QMenu* menu : {miFile, miCheck, miSettings})
        menu->menuAction()->setEnabled(idle);
    // The running page, with its progress and Cancel, stays in front until its run ends.
    const std::pair<TfrmCheckBase*, QWidget*> pages[] = {
        {FTabOrderPage, tsTabOrder}, {FSpellPage, tsSpelling}, {FKeysPage, tsAccessKeys}};
    for (const auto& [page, sheet] : pages) {
        pcChecks->setTabEnabled(pcChecks->indexOf(sheet), idle || page->Running());
        if (page->Running()) pcChecks->setCurrentWidget(sheet);
    }
    pnlStatus->setText(QString("%1 files in project").arg(FFiles->Count()));
}

void TfrmMain::FitToScreen() {
    const QScreen* shown = screen();
    if (!shown) return;
    const QRect available = shown->availableGeometry();
    // The frame is not known before the first show; the title bar and borders are estimated.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = available.size() - (frame.isEmpty() ? QSize(16, 40) : frame);
    resize(std::min(width(), room.width()), std::min(height(), room.height()));
    // Then moved so that its far edges are on the screen too.
    const QSize far = size() + (frame.isEmpty() ? QSize(16, 40) : frame);
    move(std::clamp(x(), available.left(), available.right() + 1 - far.width()),
         std::clamp(y(), available.top(), available.bottom() + 1 - far.height()));
}

bool TfrmMain::AnyCheckRunning() const {
    return FTabOrderPage->Running() || FSpellPage->Running() || FKeysPage->Running();
}

TfrmCheckBase* TfrmMain::ActiveCheckPage() const {
    if (pcChecks->currentWidget() == tsSpelling) return FSpellPage;
    if (pcChecks->currentWidget() == tsAccessKeys) return FKeysPage;
    return FTabOrderPage;
}

QString TfrmMain::DialogFolder(const TMru& recent) const {
    if (!FProjectPath.empty()) return ToQ(BaseDirOf(FProjectPath));
    if (recent.Count() == 0) return {};
    return ToQ(BaseDirOf(recent.Items().back()));
}

void TfrmMain::miOpenProjectClick() {
    if (AnyCheckRunning()) return;
    QString patterns;
    for (const std::string_view extension : ExtensionsOf(IsProjectKind))
        patterns += (patterns.isEmpty() ? "*." : " *.") + ToQ(std::string(extension));
    const QString fileName = Dialogs().GetOpenFileName(
        this, "Open project file", DialogFolder(AppSettings().mruProjects),
        "Project files (" + patterns + ");;All files (*)");
    if (!fileName.isEmpty()) OpenPath(FromQ(fileName));
}

void TfrmMain::miOpenFolderClick() {
    if (AnyCheckRunning()) return;
    const QString folder = Dialogs().GetExistingDirectory(this, "Open project folder",
                                                          DialogFolder(AppSettings().mruFolders));
    if (!folder.isEmpty()) OpenPath(FromQ(folder));
}

void TfrmMain::RecentItemClick(QAction* item) {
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

void TfrmMain::miCheckAllClick() {
    if (AnyCheckRunning()) return;
    FTabOrderPage->RunCheck();
    FSpellPage->RunCheck();
    FKeysPage->RunCheck();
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
    AppSettings().Save();
    LoadProjectConfig();
    FTabOrderPage->UpdateInfo();
    FSpellPage->UpdateInfo();
    FKeysPage->UpdateInfo();
    FSpellPage->RebuildList();
    FTabOrderPage->RebuildList();
    FKeysPage->RebuildList();
}

void TfrmMain::miAboutClick() {
    if (frmAbout) frmAbout->exec();
}

void TfrmMain::PagesIgnoreChanged() {
    // An ignore action may have written the project's orvane.json.
    LoadProjectConfig();
    for (TfrmCheckBase* page :
         {static_cast<TfrmCheckBase*>(FTabOrderPage), static_cast<TfrmCheckBase*>(FSpellPage),
          static_cast<TfrmCheckBase*>(FKeysPage)})
        page->ReloadProjectConfig();
    FTabOrderPage->RebuildList();
    FSpellPage->RebuildList();
    FKeysPage->RebuildList();
}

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
    if (AnyCheckRunning()) {
        event->ignore();
        return;
    }
    TfrmMainSettings& placement = AppSettings().frmMain;
    if (isMaximized()) {
        placement.maximized = true;
    } else {
        placement.x = x();
        placement.y = y();
        placement.width = width();
        placement.height = height();
        placement.maximized = false;
    }
    placement.detailsHeight = ActiveCheckPage()->DetailsHeight();
    // A configuration that cannot be written is reported, but never keeps the program open.
    Guarded([] { AppSettings().Save(); });
    event->accept();
}

} // namespace orvane
