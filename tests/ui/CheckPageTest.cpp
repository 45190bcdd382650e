// The findings pages driven as a user would: runs over a real temporary project, filter,
// sorting by column, the info toggle, details, the context menu, copy and CSV export.
#include "FormAccessKeysCheck.h"
#include "FormCheckBase.h"
#include "FormPreview.h"
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"
#include "QtText.h"
#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/TabOrder.h"
#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"
#include "ui/RecordingDialogs.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <memory>

using namespace orvane;

namespace {

// Filled by CaptureLog and emptied by init(), so a test that compares its size counts just the
// lines logged since that test began.
QStringList logLines;

// The program's own log lines are informational; the platform's warnings are not ours.
void CaptureLog(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Other message types are dropped here without being printed, so a platform warning cannot
    // upset the tests that expect exactly one line, or none.
    if (type == QtInfoMsg) logLines << text;
}

// Creates missing parent folders and replaces a file that already exists. The file is opened
// without text translation, so the bytes land on disk as given. QVERIFY leaves just this helper
// when it fails: the running test is marked as failed, but its caller goes on with the next
// statement. It also needs the void return type.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, so a missing export shows up as a failed
// comparison in the calling test.
QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row as the list shows it: severity|file|line|context|message.
QStringList Rows(TfrmCheckBase& page) {
    // Reads through the view's own model, so sorting, filtering and hidden rows are reflected as
    // the user sees them. An empty cell keeps its place between two bars, which lets Keys() split
    // a row again and address the cells by column number.
    auto* view = page.findChild<QTreeView*>("lvFindings");
    QAbstractItemModel* model = view->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

// Selects the first row whose text contains part; false when there is none.
bool SelectRow(TfrmCheckBase& page, const QString& part) {
    // The search is case-sensitive and uses the order shown before the click. Tests rely on the
    // case: "\"Zorbleq\"" with its quotes skips the row for "zorbleq".
    const QStringList rows = Rows(page);
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].contains(part)) {
            auto* view = page.findChild<QTreeView*>("lvFindings");
            // The click goes to the middle of the File cell, in viewport coordinates. The row only
            // counts as selected if the view's current index really moved there, so a click that
            // missed gives false as well.
            const QRect rect = view->visualRect(view->model()->index(row, 1));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            return view->currentIndex().row() == row;
        }
    }
    return false;
}

// Types text key by key, letters outside Latin-1's key codes included.
void TypeText(QWidget* widget, const QString& text) {
    // The character travels as the event's text with an unknown key code, so é needs no key of its
    // own. Each character is a separate edit, which the filter test uses to count one change per
    // keystroke.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void ClickHeader(TfrmCheckBase& page, int column) {
    // The position is taken relative to the header's viewport, and the middle of the section is
    // used because a press near its edge would grab the resize handle instead of sorting.
    QHeaderView* header = page.findChild<QTreeView*>("lvFindings")->header();
    const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                     header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos);
}

// Opens the context menu as a right click would and leaves it open for the caller.
QMenu* OpenMenu(TfrmCheckBase& page) {
    // popup() returns at once, where exec() would block until the menu closes. The caller can
    // therefore inspect and trigger the actions while the menu is up, and has to hide it
    // afterwards.
    auto* menu = page.findChild<QMenu*>("pmFindings");
    menu->popup(page.mapToGlobal(QPoint(10, 10)));
    return menu;
}

// Returns the raw action texts, so a folder name with an ampersand comes back with it doubled, as
// the menu needs it to show one.
QStringList SubItemTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* item : menu->actions())
        texts << item->text();
    return texts;
}

