// The main window.
#include "Main.h"

#include "Dialogs.h"
#include "FormAbout.h"
#include "FormAccessKeysCheck.h"
#include "FormCheckBase.h"
#include "FormLog.h"
#include "FormSettings.h"
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"
#include "QtText.h"
#include "RecentMenu.h"
#include "base/Paths.h"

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

namespace orvane {

namespace {

const char* const noProjectText =
    "(no project - use File / Open project file or Open folder, or drop a file here)";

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
      FChecker(std::make_unique<TProjectChecker>()), FFiles(std::make_unique<TFileList>()) {
    setObjectName("frmMain");
    setWindowTitle("Orvane");
    setGeometry(80, 80, 900, 600);
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlTop = new QWidget(central);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setFixedHeight(28);
    lblProject = new QLabel(noProjectText, pnlTop);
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
    FProjectPath = expanded;
    (isFolder ? AppSettings().mruFolders : AppSettings().mruProjects).Add(expanded);
    UpdateRecentMenus();
    lblProject->setText(ToQ(expanded));

    FChecker->Findings.Clear();
    try {
        FChecker->CollectFiles(expanded, *FFiles);
    } catch (...) {
        ShowMissingFiles();
        UpdateStatus();
        throw;
    }
    Log(QString("Project [%1]: %2 files").arg(ToQ(expanded)).arg(FFiles->Count()));
    ShowMissingFiles();

    FTabOrderPage->SetProject(expanded, FFiles.get());
    FSpellPage->SetProject(expanded, FFiles.get());
    FKeysPage->SetProject(expanded, FFiles.get());

    const TAppSettings& settings = AppSettings();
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

void TfrmMain::UpdateRecentMenus() {
    const auto onClick = [this](QAction* item) { RecentItemClick(item); };
    FillMenu(miOpenRecent, AppSettings().mruProjects, onClick);
    FillMenu(miOpenRecentFolder, AppSettings().mruFolders, onClick);
}

void TfrmMain::UpdateStatus() {
    pcChecks->setTabText(pcChecks->indexOf(tsTabOrder),
                         QString("TabOrder (%1)").arg(FTabOrderPage->VisibleCount()));
    pcChecks->setTabText(pcChecks->indexOf(tsSpelling),
                         QString("Spelling (%1)").arg(FSpellPage->VisibleCount()));
    pcChecks->setTabText(pcChecks->indexOf(tsAccessKeys),
                         QString("Access keys (%1)").arg(FKeysPage->VisibleCount()));
    const bool idle = !AnyCheckRunning();
    for (QMenu* menu : {miFile, miCheck, miSettings})
        menu->menuAction()->setEnabled(idle);
    pnlStatus->setText(QString("%1 files in project").arg(FFiles->Count()));
}

bool TfrmMain::AnyCheckRunning() const {
    return FTabOrderPage->Running() || FSpellPage->Running() || FKeysPage->Running();
}

TfrmCheckBase* TfrmMain::ActiveCheckPage() const {
    if (pcChecks->currentWidget() == tsSpelling) return FSpellPage;
    if (pcChecks->currentWidget() == tsAccessKeys) return FKeysPage;
    return FTabOrderPage;
}

void TfrmMain::miOpenProjectClick() {
    if (AnyCheckRunning()) return;
    const QString fileName = Dialogs().GetOpenFileName(
        this, "Open project file", QString(),
        "Project files (*.bdsproj *.bpr *.cbproj *.cppproj);;All files (*)");
    if (!fileName.isEmpty()) OpenPath(FromQ(fileName));
}

void TfrmMain::miOpenFolderClick() {
    if (AnyCheckRunning()) return;
    const QString folder = Dialogs().GetExistingDirectory(this, "Open project folder", QString());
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
    // A configuration that cannot be written is reported, but never keeps the program open.
    Guarded([] { AppSettings().Save(); });
    event->accept();
}

} // namespace orvane
