// Tests of the settings dialog: filling the controls, the conversions on OK, and Cancel.
#include "FormSettings.h"

#include "QtText.h"
#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

using namespace orvane;

// The tests and the dialog meet in the global AppSettings(): a test sets values there, show()
// fills the controls from them, and OK writes the controls back. Settings changed while the dialog
// is open are therefore not seen until the next show().
class FormSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir FTemp;

    // The click is handled before the call returns, so the stored settings can be read on the next
    // line.
    static void ClickOk(TfrmSettings& dialog) { QTest::mouseClick(dialog.btnOk, Qt::LeftButton); }

    // A control of a check's settings page, found by its name; the test fails without it.
    template <typename TControl> static TControl* Child(TfrmSettings& dialog, const char* name) {
        // Searches the whole tree below the dialog, so the page that holds the control does not
        // matter. qFatal ends the whole test program; QVERIFY can't serve here, as it returns
        // without a value.
        auto* control = dialog.findChild<TControl*>(name);
        if (!control) qFatal("no control %s in the settings dialog", name);
        return control;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no test sees the settings
    // of another. checkBoxesStoreTheirKeys() also calls it by hand.
    void init() {
        AppSettings() = TAppSettings();
        // Has to follow the assignment above, which replaces the whole settings object, and come
        // before a test or the dialog asks for a check's group.
        MakeCheckSettingsGroups(AppSettings()); // as the program starts
        // A path in the temporary folder keeps a save away from a user's real settings file.
        AppSettings().FileName = FromQ(FTemp.filePath("orvane.cfg"));
    }

    void layout() {
        TfrmSettings dialog;
        QCOMPARE(dialog.windowTitle(), QString("Settings"));
        QCOMPARE(dialog.size(), QSize(560, 560));
        // The pages of the three checks stand between General and Forms. Other tests select
        // Spelling by its index 2, so a change of order reaches them too.
        QCOMPARE(dialog.pageControl->count(), 5);
        QCOMPARE(dialog.pageControl->tabText(0), QString("General"));
        QCOMPARE(dialog.pageControl->tabText(1), QString("TabOrder"));
        QCOMPARE(dialog.pageControl->tabText(2), QString("Spelling"));
        QCOMPARE(dialog.pageControl->tabText(3), QString("Access keys"));
        QCOMPARE(dialog.pageControl->tabText(4), QString("Forms"));
        QVERIFY(dialog.btnOk->isDefault());
        // The index of an item is the number stored as the mode, so the texts are tied to their
        // positions: moving an item would change the meaning of settings already saved.
        QCOMPARE(Child<QComboBox>(dialog, "cbTabMode")->itemText(1),
                 QString("Columns: left to right, top to bottom"));
        QCOMPARE(Child<QComboBox>(dialog, "cbTabMode")->itemText(2),
                 QString("Reading order: rows, columns or blocks of the layout"));
        QCOMPARE(Child<QComboBox>(dialog, "cbCamelCase")->itemText(1),
                 QString("Split into words and check"));
    }

    void showFillsEveryControl() {
        // The values are set before the dialog exists. Tolerance 12, for example, differs from the
        // default 8, so a spin box that was never filled would be noticed.
        TAppSettings& s = AppSettings();
        s.general.checkOnOpen = false;
        s.general.sourceExtensions = "cpp,dfm";
        s.general.fallbackCodepage = "cp1252";
        s.general.ignoredPaths = {"/p/gen/", "/p/a.cpp"};
        s.Group<TTabOrderSettings>().checkGaps = false;
        s.Group<TTabOrderSettings>().mode = 1;
        s.Group<TTabOrderSettings>().tolerance = 12;
        s.Group<TTabOrderSettings>().keyboardModel = false;
        s.Group<TSpellSettings>().languages = "en_US,pl_PL";
        s.Group<TSpellSettings>().checkStrings = false;
        s.Group<TSpellSettings>().dfmProperties = "Caption";
        s.Group<TSpellSettings>().minWordLength = 4;
        s.Group<TSpellSettings>().camelCase = 1;
        s.Group<TSpellSettings>().ignoreWords = {"Colour", "Grey"};
        s.Group<TAccessKeySettings>().checkMenus = false;
        s.forms.focusableClasses = {"TMyEdit", "TGridCell"};
        s.forms.unfocusableClasses = {"TMyCaption"};
        TfrmSettings dialog;
        dialog.show();
        QVERIFY(!dialog.chbGeneralCheckOnOpen->isChecked());
        QCOMPARE(dialog.edExtensions->text(), QString("cpp,dfm"));
        QCOMPARE(dialog.edCodepage->text(), QString("cp1252"));
        // A list becomes one line per entry, with no line break after the last.
        QCOMPARE(dialog.memoIgnoredPaths->toPlainText(), QString("/p/gen/\n/p/a.cpp"));
        // Not set above: this is the default, and it shows that turning off checkGaps leaves the
        // check itself on.
        QVERIFY(Child<QCheckBox>(dialog, "chbTabEnabled")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "chbTabGaps")->isChecked());
        QCOMPARE(Child<QComboBox>(dialog, "cbTabMode")->currentIndex(), 1);
        QCOMPARE(Child<QSpinBox>(dialog, "edTolerance")->value(), 12);
        QVERIFY(!Child<QCheckBox>(dialog, "chbTabKeyboard")->isChecked());
        QCOMPARE(Child<QLineEdit>(dialog, "edLanguages")->text(), QString("en_US,pl_PL"));
        QVERIFY(!Child<QCheckBox>(dialog, "chbSpellStrings")->isChecked());
        QCOMPARE(Child<QLineEdit>(dialog, "edDfmProps")->text(), QString("Caption"));
        QCOMPARE(Child<QLineEdit>(dialog, "edMinLength")->text(), QString("4"));
        QCOMPARE(Child<QComboBox>(dialog, "cbCamelCase")->currentIndex(), 1);
        QCOMPARE(Child<QPlainTextEdit>(dialog, "memoIgnore")->toPlainText(),
                 QString("Colour\nGrey"));
        QVERIFY(Child<QCheckBox>(dialog, "chbKeysEnabled")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "chbKeysMenus")->isChecked());
        QCOMPARE(dialog.memoFocusableClasses->toPlainText(), QString("TMyEdit\nTGridCell"));
        QCOMPARE(dialog.memoUnfocusableClasses->toPlainText(), QString("TMyCaption"));
    }

    // Each box edits its own key and no other.
    void checkBoxesStoreTheirKeys() {
        // Ties the object name of a check box to the setting it has to store.
        struct Case {
            const char* box;
            // A function, not a stored address, because the settings are made anew by init() in
            // each round and a pointer into a group could be left dangling.
            bool* (*key)(TAppSettings&);
        };
        // A check box is tested only if it has a row here, so a new one needs its own.
        const Case cases[] = {
            {"chbGeneralCheckOnOpen", [](TAppSettings& s) { return &s.general.checkOnOpen; }},
            {"chbGeneralDetectEncoding", [](TAppSettings& s) { return &s.general.detectEncoding; }},
            {"chbGeneralReadBinaryForms",
             [](TAppSettings& s) { return &s.general.readBinaryForms; }},
            {"chbTabEnabled",
             [](TAppSettings& s) { return &s.Group<TTabOrderSettings>().enabled; }},
            {"chbTabDuplicates",
             [](TAppSettings& s) { return &s.Group<TTabOrderSettings>().checkDuplicates; }},
            {"chbTabGaps", [](TAppSettings& s) { return &s.Group<TTabOrderSettings>().checkGaps; }},
            {"chbTabVisual",
             [](TAppSettings& s) { return &s.Group<TTabOrderSettings>().checkVisualOrder; }},
            {"chbTabKeyboard",
             [](TAppSettings& s) { return &s.Group<TTabOrderSettings>().keyboardModel; }},
            {"chbSpellEnabled", [](TAppSettings& s) { return &s.Group<TSpellSettings>().enabled; }},
            {"chbSpellDfm", [](TAppSettings& s) { return &s.Group<TSpellSettings>().checkDfm; }},
            {"chbSpellComments",
             [](TAppSettings& s) { return &s.Group<TSpellSettings>().checkComments; }},
            {"chbSpellStrings",
             [](TAppSettings& s) { return &s.Group<TSpellSettings>().checkStrings; }},
            {"chbSpellSkipCode",
             [](TAppSettings& s) { return &s.Group<TSpellSettings>().skipCodeLikeComments; }},
            {"chbSpellSkipAllCaps",
             [](TAppSettings& s) { return &s.Group<TSpellSettings>().skipAllCaps; }},
            {"chbSpellDetectLanguage",
             [](TAppSettings& s) { return &s.Group<TSpellSettings>().detectLanguage; }},
            {"chbKeysEnabled",
             [](TAppSettings& s) { return &s.Group<TAccessKeySettings>().enabled; }},
            {"chbKeysDuplicates",
             [](TAppSettings& s) { return &s.Group<TAccessKeySettings>().checkDuplicates; }},
            {"chbKeysDead",
             [](TAppSettings& s) { return &s.Group<TAccessKeySettings>().checkDeadKeys; }},
            {"chbKeysMenus",
             [](TAppSettings& s) { return &s.Group<TAccessKeySettings>().checkMenus; }},
            {"chbKeysShortcuts",
             [](TAppSettings& s) { return &s.Group<TAccessKeySettings>().checkShortcuts; }},
            {"chbKeysFocusPlace",
             [](TAppSettings& s) { return &s.Group<TAccessKeySettings>().checkFocusControlPlace; }},
        };
        for (const Case& c : cases) {
            // Qt Test calls init() once for the whole function, but each round needs fresh
            // settings without the key stored as false by the round before.
            init();
            for (const Case& other : cases) // every key on, whatever its default
                *other.key(AppSettings()) = true;
            TfrmSettings dialog;
            dialog.show();
            QCheckBox* box = dialog.findChild<QCheckBox*>(c.box);
            QVERIFY2(box != nullptr, c.box);
            // With every key on, the one unchecked box must be the only cause of a false. A box
            // that stores nothing leaves its key true and fails too.
            box->setChecked(false);
            ClickOk(dialog);
            // Comparing addresses tells the entry under test from the rest: its own key must be
            // false, the others true. If two boxes had their keys swapped, both keys would come
            // out wrong in the round of either box.
            for (const Case& other : cases)
                QVERIFY2(*other.key(AppSettings()) == (&other != &c),
                         qPrintable(QString("%1 unchecked, %2 stored").arg(c.box, other.box)));
        }
    }

    // The list shows the dictionary folder's pairs and the system folder's; checking one of the
    // dictionary folder adds its language to the edited list, unchecking removes it; the
    // system's pairs are listed without a check box.
    void dictionaryList() {
        // Stands in for the system's dictionary folder, so the result does not depend on what is
        // installed on the machine.
        QTemporaryDir system;
        // Opening for writing creates an empty file, and the temporary QFile closes it at once. A
        // dictionary needs both .aff and .dic, so xx, which has only the first, must not be
        // listed.
        for (const char* name : {"de_DE.aff", "de_DE.dic", "en_US.aff", "en_US.dic", "xx.aff"})
            QFile(system.filePath(name)).open(QIODevice::WriteOnly);
        const std::string systemFolder = FromQ(system.path());
        AppSettings().Group<TSpellSettings>().systemDictionaryFolder = systemFolder;
        // missing_XX has no dictionary and so no item in the list. It must still survive the edits
        // made through the check boxes.
        AppSettings().Group<TSpellSettings>().languages = "en_US, missing_XX";
        TfrmSettings dialog;
        dialog.show();
        QListWidget* list = Child<QListWidget>(dialog, "lstDictionaries");
        // The bundled en_US and en_GB; en_US of the dictionary folder hides the system's.
        QCOMPARE(list->count(), 3);
        // Finds an item by its exact text and gives null when there is none, so each caller
        // verifies the result before using it.
        const auto item = [list](const QString& text) -> QListWidgetItem* {
            const auto found = list->findItems(text, Qt::MatchExactly);
            return found.isEmpty() ? nullptr : found.first();
        };
        QListWidgetItem* english = item("en_US");
        QVERIFY(english && item("en_GB"));
        QCOMPARE(english->checkState(), Qt::Checked);
        QCOMPARE(item("en_GB")->checkState(), Qt::Unchecked);
        // An item of the system folder carries the folder after its name, with two spaces between.
        // That keeps it apart from one of the dictionary folder.
        QListWidgetItem* german = item(ToQ("de_DE  (" + systemFolder + ")"));
        QVERIFY(german);
        QVERIFY(!(german->flags() & Qt::ItemIsUserCheckable));
        // Changing the state updates the edit at once, without OK. Removing en_US from "en_US,
        // missing_XX" leaves "missing_XX".
        english->setCheckState(Qt::Unchecked);
        QCOMPARE(Child<QLineEdit>(dialog, "edLanguages")->text(), QString("missing_XX"));
        // A checked language goes to the end, not back to its old place: the list is now
        // "missing_XX,en_US", without the space that was typed after the comma.
        english->setCheckState(Qt::Checked);
        QCOMPARE(Child<QLineEdit>(dialog, "edLanguages")->text(), QString("missing_XX,en_US"));
        ClickOk(dialog);
        QCOMPARE(ToQ(AppSettings().Group<TSpellSettings>().languages), QString("missing_XX,en_US"));
    }

    void integers_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("want");
        QTest::newRow("min length") << "edMinLength"
                                    << "5" << 5;
        // Numbers below 1 are raised to 1, so 0 and -3 give the same result.
        QTest::newRow("min length zero") << "edMinLength"
                                         << "0" << 1;
        QTest::newRow("min length negative") << "edMinLength"
                                             << "-3" << 1;
        QTest::newRow("min length not a number") << "edMinLength"
                                                 << "abc" << 3;
        // The whole text has to be a number. "4px" is not read as 4 but ends at 3, just as "abc"
        // does.
        QTest::newRow("min length with unit") << "edMinLength"
                                              << "4px" << 3;
    }
    void integers() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(int, want);
        TfrmSettings dialog;
        dialog.show();
        // setText() bypasses any validator of the edit, so these rows test the conversion done on
        // OK, not what the keyboard lets in.
        dialog.findChild<QLineEdit*>(edit)->setText(text);
        ClickOk(dialog);
        const TAppSettings& s = AppSettings();
        QCOMPARE(s.Group<TSpellSettings>().minWordLength, want);
    }

    // The tolerance is typed into a spin box in pixels, which refuses what it cannot store.
    void toleranceIsTypedInPixels_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("want");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("zero") << "0" << 0;
        // Only the minus is refused; the 5 after it still goes in, so the result is 5 and not the
        // old value.
        QTest::newRow("minus refused") << "-5" << 5;
        // No key gets in, so the selected 8, the default, stays.
        QTest::newRow("letters refused") << "abc" << 8;
        // The result is the limit 999, not the old value.
        QTest::newRow("too large cut") << "99999" << 999;
    }
    void toleranceIsTypedInPixels() {
        QFETCH(QString, keys);
        QFETCH(int, want);
        TfrmSettings dialog;
        dialog.show();
        QCOMPARE(Child<QSpinBox>(dialog, "edTolerance")->suffix(), QString(" px"));
        // The keys must replace the number; without the selection, "12" would be typed into the 8
        // already there.
        Child<QSpinBox>(dialog, "edTolerance")->selectAll();
        // Typed key by key, since setValue() would skip the refusal of single characters that is
        // tested here.
        QTest::keyClicks(Child<QSpinBox>(dialog, "edTolerance"), keys);
        ClickOk(dialog);
        QCOMPARE(AppSettings().Group<TTabOrderSettings>().tolerance, want);
    }

    // The ignored words get the room; the editor command goes to the general settings.
    void ignoredWordsAreTallAndTheEditorCommandIsStored() {
        TfrmSettings dialog;
        // The page must be the current one to be laid out with its real size. The check below
        // makes sure that index 2 is still Spelling.
        dialog.pageControl->setCurrentIndex(2);
        QVERIFY(dialog.pageControl->currentWidget()->isAncestorOf(
            Child<QWidget>(dialog, "tsSpelling")));
        dialog.show();
        // Heights are measured only once the window is on screen and its layout is done.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(Child<QPlainTextEdit>(dialog, "memoIgnore")->height() >=
                6 * Child<QPlainTextEdit>(dialog, "memoIgnore")->fontMetrics().lineSpacing());
        // The outer spaces go, the inner ones and the placeholders in braces stay as typed.
        dialog.edEditorCommand->setText(" code -g {file}:{line} ");
        ClickOk(dialog);
        QCOMPARE(AppSettings().general.editorCommand, std::string("code -g {file}:{line}"));
        // Changed while the dialog is closed: the same dialog must read the settings again on its
        // second show().
        AppSettings().general.editorCommand = "notepad++ -n{line} {file}";
        dialog.show();
        QCOMPARE(dialog.edEditorCommand->text(), QString("notepad++ -n{line} {file}"));
    }

    void textsAreTrimmed() {
        TfrmSettings dialog;
        dialog.show();
        // Only the ends are trimmed: the space after the comma stays, so "  cpp, h" followed by a
        // tab is stored as "cpp, h".
        dialog.edExtensions->setText("  cpp, h\t");
        dialog.edCodepage->setText(" cp1252 ");
        Child<QLineEdit>(dialog, "edLanguages")->setText(" en_US,pl_PL ");
        Child<QLineEdit>(dialog, "edDfmProps")->setText("\tCaption,Hint ");
        ClickOk(dialog);
        const TAppSettings& s = AppSettings();
        QCOMPARE(s.general.sourceExtensions, std::string("cpp, h"));
        QCOMPARE(s.general.fallbackCodepage, std::string("cp1252"));
        QCOMPARE(s.Group<TSpellSettings>().languages, std::string("en_US,pl_PL"));
        QCOMPARE(s.Group<TSpellSettings>().dfmProperties, std::string("Caption,Hint"));
    }

    void memoLinesAreTrimmedAndBlankLinesDropped() {
        TfrmSettings dialog;
        dialog.show();
        // The empty line and the line of three spaces vanish, but order and duplicates are kept:
        // /p/a.cpp is given twice and stored twice.
        dialog.memoIgnoredPaths->setPlainText("  /p/gen/ \n\n/p/a.cpp\n   \n/p/a.cpp\n");
        // The Windows line end must not leave a carriage return in the stored word, which would
        // then never equal "Colour".
        Child<QPlainTextEdit>(dialog, "memoIgnore")->setPlainText("\nColour\r\n  Grey\t\n");
        dialog.memoFocusableClasses->setPlainText(" TMyEdit\n\nTGridCell \n");
        dialog.memoUnfocusableClasses->setPlainText("\tTMyCaption\r\n");
        ClickOk(dialog);
        const TAppSettings& s = AppSettings();
        QCOMPARE(s.general.ignoredPaths,
                 (std::vector<std::string>{"/p/gen/", "/p/a.cpp", "/p/a.cpp"}));
        QCOMPARE(s.Group<TSpellSettings>().ignoreWords,
                 (std::vector<std::string>{"Colour", "Grey"}));
        QCOMPARE(s.forms.focusableClasses, (std::vector<std::string>{"TMyEdit", "TGridCell"}));
        QCOMPARE(s.forms.unfocusableClasses, (std::vector<std::string>{"TMyCaption"}));
    }

    void comboBoxesStoreTheirIndex() {
        TfrmSettings dialog;
        dialog.show();
        Child<QComboBox>(dialog, "cbTabMode")->setCurrentIndex(1);
        Child<QComboBox>(dialog, "cbCamelCase")->setCurrentIndex(1);
        ClickOk(dialog);
        QCOMPARE(AppSettings().Group<TTabOrderSettings>().mode, 1);
        QCOMPARE(AppSettings().Group<TSpellSettings>().camelCase, 1);
    }

    void okAcceptsAndCancelRejects() {
        TfrmSettings dialog;
        dialog.show();
        ClickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The same dialog is used again, so Rejected has to replace the Accepted of the first
        // round.
        dialog.show();
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void cancelStoresNothingAndTheNextShowRefills() {
        // A snapshot of the settings, compared as text after the cancel, so a change in any value
        // that ToJson() writes is caught, not just in the four edited below.
        const TJson before = AppSettings().ToJson();
        TfrmSettings dialog;
        dialog.show();
        Child<QCheckBox>(dialog, "chbTabEnabled")->setChecked(false);
        Child<QSpinBox>(dialog, "edTolerance")->setValue(20);
        Child<QPlainTextEdit>(dialog, "memoIgnore")->setPlainText("Colour");
        dialog.edExtensions->setText("pas");
        // Escape must act like Cancel: the dialog closes and the edits are dropped.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(AppSettings().ToJson().dump(), before.dump());
        dialog.show();
        // The edits were still in the controls when the dialog closed. They must give way to the
        // settings: the tolerance shows 8 again, not 20.
        QVERIFY(Child<QCheckBox>(dialog, "chbTabEnabled")->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog, "edTolerance")->value(), 8);
        QCOMPARE(Child<QPlainTextEdit>(dialog, "memoIgnore")->toPlainText(), QString());
        // The default list is written out here, so a change of the defaults has to be made here
        // too.
        QCOMPARE(dialog.edExtensions->text(),
                 QString("cpp,h,hpp,c,cc,cxx,dfm,fmx,pas,dpr,dpk,inc,rc,rc2,dlg"));
    }

    void theLastActiveTabStays() {
        TfrmSettings dialog;
        dialog.show();
        // Filling the controls again on show() must not take the user back to the first page.
        dialog.pageControl->setCurrentIndex(2);
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        dialog.show();
        QCOMPARE(dialog.pageControl->currentIndex(), 2);
    }
};

// Makes a main() with a QApplication, which widgets need. The .moc include has to follow the class
// because Q_OBJECT is used in a source file, not a header.
QTEST_MAIN(FormSettingsTest)
#include "FormSettingsTest.moc"
