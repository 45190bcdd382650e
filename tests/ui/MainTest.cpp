// Tests of the main window: start-up with a command line, opening paths, recent lists,
// checks on open, the settings dialog, closing and placement, drops, missing listed files.
#include "Main.h"

#include "ElidedLabel.h"
#include "FormAbout.h"
#include "FormAccessKeysCheck.h"
#include "FormLog.h"
#include "FormSettings.h"
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"
#include "QtText.h"
#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellSettings.h"
#include "settings/Settings.h"
#include "ui/RecordingDialogs.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

using namespace orvane;

namespace {

// The four windows of the program, created in start-up order and destroyed in reverse.
struct TApp {
    // Members are destroyed in reverse order of declaration, so settings and about, which were
    // both given main's pointer, go before main does. Moving main further down would turn that
    // order round.
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmLog> log;
    std::unique_ptr<TfrmSettings> settings;

    // An empty list stands for a start without arguments. The constructor only builds the windows;
    // showing the main one and letting a command-line open run is left to Show(), so a test can
    // change AppSettings() or install its dialogs first.
    explicit TApp(QStringList arguments = {}) {
        main = std::make_unique<TfrmMain>(std::move(arguments));
        // The global pointers own nothing: they point into the unique_ptrs here and are usable
        // only while this TApp lives. Each is set before the next window is built, so a later
        // constructor can already reach the earlier windows through them.
        frmMain = main.get();
        about = std::make_unique<TfrmAbout>(main.get());
        frmAbout = about.get();
        log = std::make_unique<TfrmLog>();
        frmLog = log.get();
        settings = std::make_unique<TfrmSettings>(main.get());
        frmSettings = settings.get();
    }

    // Shows the window and lets the queued command-line open run.
    void Show() {
        main->show();
        // Without this turn of the event loop a test would look at the window before the path from
        // the command line was opened.
        QCoreApplication::processEvents();
    }

    // The logged texts without their time stamps.
    QStringList LogTexts() const {
        // The stamp is taken to fill the first 13 characters of a line, so a change of its width
        // breaks every comparison of log texts. Blank lines are skipped. A message that itself
        // held a line break would lose 13 characters from its second line as well.
        QStringList texts;
        for (const QString& line : log->memo->toPlainText().split('\n'))
            if (!line.isEmpty()) texts << line.mid(13);
        return texts;
    }
    // Matching by prefix lets a test look for "TabOrder: checked 2 files in " without knowing the
    // duration that ends the line. The log is not cleared between steps, so a negative result
    // covers everything since the start of this TApp.
    bool Logged(const QString& prefix) const {
        for (const QString& text : LogTexts())
            if (text.startsWith(prefix)) return true;
        return false;
    }

    // The index is the tab's position: 0 is TabOrder, 1 Spelling and 2 Access keys.
    QString TabCaption(int index) const { return main->pcChecks->tabText(index); }
    // The label is found by its object name and used without a null check, so the page must
    // contain a child called lblInfo.
    QString PageInfo(QWidget* page) const { return page->findChild<QLabel*>("lblInfo")->text(); }
};

// A separator is an action too and has an empty text, which is why the expected lists hold "" at
// those places. Submenus appear under their titles, with the ampersands kept.
QStringList MenuTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// WriteOnly empties an existing file first, so a fixture can be rewritten under the same name. The
// data is flushed when the QFile goes out of scope. A failed QVERIFY marks the test as failed but
// returns from this helper only, so the caller goes on.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Both edits claim TabOrder 0, which gives the TabOrder check something to find, and both buttons
// use F as access key, which accounts for the single finding in "Access keys (1)". Changing the
// captions or orders changes the counts that the tests expect.
const char* const duplicateTabOrderForm = R"(object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Form1'
  object Edit1: TEdit
    Left = 8
    Top = 8
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 8
    Top = 40
    TabOrder = 0
  end
  object btnFind: TButton
    Caption = '&Find'
  end
  object btnFilter: TButton
    Caption = '&Filter'
  end
end
)";

} // namespace

// The sample files are written once and shared by all tests, while the settings are reset before
// each one and every test builds its own TApp. A test that adds a file which affects others, such
// as an orvane.json, has to remove it again.
class MainTest : public QObject {
    Q_OBJECT

    QTemporaryDir FTemp;
    QString FProject; // lists Unit1.cpp (with its form) and the missing Gone.cpp
    QString FFolder;  // holds Unit1.cpp and Unit1.dfm
    QString FOther;   // an empty folder

    // The settings file lies in the temporary folder, so closing a window in a test does not write
    // to the user's own settings. Whether it exists also tells a test if anything was saved.
    QString Cfg() const { return FTemp.filePath("orvane.cfg"); }

private slots:
    // Qt Test runs this once, before the first test. If it fails, the tests are not run, so they
    // may rely on these paths.
    void initTestCase() {
        QVERIFY(FTemp.isValid());
        QDir(FTemp.path()).mkpath("proj");
        QDir(FTemp.path()).mkpath("other");
        FFolder = FTemp.filePath("proj");
        FOther = FTemp.filePath("other");
        FProject = FFolder + "/App.cbproj";
        // Gone.cpp is listed but not created, to drive the tests of missing files. The project
        // still counts 2 files, because Unit1.cpp brings its form Unit1.dfm with it.
        WriteFile(FProject, "<Project>\n<CppCompile Include=\"Unit1.cpp\"/>\n"
                            "<CppCompile Include=\"Gone.cpp\"/>\n</Project>\n");
        // The two misspelt words are intended: the tests need at least one spelling finding to
        // show that filters and ignored folders take it away.
        WriteFile(FFolder + "/Unit1.cpp", "// Thsi comment has a mispelled word\nint x;\n");
        WriteFile(FFolder + "/Unit1.dfm", duplicateTabOrderForm);
    }

