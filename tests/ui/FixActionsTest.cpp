// The fixes of the TabOrder and Access keys pages driven as a user would: the context menu
// names the fix, the preview shows the diff, Cancel writes nothing, Apply writes the form and
// the page checks it again; forms that cannot be fixed say why. The preview dialog itself:
// the diff read-only in a fixed-pitch font, Apply and Cancel.
#include "Dialogs.h"
#include "FormAccessKeysCheck.h"
#include "FormFixPreview.h"
#include "FormTabOrderCheck.h"
#include "QtText.h"
#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/TabOrderSettings.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmParser.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"
#include "ui/RecordingDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

using namespace orvane;

namespace {

// Drives the TabOrder and access key pages against real form files in a temporary folder and looks
// at the bytes on disk, the rows of the findings list and the informational log lines. Before each
// test, init writes the same three forms, resets the settings, collects the files and creates the
// recording dialogs. Choose then works a row through the context menu, and the recorder's
// ChangesApplied stands for the user's answer to the preview. The last test leaves the pages out
// and works the preview dialog itself, first directly and then through TStandardDialogs.
QStringList logLines;

// Keeps informational messages for the tests to search and drops the other levels, since nothing
// is passed on to the handler it replaces.
void CaptureLog(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtInfoMsg) logLines << text;
}

// Three edits above one another, the second and third swapped in tab order.
const char* const kSwapped = "object F: TForm\n"
                             "  object A: TEdit\n    Left = 8\n    Top = 8\n    Width = 120\n"
                             "    Height = 21\n    TabOrder = 0\n  end\n"
                             "  object B: TEdit\n    Left = 8\n    Top = 40\n    Width = 120\n"
                             "    Height = 21\n    TabOrder = 2\n  end\n"
                             "  object C: TEdit\n    Left = 8\n    Top = 72\n    Width = 120\n"
                             "    Height = 21\n    TabOrder = 1\n  end\n"
                             "end\n";

// Two clashes of keys: Find and Filter, Open and Options; the later one in tab order moves.
QByteArray KeysForm(const char* filter, const char* options) {
    const auto control = [](const char* name, const char* cls, int top, const char* caption,
                            int tab) {
        return QString("  object %1: %2\n    Left = 8\n    Top = %3\n    Caption = '%4'\n"
                       "    TabOrder = %5\n  end\n")
            .arg(name, cls)
            .arg(top)
            .arg(caption)
            .arg(tab);
    };
    return ("object K: TForm\n" + control("btnFind", "TButton", 8, "&Find", 0) +
            control("cbFilter", "TCheckBox", 40, filter, 1) +
            control("btnOpen", "TButton", 72, "&Open", 2) +
            control("cbOptions", "TCheckBox", 104, options, 3) + "end\n")
        .toUtf8();
}

// WriteOnly truncates, so this also replaces a form in the middle of a test. A failed QVERIFY
// marks the test as failed but returns from this helper only; the caller goes on.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with the expected form fails.
QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the display text from the view's model, in model order, and joins the cells with '|', as
// in "Warning|Keys.dfm|8|K: TForm|...". Tests can therefore match a whole cell by including the
// separator.
QStringList Rows(TfrmCheckBase& page) {
    QAbstractItemModel* model = page.findChild<QTreeView*>("lvFindings")->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

// Makes the first row containing the text current; with several matches the later ones are not
// reached. False means that no row matched.
bool SelectRow(TfrmCheckBase& page, const QString& part) {
    const QStringList rows = Rows(page);
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].contains(part)) {
            auto* view = page.findChild<QTreeView*>("lvFindings");
            view->setCurrentIndex(view->model()->index(row, 0));
            return true;
        }
    }
    return false;
}

// Selects the row, opens the context menu as a right click would and triggers the item.
bool Choose(TfrmPreviewCheck& page, const QString& row, QAction* item) {
    if (!SelectRow(page, row)) return false;
    auto* menu = page.findChild<QMenu*>("pmFindings");
    // popup returns at once, where exec would block the test. The item's state is read only after
    // it, so whatever the page sets up as the menu opens is already in place.
    menu->popup(page.mapToGlobal(QPoint(10, 10)));
    // Taken before the trigger, because an applied fix writes the form and checks the page again,
    // which can change the item's state.
    const bool offered = item->isVisible() && item->isEnabled();
    if (offered) item->trigger();
    menu->hide();
    return offered;
}

} // namespace

class FixActionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir FTemp;
    // Ends in "/", so that file names can be appended directly.
    QString FRoot;
    // The pages are given a pointer to this list, so it belongs to the fixture and outlives the
    // page each test creates.
    TFileList FFiles;
    std::unique_ptr<TRecordingDialogs> FDialogs;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void suggestedOrderIsWrittenOnlyOnApply();
    void accessKeyFixNamesTheLetterItGives();
    void formsThatCannotBeFixedSayWhy();
    void previewShowsTheDiffReadOnlyWithApplyAndCancel();
};

void FixActionsTest::initTestCase() {
    QVERIFY(FTemp.isValid());
    qInstallMessageHandler(CaptureLog);
}

void FixActionsTest::init() {
    // A fresh folder per test: the tests write their forms.
    FRoot = QDir(FTemp.path()).filePath(QTest::currentTestFunction()) + "/";
    QVERIFY(QDir().mkpath(FRoot));
    WriteFile(FRoot + "Order.dfm", kSwapped);
    WriteFile(FRoot + "Keys.dfm", KeysForm("&Filter", "&Options"));
    // The same swapped form in binary: it has the same tab order to complain about, but in a
    // format the fix refuses to write.
    WriteFile(FRoot + "Bin.dfm",
              QByteArray::fromStdString(
                  test::TDfmBinaryWriter(test::ssShort).Write(*ParseDfm(kSwapped), true)));
    TAppSettings& settings = AppSettings();
    // The settings are shared by the whole process, and one test turns checkGaps on; without this
    // reset the result of later tests would depend on their order.
    settings.general = TGeneralSettings();
    settings.Group<TTabOrderSettings>() = TTabOrderSettings();
    settings.Group<TAccessKeySettings>() = TAccessKeySettings();
    // Points the settings at a file in the temporary folder instead of the user's own.
    settings.FileName = FromQ(QDir(FTemp.path()).filePath("orvane.cfg"));
    TProjectChecker collector;
    collector.CollectFiles(FromQ(FRoot), FFiles);
    // FFiles is reused from test to test, so this also requires CollectFiles to replace the old
    // list: adding to it would give 6 in the second test.
    QCOMPARE(FFiles.Count(), 3);
    FDialogs = std::make_unique<TRecordingDialogs>();
    // Drops what earlier tests and the setup above have logged, so that a search for "fixed" sees
    // the current test only.
    logLines.clear();
}

void FixActionsTest::cleanup() {
    // Ends the old recorder before the next init; make_unique there would otherwise construct the
    // new one while the old one is still alive.
    FDialogs.reset();
}