// A page with its model under QAbstractItemModelTester for the whole test.
template <class TPage> struct TPageUnderTest {
    // Declared before the tester on purpose: members are destroyed in reverse order, so the tester
    // goes first and does not outlive the model it watches.
    TPage page;
    std::unique_ptr<QAbstractItemModelTester> tester;
    TPageUnderTest() {
        // The tester checks the model's signals and indexes on each change and reports a violation
        // as a test failure, so every test using this struct also checks the model's consistency
        // during rebuilds and sorts. The "template" keyword is required because the type of page
        // depends on TPage.
        tester = std::make_unique<QAbstractItemModelTester>(
            page.template findChild<QTreeView*>("lvFindings")->model(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // ORVANE_BIN_DIR has to be a string literal supplied by the build, since it is joined to
        // "/dict" at compile time. The folder is set before a test can start a run.
        page.Checker().SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
        page.resize(1000, 600);
        // The page must really be shown: the tests click at positions taken from the laid-out view
        // and ask for isVisible(), which is false for children of a window that is not shown.
        page.show();
    }
};

} // namespace

// The project on disk is written once, by initTestCase(), and shared by the tests; settings, file
// list, dialogs and log lines are renewed by init() before each of them. A test may therefore
// change settings freely, but must leave the files below FRoot alone, apart from orvane.json,
// which cleanup() removes. Extra input files go into folders beside the project, where they do not
// enter FFiles.
class CheckPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir FTemp;
    QString FRoot; // the project folder, with a trailing delimiter
    // Pages receive the address of this list, not a copy made by the test, so it lives in the test
    // object and outlasts the pages, which are locals of the test functions.
    TFileList FFiles;
    TProjectChecker FCollector;
    // Stands in for the message, save, open and start dialogs: it records each request in Calls
    // and answers from fields such as SaveFileName, ProgramStarts and DocumentOpens, which a test
    // sets before the action that asks.
    std::unique_ptr<TRecordingDialogs> FDialogs;

    // The engine's interfaces take std::string while the widgets show QString. This is FRoot for
    // the engine side, trailing delimiter included.
    std::string Root() const { return FromQ(FRoot); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsTheTabOrderCheckOverTheProject();
    void refusesToRunWithoutProjectOrWhenDisabled();
    void cancelStopsTheRunAndSaysSo();
    void emptyListsSayWhy();
    void hiddenFindingsAreCountedWithALinkToTheSettings();
    void openFileUsesTheEditorCommandAndReportsFailures();
    void filterMatchesRelativeNameContextAndMessage();
    void columnClicksSortAndShowTheIndicator();
    void infoToggleHidesInfoRowsEverywhere();
    void detailsShowLocationMessageAndDetailText();
    void ignoreFolderOffersEachFolderBelowTheBase();
    void ignoreFileHidesItsFindings();
    void copyAndOpenWorkOnTheSelectedRow();
    void exportWritesTheShownRowsAsCsv();
    void selectionSurvivesASort();
    void tooltipsShowOnlyCutTexts();
    void infoLinesFollowTheSettings();
    void spellingPageShowsSuggestionsAndAddsWords();
    void projectListsAreOfferedBesideMine();
    void accessKeysPageRunsItsCheck();
    void groupedByWordEachWordShowsOnceWithItsPlaces();
};

// Many expected rows in the tests name lines, controls and words of these files, so an edit here,
// even an added line, moves the numbers they compare. The five files give four TabOrder findings
// and six spelling findings.
void CheckPageTest::initTestCase() {
    QVERIFY(FTemp.isValid());
    FRoot = QDir(FTemp.path()).filePath("proj") + "/";
    WriteFile(FRoot + "Main.dfm", "object frmMain: TfrmMain\n"
                                  "  Left = 0\n"
                                  "  Top = 0\n"
                                  "  Caption = 'Main windw'\n"
                                  "  object btnOk: TButton\n"
                                  "    Left = 10\n"
                                  "    Top = 10\n"
                                  "    TabOrder = 0\n"
                                  "  end\n"
                                  "  object btnCancel: TButton\n"
                                  "    Left = 100\n"
                                  "    Top = 10\n"
                                  "    TabOrder = 0\n"
                                  "  end\n"
                                  "end\n");
    WriteFile(FRoot + "src/ui/Dialog.dfm", "object dlgEdit: TdlgEdit\n"
                                           "  Caption = 'Edit'\n"
                                           "  object edA: TEdit\n"
                                           "    Left = 10\n"
                                           "    Top = 10\n"
                                           "    TabOrder = 0\n"
                                           "  end\n"
                                           "  object edB: TEdit\n"
                                           "    Left = 10\n"
                                           "    Top = 40\n"
                                           "    TabOrder = 2\n"
                                           "  end\n"
                                           "end\n");
    // The length is passed explicitly because the bytes contain zeros, at which the plain
    // constructor would stop. The 18 includes the zero that ends the literal.
    WriteFile(FRoot + "src/ui/Binary.dfm", QByteArray("TPF0\x0bTfrmBinary\x00\x00", 18));
    // The tops are 10 and 16, a difference of 6 px that lies within the tolerance of 8, so both
    // buttons form one row. Read from left to right, btnB at 10 comes before btnA at 100, against
    // their TabOrder. The ampersand in the folder name is there for the menu captions.
    WriteFile(FRoot + "src/a&b/Other.dfm", "object frmOther: TfrmOther\n"
                                           "  Caption = 'Other'\n"
                                           "  object btnA: TButton\n"
                                           "    Left = 100\n"
                                           "    Top = 10\n"
                                           "    TabOrder = 0\n"
                                           "  end\n"
                                           "  object btnB: TButton\n"
                                           "    Left = 10\n"
                                           "    Top = 16\n"
                                           "    TabOrder = 1\n"
                                           "  end\n"
                                           "end\n");
    WriteFile(FRoot + "src/ui/Code.cpp", "// The zorbleq helper is here.\n"
                                         "// We recieve data from Zorbleq.\n"
                                         "const char* s = \"Frobnicatr value\";\n");
    // Installed after the fixture is written and left in place for all tests, which is why init()
    // has to empty logLines each time.
    qInstallMessageHandler(CaptureLog);
}

// Runs before each test. AppSettings() hands out one shared object that the pages read too, so
// whatever an earlier test changed has to be put back here.
void CheckPageTest::init() {
    TAppSettings& settings = AppSettings();
    settings.general = TGeneralSettings();
    // Binary.dfm stays a skipped form: its Info row is the file-level row the pages show.
    settings.general.readBinaryForms = false;
    // The plain rules, which the fixture's findings are written for.
    settings.Group<TTabOrderSettings>() = TTabOrderSettings();
    settings.Group<TTabOrderSettings>().keyboardModel = false;
    // Mode 0 is the row order and mode 1 the column order, as the info line on the page words
    // them.
    settings.Group<TTabOrderSettings>().mode = 0;
    settings.Group<TTabOrderSettings>().checkGaps = true;
    settings.general.ignoredPaths.clear();
    // The pages are shown with the plain word rules the fixture's findings are written for.
    settings.Group<TSpellSettings>() = TSpellSettings();
    settings.Group<TSpellSettings>().languages = "en_US";
    settings.Group<TSpellSettings>().codeAware = false;
    settings.Group<TSpellSettings>().detectLanguage = false;
    settings.Group<TAccessKeySettings>() = TAccessKeySettings();
    // Ignore actions save the settings at once, so the file name must point into the temporary
    // folder before any page exists. The file an earlier test may have saved is deleted, so a test
    // that loads it back reads what it wrote itself.
    settings.FileName = FromQ(QDir(FTemp.path()).filePath("orvane.cfg"));
    QFile::remove(QDir(FTemp.path()).filePath("orvane.cfg"));
    // Collected anew for each test into the same list. The count of 5 guards the fixture: it fails
    // if a test left a further source file in the project or if the collector appended to the old
    // contents.
    FCollector.CollectFiles(Root(), FFiles);
    QCOMPARE(FFiles.Count(), 5);
    FDialogs = std::make_unique<TRecordingDialogs>();
    logLines.clear();
}

// Called after a failed test as well. A leftover orvane.json would carry its ignore lists into the
// next test's run and hide findings there.
void CheckPageTest::cleanup() {
    FDialogs.reset();
    QFile::remove(FRoot + "orvane.json");
}

void CheckPageTest::runsTheTabOrderCheckOverTheProject() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    // Attached before SetProject() so that the change it announces is counted too.
    QSignalSpy changed(&t.page, &TfrmCheckBase::OnChanged);
    QCOMPARE(t.page.findChild<QPushButton*>("btnRun")->text(), QString("Run TabOrder check"));

    // The page wants both: the root, against which file names are shown, and the list of files the
    // run goes through.
    t.page.SetProject(Root(), &FFiles);
    QTest::mouseClick(t.page.findChild<QPushButton*>("btnRun"), Qt::LeftButton);

    // File ascending is the initial order.
    const QStringList want = {
        "Warning|Main.dfm|5|frmMain: TfrmMain|Duplicate TabOrder 0: btnOk, btnCancel",
        "Warning|src/a&b/Other.dfm|8|frmOther: TfrmOther|TabOrder differs from visual order: at "
        "position 0 expected \"btnB\" but TabOrder gives \"btnA\"",
        "Info|src/ui/Binary.dfm||dfm|Binary DFM skipped (save as text to check it)",
        "Info|src/ui/Dialog.dfm|1|dlgEdit: TdlgEdit|TabOrder values are not contiguous (0..2 for 2 "
        "controls)",
    };
    QCOMPARE(Rows(t.page), want);
    QCOMPARE(t.page.VisibleCount(), 4);
    QVERIFY(!t.page.Running());
    QVERIFY(changed.count() >= 3); // project set, running on, running off, rebuilt
    QVERIFY(FDialogs->Calls.empty());
    // One run logs one summary line. It is matched with a pattern because the milliseconds differ
    // from run to run.
    QCOMPARE(logLines.size(), 1);
    QVERIFY2(QRegularExpression("^TabOrder: checked 5 files in \\d+ ms, 4 findings$")
                 .match(logLines[0])
                 .hasMatch(),
             qPrintable(logLines[0]));
    QCOMPARE(t.page.findChild<QLabel*>("lblInfo")->text(),
             QString("Expected order: rows (top to bottom, left to right), tolerance 8 px. "
                     "Change in Settings / TabOrder."));
    QVERIFY(t.page.findChild<QWidget*>("pnlProgress")->isHidden());
    QVERIFY(t.page.findChild<QPushButton*>("btnRun")->isEnabled());

    // A new project clears the results.
    t.page.SetProject(Root(), &FFiles);
    // Even the same root and the same list count as a new project: both the rows and the checker's
    // findings go, so old results cannot be taken for those of the new files.
    QCOMPARE(t.page.VisibleCount(), 0);
    QCOMPARE(t.page.Checker().Findings.Count(), 0);
}

