// The settings dialog.
#include "FormSettings.h"

#include "QtText.h"
#include "base/TextUtils.h"
#include "checks/spelling/LanguageChoice.h"
#include "checks/spelling/SpellCheck.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

namespace {

QCheckBox* NewCheckBox(QWidget* page, QVBoxLayout* layout, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

// A label above its control; the label is named after the control's role.
template <typename TControl>
TControl* NewLabeled(QWidget* page, QVBoxLayout* layout, const char* labelName,
                     const char* labelCaption, const char* name) {
    auto* label = new QLabel(labelCaption, page);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    auto* control = new TControl(page);
    control->setObjectName(name);
    label->setBuddy(control);
    layout->addWidget(label);
    layout->addWidget(control);
    return control;
}

QString JoinLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << ToQ(line);
    return list.join('\n');
}

// One entry per line, trimmed, blank lines dropped; duplicates stay.
std::vector<std::string> SplitLines(const QPlainTextEdit* memo) {
    std::vector<std::string> result;
    for (const QString& line : memo->toPlainText().split('\n')) {
        const std::string trimmed(TrimBlanks(FromQ(line)));
        if (!trimmed.empty()) result.push_back(trimmed);
    }
    return result;
}

std::string TrimmedText(const QLineEdit* edit) {
    return std::string(TrimBlanks(FromQ(edit->text())));
}

// The integer in the edit, or current when the text is not an integer.
std::int32_t IntegerOr(const QLineEdit* edit, std::int32_t current) {
    bool ok = false;
    const int value = ToQ(TrimmedText(edit)).toInt(&ok);
    return ok ? value : current;
}

// Adds page as a tab that scrolls where the screen is too small for it (150 % on a screen
// 900 pixels tall) instead of cutting off its last rows.
void AddPage(QTabWidget* pages, QWidget* page, const QString& caption) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(page->objectName() + "Scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    pages->addTab(scroll, caption);
}

} // namespace