    // Qt Test calls this before every test and before every row of a data-driven one.
    // AppSettings() is shared by the whole process, so without the reset a test would inherit the
    // recent lists, placement and switches of the one before.
    void init() {
        AppSettings() = TAppSettings();
        // The file name has to be set after the reset, since assigning a fresh TAppSettings
        // replaces it too.
        AppSettings().FileName = FromQ(Cfg());
        // Several tests take the mere existence of this file as proof of saving, so one left by an
        // earlier test would make them pass or fail wrongly.
        QFile::remove(Cfg());
    }

    // Each row gives an action's object name, its exact text and its shortcut; an empty
    // QKeySequence demands that the action has none. A new menu item needs a row here and, for the
    // menus it covers, an entry in the lists of menuBar().
    void menus_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("open project") << "miOpenProject"
                                      << "&Open project file..." << QKeySequence("Ctrl+O");
        QTest::newRow("open folder") << "miOpenFolder"
                                     << "Open &folder..." << QKeySequence("Ctrl+Shift+O");
#ifdef Q_OS_WIN
        // The exit shortcut is expected on Windows only; the other branch demands that no shortcut
        // is set, so the platforms differ by design.
        QTest::newRow("exit") << "miFileExit"
                              << "E&xit" << QKeySequence("Alt+F4");
#else
        QTest::newRow("exit") << "miFileExit"
                              << "E&xit" << QKeySequence();
#endif
        QTest::newRow("run current") << "miCheckCurrent"
                                     << "Run &current tab" << QKeySequence("F5");
        QTest::newRow("run all") << "miCheckAll"
                                 << "Run &all checks" << QKeySequence("Shift+F5");
        QTest::newRow("run taborder") << "miCheckTabOrder"
                                      << "Run &TabOrder check" << QKeySequence();
        QTest::newRow("run spelling") << "miCheckSpelling"
                                      << "Run &spelling check" << QKeySequence();
        QTest::newRow("run access keys") << "miCheckAccessKeys"
                                         << "Run access &keys check" << QKeySequence();
        QTest::newRow("view taborder") << "miViewTabOrder"
                                       << "&TabOrder" << QKeySequence("Ctrl+1");
        QTest::newRow("view spelling") << "miViewSpelling"
                                       << "&Spelling" << QKeySequence("Ctrl+2");
        QTest::newRow("view access keys") << "miViewAccessKeys"
                                          << "&Access keys" << QKeySequence("Ctrl+3");
        QTest::newRow("log") << "miViewLog"
                             << "&Log" << QKeySequence();
        QTest::newRow("configuration") << "miConfiguration"
                                       << "&Configuration..." << QKeySequence();
        QTest::newRow("about") << "miAbout"
                               << "&About..." << QKeySequence();
    }
    void menus() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        TApp app;
        const QAction* action = app.main->findChild<QAction*>(item);
        // QVERIFY leaves the test when the name is unknown, so the lines below do not dereference
        // a null pointer.
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void menuBar() {
        TApp app;
        QCOMPARE(app.main->miFile->title(), QString("&File"));
        QCOMPARE(app.main->miCheck->title(), QString("&Check"));
        QCOMPARE(app.main->miView->title(), QString("&View"));
        QCOMPARE(app.main->miSettings->title(), QString("&Settings"));
        QCOMPARE(app.main->miHelp->title(), QString("&Help"));
        // The order of the items counts as well as their texts. The two recent lists are submenus,
        // and each shows up as one entry with its title.
        QCOMPARE(MenuTexts(app.main->miFile),
                 (QStringList{"&Open project file...", "Open &folder...", "Open &recent project",
                              "Open recent f&older", "", "E&xit"}));
        QCOMPARE(MenuTexts(app.main->miCheck),
                 (QStringList{"Run &current tab", "Run &all checks", "", "Run &TabOrder check",
                              "Run &spelling check", "Run access &keys check"}));
        QCOMPARE(MenuTexts(app.main->miView),
                 (QStringList{"&TabOrder", "&Spelling", "&Access keys", "", "&Log"}));
    }

    void startsWithNoProject() {
        TApp app;
        app.Show();
        QCOMPARE(app.main->windowTitle(), QString("Orvane"));
        QCOMPARE(app.main->lblProject->text(),
                 QString("(no project - use File / Open project file or Open folder, or drop a "
                         "file here)"));
        QCOMPARE(app.TabCaption(0), QString("TabOrder (0)"));
        QCOMPARE(app.TabCaption(1), QString("Spelling (0)"));
        QCOMPARE(app.TabCaption(2), QString("Access keys (0)"));
        QCOMPARE(app.main->pnlStatus->text(), QString("0 files in project"));
        QCOMPARE(app.main->pcChecks->currentIndex(), 0);
        // The whole log is compared, not a prefix, so any additional message at start-up fails the
        // test.
        QCOMPARE(app.LogTexts(), QStringList{"Application started"});
        // An empty recent list still has a placeholder entry, and the two maintenance commands
        // stay below the separator.
        QCOMPARE(MenuTexts(app.main->miOpenRecent),
                 (QStringList{"- empty -", "", "Remove obsolete entries", "Clear list"}));
        // isVisible() is also false for a child of a window that is not shown, so this check means
        // something only after Show().
        QVERIFY(!app.main->lblMissing->isVisible());
    }

    // checkOnOpen keeps its default here, so opening the project also runs all three checks before
    // Show() returns. The tests that want to open a path without running anything switch it off
    // first.
    void commandLineOpensAndChecks() {
        TApp app({FProject});
        app.Show();
        const std::string project = FromQ(FProject);
        QCOMPARE(app.main->ProjectPath(), project);
        QCOMPARE(app.main->lblProject->text(), FProject);
        // Unit1.cpp and Unit1.dfm make 2; the missing Gone.cpp is not counted.
        QCOMPARE(app.main->Files().Count(), 2);
        QCOMPARE(app.main->pnlStatus->text(), QString("2 files in project"));
        QVERIFY(app.Logged("Opening [" + FProject + "] passed from command line"));
        QVERIFY(app.Logged("Project [" + FProject + "]: 2 files"));
        QVERIFY(app.Logged("TabOrder: checked 2 files in "));
        QVERIFY(app.Logged("Spelling: checked 2 files in "));
        QVERIFY(app.Logged("Access keys: checked 2 files in "));
        QVERIFY(app.main->Page("taborder")->VisibleCount() > 0);
        // '&Find' and '&Filter' in the form share the access key F, and the pair yields one
        // finding.
        QCOMPARE(app.TabCaption(2), QString("Access keys (1)"));
        // The counts of these two pages are read from the pages instead of being fixed, so a new
        // rule in a check does not break the test. What matters is that caption and page agree.
        QCOMPARE(app.TabCaption(0),
                 QString("TabOrder (%1)").arg(app.main->Page("taborder")->VisibleCount()));
        QCOMPARE(app.TabCaption(1),
                 QString("Spelling (%1)").arg(app.main->Page("spelling")->VisibleCount()));
        QCOMPARE(AppSettings().mruProjects.Items(), std::vector<std::string>{project});
        // The recent entry carries the path in its data, apart from the text it shows.
        QCOMPARE(app.main->miOpenRecent->actions().first()->data().toString(), FProject);
    }

    void tabCaptionsFollowTheFilter() {
        TApp app({FProject});
        app.Show();
        QVERIFY(app.main->Page("spelling")->VisibleCount() > 0);
        // Setting the text of the filter box is enough to make the page filter again. The caption
        // counts the visible findings, not those of the last run, so it drops to 0 while the other
        // tab keeps its number.
        app.main->Page("spelling")->findChild<QLineEdit*>("edFilter")->setText("no such text");
        QCOMPARE(app.TabCaption(1), QString("Spelling (0)"));
        QVERIFY(app.TabCaption(0) != "TabOrder (0)");
    }

    void anIgnoredFolderDisappearsFromBothPages() {
        TApp app({FProject});
        app.Show();
        QVERIFY(app.main->Page("taborder")->VisibleCount() > 0);
        QVERIFY(app.main->Page("spelling")->VisibleCount() > 0);
        // The list is changed directly in the settings, which notifies nobody, so the signal has
        // to be emitted by hand. It comes from the spelling page, yet the TabOrder page must
        // follow too; the checks are not run again.
        AppSettings().general.ignoredPaths.push_back(FromQ(FFolder + "/"));
        emit app.main->Page("spelling")->OnIgnoreListChanged();
        QCOMPARE(app.TabCaption(0), QString("TabOrder (0)"));
        QCOMPARE(app.TabCaption(1), QString("Spelling (0)"));
    }

    void commandLineRelativeFolder() {
        const QString saved = QDir::currentPath();
        // The argument is relative and is resolved when the queued open runs, not when the window
        // is built. The current directory may therefore be put back only after Show(), or "proj"
        // would be looked up in the wrong place.
        QVERIFY(QDir::setCurrent(FTemp.path()));
        TApp app({"proj"});
        app.Show();
        QDir::setCurrent(saved);
        QCOMPARE(app.main->ProjectPath(), FromQ(FFolder));
        // The log repeats the argument as it was given, while the project path and the recent list
        // hold the absolute path.
        QVERIFY(app.Logged("Opening [proj] passed from command line"));
        QCOMPARE(AppSettings().mruFolders.Items(), std::vector<std::string>{FromQ(FFolder)});
        QVERIFY(AppSettings().mruProjects.Items().empty());
    }

    // An argument that starts with two dashes is not taken for a path, and the valid project
    // behind it is not opened either. There is no error message and no log line about it.
    void dashDashArgumentOpensNothing() {
        TRecordingDialogs dialogs;
        TApp app({"--help", FProject});
        app.Show();
        QVERIFY(app.main->ProjectPath().empty());
        QCOMPARE(app.LogTexts(), QStringList{"Application started"});
        QVERIFY(dialogs.Calls.empty());
    }

    void missingPathShowsNotFoundAndKeepsTheProject() {
        TRecordingDialogs dialogs;
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        // A good project is opened first so that the failed open has something it could damage.
        // The path must be tested before any state changes: project, file list and recent list
        // still show the first open afterwards.
        app.main->OpenPath(FromQ(FProject));
        app.main->OpenPath(FromQ(FTemp.filePath("nowhere")));
        QCOMPARE(dialogs.Calls.size(), size_t(1));
        QCOMPARE(dialogs.Last().Kind, QString("error"));
        QCOMPARE(dialogs.Last().Caption, QString("Open"));
        QCOMPARE(dialogs.Last().Text, "Not found: " + FTemp.filePath("nowhere"));
        QCOMPARE(app.main->ProjectPath(), FromQ(FProject));
        QCOMPARE(app.main->Files().Count(), 2);
        QCOMPARE(AppSettings().mruProjects.Count(), 1);
    }

    void ampersandPathIsOpenedUnchanged() {
        AppSettings().general.checkOnOpen = false;
        const QString folder = FTemp.filePath("R&D");
        QVERIFY(QDir().mkpath(folder));
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(folder));
        QCOMPARE(app.main->ProjectPath(), FromQ(folder));
        QAction* entry = app.main->miOpenRecentFolder->actions().first();
        // Qt reads a single ampersand in a menu text as the mark of an access key, so "R&D" has to
        // be shown as "R&&D". Opening by the entry's text would look for a folder of that doubled
        // name.
        QCOMPARE(entry->text(), FTemp.filePath("R&&D"));
        app.main->OpenPath(FromQ(FOther));
        // The newest entry comes first; reopening the older one goes by its stored path.
        app.main->miOpenRecentFolder->actions()[1]->trigger();
        QCOMPARE(app.main->ProjectPath(), FromQ(folder));
    }

    // Projects and folders are kept in separate lists, and opening the same path again does not
    // add a second entry: the project is opened twice here and still appears once.
    void recentListsAfterTwoOpens() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        app.main->OpenPath(FromQ(FOther));
        app.main->OpenPath(FromQ(FProject));
        QCOMPARE(AppSettings().mruProjects.Items(), std::vector<std::string>{FromQ(FProject)});
        QCOMPARE(AppSettings().mruFolders.Items(), std::vector<std::string>{FromQ(FOther)});
        QCOMPARE(MenuTexts(app.main->miOpenRecent),
                 (QStringList{FProject, "", "Remove obsolete entries", "Clear list"}));
        QCOMPARE(MenuTexts(app.main->miOpenRecentFolder).first(), FOther);
    }

    void checkOnOpenSkipsADisabledCheckSilently() {
        TRecordingDialogs dialogs;
        // Only the spelling check is disabled and checkOnOpen stays on, so the TabOrder line in
        // the log proves that the open did run checks while it left this one out.
        AppSettings().Group<TSpellSettings>().enabled = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        QVERIFY(app.Logged("TabOrder: checked 2 files in "));
        QVERIFY(!app.Logged("Spelling: checked"));
        QVERIFY(dialogs.Calls.empty());
    }

    // Opening must still work with the switch off; it just leaves no "checked" line in the log.
    void checkOnOpenOffRunsNothing() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        QVERIFY(!app.Logged("TabOrder: checked"));
        QVERIFY(!app.Logged("Spelling: checked"));
    }

    void missingListedFilesAreShownAndLogged() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        QVERIFY(app.main->lblMissing->isVisible());
        QCOMPARE(app.main->lblMissing->text(), QString("1 listed file missing"));
        QCOMPARE(app.main->lblMissing->toolTip(),
                 QString("File listed in project not found: Gone.cpp"));
        QVERIFY(app.Logged("File listed in project not found: Gone.cpp"));
        // A folder has no list of files that could be missing, so opening one must clear the label
        // left by the project before.
        app.main->OpenPath(FromQ(FFolder));
        QVERIFY(!app.main->lblMissing->isVisible());
    }

    // The project's orvane.json files are listed in the status bar's tooltip and the log, a
    // damaged one with its error; their settings apply to the collection.
    void projectConfigurationIsShownAndUsed() {
        AppSettings().general.checkOnOpen = false;
        // The two files lie on one path: this one in the parent folder, the other in the opened
        // folder. The tooltip must name the outer one first and the nearest last.
        const QString root = FTemp.filePath("orvane.json");
        const QString nearest = FFolder + "/orvane.json";
        WriteFile(root, "{\"general\": {\"sourceExtensions\": \"dfm\"}}");
        // This JSON is cut off on purpose. A damaged file must be reported with its error and must
        // not prevent the good one from being used.
        WriteFile(nearest, "{\"general\": ");
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FFolder));
        const QString tip = app.main->pnlStatus->toolTip();
        QVERIFY2(tip.startsWith("Project configuration:\n" + root + "\n" + nearest + "(1): "),
                 qPrintable(tip));
        QVERIFY(app.Logged("Project configuration [" + root + "]"));
        // With only dfm allowed, the 2 files of the folder shrink to Unit1.dfm.
        QCOMPARE(app.main->Files().Count(), 1); // only the form: sourceExtensions came from root
        // The temporary folder is shared, so these files would change what later tests collect.
        // Their removal also sets up the second open, which must fall back to the settings without
        // a project configuration and count 2 files again.
        QFile::remove(root);
        QFile::remove(nearest);
        app.main->OpenPath(FromQ(FFolder));
        QCOMPARE(app.main->pnlStatus->toolTip(), QString("No project configuration (orvane.json)"));
        QCOMPARE(app.main->Files().Count(), 2);
    }

    void runAllWithoutProjectAsksForOne() {
        // The recorder takes the place of real message boxes, which would wait for a user and hang
        // the test.
        TRecordingDialogs dialogs;
        TApp app;
        app.Show();
        app.main->miCheckAll->trigger();
        // Run all makes no check of its own for an open project: each of the three pages reports
        // the lack of one itself, in tab order.
        QCOMPARE(dialogs.Calls.size(), size_t(3));
        QCOMPARE(dialogs.Calls[0].Caption, QString("TabOrder"));
        QCOMPARE(dialogs.Calls[1].Caption, QString("Spelling"));
        QCOMPARE(dialogs.Calls[2].Caption, QString("Access keys"));
        for (const auto& call : dialogs.Calls)
            QCOMPARE(call.Text, QString("Open a project or folder first."));
    }

    void runCurrentRunsTheActiveTab() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        // Changing the tab does not run anything by itself; the action looks up the current page
        // when it is triggered.
        app.main->pcChecks->setCurrentIndex(1);
        app.main->miCheckCurrent->trigger();
        QVERIFY(app.Logged("Spelling: checked"));
        QVERIFY(!app.Logged("TabOrder: checked"));
        // Pages are addressed by short keys, "taborder", "spelling" and "keys", not by their
        // captions.
        app.main->ViewItem("keys")->trigger();
        QCOMPARE(app.main->pcChecks->currentWidget(), app.main->Sheet("keys"));
        app.main->miCheckCurrent->trigger();
        QVERIFY(app.Logged("Access keys: checked"));
        QVERIFY(!app.Logged("TabOrder: checked"));
        app.main->ViewItem("taborder")->trigger();
        QCOMPARE(app.main->pcChecks->currentIndex(), 0);
    }

    void checkMenuRunsOneCheckWhateverTheTab() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        // The first tab is in front at this point, so the run must go by the menu item and not by
        // the current page.
        app.main->RunItem("keys")->trigger();
        QVERIFY(app.Logged("Access keys: checked 2 files in "));
        QCOMPARE(app.TabCaption(2), QString("Access keys (1)"));
        QVERIFY(!app.Logged("TabOrder: checked"));
        QVERIFY(!app.Logged("Spelling: checked"));
        // The page whose check ran came to the front.
        QCOMPARE(app.main->pcChecks->currentIndex(), 2);
    }

    void openDialogs() {
        TRecordingDialogs dialogs;
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        // The recorder returns this value as the user's choice, so it has to be set before the
        // action is triggered.
        dialogs.OpenFileName = FProject;
        app.main->miOpenProject->trigger();
        QCOMPARE(dialogs.Last().Caption, QString("Open project file"));
        QCOMPARE(app.main->ProjectPath(), FromQ(FProject));
        dialogs.DirectoryName = FOther;
        app.main->miOpenFolder->trigger();
        QCOMPARE(dialogs.Last().Caption, QString("Open project folder"));
        QCOMPARE(app.main->ProjectPath(), FromQ(FOther));
        // An empty name is what a cancelled dialog returns. The open folder must then stay as it
        // is.
        dialogs.DirectoryName.clear();
        app.main->miOpenFolder->trigger();
        QCOMPARE(app.main->ProjectPath(), FromQ(FOther));
    }

    // The dialogs start in the open project's folder, else in that of the newest recent entry.
    void openDialogsStartWhereTheUserWorks() {
        TRecordingDialogs dialogs;
        AppSettings().general.checkOnOpen = false;
        // The recent entry is put straight into the settings, so there is a place to start from
        // although no project is open.
        AppSettings().mruProjects.Add(FromQ(FProject));
        TApp app;
        app.Show();
        app.main->miOpenProject->trigger();
        QCOMPARE(dialogs.Last().Dir, FFolder + "/");
        app.main->miOpenFolder->trigger();
        // The folder dialog gets no start folder: no project is open, and the recent entry is a
        // project, not a folder. Nothing was chosen in the first dialog either, as OpenFileName
        // was left empty.
        QCOMPARE(dialogs.Last().Dir, QString());
        app.main->OpenPath(FromQ(FOther));
        app.main->miOpenProject->trigger();
        // The open folder now wins over the recent project, which is still in its list and lies in
        // FFolder.
        QCOMPARE(dialogs.Last().Dir, FOther + "/");
    }

    void titleNamesTheProjectOrFolder() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        QCOMPARE(app.main->windowTitle(), QString("App.cbproj - Orvane"));
        // The trailing slash must not lead to an empty name: the title still shows "other".
        app.main->OpenPath(FromQ(FOther + "/"));
        QCOMPARE(app.main->windowTitle(), QString("other - Orvane"));
    }

    // A long path is cut in the middle; neither the window nor its stored size grows.
    void aLongPathNeverWidensTheWindow() {
        AppSettings().general.checkOnOpen = false;
        QString deep = FTemp.filePath("deep");
        // Each round adds 26 characters, so the path ends up between 240 and 265 long, while every
        // single folder name stays short enough to be created.
        while (deep.size() < 240)
            deep += "/a-rather-long-folder-name";
        QVERIFY(QDir().mkpath(deep));
        AppSettings().frmMain = {20, 20, 640, 480, false};
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(deep));
        // A label that asked for more room would widen the window only when the layout is
        // processed, so the width is checked after that.
        QCoreApplication::processEvents();
        QCOMPARE(app.main->lblProject->FullText(), deep);
        QCOMPARE(app.main->lblProject->toolTip(), deep);
        const QString shown = app.main->lblProject->text();
        // U+2026 is the ellipsis. The start of the temporary path and the end "name" must both
        // survive around it, which shows that the cut is in the middle.
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.startsWith(FTemp.path().left(4)) &&
                     shown.endsWith("name"),
                 qPrintable(shown));
        // If the label passed the full text's width on to the layout, the window could not be made
        // narrower than the path.
        QVERIFY(app.main->minimumSizeHint().width() < 640);
        QCOMPARE(app.main->width(), 640);
        QVERIFY(app.main->close());
        QCOMPARE(AppSettings().frmMain.width, 640);
    }

    // A stored size larger than the screen is cut to it, and a window reaching past the
    // screen's edge moves back onto it.
    void aStoredPlacementIsFittedToTheScreen() {
        // The first case is larger than common screens; the second fits by size but its right edge
        // lies at 600 + 700 = 1300, which is off a screen 1024 wide. On a screen large enough for
        // a case, nothing has to move and the checks hold as well.
        const TfrmMainSettings cases[] = {{0, 0, 2241, 1800, false}, {600, 400, 700, 500, false}};
        for (const TfrmMainSettings& placement : cases) {
            AppSettings().frmMain = placement;
            TApp app;
            app.Show();
            const QRect screen = app.main->screen()->availableGeometry();
            QVERIFY(screen.contains(app.main->geometry()));
            // Fitting may only shrink the window, so a result wider than the stored width is an
            // error.
            QVERIFY(app.main->width() <= placement.width);
        }
    }

    // What a start stores, the next start shows: five starts in a row keep the window where
    // it was. (Under a window manager too: tests/ui/WindowPlacement.sh.)
    void placementIsStableOverFiveStarts() {
        AppSettings().frmMain = {60, 50, 700, 500, false};
        // Every round reads what the round before stored in AppSettings(). An offset added at show
        // or close, such as the width of a frame, would show up at the second start or earlier.
        for (int start = 0; start < 5; ++start) {
            TApp app;
            app.Show();
            QCOMPARE(app.main->geometry(), QRect(60, 50, 700, 500));
            QVERIFY(app.main->close());
            const TfrmMainSettings& stored = AppSettings().frmMain;
            QCOMPARE(QRect(stored.x, stored.y, stored.width, stored.height),
                     QRect(60, 50, 700, 500));
        }
    }

    void detailsHeightIsStoredWithThePlacement() {
        // The sixth value is detailsHeight, the height of the splitter's lower part.
        AppSettings().frmMain = {20, 20, 700, 560, false, 200};
        TApp app;
        app.Show();
        auto* splitter = app.main->Page("taborder")->findChild<QSplitter*>("splitter");
        QCOMPARE(splitter->sizes().value(1), 200);
        QVERIFY(splitter->handleWidth() >= 5);
        const int total = splitter->sizes().value(0) + 200;
        // The sum of the two parts stays the same, so the splitter has no reason to scale them.
        // With 300 and 200 the total is 500 and the new sizes are 350 and 150, of which 150 must
        // be stored.
        splitter->setSizes({total - 150, 150});
        QVERIFY(app.main->close());
        QCOMPARE(AppSettings().frmMain.detailsHeight, 150);
    }

    // With checks on open, the page whose check runs is in front with its Cancel, and the
    // other page cannot be brought over it until the run ends.
    void theRunningPageComesToTheFront() {
        TApp app;
        app.Show();
        // Another page is brought to the front first, otherwise TabOrder would be there anyway and
        // the test would prove nothing.
        app.main->pcChecks->setCurrentWidget(app.main->Sheet("spelling"));
        // Both flags start as false, so a timer that does not fire during the run fails the test.
        // It is queued before OpenPath(), which blocks until the checks are done and handles
        // events on the way, first during the TabOrder check.
        bool inFront = false;
        bool otherLocked = false;
        QTimer::singleShot(0, app.main.get(), [&] {
            inFront = app.main->pcChecks->currentWidget() == app.main->Sheet("taborder") &&
                      app.main->Page("taborder")->findChild<QPushButton*>("btnCancel")->isVisible();
            otherLocked = !app.main->pcChecks->isTabEnabled(1);
        });
        app.main->OpenPath(FromQ(FProject));
        QVERIFY(inFront);
        QVERIFY(otherLocked);
        QCOMPARE(app.main->pcChecks->currentWidget(), app.main->Sheet("keys")); // ran last
        QVERIFY(app.main->pcChecks->isTabEnabled(0));
        QVERIFY(app.main->pcChecks->isTabEnabled(1));
    }

    // A file that is no text is refused with one message; the open project stays.
    void aBinaryFileIsNotAProject() {
        TRecordingDialogs dialogs;
        AppSettings().general.checkOnOpen = false;
        const QString binary = FTemp.filePath("tool.bpr");
        // The bytes after \x7f are in a second literal because E is a hex digit and would be read
        // as part of the escape. The text at the end names a source file, and still nothing of it
        // may reach the file list.
        const char elf[] = "\x7f"
                           "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0 Unit1.cpp";
        // The length is given explicitly because the data contains zero bytes, at which a plain
        // string would end. One is taken off for the zero that the compiler adds.
        WriteFile(binary, QByteArray(elf, sizeof elf - 1));
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FFolder));
        dialogs.OpenFileName = binary;
        app.main->miOpenProject->trigger();
        QCOMPARE(dialogs.Last().Kind, QString("error"));
        QCOMPARE(dialogs.Last().Text, "Not a project file: " + binary);
        QCOMPARE(app.main->ProjectPath(), FromQ(FFolder));
        QCOMPARE(app.main->Files().Count(), 2);
        QVERIFY(!app.main->lblMissing->isVisible());
        QCOMPARE(app.main->windowTitle(), QString("proj - Orvane"));
        // The folder went into its own list, so the project list must be empty: a refused file
        // leaves no recent entry.
        QVERIFY(AppSettings().mruProjects.Items().empty());
    }

    // A binary form opened by itself is the project's one file and is checked as a text
    // form would be, whatever case its extension is in.
    void aBinaryFormIsCheckedLikeATextForm() {
        // Two buttons that share TabOrder 0: a form of class TForm1 named Form1.
        const char stream[] = "TPF0\x06TForm1\x05"
                              "Form1\x00"
                              "\x07TButton\x02"
                              "B1\x08TabOrder\x02\x00\x00\x00"
                              "\x07TButton\x02"
                              "B2\x08TabOrder\x02\x00\x00\x00"
                              "\x00";
        // On a file system that ignores case, both names mean the same file, which is simply
        // written again with the same bytes.
        for (const char* name : {"Binary.dfm", "BINARY.DFM"}) {
            const QString form = FTemp.filePath(name);
            // The stream holds zero bytes and ends with some, so its size comes from the array;
            // only the zero added by the compiler is dropped.
            WriteFile(form, QByteArray(stream, sizeof stream - 1));
            TApp app({form});
            app.Show();
            QCOMPARE(app.main->Files().Count(), 1);
            QCOMPARE(app.main->pnlStatus->text(), QString("1 files in project"));
            QVERIFY(app.Logged("TabOrder: checked 1 files in "));
            QStringList messages;
            // This is a reference into the page's checker, valid only while app lives.
            const TFindingList& findings = app.main->Page("taborder")->Checker().Findings;
            for (int i = 0; i < findings.Count(); ++i)
                messages << ToQ(findings[i].Message);
            QVERIFY2(messages.join('\n').contains("Duplicate TabOrder 0"),
                     qPrintable(messages.join('\n')));
        }
    }

    void settingsOkSavesAndRefreshesThePages() {
        TApp app;
        app.Show();
        // Triggering the action blocks until the dialog closes, so the click has to be queued
        // before it and runs in the dialog's own event loop. The lambda reaches the dialog through
        // the global frmSettings, which TApp has set.
        QTimer::singleShot(0, [] {
            frmSettings->findChild<QSpinBox*>("edTolerance")->setValue(3);
            QTest::mouseClick(frmSettings->btnOk, Qt::LeftButton);
        });
        app.main->miConfiguration->trigger();
        QCOMPARE(AppSettings().Group<TTabOrderSettings>().tolerance, 3);
        QVERIFY(QFile::exists(Cfg()));
        // The info label must show the new tolerance at once, without a new run of the check.
        QVERIFY(app.PageInfo(app.main->Page("taborder")).contains("tolerance 3 px"));
    }

    void settingsCancelSavesNothing() {
        TApp app;
        app.Show();
        QTimer::singleShot(0, [] {
            frmSettings->findChild<QSpinBox*>("edTolerance")->setValue(3);
            QTest::mouseClick(frmSettings->btnCancel, Qt::LeftButton);
        });
        app.main->miConfiguration->trigger();
        // 8 is the default that init() restored. The 3 typed into the box must not get beyond the
        // dialog.
        QCOMPARE(AppSettings().Group<TTabOrderSettings>().tolerance, 8);
        QVERIFY(!QFile::exists(Cfg()));
    }

    void whileRunningMenusAreOffClosingIsRefusedAndOpensAreIgnored() {
        // With checks on, the open itself would already process events and log a spelling run,
        // which would spoil the conditions below.
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        // This shows that the timer fired in the middle of a run. If it did not, the checks inside
        // the lambda would be skipped or meaningless. A QVERIFY that fails in there leaves the
        // lambda only, but still marks the test as failed.
        bool sawRun = false;
        // Fires from the run's progress callback, which processes events between files.
        QTimer::singleShot(0, [&] {
            sawRun = app.main->AnyCheckRunning();
            QVERIFY(!app.main->miFile->menuAction()->isEnabled());
            QVERIFY(!app.main->miCheck->menuAction()->isEnabled());
            QVERIFY(!app.main->miSettings->menuAction()->isEnabled());
            // Viewing does not interfere with a run, so this menu stays enabled while the other
            // three are off.
            QVERIFY(app.main->miView->menuAction()->isEnabled());
            QVERIFY(!app.main->close());
            // The drop and the run of all checks are asked for during the run. That both were
            // ignored is seen afterwards: the project is unchanged and no spelling run was logged.
            app.main->FormDropFiles({FOther});
            app.main->miCheckAll->trigger();
        });
        app.main->Page("taborder")->RunCheck();
        QVERIFY(sawRun);
        QVERIFY(app.main->isVisible());
        QCOMPARE(app.main->ProjectPath(), FromQ(FProject));
        QCOMPARE(app.main->Files().Count(), 2);
        QVERIFY(!app.Logged("Spelling: checked"));
        // A refused close must not store anything, so no settings file exists yet.
        QVERIFY(!QFile::exists(Cfg()));
        QVERIFY(app.main->miFile->menuAction()->isEnabled());
        QVERIFY(app.main->close());
    }

    void placementAppliedAtShowAndStoredOnClose() {
        // This is a reference to the live settings, so the values that closing writes are seen
        // through it without reading them again.
        TfrmMainSettings& placement = AppSettings().frmMain;
        placement = {40, 50, 700, 500, false};
        TApp app;
        app.Show();
        QCOMPARE(app.main->geometry(), QRect(40, 50, 700, 500));
        // Position and size both differ from the stored ones, so the values checked after closing
        // cannot be left over from the start.
        app.main->setGeometry(50, 60, 640, 480);
        QVERIFY(app.main->close());
        QCOMPARE(placement.x, 50);
        QCOMPARE(placement.y, 60);
        QCOMPARE(placement.width, 640);
        QCOMPARE(placement.height, 480);
        QVERIFY(!placement.maximized);
        QVERIFY(QFile::exists(Cfg()));
    }

    void maximizedKeepsTheNormalPlacement() {
        TfrmMainSettings& placement = AppSettings().frmMain;
        placement = {100, 110, 700, 500, false};
        TApp app;
        app.Show();
        app.main->setWindowState(Qt::WindowMaximized);
        QVERIFY(app.main->close());
        QVERIFY(placement.maximized);
        // While the window is maximized its geometry is that of the screen. The normal position
        // and size must be stored instead, so that restoring the window later has somewhere to go
        // back to.
        QCOMPARE(placement.x, 100);
        QCOMPARE(placement.y, 110);
        QCOMPARE(placement.width, 700);
        QCOMPARE(placement.height, 500);
        // The file is read as text here, to show that the flag was written to disk and not only to
        // memory.
        QFile saved(Cfg());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\"maximized\": true"));
    }

    void storedMaximizedIsAppliedAtShow() {
        AppSettings().frmMain.maximized = true;
        TApp app;
        app.Show();
        QVERIFY(app.main->isMaximized());
    }

    void closeSavesTheRecentLists() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        app.main->OpenPath(FromQ(FProject));
        QVERIFY(app.main->close());
        // A second settings object reads the file, because the shared one would hold the entry
        // even if nothing had been saved. FileName has to be set before Load().
        TAppSettings loaded;
        loaded.FileName = FromQ(Cfg());
        loaded.Load();
        QCOMPARE(loaded.mruProjects.Items(), std::vector<std::string>{FromQ(FProject)});
    }

    void droppingThreeOpensTheFirst() {
        AppSettings().general.checkOnOpen = false;
        TApp app;
        app.Show();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(FOther), QUrl::fromLocalFile(FFolder),
                      QUrl::fromLocalFile(FProject)});
        // The events are sent directly, without a real drag. They only point to the mime data, so
        // mime must outlive both of them.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(app.main.get(), &enter);
        // In a real drag, a window that does not accept the enter event gets no drop.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app.main.get(), &drop);
        // Only the first of the three is opened. The two recent counts confirm it: one folder, and
        // no project although one was dropped.
        QCOMPARE(app.main->ProjectPath(), FromQ(FOther));
        QCOMPARE(AppSettings().mruFolders.Count(), 1);
        QCOMPARE(AppSettings().mruProjects.Count(), 0);
    }

    void desktopHasThePrimaryScreen() {
        // The values depend on the machine, so only a usable minimum is demanded: at least one
        // monitor and a primary screen with a size.
        const TDesktopInfo desktop = ScreenDesktopInfo();
        QVERIFY(!desktop.Monitors.empty());
        QVERIFY(desktop.PrimaryWidth > 0);
        QVERIFY(desktop.PrimaryHeight > 0);
    }
};

// This supplies main() with the application object that the windows need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainTest)
#include "MainTest.moc"