// Both refusals come as an info message with the check's name as its caption, and neither starts a
// run, which is why no log line appears.
void CheckPageTest::refusesToRunWithoutProjectOrWhenDisabled() {
    TPageUnderTest<TfrmTabOrderCheck> tabOrder;
    tabOrder.page.RunCheck();
    QCOMPARE(FDialogs->Last().Kind, QString("info"));
    QCOMPARE(FDialogs->Last().Caption, QString("TabOrder"));
    QCOMPARE(FDialogs->Last().Text, QString("Open a project or folder first."));

    TPageUnderTest<TfrmSpellCheck> spelling;
    spelling.page.SetProject(Root(), &FFiles);
    // Switched off after the project was set, so the page has to look at the setting when the run
    // is requested.
    AppSettings().Group<TSpellSettings>().enabled = false;
    spelling.page.RunCheck();
    QCOMPARE(FDialogs->Last().Caption, QString("Spelling"));
    QCOMPARE(FDialogs->Last().Text, QString("This check is disabled in Settings."));
    QCOMPARE(FDialogs->Calls.size(), size_t(2));
    QVERIFY(logLines.isEmpty());
}

void CheckPageTest::cancelStopsTheRunAndSaysSo() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    t.page.SetProject(Root(), &FFiles);
    // Set from inside the timer. If RunCheck() did not process events, the timer would not fire
    // during the run, the flag would stay false and the test would fail instead of passing without
    // a cancel.
    bool sawRunning = false;
    // Runs inside the first progress callback, as a click during the run would.
    QTimer::singleShot(0, &t.page, [&] {
        // RunCheck() blocks until the run ends, so this is the one place where the test can see
        // the running state: progress panel shown, Run button disabled.
        sawRunning = t.page.Running() && !t.page.findChild<QWidget*>("pnlProgress")->isHidden() &&
                     !t.page.findChild<QPushButton*>("btnRun")->isEnabled();
        // If this nested call did start a run, a second log line or a dialog would give it away
        // below.
        t.page.RunCheck(); // a second Run while running does nothing
        QTest::mouseClick(t.page.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    // No event loop runs between arming the timer and this call, so the timer can fire no earlier
    // than the first time the run processes events. That is before the first file is done, hence
    // "0 of 5 files".
    t.page.RunCheck();
    QVERIFY(sawRunning);
    QVERIFY(!t.page.Running());
    QCOMPARE(t.page.VisibleCount(), 0);
    QCOMPARE(logLines.size(), 1);
    QVERIFY2(logLines[0].startsWith("TabOrder: cancelled after 0 of 5 files in ") &&
                 logLines[0].endsWith(" ms, 0 findings"),
             qPrintable(logLines[0]));
    QVERIFY(FDialogs->Calls.empty());
    QVERIFY(t.page.Cancelled());
    auto* status = t.page.findChild<QLabel*>("lblStatus");
    QCOMPARE(status->text(), QString("Cancelled after 0 of 5 files."));
    QCOMPARE(t.page.findChild<QLabel*>("lblEmpty")->text(),
             QString("Cancelled after 0 of 5 files"));

    // The cancel request does not outlive its run.
    t.page.RunCheck();
    // All four findings show that the second run went through to the end.
    QCOMPARE(t.page.VisibleCount(), 4);
    QVERIFY(!t.page.Cancelled());
    QVERIFY(status->isHidden());
}

// The label over the list goes through its reasons in turn: no project, not run yet, run without
// findings, and findings that are all filtered out. It is hidden as soon as a row can be shown.
void CheckPageTest::emptyListsSayWhy() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    auto* empty = t.page.findChild<QLabel*>("lblEmpty");
    QCOMPARE(empty->text(),
             QString("Open a project, a folder or a file (Ctrl+O, or drop it here)"));
    QVERIFY(empty->isVisible());
    // Drops and clicks reach the list and the window under the text.
    QVERIFY(empty->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A separate list holding one form whose single control has TabOrder 0, so there is nothing to
    // report. The form lies outside the project folder, where the collection in init() does not
    // find it.
    TFileList clean;
    WriteFile(FRoot + "../clean/Clean.dfm", "object frmClean: TfrmClean\n"
                                            "  object edA: TEdit\n"
                                            "    Left = 10\n"
                                            "    Top = 10\n"
                                            "    TabOrder = 0\n"
                                            "  end\n"
                                            "end\n");
    clean.Add(Root() + "../clean/Clean.dfm");
    t.page.SetProject(Root(), &clean);
    QCOMPARE(empty->text(), QString("Not checked yet: F5"));
    t.page.RunCheck();
    QCOMPARE(empty->text(), QString("No findings: 1 file checked"));

    // Points the page back at the fixture, whose four findings are needed for the filter step and
    // make the label disappear.
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    QVERIFY(empty->isHidden());
    // setText() reports a text change just as typing does, so the list is rebuilt at once.
    t.page.findChild<QLineEdit*>("edFilter")->setText("no such text");
    QCOMPARE(empty->text(), QString("No findings match the filter or the Info items toggle"));
    QVERIFY(empty->isVisible());
}

// "Hidden" means kept by the checker but left out of the list by an ignore entry. The number and
// the link appear in the status label, which stays hidden while nothing is ignored.
void CheckPageTest::hiddenFindingsAreCountedWithALinkToTheSettings() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    auto* status = t.page.findChild<QLabel*>("lblStatus");
    QVERIFY(status->isHidden());
    QCOMPARE(t.page.VisibleCount(), 4);

    // Three of the four findings lie below src/, leaving the one of Main.dfm. The setting is
    // changed behind the page's back, so the test has to ask for the rebuild itself; no new run is
    // needed, as the findings are still there.
    AppSettings().general.ignoredPaths = {Root() + "src/"};
    t.page.RebuildList();
    QCOMPARE(t.page.HiddenCount(), 3);
    QCOMPARE(t.page.VisibleCount(), 1);
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().startsWith("3 hidden by ignore lists (<a href="),
             qPrintable(status->text()));
    QSignalSpy asked(&t.page, &TfrmCheckBase::OnSettingsRequested);
    // The signal is sent directly, which spares the test from working out where the link lies
    // within the label.
    emit status->linkActivated("settings");
    QCOMPARE(asked.count(), 1);
    // The filter and the Info toggle are on the page itself and hide nothing from the count.
    t.page.findChild<QLineEdit*>("edFilter")->setText("no such text");
    QCOMPARE(t.page.HiddenCount(), 3);
}

namespace {

// A page over hand-made findings, for the list operations that need exact data.
void FillSample(TfrmCheckBase& page) {
    // The paths do not exist and no file list is given, so this page is not meant to be run. The
    // project file's folder becomes the base: names below /nonexistent/base/ show as relative and
    // the one in /elsewhere in full. Works on any page type, since severity and check name follow
    // the rule of a finding: unknown word is a Warning, skipped form an Info, dictionary problem
    // an Error.
    page.SetProject("/nonexistent/base/Proj.cbproj", nullptr);
    TFindingList& findings = page.Checker().Findings;
    findings.Add(RuleUnknownWord, "/nonexistent/base/src/Foo.cpp", 3, "comment",
                 "Unknown word \"bar\"");
    findings.Add(RuleBinaryFormSkipped, "/nonexistent/base/b.dfm", 0, "dfm",
                 "Binary DFM skipped (save as text to check it)");
    // The empty file name marks a finding about the whole run. Its é serves the filter's letter
    // rules and the encoding of the CSV export.
    findings.Add(RuleDictionaryProblem, "", 0, "dictionary", "Café missing, sorry");
    findings.Add(RuleUnknownWord, "/elsewhere/x.cpp", 7, "string literal", "Unknown word \"FOO\"");
    // Findings added straight to the checker are not shown until the page rebuilds its list.
    page.RebuildList();
}

// The line of each shown row, as the key of the hand-made findings (0 means the one of
// b.dfm or the dictionary one, told apart by the file column).
QStringList Keys(TfrmCheckBase& page) {
    QStringList keys;
    for (const QString& row : Rows(page)) {
        // Column 1 is the file and column 2 the line. Splitting at the bar works because no sample
        // text contains one.
        const QStringList cells = row.split('|');
        keys << (cells[2].isEmpty() ? (cells[1].isEmpty() ? "dict" : "b.dfm") : cells[2]);
    }
    return keys;
}

} // namespace