TfrmSettings::TfrmSettings(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmSettings");
    setWindowTitle("Settings");
    resize(560, 560);

    pageControl = new QTabWidget(this);
    pageControl->setObjectName("pageControl");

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

    tsTabOrder = new QWidget(pageControl);
    tsTabOrder->setObjectName("tsTabOrder");
    auto* tabOrder = new QVBoxLayout(tsTabOrder);
    chbTabEnabled =
        NewCheckBox(tsTabOrder, tabOrder, "chbTabEnabled", "Check TabOrder in DFM files");
    chbTabDuplicates =
        NewCheckBox(tsTabOrder, tabOrder, "chbTabDuplicates", "Report duplicate TabOrder values");
    chbTabGaps =
        NewCheckBox(tsTabOrder, tabOrder, "chbTabGaps", "Report gaps in TabOrder numbering");
    chbTabVisual = NewCheckBox(tsTabOrder, tabOrder, "chbTabVisual",
                               "Report TabOrder that differs from the visual order of controls");
    cbTabMode = NewLabeled<QComboBox>(tsTabOrder, tabOrder, "lblTabMode",
                                      "Expected visual order:", "cbTabMode");
    cbTabMode->addItems({"Rows: top to bottom, left to right",
                         "Columns: left to right, top to bottom",
                         "Reading order: rows, columns or blocks of the layout"});
    chbTabKeyboard = NewCheckBox(
        tsTabOrder, tabOrder, "chbTabKeyboard",
        "Keyboard model: only controls that can take the focus; a form's tab cycle wraps");
    edTolerance = NewLabeled<QSpinBox>(
        tsTabOrder, tabOrder, "lblTolerance",
        "Tolerance (controls this close are in the same row / column):", "edTolerance");
    // The limits keep a negative or absurd value from being typed at all.
    edTolerance->setRange(0, 999);
    edTolerance->setSuffix(" px");
    edTolerance->setMaximumWidth(100);
    tabOrder->addStretch();
    AddPage(pageControl, tsTabOrder, "TabOrder");

    tsSpelling = new QWidget(pageControl);
    tsSpelling->setObjectName("tsSpelling");
    auto* spelling = new QVBoxLayout(tsSpelling);
    chbSpellEnabled = NewCheckBox(tsSpelling, spelling, "chbSpellEnabled", "Check spelling");
    edLanguages = NewLabeled<QLineEdit>(
        tsSpelling, spelling, "lblLanguages",
        "Dictionaries (files in dict folder, comma separated; a word must be known in any):",
        "edLanguages");
    lstDictionaries = NewLabeled<QListWidget>(
        tsSpelling, spelling, "lblDictionaries",
        "Installed dictionaries (checked ones are used for every text; the system's are tried "
        "for texts in their language). To use one for every text, put its .aff and .dic pair in "
        "the dictionary folder:",
        "lstDictionaries");
    lstDictionaries->setMaximumHeight(80);
    connect(lstDictionaries, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { DictionaryToggled(item); });
    chbSpellDetectLanguage = NewCheckBox(
        tsSpelling, spelling, "chbSpellDetectLanguage",
        "Judge each text in the language of the dictionary that knows most of its words");
    auto* sources = new QHBoxLayout;
    spelling->addLayout(sources);
    chbSpellDfm = new QCheckBox("DFM texts", tsSpelling);
    chbSpellDfm->setObjectName("chbSpellDfm");
    chbSpellComments = new QCheckBox("Source comments", tsSpelling);
    chbSpellComments->setObjectName("chbSpellComments");
    chbSpellStrings = new QCheckBox("String literals", tsSpelling);
    chbSpellStrings->setObjectName("chbSpellStrings");
    for (QCheckBox* box : {chbSpellDfm, chbSpellComments, chbSpellStrings})
        sources->addWidget(box);
    sources->addStretch();
    chbSpellSkipCode = NewCheckBox(tsSpelling, spelling, "chbSpellSkipCode",
                                   "Skip comments that look like commented-out code");
    edDfmProps =
        NewLabeled<QLineEdit>(tsSpelling, spelling, "lblDfmProps",
                              "DFM properties holding text (comma separated):", "edDfmProps");
    auto* words = new QHBoxLayout;
    spelling->addLayout(words);
    auto* lblMinLength = new QLabel("Minimum word length:", tsSpelling);
    lblMinLength->setObjectName("lblMinLength");
    edMinLength = new QLineEdit(tsSpelling);
    edMinLength->setObjectName("edMinLength");
    edMinLength->setMaximumWidth(60);
    lblMinLength->setBuddy(edMinLength);
    chbSpellSkipAllCaps = new QCheckBox("Skip ALL CAPS words", tsSpelling);
    chbSpellSkipAllCaps->setObjectName("chbSpellSkipAllCaps");
    auto* lblCamelCase = new QLabel("MixedCase identifiers:", tsSpelling);
    lblCamelCase->setObjectName("lblCamelCase");
    cbCamelCase = new QComboBox(tsSpelling);
    cbCamelCase->setObjectName("cbCamelCase");
    cbCamelCase->addItems({"Skip", "Split into words and check"});
    lblCamelCase->setBuddy(cbCamelCase);
    words->addWidget(lblMinLength);
    words->addWidget(edMinLength);
    words->addSpacing(12);
    words->addWidget(chbSpellSkipAllCaps);
    words->addStretch();
    auto* camel = new QHBoxLayout;
    spelling->addLayout(camel);
    camel->addWidget(lblCamelCase);
    camel->addWidget(cbCamelCase);
    camel->addStretch();
    memoIgnore = NewLabeled<QPlainTextEdit>(tsSpelling, spelling, "lblIgnore",
                                            "Ignored words (one per line):", "memoIgnore");
    memoIgnore->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list grows with the dialog; everything else keeps its height.
    spelling->setStretchFactor(memoIgnore, 1);
    memoIgnore->setMinimumHeight(memoIgnore->fontMetrics().lineSpacing() * 6);
    AddPage(pageControl, tsSpelling, "Spelling");

    tsAccessKeys = new QWidget(pageControl);
    tsAccessKeys->setObjectName("tsAccessKeys");
    auto* keys = new QVBoxLayout(tsAccessKeys);
    chbKeysEnabled = NewCheckBox(tsAccessKeys, keys, "chbKeysEnabled",
                                 "Check access keys and shortcuts in DFM files");
    chbKeysDuplicates =
        NewCheckBox(tsAccessKeys, keys, "chbKeysDuplicates",
                    "Report access keys shared by controls that can be on screen together");
    chbKeysDead = NewCheckBox(tsAccessKeys, keys, "chbKeysDead",
                              "Report label access keys without FocusControl");
    chbKeysMenus = NewCheckBox(tsAccessKeys, keys, "chbKeysMenus",
                               "Report access keys shared within one menu level");
    chbKeysShortcuts = NewCheckBox(tsAccessKeys, keys, "chbKeysShortcuts",
                                   "Report shortcuts shared by menu items and actions");
    chbKeysFocusPlace =
        NewCheckBox(tsAccessKeys, keys, "chbKeysFocusPlace",
                    "Report labels whose FocusControl lies away from them while another "
                    "control is next to them");
    keys->addStretch();
    AddPage(pageControl, tsAccessKeys, "Access keys");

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
    btnOk->setDefault(true);
    btnCancel = new QPushButton("Cancel", pnlBottom);
    btnCancel->setObjectName("btnCancel");
    connect(btnOk, &QPushButton::clicked, this, &TfrmSettings::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageControl, 1);
    layout->addWidget(pnlBottom);
}

