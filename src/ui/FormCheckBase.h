// The findings page of one check: runs the check over the opened project's files with a
// progress bar and Cancel, and shows the findings in a filterable, sortable list with details,
// a context menu and CSV export. The pages of the checks derive from it.
#pragma once

#include "engine/ProjectCheck.h"
#include "engine/ProjectConfig.h"
#include "findings/FindingOrder.h"
#include "findings/Findings.h"

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTreeView;

namespace orvane {

class TFindingsModel;

// A page owns its checker; the file list belongs to the main window and is only read.
// Descendants call FormCreate at the end of their constructor, so that the virtual set-up
// steps reach their overrides.
class TfrmCheckBase : public QWidget {
    Q_OBJECT

public:
    // check: the registered check whose findings the page shows and runs.
    TfrmCheckBase(const TCheck& check, QWidget* parent);
    ~TfrmCheckBase() override;

    // Opens a project: results are cleared and the list is empty until the next run.
    void SetProject(const std::string& path, const TFileList* files);
    // Runs the check unless one runs already, no project is open or the check is disabled.
    void RunCheck();
    // Recomputes the shown rows from the findings, ignore lists, info toggle, filter and sort.
    void RebuildList();
    // Refreshes the info line from the settings.
    virtual void UpdateInfo() {}
    int VisibleCount() const { return static_cast<int>(FVisible.size()); }
    bool Running() const { return FRunning; }
    // True when the last run was stopped by Cancel before its last file.
    bool Cancelled() const { return FRunState == rsCancelled; }
    // Findings of the last run that an ignored path or word keeps from the list.
    int HiddenCount() const { return FHiddenCount; }
    // Height of the details box below the list, as stored with the window placement.
    int DetailsHeight() const;
    void SetDetailsHeight(int height);
    TProjectChecker& Checker() { return *FChecker; }
    // Reads the project's orvane.json files again, after one of them was changed.
    void ReloadProjectConfig();
    const TProjectConfig& ProjectConfig() const { return FProjectConfig; }

signals:
    // After every rebuild of the shown rows and every change of the running state.
    void OnChanged();
    // After the page added a file or folder to the ignored paths.
    void OnIgnoreListChanged();
    // The user asked for the settings (the link beside the hidden count).
    void OnSettingsRequested();

protected:
    bool IsCheckEnabled() const;
    std::string GetCheckName() const { return FCheck.Title(); }
    virtual void ShowDetails(const TFinding& finding);
    virtual void UpdatePopupItems(const TFinding* finding);
    virtual void AfterRun() {}
    virtual void SetupPage() {}
    // May replace the shown rows, filtered and sorted, by fewer ones that stand for several
    // (the model's cell texts then tell what they stand for).
    virtual void GroupRows(std::vector<const TFinding*>& /*visible*/) {}
    // Puts a control into the page's tool row, before the filter.
    void AddToolControl(QWidget* control);
    TFindingsModel& Model() { return *FModel; }
    // The folder the list's file names are relative to.
    const std::string& BaseDir() const { return FBaseDir; }
    // The opened project's files; null when none is open.
    const TFileList* Files() const { return FFiles; }
    // Checks the files at paths again after they were changed: the list shows their new
    // findings beside the others of the last run.
    void RecheckFiles(const std::vector<std::string>& paths);

    void FormCreate();
    // The settings this page works with: the program's settings with the open project's
    // orvane.json files merged over them, as they are now (kept as they were during a run).
    const TAppSettings& Settings() const;
    // Where an addition to the project's lists is written; reports a failure to the user.
    bool AddToProjectFile(const char* group, const char* key, const std::string& value);
    const TFinding* SelectedFinding() const;
    void AddDetailsLine(const std::string& line);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* pnlTop;
    QPushButton* btnRun;
    QCheckBox* chbShowInfo;
    QLabel* lblFilter;
    QLineEdit* edFilter;
    QPushButton* btnExport;
    QLabel* lblInfo;
    QLabel* lblStatus; // how the last run ended and how many findings the ignore lists hide
    QTreeView* lvFindings;
    QLabel* lblEmpty; // over the empty list: why it is empty
    QSplitter* splitter;
    QPlainTextEdit* memoDetails;
    QWidget* pnlProgress;
    QProgressBar* progressBar;
    QPushButton* btnCancel;
    QMenu* pmFindings;
    QAction* miOpenFile;
    QAction* miIgnoreFile;
    QMenu* miIgnoreFolder;
    QAction* miIgnoreFileProject;
    QMenu* miIgnoreFolderProject;
    QAction* miCopyRow;

private:
    enum TRunState { rsNotRun, rsDone, rsCancelled };

    void SetRunning(bool running);
    void UpdateStatusTexts();
    void CheckProgress(const std::string& fileName, int index, int count, bool& cancel);
    void FillIgnoreFolderMenu(QMenu* menu, const TFinding* finding, bool toProject);
    void AddIgnoredPath(const std::string& path, bool toProject);
    bool Matches(const TFinding& finding, const std::string& filter, std::string& buffer) const;

    void btnExportClick();
    void lvFindingsColumnClick(int column);
    void lvFindingsDblClick();
    void lvFindingsSelectItem();
    void lvFindingsContextMenu(const QPoint& pos);
    void pmFindingsPopup();
    void miOpenFileClick();
    void miIgnoreFileClick(bool toProject);
    void IgnoreFolderClick(QAction* item, bool toProject);
    void miCopyRowClick();

    const TCheck& FCheck;
    const TFileList* FFiles = nullptr;
    std::string FProjectPath;
    std::string FBaseDir;
    std::vector<const TFinding*> FVisible;
    int FSortColumn = 1;
    bool FSortDescending = false;
    bool FRunning = false;
    bool FCancelRequested = false;
    TRunState FRunState = rsNotRun;
    int FFilesReached = 0; // of the last run: files checked before it ended
    int FFilesTotal = 0;
    int FHiddenCount = 0;
    bool FRestoringSelection = false; // RebuildList reselects the row it showed
    QElapsedTimer FProgressShown;     // since the progress display was last updated
    TProjectConfig FProjectConfig;
    mutable TAppSettings FSettings; // the checker's settings, see Settings()
    std::unique_ptr<TProjectChecker> FChecker;
    TFindingOrder FOrder;
    std::vector<int> FAccepted; // scratch of RebuildList: positions of the rows to show
    TFindingsModel* FModel;
    QHBoxLayout* FToolRow; // the row of Run, the toggles, the filter and Export
};

} // namespace orvane