// The text searched is the file name as shown, the context and the message, one after the other
// with blanks between. So "foo.cpp comment unknown" matches the row of src/Foo.cpp across three
// columns, while "nonexistent", which is part of the hidden base folder, matches nothing.
// Surrounding blanks are dropped, and only ASCII letters are compared without case.
void CheckPageTest::filterMatchesRelativeNameContextAndMessage() {
    struct Case {
        const char* name;
        const char* typed;
        QStringList want;
    };
    const Case cases[] = {
        {"blanks around, any ASCII case", "  Foo ", {"7", "3"}},
        {"base folder is not searched", "nonexistent", {}},
        {"outside the base the full name is searched", "ELSEWHERE", {"7"}},
        {"across file, context and message", "foo.cpp comment unknown", {"3"}},
        {"non-ASCII letters keep their case", "CAFÉ", {}},
        {"non-ASCII letters match exactly", "CAFé", {"dict"}},
        {"blanks only", "   ", {"dict", "7", "b.dfm", "3"}},
    };
    TPageUnderTest<TfrmSpellCheck> t;
    QSignalSpy changed(&t.page, &TfrmCheckBase::OnChanged);
    FillSample(t.page);
    auto* filter = t.page.findChild<QLineEdit*>("edFilter");
    for (const Case& c : cases) {
        // The filter is emptied before the spy is, because the emptying itself announces a change
        // that must not count towards this case.
        filter->clear();
        changed.clear();
        // Decoded from UTF-8 first, since é is two bytes but one keystroke: "CAFé" gives four
        // changes, "  Foo " six, its blanks included.
        TypeText(filter, QString::fromUtf8(c.typed));
        QVERIFY2(Keys(t.page) == c.want, c.name);
        // Every keystroke rebuilds and tells the main window.
        QCOMPARE(changed.count(), QString::fromUtf8(c.typed).size());
    }
}

// The cases share one page and build on each other, so their order matters: clicking the sorted
// column turns the direction around, and clicking another one starts ascending, even after a
// descending sort. In the Severity case the two Warnings tie and are settled by file,
// "/elsewhere/x.cpp" before "src/Foo.cpp". In the Message case "bar" comes before "FOO", which
// holds only when letter case is ignored.
void CheckPageTest::columnClicksSortAndShowTheIndicator() {
    struct Case {
        const char* name;
        int column; // clicked header; -1 for the state of a new page
        Qt::SortOrder order;
        QStringList want;
    };
    const Case cases[] = {
        {"new page: File ascending", -1, Qt::AscendingOrder, {"dict", "7", "b.dfm", "3"}},
        {"File again: descending", 1, Qt::DescendingOrder, {"3", "b.dfm", "7", "dict"}},
        {"Line: ascending, ties by file", 2, Qt::AscendingOrder, {"dict", "b.dfm", "3", "7"}},
        {"Line again: ties reversed too", 2, Qt::DescendingOrder, {"7", "3", "b.dfm", "dict"}},
        {"Severity: Info first", 0, Qt::AscendingOrder, {"b.dfm", "7", "3", "dict"}},
        {"Context", 3, Qt::AscendingOrder, {"3", "b.dfm", "dict", "7"}},
        {"Message", 4, Qt::AscendingOrder, {"b.dfm", "dict", "3", "7"}},
    };
    TPageUnderTest<TfrmTabOrderCheck> t;
    FillSample(t.page);
    QHeaderView* header = t.page.findChild<QTreeView*>("lvFindings")->header();
    for (const Case& c : cases) {
        if (c.column >= 0) ClickHeader(t.page, c.column);
        QVERIFY2(Keys(t.page) == c.want, c.name);
        // A new page already shows its indicator on column 1, the File column, without a click.
        QCOMPARE(header->sortIndicatorSection(), c.column >= 0 ? c.column : 1);
        QCOMPARE(header->sortIndicatorOrder(), c.order);
    }
}

void CheckPageTest::infoToggleHidesInfoRowsEverywhere() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    QCOMPARE(t.page.VisibleCount(), 4);

    // The box starts checked, so the first click hides the two Info rows and leaves the two
    // Warnings.
    QTest::mouseClick(t.page.findChild<QCheckBox*>("chbShowInfo"), Qt::LeftButton);
    QCOMPARE(t.page.VisibleCount(), 2);
    for (const QString& row : Rows(t.page))
        QVERIFY(row.startsWith("Warning|"));
    const QString csv = QDir(FTemp.path()).filePath("warnings.csv");
    // This is the recorder's answer to the save dialog, so it must be set before the button is
    // clicked.
    FDialogs->SaveFileName = csv;
    QTest::mouseClick(t.page.findChild<QPushButton*>("btnExport"), Qt::LeftButton);
    // Three line ends stand for the header and the two Warnings: the export follows the toggle
    // too.
    QCOMPARE(ReadFile(csv).count("\r\n"), 3);

    QTest::mouseClick(t.page.findChild<QCheckBox*>("chbShowInfo"), Qt::LeftButton);
    QCOMPARE(t.page.VisibleCount(), 4);
}

void CheckPageTest::detailsShowLocationMessageAndDetailText() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    auto* memo = t.page.findChild<QPlainTextEdit*>("memoDetails");
    t.page.SetDetailsHeight(0); // the least it allows: four lines

    // The finding is about one pair of controls, yet the details list the full current and
    // suggested order, with the positions that explain them.
    QVERIFY(SelectRow(t.page, "Other.dfm"));
    QCOMPARE(memo->toPlainText(),
             FRoot + "src/a&b/Other.dfm(8)\n"
                     "TabOrder differs from visual order: at position 0 expected \"btnB\" but "
                     "TabOrder gives \"btnA\"\n"
                     "Current order:\n"
                     "  0  btnA (Left=100, Top=10)\n"
                     "  1  btnB (Left=10, Top=16)\n"
                     "Suggested order:\n"
                     "  0  btnB\n"
                     "  1  btnA\n");
    // The long details start at their first line, the location.
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);

    // Beside them, the picture of the container with the wrong first step.
    QVERIFY(t.page.preview->isVisible());
    // Controls holds the container's controls in the order of the form file, and Current and
    // Suggested are indexes into it. {1, 0} therefore reads btnB, then btnA, and FirstWrong is 0
    // because the two orders already differ at the first position.
    const TPreviewContent& picture = t.page.preview->Content();
    QCOMPARE(picture.Controls.size(), size_t(2));
    QCOMPARE(picture.Controls[0].Name, std::string("btnA"));
    QCOMPARE(picture.Current, (std::vector<int>{0, 1}));
    QCOMPARE(picture.Suggested, (std::vector<int>{1, 0}));
    QCOMPARE(picture.FirstWrong, 0);

    QVERIFY(SelectRow(t.page, "Binary.dfm"));
    QCOMPARE(memo->toPlainText(),
             FRoot + "src/ui/Binary.dfm(0)\nBinary DFM skipped (save as text to check it)");
    // A finding about a file as a whole has no container to draw.
    QVERIFY(!t.page.preview->isVisible());

    // A rebuild that hides the selected row leaves the details empty.
    QTest::keyClicks(t.page.findChild<QLineEdit*>("edFilter"), "Main");
    QCOMPARE(memo->toPlainText(), QString());
}

