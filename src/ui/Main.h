// The main window: opens a project file, a source or form file, or a folder (menu, recent
// lists, command line, drop), collects its files once, hands the list to the page of each
// registered check, runs the checks, and keeps its placement and the configuration on close.
#pragma once

#include "engine/ProjectCheck.h"
#include "engine/ProjectConfig.h"
#include "settings/Settings.h"

#include <QMainWindow>
#include <QStringList>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QShowEvent;
class QTabWidget;
class QWidget;

namespace orvane {

class TCheck;
class TElidedLabel;
class TfrmCheckBase;

// The monitors of the running desktop, as the settings' placement check wants them.
TDesktopInfo ScreenDesktopInfo();

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // arguments: the command line without the program name; the first one is opened at the
    // first show unless it begins with "--".
    explicit TfrmMain(QStringList arguments, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Opens a project file, source or form file, or folder; ignored while a check runs.
    void OpenPath(const std::string& path);
    // Opens the first of the dropped names.
    void FormDropFiles(const QStringList& names);

    // The page of a registered check, its sheet and its Check and View menu items; null for
    // an id without a page.
    TfrmCheckBase* Page(std::string_view checkId) const;
    QWidget* Sheet(std::string_view checkId) const;
    QAction* RunItem(std::string_view checkId) const;
    QAction* ViewItem(std::string_view checkId) const;
    const std::string& ProjectPath() const { return FProjectPath; }
    const TFileList& Files() const { return *FFiles; }
    bool AnyCheckRunning() const;

    QWidget* pnlTop;
    TElidedLabel* lblProject;
    QTabWidget* pcChecks;
    QLabel* pnlStatus;
    QLabel* lblMissing;
    QMenu* miFile;
    QAction* miOpenProject;
    QAction* miOpenFolder;
    QMenu* miOpenRecent;
    QMenu* miOpenRecentFolder;
    QAction* miFileExit;
    QMenu* miCheck;
    QAction* miCheckCurrent;
    QAction* miCheckAll;
    QMenu* miView;
    QAction* miViewLog;
    QMenu* miSettings;
    QAction* miConfiguration;
    QMenu* miHelp;
    QAction* miAbout;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One check's page, the sheet that holds it and its menu items, in the registry's order.
    struct TCheckSheet {
        const TCheck* Check;
        TfrmCheckBase* Page;
        QWidget* Sheet;
        QAction* RunItem;
        QAction* ViewItem;
    };

    void CreateMenus();
    void CreatePages();
    void EmbedPage(TfrmCheckBase* page, QWidget* sheet);
    const TCheckSheet* SheetOf(std::string_view checkId) const;
    void FormShow();
    void FormCloseQuery(QCloseEvent* event);
    void UpdateRecentMenus();
    void UpdateStatus();
    void ShowMissingFiles();
    // Keeps the window within the screen that shows most of it.
    void FitToScreen();
    // The folder an Open dialog starts in: the open project's, else that of the newest entry
    // of recent (the list the dialog adds to).
    QString DialogFolder(const TMru& recent) const;
    // Reads the open project's orvane.json files, logs them and lists them in the status bar's
    // tooltip; the collection's settings are the program's with them merged over.
    void LoadProjectConfig();
    TfrmCheckBase* ActiveCheckPage() const;
    // The program's report of an error that ends a user command.
    void ShowException(const std::exception& error);
    template <typename TCommand> void Guarded(TCommand&& command);

    void miOpenProjectClick();
    void miOpenFolderClick();
    void RecentItemClick(QAction* item);
    void miFileExitClick();
    void miCheckCurrentClick();
    void miCheckAllClick();
    void miViewLogClick();
    void miSettingsClick();
    void miAboutClick();
    void PagesIgnoreChanged();

    QStringList FArguments;
    bool FShown = false;
    TAppSettings FSettings; // the collection's, see LoadProjectConfig
    std::unique_ptr<TProjectChecker> FChecker;
    std::string FProjectPath;
    std::unique_ptr<TFileList> FFiles;
    std::vector<TCheckSheet> FSheets;
};

// The one main window of the program (not owned); null while none exists.
inline TfrmMain* frmMain = nullptr;

} // namespace orvane