TfrmSettings::~TfrmSettings() {
    if (frmSettings == this) frmSettings = nullptr;
}

void TfrmSettings::showEvent(QShowEvent* event) {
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

    chbTabEnabled->setChecked(s.tabOrder.enabled);
    chbTabDuplicates->setChecked(s.tabOrder.checkDuplicates);
    chbTabGaps->setChecked(s.tabOrder.checkGaps);
    chbTabVisual->setChecked(s.tabOrder.checkVisualOrder);
    cbTabMode->setCurrentIndex(s.tabOrder.mode);
    chbTabKeyboard->setChecked(s.tabOrder.keyboardModel);
    edTolerance->setValue(s.tabOrder.tolerance);

    chbSpellEnabled->setChecked(s.spelling.enabled);
    edLanguages->setText(ToQ(s.spelling.languages));
    FillDictionaries();
    chbSpellDetectLanguage->setChecked(s.spelling.detectLanguage);
    chbSpellDfm->setChecked(s.spelling.checkDfm);
    chbSpellComments->setChecked(s.spelling.checkComments);
    chbSpellStrings->setChecked(s.spelling.checkStrings);
    chbSpellSkipCode->setChecked(s.spelling.skipCodeLikeComments);
    edDfmProps->setText(ToQ(s.spelling.dfmProperties));
    edMinLength->setText(QString::number(s.spelling.minWordLength));
    chbSpellSkipAllCaps->setChecked(s.spelling.skipAllCaps);
    cbCamelCase->setCurrentIndex(s.spelling.camelCase);
    memoIgnore->setPlainText(JoinLines(s.spelling.ignoreWords));

    chbKeysEnabled->setChecked(s.accessKeys.enabled);
    chbKeysDuplicates->setChecked(s.accessKeys.checkDuplicates);
    chbKeysDead->setChecked(s.accessKeys.checkDeadKeys);
    chbKeysMenus->setChecked(s.accessKeys.checkMenus);
    chbKeysShortcuts->setChecked(s.accessKeys.checkShortcuts);
    chbKeysFocusPlace->setChecked(s.accessKeys.checkFocusControlPlace);

    memoFocusableClasses->setPlainText(JoinLines(s.forms.focusableClasses));
    memoUnfocusableClasses->setPlainText(JoinLines(s.forms.unfocusableClasses));
    // Long lists read from their start.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);
}