// Checks the captions for three positions in the tree, then ignores a folder, reads the saved file
// back and finally takes the entry off again.
void CheckPageTest::ignoreFolderOffersEachFolderBelowTheBase() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    QSignalSpy ignoreChanged(&t.page, &TfrmCheckBase::OnIgnoreListChanged);
    // The page saves the path and sends the signal but leaves the rebuild to its owner. This
    // connection takes the owner's part; without it the rows would stay.
    connect(&t.page, &TfrmCheckBase::OnIgnoreListChanged, &t.page, &TfrmCheckBase::RebuildList);
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    auto* folders = t.page.findChild<QMenu*>("miIgnoreFolder");

    struct Case {
        const char* name;
        const char* row;
        QStringList captions;
    };
    const Case cases[] = {
        {"directly in the base folder", "Main.dfm", {}},
        {"deepest folder first", "Dialog.dfm", {"src/ui/", "src/"}},
        {"ampersand shown literally", "Other.dfm", {"src/a&&b/", "src/"}},
    };
    for (const Case& c : cases) {
        QVERIFY2(SelectRow(t.page, c.row), c.name);
        QMenu* menu = OpenMenu(t.page);
        // The entries depend on the selected row, so they are read while the menu is open for that
        // row.
        QVERIFY2(SubItemTexts(folders) == c.captions, c.name);
        // A file directly in the base folder has no folder below the base, so the submenu is
        // disabled instead of opening empty.
        QCOMPARE(folders->menuAction()->isEnabled(), !c.captions.isEmpty());
        menu->hide();
    }

    // Other.dfm is still selected: its "src/" entry ignores everything below src.
    QMenu* menu = OpenMenu(t.page);
    // Entry 0 is the deepest folder, "src/a&b/"; entry 1 is its parent "src/".
    folders->actions().at(1)->trigger();
    menu->hide();
    const std::vector<std::string> want = {Root() + "src/"};
    // The caption is relative, but the stored entry is the full path. The trailing delimiter marks
    // it as a folder.
    QCOMPARE(AppSettings().general.ignoredPaths, want);
    QCOMPARE(ignoreChanged.count(), 1);
    QCOMPARE(Rows(t.page),
             QStringList{"Warning|Main.dfm|5|frmMain: TfrmMain|Duplicate TabOrder 0: btnOk, "
                         "btnCancel"});
    // A second settings object reads the same file, which shows that the entry reached the disk
    // and not just the memory.
    TAppSettings saved;
    saved.FileName = AppSettings().FileName;
    saved.Load();
    QCOMPARE(saved.general.ignoredPaths, want);

    // Hidden rows come back when the entry goes, without a new run.
    AppSettings().general.ignoredPaths.clear();
    t.page.RebuildList();
    QCOMPARE(t.page.VisibleCount(), 4);
}

void CheckPageTest::ignoreFileHidesItsFindings() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    connect(&t.page, &TfrmCheckBase::OnIgnoreListChanged, &t.page, &TfrmCheckBase::RebuildList);
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();

    QVERIFY(SelectRow(t.page, "Dialog.dfm"));
    QMenu* menu = OpenMenu(t.page);
    QVERIFY(t.page.findChild<QAction*>("miIgnoreFile")->isEnabled());
    // Stores the full file name without a trailing delimiter, so that it stands for this one file.
    t.page.findChild<QAction*>("miIgnoreFile")->trigger();
    menu->hide();
    QCOMPARE(AppSettings().general.ignoredPaths,
             std::vector<std::string>{Root() + "src/ui/Dialog.dfm"});
    QCOMPARE(t.page.VisibleCount(), 3);
    QVERIFY(!Rows(t.page).join('\n').contains("Dialog.dfm"));

    // The next run skips the file altogether.
    t.page.RunCheck();
    // Counts the checker's findings instead of the visible rows. After the click the finding was
    // merely hidden; now it is not produced at all, so 4 becomes 3.
    QCOMPARE(t.page.Checker().Findings.Count(), 3);
}

void CheckPageTest::copyAndOpenWorkOnTheSelectedRow() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    FillSample(t.page);
    auto* view = t.page.findChild<QTreeView*>("lvFindings");

    // Nothing is selected yet, so the actions that need a row are disabled.
    QMenu* menu = OpenMenu(t.page);
    for (const char* item : {"miOpenFile", "miIgnoreFile", "miCopyRow"})
        QVERIFY2(!t.page.findChild<QAction*>(item)->isEnabled(), item);
    menu->hide();

    QVERIFY(SelectRow(t.page, "b.dfm"));
    view->setFocus();
    // The copied line carries the full path, not the relative name, and puts the rule's own check
    // in brackets: [File] here and [Spelling] further down, although this is the TabOrder page.
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("/nonexistent/base/b.dfm(0): [File] dfm: Binary DFM skipped (save as text "
                     "to check it)"));
    // The settings have no editor command at this point, so the file is opened as a document with
    // its usual program.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(FDialogs->Last().Kind, QString("document"));
    QCOMPARE(FDialogs->Last().Text, QString("/nonexistent/base/b.dfm"));

    // Keyboard navigation moves the selection; the menu copies the row under it.
    QTest::keyClick(view, Qt::Key_Down);
    menu = OpenMenu(t.page);
    t.page.findChild<QAction*>("miCopyRow")->trigger();
    menu->hide();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("/nonexistent/base/src/Foo.cpp(3): [Spelling] comment: Unknown word "
                     "\"bar\""));

    // Ctrl+F goes to the filter.
    QApplication::setActiveWindow(&t.page);
    // Focus starts on the list so that the shortcut has to move it. hasFocus() is true only in the
    // active window, hence the activation before this.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(t.page.findChild<QLineEdit*>("edFilter")->hasFocus());

    // A run-wide finding has no file to open or ignore.
    QVERIFY(SelectRow(t.page, "dictionary"));
    menu = OpenMenu(t.page);
    QVERIFY(!t.page.findChild<QAction*>("miOpenFile")->isEnabled());
    QVERIFY(!t.page.findChild<QAction*>("miIgnoreFile")->isEnabled());
    QVERIFY(t.page.findChild<QAction*>("miCopyRow")->isEnabled());
    menu->hide();
    // The earlier requests are dropped so that the empty list after the double click proves that
    // nothing was opened.
    FDialogs->Clear();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->visualRect(view->currentIndex()).center());
    QVERIFY(FDialogs->Calls.empty());
}

void CheckPageTest::exportWritesTheShownRowsAsCsv() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    auto* exportButton = t.page.findChild<QPushButton*>("btnExport");
    // With no rows the user gets a message and is not asked for a file name.
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(FDialogs->Calls.size(), size_t(1));
    QCOMPARE(FDialogs->Last().Kind, QString("info"));
    QCOMPARE(FDialogs->Last().Caption, QString("Export"));
    QCOMPARE(FDialogs->Last().Text, QString("Nothing to export."));

    FillSample(t.page);
    // Sorting by line makes the expected file differ from the default order, which shows that the
    // export follows the list as it is sorted.
    ClickHeader(t.page, 2);
    const QString csv = QDir(FTemp.path()).filePath("export.csv");
    // An empty name is how the recorder plays a cancelled dialog: the request is recorded, but no
    // file may be written.
    FDialogs->SaveFileName.clear();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(FDialogs->Last().Kind, QString("save"));
    QCOMPARE(FDialogs->Last().Caption, QString("Export results"));
    // The suggested name is the project file's base name plus the check, placed in the project's
    // folder.
    QCOMPARE(FDialogs->Last().Dir, QString("/nonexistent/base/Proj-taborder.csv"));
    QVERIFY(!QFile::exists(csv));

    FDialogs->SaveFileName = csv;
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(ReadFile(csv),
             QByteArray("Severity,File,Line,Context,Message\r\n"
                        "\"Error\",\"\",0,\"dictionary\",\"Caf\xc3\xa9 missing, sorry\"\r\n"
                        "\"Info\",\"b.dfm\",0,\"dfm\",\"Binary DFM skipped (save as text to "
                        "check it)\"\r\n"
                        "\"Warning\",\"src/Foo.cpp\",3,\"comment\",\"Unknown word "
                        "\"\"bar\"\"\"\r\n"
                        "\"Warning\",\"/elsewhere/x.cpp\",7,\"string literal\",\"Unknown word "
                        "\"\"FOO\"\"\"\r\n"));
}