void FixActionsTest::suggestedOrderIsWrittenOnlyOnApply() {
    TfrmTabOrderCheck page;
    page.resize(1000, 600);
    page.show();
    page.SetProject(FromQ(FRoot), &FFiles);
    page.RunCheck();
    // The trailing '|' ties the match to the end of the file name cell.
    const QString finding = "Order.dfm|";
    const QStringList before = Rows(page);
    QVERIFY2(before.join('\n').contains(finding), qPrintable(before.join('\n')));

    // Cancel: the preview showed the diff, nothing is written.
    QVERIFY(Choose(page, finding, page.miFix));
    QCOMPARE(page.miFix->text(), QString("Apply suggested order..."));
    QCOMPARE(FDialogs->Calls.size(), size_t(1));
    QCOMPARE(FDialogs->Last().Kind, QString("changes"));
    QCOMPARE(FDialogs->Last().Caption, QString("Apply suggested order"));
    QCOMPARE(FDialogs->Last().Text, QString("--- a/Order.dfm\n+++ b/Order.dfm\n"
                                            "@@ -11,13 +11,13 @@\n"
                                            "     Top = 40\n"
                                            "     Width = 120\n"
                                            "     Height = 21\n"
                                            "-    TabOrder = 2\n"
                                            "+    TabOrder = 1\n"
                                            "   end\n"
                                            "   object C: TEdit\n"
                                            "     Left = 8\n"
                                            "     Top = 72\n"
                                            "     Width = 120\n"
                                            "     Height = 21\n"
                                            "-    TabOrder = 1\n"
                                            "+    TabOrder = 2\n"
                                            "   end\n"
                                            " end\n"));
    QCOMPARE(FDialogs->Last().Dir, QString("The suggested TabOrder for 1 container in Order.dfm.\n"
                                           "Nothing is written until you choose Apply."));
    QCOMPARE(ReadFile(FRoot + "Order.dfm"), QByteArray(kSwapped));
    QCOMPARE(Rows(page), before);
    QVERIFY(logLines.filter("fixed").isEmpty());

    // Apply: written, checked again, the finding is gone and the other rows stay.
    FDialogs->ChangesApplied = true;
    QVERIFY(Choose(page, finding, page.miFix));
    QByteArray fixed(kSwapped);
    // The swap goes through a temporary x: replacing 2 by 1 directly would leave B and C both at
    // 1, and the next replacement could not tell them apart.
    fixed.replace("TabOrder = 2", "TabOrder = x").replace("TabOrder = 1", "TabOrder = 2");
    fixed.replace("TabOrder = x", "TabOrder = 1");
    QCOMPARE(ReadFile(FRoot + "Order.dfm"), fixed);
    QStringList after = before;
    // Order.dfm has no finding left once it is fixed, while the row of Bin.dfm has to survive the
    // new check unchanged.
    after.removeIf([](const QString& row) { return row.contains("Order.dfm"); });
    QCOMPARE(Rows(page), after);
    QVERIFY(!after.isEmpty()); // the binary form's finding
    QCOMPARE(logLines.filter("fixed"), QStringList{"TabOrder: fixed 1 in 1 files"});
    QCOMPARE(FDialogs->Last().Kind, QString("changes")); // no error after the write
}

void FixActionsTest::accessKeyFixNamesTheLetterItGives() {
    TfrmAccessKeysCheck page;
    page.resize(1000, 600);
    page.show();
    page.SetProject(FromQ(FRoot), &FFiles);
    page.RunCheck();
    const QStringList before = Rows(page);
    QCOMPARE(before, QStringList({"Warning|Keys.dfm|8|K: TForm|Duplicate access key Alt+F: "
                                  "btnFind, cbFilter",
                                  "Warning|Keys.dfm|20|K: TForm|Duplicate access key Alt+O: "
                                  "btnOpen, cbOptions"}));

    // The whole form's fix moves both keys; cancelled, it writes nothing.
    QVERIFY(Choose(page, "Alt+O", page.miFixForm));
    QCOMPARE(FDialogs->Last().Caption, QString("Fix all in this form"));
    QCOMPARE(FDialogs->Last().Dir,
             QString("New access keys in Keys.dfm: Alt+L for cbFilter, Alt+P for cbOptions.\n"
                     "Nothing is written until you choose Apply."));
    QVERIFY(FDialogs->Last().Text.contains("-    Caption = '&Filter'\n+    Caption = 'Fi&lter'\n"));
    QVERIFY(FDialogs->Last().Text.contains("+    Caption = 'O&ptions'\n"));
    QCOMPARE(ReadFile(FRoot + "Keys.dfm"), KeysForm("&Filter", "&Options"));

    // One finding's fix names its letter and moves that key only.
    FDialogs->ChangesApplied = true;
    QVERIFY(Choose(page, "Alt+F", page.miFix));
    QCOMPARE(page.miFix->text(), QString("Use Alt+L for cbFilter..."));
    QCOMPARE(FDialogs->Last().Caption, QString("Use Alt+L for cbFilter"));
    QCOMPARE(ReadFile(FRoot + "Keys.dfm"), KeysForm("Fi&lter", "&Options"));
    // Only the first row, the Alt+F clash, goes. The other keeps its line number 20, because
    // changing a caption adds or removes no lines.
    QCOMPARE(Rows(page), before.mid(1));
}

