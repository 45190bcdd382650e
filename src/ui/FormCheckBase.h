// The findings page of one check: runs the check over the opened project's files with a
// progress bar and Cancel, and shows the findings in a filterable, sortable list with details,
// a context menu and CSV export. The TabOrder and Spelling pages derive from it.
#pragma once

#include "engine/ProjectCheck.h"
#include "findings/FindingOrder.h"
#include "findings/Findings.h"

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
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
    explicit TfrmCheckBase(QWidget* parent = nullptr);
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
    TProjectChecker& Checker() { return *FChecker; }

signals:
    // After every rebuild of the shown rows and every change of the running state.
    void OnChanged();
    // After the page added a file or folder to the ignored paths.
    void OnIgnoreListChanged();

protected:
    virtual TFindingCategory GetCategory() const = 0;
    virtual bool IsCheckEnabled() const = 0;
    virtual std::string GetCheckName() const = 0;
    virtual void ShowDetails(const TFinding& finding);
    virtual void UpdatePopupItems(const TFinding* finding);
    virtual void AfterRun() {}
    virtual void SetupPage() {}

    void FormCreate();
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
    QTreeView* lvFindings;
    QSplitter* splitter;
    QPlainTextEdit* memoDetails;
    QWidget* pnlProgress;
    QProgressBar* progressBar;
    QPushButton* btnCancel;
    QMenu* pmFindings;
    QAction* miOpenFile;
    QAction* miIgnoreFile;
    QMenu* miIgnoreFolder;
    QAction* miCopyRow;

private:
    void SetRunning(bool running);
    void CheckProgress(const std::string& fileName, int index, int count, bool& cancel);
    void FillIgnoreFolderMenu(const TFinding* finding);
    void AddIgnoredPath(const std::string& path);
    bool Matches(const TFinding& finding, const std::string& filter, std::string& buffer) const;

    void btnExportClick();
    void lvFindingsColumnClick(int column);
    void lvFindingsDblClick();
    void lvFindingsSelectItem();
    void lvFindingsContextMenu(const QPoint& pos);
    void pmFindingsPopup();
    void miOpenFileClick();
    void miIgnoreFileClick();
    void IgnoreFolderClick(QAction* item);
    void miCopyRowClick();

    const TFileList* FFiles = nullptr;
    std::string FProjectPath;
    std::string FBaseDir;
    std::vector<const TFinding*> FVisible;
    int FSortColumn = 1;
    bool FSortDescending = false;
    bool FRunning = false;
    bool FCancelRequested = false;
    bool FRestoringSelection = false; // RebuildList reselects the row it showed
    QElapsedTimer FProgressShown;     // since the progress display was last updated
    std::unique_ptr<TProjectChecker> FChecker;
    TFindingOrder FOrder;
    std::vector<int> FAccepted; // scratch of RebuildList: positions of the rows to show
    TFindingsModel* FModel;
};

} // namespace orvane