void CheckPageTest::selectionSurvivesASort() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    FillSample(t.page);
    // Foo.cpp is the last of four rows while File sorts ascending.
    QVERIFY(SelectRow(t.page, "Foo.cpp"));
    ClickHeader(t.page, 1);
    auto* view = t.page.findChild<QTreeView*>("lvFindings");
    // The selection follows the finding and not the row number: the descending sort moves it from
    // row 3 to row 0, and the details stay with it.
    QCOMPARE(view->currentIndex().row(), 0);
    QVERIFY(Rows(t.page)[0].contains("Foo.cpp"));
    QVERIFY(t.page.findChild<QPlainTextEdit*>("memoDetails")
                ->toPlainText()
                .startsWith("/nonexistent/base/src/Foo.cpp(3)\n"));
}

void CheckPageTest::tooltipsShowOnlyCutTexts() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    t.page.SetProject("/p/Proj.cbproj", nullptr);
    // 80 times "word " makes 400 characters, too wide for the message column of a page 1000 px
    // wide. The tags around them would vanish from the tooltip if it were read as rich text, so
    // the check looks for their escaped form.
    const QString longMessage = "<b>" + QString("word ").repeated(80) + "</b>";
    t.page.Checker().Findings.Add(RuleTabOrderVisualOrder, "/p/a.dfm", 3, "ctx",
                                  FromQ(longMessage));
    t.page.RebuildList();
    auto* view = t.page.findChild<QTreeView*>("lvFindings");
    QTest::qWait(1); // the view lays out its rows
    // Sends the tooltip event straight to the viewport, as hovering would, and returns the text
    // shown or an empty string. The position is in viewport coordinates, with the global one
    // derived from it.
    const auto tipAt = [view](QPoint pos) {
        QHelpEvent event(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(view->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Hiding is animated, so the cases without a tooltip come first.
    QCOMPARE(tipAt(QPoint(10, view->viewport()->height() - 5)), QString());
    // The name shows as "a.dfm", relative to the project, and fits its column.
    QCOMPARE(tipAt(view->visualRect(view->model()->index(0, 1)).center()), QString());
    // Markup in a finding shows as typed.
    QVERIFY(tipAt(view->visualRect(view->model()->index(0, 4)).center())
                .contains(longMessage.toHtmlEscaped()));
}

void CheckPageTest::infoLinesFollowTheSettings() {
    TPageUnderTest<TfrmTabOrderCheck> tabOrder;
    AppSettings().Group<TTabOrderSettings>().mode = 1;
    // Changing the settings object does not by itself renew the label, so the page is told to
    // reread it.
    tabOrder.page.UpdateInfo();
    QCOMPARE(tabOrder.page.findChild<QLabel*>("lblInfo")->text(),
             QString("Expected order: columns (left to right, top to bottom), tolerance 8 px. "
                     "Change in Settings / TabOrder."));
    // The defaults: reading order with the keyboard model; without it mode 2 reads as rows.
    AppSettings().Group<TTabOrderSettings>() = TTabOrderSettings();
    tabOrder.page.UpdateInfo();
    QCOMPARE(tabOrder.page.findChild<QLabel*>("lblInfo")->text(),
             QString("Expected order: reading order (rows, columns or blocks), tolerance 8 px, "
                     "keyboard model. Change in Settings / TabOrder."));
    AppSettings().Group<TTabOrderSettings>().keyboardModel = false;
    tabOrder.page.UpdateInfo();
    QCOMPARE(tabOrder.page.findChild<QLabel*>("lblInfo")->text(),
             QString("Expected order: rows (top to bottom, left to right), tolerance 8 px. "
                     "Change in Settings / TabOrder."));

    TPageUnderTest<TfrmSpellCheck> spelling;
    QCOMPARE(spelling.page.findChild<QPushButton*>("btnRun")->text(),
             QString("Run Spelling check"));
    // The language list appears in the line just as it is written in the settings.
    AppSettings().Group<TSpellSettings>().languages = "en_US,pl_PL";
    spelling.page.UpdateInfo();
    QCOMPARE(spelling.page.findChild<QLabel*>("lblInfo")->text(),
             QString("Dictionaries: en_US,pl_PL (+ dict/technical.txt and ignore list). Change "
                     "in Settings / Spelling."));
}

// Follows a word from its finding through the suggestions to the ignore list, then back off the
// list and into a new run.
void CheckPageTest::spellingPageShowsSuggestionsAndAddsWords() {
    TPageUnderTest<TfrmSpellCheck> t;
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    ClickHeader(t.page, 4); // by message, so that rows of one line have a fixed order
    const QStringList want = {
        "Info|src/ui/Binary.dfm||dfm|Binary DFM skipped (save as text to check it)",
        "Warning|src/ui/Code.cpp|3|string literal|Unknown word \"Frobnicatr\"",
        "Warning|src/ui/Code.cpp|2|comment|Unknown word \"recieve\"",
        "Warning|Main.dfm|4|frmMain.Caption|Unknown word \"windw\"",
        "Warning|src/ui/Code.cpp|1|comment|Unknown word \"zorbleq\"",
        "Warning|src/ui/Code.cpp|2|comment|Unknown word \"Zorbleq\"",
    };
    QCOMPARE(Rows(t.page), want);
    QCOMPARE(logLines.size(), 1);
    QVERIFY(logLines[0].endsWith(" ms, 6 findings"));

    auto* memo = t.page.findChild<QPlainTextEdit*>("memoDetails");
    QVERIFY(SelectRow(t.page, "recieve"));
    // The four lines are the location, the message, the text around the word without its comment
    // signs, and the suggestions.
    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], FRoot + "src/ui/Code.cpp(2)");
    QCOMPARE(lines[1], QString("Unknown word \"recieve\""));
    QCOMPARE(lines[2], QString("Text: We recieve data from Zorbleq."));
    QVERIFY2(lines[3].startsWith("Suggestions: receive"), qPrintable(lines[3]));
    QVERIFY(!lines[3].contains(",,"));
    // "Suggestions: " is 13 characters long, so mid(13) leaves the bare list. Just the first
    // suggestion is fixed by the test; the others are only checked to be non-empty and cleanly
    // separated.
    for (const QString& item : lines[3].mid(13).split(", "))
        QVERIFY2(!item.isEmpty() && !item.contains(','), qPrintable(lines[3]));

    // Filtering keeps the selected row and its details, suggestions included.
    const QString details = memo->toPlainText();
    auto* filter = t.page.findChild<QLineEdit*>("edFilter");
    // Each of the five keystrokes rebuilds the list, so the selection has to survive five rebuilds
    // here and a sixth when the filter is emptied.
    TypeText(filter, "recie");
    QCOMPARE(t.page.VisibleCount(), 1);
    QCOMPARE(memo->toPlainText(), details);
    filter->clear();
    QCOMPARE(memo->toPlainText(), details);

    auto* addWord = t.page.findChild<QAction*>("miAddWord");
    QVERIFY(SelectRow(t.page, "Binary.dfm"));
    QMenu* menu = OpenMenu(t.page);
    // The word action leads the menu and stays there when it does not apply: on a row that is not
    // about a word it is disabled and has a general caption.
    QCOMPARE(menu->actions().first(), addWord);
    QVERIFY(!addWord->isEnabled());
    QCOMPARE(addWord->text(), QString("Add word to ignore list"));
    menu->hide();

    // Counts from here to show that adding a word does not send the signal meant for ignored
    // paths; the page rebuilds its own list in that case.
    QSignalSpy ignoreChanged(&t.page, &TfrmCheckBase::OnIgnoreListChanged);
    QVERIFY(SelectRow(t.page, "\"Zorbleq\""));
    menu = OpenMenu(t.page);
    QVERIFY(addWord->isEnabled());
    QCOMPARE(addWord->text(), QString("Add \"Zorbleq\" to ignore list"));
    addWord->trigger();
    menu->hide();
    // Every case of the word goes at once; the ignored paths are not touched.
    QCOMPARE(Rows(t.page), want.mid(0, 4));
    QCOMPARE(AppSettings().Group<TSpellSettings>().ignoreWords,
             std::vector<std::string>{"Zorbleq"});
    QCOMPARE(ignoreChanged.count(), 0);
    // The findings for "zorbleq" and "Zorbleq" are both hidden, though a single spelling was
    // stored.
    QCOMPARE(t.page.HiddenCount(), 2);
    TAppSettings saved;
    saved.FileName = AppSettings().FileName;
    saved.Load();
    QCOMPARE(saved.Group<TSpellSettings>().ignoreWords, std::vector<std::string>{"Zorbleq"});

    // Taking the word off the list shows its findings again, without a new run.
    AppSettings().Group<TSpellSettings>().ignoreWords.clear();
    t.page.RebuildList();
    QCOMPARE(t.page.VisibleCount(), 6);
    // A run with the word on the list does not report it.
    AppSettings().Group<TSpellSettings>().ignoreWords = {"ZORBLEQ"};
    t.page.RunCheck();
    // Six findings less the two for the word. The list entry is in capitals, so the run ignores
    // case as well.
    QCOMPARE(t.page.Checker().Findings.Count(), 4);
}

