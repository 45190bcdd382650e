// The settings dialog.
#include "FormSettings.h"

#include "CheckPages.h"
#include "QtText.h"
#include "SettingsPage.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Adds page as a tab that scrolls where the screen is too small for it (150 % on a screen
// 900 pixels tall) instead of cutting off its last rows.
void AddPage(QTabWidget* pages, QWidget* page, const QString& caption) {
    // The scroll area is made without a parent because addTab gives it one, and setWidget makes it
    // the owner of page in turn. Its object name comes from the page's, so the caller has to name
    // the page first: "tsGeneral" gives "tsGeneralScroll".
    auto* scroll = new QScrollArea;
    scroll->setObjectName(page->objectName() + "Scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    pages->addTab(scroll, caption);
}

} // namespace

// Only builds the controls and leaves them without values; FormShow fills them when the dialog is
// shown. CustomizeWindowHint switches off the default title bar buttons, so only the hints listed
// here apply.
TfrmSettings::TfrmSettings(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmSettings");
    setWindowTitle("Settings");
    resize(560, 560);

    pageControl = new QTabWidget(this);
    pageControl->setObjectName("pageControl");

    // The parent is only the first one: AddPage hands the page over to a scroll area inside
    // pageControl. The same holds for the other pages.
    tsGeneral = new QWidget(pageControl);
    tsGeneral->setObjectName("tsGeneral");
    auto* general = new QVBoxLayout(tsGeneral);
    chbGeneralCheckOnOpen = NewCheckBox(tsGeneral, general, "chbGeneralCheckOnOpen",
                                        "Run all checks after opening a project");
    edExtensions = NewLabeled<QLineEdit>(
        tsGeneral, general, "lblExtensions",
        "File extensions scanned when a folder is opened (comma separated):", "edExtensions");
    chbGeneralDetectEncoding =
        NewCheckBox(tsGeneral, general, "chbGeneralDetectEncoding",
                    "Detect the code page of each file that is not valid UTF-8");
    chbGeneralReadBinaryForms =
        NewCheckBox(tsGeneral, general, "chbGeneralReadBinaryForms",
                    "Read binary form files (else they are skipped with a notice)");
    edCodepage = NewLabeled<QLineEdit>(tsGeneral, general, "lblCodepage",
                                       "Code page used for files that are not valid UTF-8 when "
                                       "detection is off or unsure (e.g. cp1250, cp1252):",
                                       "edCodepage");
    memoIgnoredPaths = NewLabeled<QPlainTextEdit>(
        tsGeneral, general, "lblIgnoredPaths",
        "Ignored files and folders, excluded from all checks (one full path per line; folders "
        "end with /):",
        "memoIgnoredPaths");
    memoIgnoredPaths->setLineWrapMode(QPlainTextEdit::NoWrap);
    edEditorCommand = NewLabeled<QLineEdit>(
        tsGeneral, general, "lblEditorCommand",
        "Editor command for opening a finding at its line ({file}, {line}, {column}); empty "
        "opens the file with the desktop's program. Examples: code -g {file}:{line} - "
        "bds.exe -ns {file} - notepad++ -n{line} {file}",
        "edEditorCommand");
    edEditorCommand->setPlaceholderText("code -g {file}:{line}");
    AddPage(pageControl, tsGeneral, "General");

    // Each check's page, in the registry's order.
    for (const TCheck* check : RegisteredChecks()) {
        // A check gets a tab only when it has a row and that row can make a settings page; the
        // others are passed over and have nothing to load or store.
        const TCheckPageRow* row = CheckPageRow(check->Id());
        if (!row || !row->MakeSettings) continue;
        TSettingsPage* page = row->MakeSettings(pageControl);
        // Has to come before AddPage, which derives the name of the scroll area from it.
        page->setObjectName(QString("ts") + row->Stem);
        AddPage(pageControl, page, check->Title());
        // FormShow and btnOkClick walk this list, so a page left out of it would show its tab but
        // neither load nor store its values. The pointers stay good while pageControl and its
        // children live.
        FCheckPages.push_back(page);
    }

    tsForms = new QWidget(pageControl);
    tsForms->setObjectName("tsForms");
    auto* forms = new QVBoxLayout(tsForms);
    memoFocusableClasses = NewLabeled<QPlainTextEdit>(
        tsForms, forms, "lblFocusableClasses",
        "Classes of your own or of third-party packages that take the keyboard focus (one "
        "class name per line, e.g. TMyEdit):",
        "memoFocusableClasses");
    memoUnfocusableClasses = NewLabeled<QPlainTextEdit>(
        tsForms, forms, "lblUnfocusableClasses",
        "Classes that never take the keyboard focus themselves, though controls inside them "
        "may (one class name per line, e.g. TMyCaption):",
        "memoUnfocusableClasses");
    AddPage(pageControl, tsForms, "Forms");

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName("pnlBottom");
    pnlBottom->setFixedHeight(44);
    btnOk = new QPushButton("OK", pnlBottom);
    btnOk->setObjectName("btnOk");
    // Enter in a one-line field presses OK; in the multi-line lists it still starts a new line.
    btnOk->setDefault(true);
    btnCancel = new QPushButton("Cancel", pnlBottom);
    btnCancel->setObjectName("btnCancel");
    connect(btnOk, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    // Cancel leaves AppSettings untouched. The abandoned edits stay in the controls until the next
    // show fills them anew.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives all extra height to the tabs, while the button row keeps its fixed 44
    // pixels.
    layout->addWidget(pageControl, 1);
    layout->addWidget(pnlBottom);
}

// Clears the global pointer only when it refers to this dialog, so that destroying another
// instance does not lose the registered one.
TfrmSettings::~TfrmSettings() {
    if (frmSettings == this) frmSettings = nullptr;
}

void TfrmSettings::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Filling the controls then would throw away what the user has typed but not yet
    // confirmed.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TfrmSettings::FormShow() {
    const TAppSettings& s = AppSettings();
    chbGeneralCheckOnOpen->setChecked(s.general.checkOnOpen);
    edExtensions->setText(ToQ(s.general.sourceExtensions));
    chbGeneralDetectEncoding->setChecked(s.general.detectEncoding);
    chbGeneralReadBinaryForms->setChecked(s.general.readBinaryForms);
    edCodepage->setText(ToQ(s.general.fallbackCodepage));
    memoIgnoredPaths->setPlainText(JoinLines(s.general.ignoredPaths));
    edEditorCommand->setText(ToQ(s.general.editorCommand));

    // The pages read from the same settings object as the controls above, each taking what it
    // needs.
    for (TSettingsPage* page : FCheckPages)
        page->Load(s);

    memoFocusableClasses->setPlainText(JoinLines(s.forms.focusableClasses));
    memoUnfocusableClasses->setPlainText(JoinLines(s.forms.unfocusableClasses));
    // Long lists read from their start.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);
}

void TfrmSettings::btnOkClick() {
    // A reference to the live settings, not a copy: each assignment below takes effect at once,
    // and there is no way back once storing has begun.
    TAppSettings& s = AppSettings();
    s.general.checkOnOpen = chbGeneralCheckOnOpen->isChecked();
    s.general.sourceExtensions = TrimmedText(edExtensions);
    s.general.fallbackCodepage = TrimmedText(edCodepage);
    s.general.detectEncoding = chbGeneralDetectEncoding->isChecked();
    s.general.readBinaryForms = chbGeneralReadBinaryForms->isChecked();
    s.general.ignoredPaths = SplitLines(memoIgnoredPaths);
    s.general.editorCommand = TrimmedText(edEditorCommand);

    // Asks each page, including those whose tab was never opened; that is harmless because
    // FormShow loaded them all.
    for (const TSettingsPage* page : FCheckPages)
        page->Store(s);

    s.forms.focusableClasses = SplitLines(memoFocusableClasses);
    s.forms.unfocusableClasses = SplitLines(memoUnfocusableClasses);
    // Comes last, so that whoever waits for the dialog's accepted result finds all values already
    // stored.
    accept();
}

} // namespace orvane