void TfrmSettings::FillDictionaries() {
    const TAppSettings& s = AppSettings();
    const std::string& system = s.spelling.systemDictionaryFolder;
    const std::vector<std::string> languages =
        SplitCommaText(RemoveChar(s.spelling.languages, ' '));
    const QSignalBlocker blocker(lstDictionaries);
    lstDictionaries->clear();
    for (const TDictionaryEntry& entry : FindDictionaries({DictionaryFolder(), system})) {
        const bool fromSystem = !system.empty() && entry.Folder == system;
        auto* item = new QListWidgetItem(
            ToQ(entry.Language + (fromSystem ? "  (" + system + ")" : "")), lstDictionaries);
        item->setData(Qt::UserRole, ToQ(entry.Language));
        // System pairs only serve the language choice until copied to the dictionary folder.
        if (fromSystem) item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        const bool used =
            std::find(languages.begin(), languages.end(), entry.Language) != languages.end();
        if (!fromSystem) item->setCheckState(used ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmSettings::DictionaryToggled(QListWidgetItem* item) {
    const std::string language = FromQ(item->data(Qt::UserRole).toString());
    std::vector<std::string> languages = SplitCommaText(RemoveChar(TrimmedText(edLanguages), ' '));
    languages.erase(std::remove(languages.begin(), languages.end(), language), languages.end());
    if (item->checkState() == Qt::Checked) languages.push_back(language);
    std::string text;
    for (const std::string& entry : languages)
        text += (text.empty() ? "" : ",") + entry;
    edLanguages->setText(ToQ(text));
}

void TfrmSettings::btnOkClick() {
    TAppSettings& s = AppSettings();
    s.general.checkOnOpen = chbGeneralCheckOnOpen->isChecked();
    s.general.sourceExtensions = TrimmedText(edExtensions);
    s.general.fallbackCodepage = TrimmedText(edCodepage);
    s.general.detectEncoding = chbGeneralDetectEncoding->isChecked();
    s.general.readBinaryForms = chbGeneralReadBinaryForms->isChecked();
    s.general.ignoredPaths = SplitLines(memoIgnoredPaths);
    s.general.editorCommand = TrimmedText(edEditorCommand);

    s.tabOrder.enabled = chbTabEnabled->isChecked();
    s.tabOrder.checkDuplicates = chbTabDuplicates->isChecked();
    s.tabOrder.checkGaps = chbTabGaps->isChecked();
    s.tabOrder.checkVisualOrder = chbTabVisual->isChecked();
    s.tabOrder.mode = cbTabMode->currentIndex();
    s.tabOrder.keyboardModel = chbTabKeyboard->isChecked();
    s.tabOrder.tolerance = edTolerance->value();
    s.tabOrder.Clamp();

    s.spelling.enabled = chbSpellEnabled->isChecked();
    s.spelling.languages = TrimmedText(edLanguages);
    s.spelling.detectLanguage = chbSpellDetectLanguage->isChecked();
    s.spelling.checkDfm = chbSpellDfm->isChecked();
    s.spelling.checkComments = chbSpellComments->isChecked();
    s.spelling.checkStrings = chbSpellStrings->isChecked();
    s.spelling.skipCodeLikeComments = chbSpellSkipCode->isChecked();
    s.spelling.dfmProperties = TrimmedText(edDfmProps);
    s.spelling.minWordLength = IntegerOr(edMinLength, s.spelling.minWordLength);
    s.spelling.skipAllCaps = chbSpellSkipAllCaps->isChecked();
    s.spelling.camelCase = cbCamelCase->currentIndex();
    s.spelling.ignoreWords = SplitLines(memoIgnore);
    s.spelling.Clamp();

    s.accessKeys.enabled = chbKeysEnabled->isChecked();
    s.accessKeys.checkDuplicates = chbKeysDuplicates->isChecked();
    s.accessKeys.checkDeadKeys = chbKeysDead->isChecked();
    s.accessKeys.checkMenus = chbKeysMenus->isChecked();
    s.accessKeys.checkShortcuts = chbKeysShortcuts->isChecked();
    s.accessKeys.checkFocusControlPlace = chbKeysFocusPlace->isChecked();

    s.forms.focusableClasses = SplitLines(memoFocusableClasses);
    s.forms.unfocusableClasses = SplitLines(memoUnfocusableClasses);
    accept();
}

} // namespace orvane