// "Ignore" and "Add word" write the project's orvane.json when asked to, keeping its other keys;
// my own list stays as it was, and the page hides the rows at once.
void CheckPageTest::projectListsAreOfferedBesideMine() {
    // Must exist before the project is set and run. "team" is a key the program has no use for, so
    // it shows that saving keeps what it does not know.
    WriteFile(FRoot + "orvane.json", R"({"team": "ours", "spelling": {"languages": "en_US"}})");
    TPageUnderTest<TfrmSpellCheck> t;
    connect(&t.page, &TfrmCheckBase::OnIgnoreListChanged, &t.page, &TfrmCheckBase::RebuildList);
    t.page.SetProject(Root(), &FFiles);
    t.page.RunCheck();
    QCOMPARE(t.page.VisibleCount(), 6);

    auto* addWord = t.page.findChild<QAction*>("miAddWordProject");
    QVERIFY(SelectRow(t.page, "\"Zorbleq\""));
    QMenu* menu = OpenMenu(t.page);
    QCOMPARE(addWord->text(), QString("Add \"Zorbleq\" to the project's word list"));
    addWord->trigger();
    menu->hide();
    // Both spellings of the word disappear, taking six rows to four.
    QCOMPARE(t.page.VisibleCount(), 4);

    QVERIFY(SelectRow(t.page, "Frobnicatr"));
    menu = OpenMenu(t.page);
    t.page.findChild<QAction*>("miIgnoreFileProject")->trigger();
    menu->hide();
    // Code.cpp still had "recieve" and "Frobnicatr". What remains is the skipped binary form and
    // "windw" in Main.dfm.
    QCOMPARE(t.page.VisibleCount(), 2);
    QVERIFY(!Rows(t.page).join('\n').contains("Code.cpp"));

    // The personal lists must stay empty: the project actions write to the project's file alone.
    QVERIFY(AppSettings().Group<TSpellSettings>().ignoreWords.empty());
    QVERIFY(AppSettings().general.ignoredPaths.empty());
    QFile file(FRoot + "orvane.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing the whole text also fixes the order: existing keys keep their places and new ones
    // are appended. The path is stored relative to the project folder with a leading slash, not as
    // the full name that the personal list uses.
    QCOMPARE(TJson::parse(file.readAll().toStdString()).dump(),
             std::string(R"({"team":"ours","spelling":{"languages":"en_US","ignoreWords":)"
                         R"(["Zorbleq"]},"general":{"ignoredPaths":["/src/ui/Code.cpp"]}})"));
    // The next run reads the project's lists too.
    t.page.RunCheck();
    QCOMPARE(t.page.Checker().Findings.Count(), 2);
}

void CheckPageTest::accessKeysPageRunsItsCheck() {
    // A folder beside the project, so the form does not add to the files that init() counts.
    const QString folder = QDir(FTemp.path()).filePath("keys") + "/";
    // One form with three faults. &Find and &Filter both claim Alt+F; lblName has a key but no
    // FocusControl; lblCity ends at 8 + 40 = 48, next to edCity at 60 and on nearly the same
    // height, yet it points to edZip far below at 200.
    WriteFile(folder + "Keys.dfm",
              "object frmKeys: TfrmKeys\n"
              "  object btnFind: TButton\n"
              "    Caption = '&Find'\n"
              "  end\n"
              "  object cbFilter: TCheckBox\n"
              "    Caption = '&Filter'\n"
              "  end\n"
              "  object lblName: TLabel\n"
              "    Caption = '&Name'\n"
              "  end\n"
              "  object lblCity: TLabel\n"
              "    Left = 8\n    Top = 40\n    Width = 40\n    Height = 13\n"
              "    Caption = 'Cit&y'\n"
              "    FocusControl = edZip\n"
              "  end\n"
              "  object edCity: TEdit\n"
              "    Left = 60\n    Top = 38\n    Width = 100\n    Height = 21\n"
              "    TabOrder = 2\n"
              "  end\n"
              "  object edZip: TEdit\n"
              "    Left = 60\n    Top = 200\n    Width = 100\n    Height = 21\n"
              "    TabOrder = 3\n"
              "  end\n"
              "end\n");
    // Declared before the page, which holds its address, so that the page is destroyed first.
    TFileList files;
    FCollector.CollectFiles(FromQ(folder), files);
    TPageUnderTest<TfrmAccessKeysCheck> t;
    QCOMPARE(t.page.findChild<QPushButton*>("btnRun")->text(), QString("Run Access keys check"));
    t.page.SetProject(FromQ(folder), &files);
    t.page.RunCheck();
    const QStringList want = {
        "Warning|Keys.dfm|5|frmKeys: TfrmKeys|Duplicate access key Alt+F: btnFind, cbFilter",
        "Warning|Keys.dfm|8|frmKeys: TfrmKeys|Access key Alt+N of lblName does nothing: "
        "FocusControl is not set",
        "Warning|Keys.dfm|11|frmKeys: TfrmKeys|Label lblCity (Alt+Y) focuses edZip, but edCity "
        "lies next to it",
    };
    QCOMPARE(Rows(t.page), want);
    QVERIFY(SelectRow(t.page, "Duplicate access key"));
    const QString details = t.page.findChild<QPlainTextEdit*>("memoDetails")->toPlainText();
    // The letters offered for cbFilter come from its own caption, without the F that clashes.
    QVERIFY2(details.contains("cbFilter: T, E, R, I, L"), qPrintable(details));
    // Beside the details, the picture frames the controls the finding is about.
    const auto framed = [&t] {
        // Reads the preview afresh on each call, so the result follows the current selection. The
        // names come in the order of the preview's controls.
        QStringList names;
        for (const TPreviewControl& control : t.page.preview->Content().Controls)
            if (control.Highlighted) names << ToQ(control.Name);
        return names;
    };
    QVERIFY(t.page.preview->isVisible());
    QCOMPARE(framed(), QStringList({"btnFind", "cbFilter"}));
    QVERIFY(SelectRow(t.page, "does nothing"));
    QCOMPARE(framed(), QStringList({"lblName"}));
    QVERIFY(SelectRow(t.page, "lies next to it"));
    // The label and the control it focuses are framed; edCity, the neighbour named in the message,
    // is not.
    QCOMPARE(framed(), QStringList({"lblCity", "edZip"}));
    // A filter that hides the row takes the picture away with the details.
    t.page.findChild<QLineEdit*>("edFilter")->setText("no such finding");
    QVERIFY(!t.page.preview->isVisible());
    // value(0) gives an empty string when nothing was logged, so the test fails with a message
    // instead of reading past the end of the list.
    QVERIFY2(QRegularExpression("^Access keys: checked 1 files in \\d+ ms, 3 findings$")
                 .match(logLines.value(0))
                 .hasMatch(),
             qPrintable(logLines.value(0)));
    QCOMPARE(t.page.findChild<QLabel*>("lblInfo")->text(),
             QString("Checks: window duplicates, label keys without FocusControl, FocusControl "
                     "away from its label, menu duplicates, shortcut duplicates. Change in "
                     "Settings / Access keys."));

    // The disabled check is refused on this page just as on the spelling page, with the page's own
    // name as the caption.
    AppSettings().Group<TAccessKeySettings>().enabled = false;
    t.page.RunCheck();
    QCOMPARE(FDialogs->Last().Caption, QString("Access keys"));
    QCOMPARE(FDialogs->Last().Text, QString("This check is disabled in Settings."));
}

void CheckPageTest::groupedByWordEachWordShowsOnceWithItsPlaces() {
    TPageUnderTest<TfrmSpellCheck> t;
    // A second file with the word, so that its row counts files as well as places.
    TFileList files = FFiles;
    // Adds one place each for "zorbleq" and "windw", which turns six findings into eight. The file
    // is added to a copy of the list, so FFiles keeps its five files.
    WriteFile(FRoot + "../more/More.cpp", "// zorbleq again, and windw\n");
    files.Add(Root() + "../more/More.cpp");
    t.page.SetProject(Root(), &files);
    t.page.RunCheck();
    QCOMPARE(t.page.VisibleCount(), 8);
    auto* group = t.page.findChild<QCheckBox*>("chbGroupByWord");
    QVERIFY(group->isVisible());
    group->setChecked(true);
    const QStringList rows = Rows(t.page);
    // "zorbleq" has three places in two files, both cases of the word counted together, and
    // "windw" two places in two files. Such rows show totals and no line, while a word found once
    // keeps its file, line and context. Words with more places come first, and the finding that is
    // about no word comes last.
    QCOMPARE(rows, (QStringList{
                       "Warning|2 files||3 places|Unknown word \"zorbleq\"",
                       "Warning|2 files||2 places|Unknown word \"windw\"",
                       "Warning|src/ui/Code.cpp|2|comment|Unknown word \"recieve\"",
                       "Warning|src/ui/Code.cpp|3|string literal|Unknown word \"Frobnicatr\"",
                       "Info|src/ui/Binary.dfm||dfm|Binary DFM skipped (save as text to check it)",
                   }));

    // The details list every place; the menu acts on the word, not on one file.
    QVERIFY(SelectRow(t.page, "3 places"));
    const QStringList details =
        t.page.findChild<QPlainTextEdit*>("memoDetails")->toPlainText().split('\n');
    // The heading repeats the message with the number of places. The places below it are looked up
    // with contains(), so their order is not fixed here.
    QCOMPARE(details[0], QString("Unknown word \"zorbleq\": 3 places"));
    QVERIFY(details.contains("src/ui/Code.cpp(1): comment"));
    QVERIFY(details.contains("src/ui/Code.cpp(2): comment"));
    QVERIFY(details.contains("../more/More.cpp(1): comment"));
    QMenu* menu = OpenMenu(t.page);
    // A grouped row can stand for several files, so there is no single file to ignore.
    QVERIFY(!t.page.findChild<QAction*>("miIgnoreFile")->isEnabled());
    auto* addWord = t.page.findChild<QAction*>("miAddWord");
    QVERIFY(addWord->isEnabled());
    addWord->trigger();
    menu->hide();
    QCOMPARE(t.page.VisibleCount(), 4);
    // One grouped row is gone, but the count is of findings, and the word had three.
    QCOMPARE(t.page.HiddenCount(), 3);
    QVERIFY(!Rows(t.page).join('\n').contains("zorbleq", Qt::CaseInsensitive));

    group->setChecked(false);
    // Ungrouped, the eight findings less the three hidden ones make five rows.
    QCOMPARE(t.page.VisibleCount(), 5);
}

// Covers the ways a file is opened: with an editor command that starts, with one that does not,
// and without a command, where the system's program for the document is asked and fails.
void CheckPageTest::openFileUsesTheEditorCommandAndReportsFailures() {
    TPageUnderTest<TfrmTabOrderCheck> t;
    FillSample(t.page);
    auto* view = t.page.findChild<QTreeView*>("lvFindings");
    QVERIFY(SelectRow(t.page, "Foo.cpp"));

    // {file} and {line} are replaced by the values of the selected finding. The quotes keep a path
    // with blanks together as one argument and are not passed on, as the recorded arguments below
    // show.
    AppSettings().general.editorCommand = "code -g \"{file}:{line}\"";
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(FDialogs->Last().Kind, QString("start"));
    QCOMPARE(FDialogs->Last().Caption, QString("code"));
    QCOMPARE(FDialogs->Last().Text, QString("-g /nonexistent/base/src/Foo.cpp:3"));

    // The recorder now plays a program that cannot be started, and the error names that program,
    // not the file.
    FDialogs->ProgramStarts = false;
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(FDialogs->Last().Kind, QString("error"));
    QCOMPARE(FDialogs->Last().Caption, QString("Open file"));
    QCOMPARE(FDialogs->Last().Text, QString("Program not found: code"));

    // An empty command switches to opening the file as a document.
    AppSettings().general.editorCommand.clear();
    FDialogs->DocumentOpens = false;
    QTest::keyClick(view, Qt::Key_Return);
    // The attempt is recorded first and the error after it, so the attempt is the last call but
    // one.
    QCOMPARE(FDialogs->Calls[FDialogs->Calls.size() - 2].Kind, QString("document"));
    QCOMPARE(FDialogs->Last().Kind, QString("error"));
    QVERIFY2(
        FDialogs->Last().Text.startsWith("No program could open /nonexistent/base/src/Foo.cpp"),
        qPrintable(FDialogs->Last().Text));
}

// Provides main() with a QApplication and runs the private slots as tests. The moc file has to be
// included at the end because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(CheckPageTest)
#include "CheckPageTest.moc"