void FixActionsTest::formsThatCannotBeFixedSayWhy() {
    TfrmTabOrderCheck page;
    page.resize(1000, 600);
    page.show();
    page.SetProject(FromQ(FRoot), &FFiles);
    page.RunCheck();
    // Choose returns false because the item is disabled, not because the row is missing: the next
    // checks find the item visible, with the reason as its tooltip.
    QVERIFY(!Choose(page, "Bin.dfm", page.miFix));
    QVERIFY(page.miFix->isVisible());
    QCOMPARE(page.miFix->toolTip(),
             QString("Binary form not changed: save it as text to let Orvane fix it"));
    QVERIFY(!page.miFixForm->isEnabled());
    // A refused fix must not get as far as opening a preview.
    QVERIFY(FDialogs->Calls.empty());

    // A finding no fix changes has no item of its own; its form is offered whole.
    AppSettings().Group<TTabOrderSettings>().checkGaps = true;
    // Gives A, B and C the values 0, 5 and 1, so 2 to 4 are unused and the gap check has something
    // to report. The page keeps its file list; RunCheck alone has to read the changed form.
    WriteFile(FRoot + "Order.dfm", QByteArray(kSwapped).replace("TabOrder = 2", "TabOrder = 5"));
    page.RunCheck();
    QVERIFY(Choose(page, "not contiguous", page.miFixForm));
    // Hidden here, where the binary form only had it disabled: this finding has no fix of its own
    // to explain.
    QVERIFY(!page.miFix->isVisible());
    QCOMPARE(FDialogs->Last().Kind, QString("changes"));
    QCOMPARE(FDialogs->Last().Caption, QString("Fix all in this form"));
}

void FixActionsTest::previewShowsTheDiffReadOnlyWithApplyAndCancel() {
    const QString diff = "--- a/Order.dfm\n+++ b/Order.dfm\n@@ -1,1 +1,1 @@\n-    TabOrder = 2\n"
                         "+    TabOrder = 1\n";
    TdlgFixPreview preview(nullptr, "Apply suggested order", "One container.", diff);
    QCOMPARE(preview.windowTitle(), QString("Apply suggested order"));
    QCOMPARE(preview.lblSummary->text(), QString("One container."));
    QCOMPARE(preview.memoDiff->toPlainText(), diff);
    QVERIFY(preview.memoDiff->isReadOnly());
    QVERIFY(QFontInfo(preview.memoDiff->font()).fixedPitch());
    QCOMPARE(preview.btnApply->text(), QString("&Apply"));
    QVERIFY(preview.btnApply->isDefault());

    // Through the program's dialogs, as the pages ask: only Apply says yes.
    TStandardDialogs dialogs;
    QString shownDiff;
    // ConfirmChanges blocks in a modal loop, so the user's action has to be queued before the
    // call; the timer then fires inside that loop, when the dialog is up. The lambda captures act
    // by reference, which holds because answer does not return until the dialog is closed.
    const auto answer = [&](const std::function<void(TdlgFixPreview&)>& act) {
        shownDiff.clear();
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* shown = qobject_cast<TdlgFixPreview*>(modal);
            if (shown == nullptr) {
                // Closing the other window ends its modal loop, which would otherwise keep the
                // test waiting. shownDiff stays empty.
                if (modal) modal->close(); // not ours: the comparison below fails
                return;
            }
            shownDiff = shown->memoDiff->toPlainText();
            act(*shown);
        });
        return dialogs.ConfirmChanges(nullptr, "Apply suggested order", "One container.", diff);
    };
    QVERIFY(answer([](TdlgFixPreview& d) { QTest::mouseClick(d.btnApply, Qt::LeftButton); }));
    // Shows that the Apply click went to the preview, and that it carried the diff unchanged.
    QCOMPARE(shownDiff, diff);
    QVERIFY(!answer([](TdlgFixPreview& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }));
    // The key goes to the dialog itself and no button is clicked, so this covers QDialog's own
    // rejection on Escape.
    QVERIFY(!answer([](TdlgFixPreview& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
}

QTEST_MAIN(FixActionsTest)
#include "FixActionsTest.moc"
