// The main window: opens a project file, a source or form file, or a folder (menu, recent
// lists, command line, drop), collects its files once, hands the list to the TabOrder,
// Spelling and Access keys pages, runs the checks, and keeps its placement and the configuration on
// close.
#pragma once

#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <QMainWindow>
#include <QStringList>
#include <exception>
#include <memory>
#include <string>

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

class TfrmAccessKeysCheck;
class TfrmCheckBase;
class TfrmSpellCheck;
class TfrmTabOrderCheck;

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

    TfrmTabOrderCheck* TabOrderPage() const { return FTabOrderPage; }
    TfrmSpellCheck* SpellPage() const { return FSpellPage; }
    TfrmAccessKeysCheck* AccessKeysPage() const { return FKeysPage; }
    const std::string& ProjectPath() const { return FProjectPath; }
    const TFileList& Files() const { return *FFiles; }
    bool AnyCheckRunning() const;

    QWidget* pnlTop;
    QLabel* lblProject;
    QTabWidget* pcChecks;
    QWidget* tsTabOrder;
    QWidget* tsSpelling;
    QWidget* tsAccessKeys;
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
    QAction* miCheckTabOrder;
    QAction* miCheckSpelling;
    QAction* miCheckAccessKeys;
    QMenu* miView;
    QAction* miViewTabOrder;
    QAction* miViewSpelling;
    QAction* miViewAccessKeys;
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
    void CreateMenus();
    void EmbedPage(TfrmCheckBase* page, QWidget* sheet);
    void FormShow();
    void FormCloseQuery(QCloseEvent* event);
    void UpdateRecentMenus();
    void UpdateStatus();
    void ShowMissingFiles();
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
    std::unique_ptr<TProjectChecker> FChecker;
    std::string FProjectPath;
    std::unique_ptr<TFileList> FFiles;
    TfrmTabOrderCheck* FTabOrderPage;
    TfrmSpellCheck* FSpellPage;
    TfrmAccessKeysCheck* FKeysPage;
};

// The one main window of the program (not owned); null while none exists.
inline TfrmMain* frmMain = nullptr;

} // namespace orvane
