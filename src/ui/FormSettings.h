// The settings dialog: edits the general, TabOrder, spelling, access-key and forms settings of
// AppSettings on five tabs. It copies the settings into its controls each time it is shown and back
// when OK is pressed; it never writes the configuration file itself.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QShowEvent;
class QTabWidget;
class QWidget;

namespace orvane {

class TfrmSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSettings(QWidget* parent = nullptr);
    ~TfrmSettings() override;

    // Fills every control from AppSettings (also run by every show).
    void FormShow();

    QTabWidget* pageControl;
    QWidget* tsGeneral;
    QCheckBox* chbGeneralCheckOnOpen;
    QLineEdit* edExtensions;
    QCheckBox* chbGeneralDetectEncoding;
    QCheckBox* chbGeneralReadBinaryForms;
    QLineEdit* edCodepage;
    QPlainTextEdit* memoIgnoredPaths;
    QLineEdit* edEditorCommand;
    QWidget* tsTabOrder;
    QCheckBox* chbTabEnabled;
    QCheckBox* chbTabDuplicates;
    QCheckBox* chbTabGaps;
    QCheckBox* chbTabVisual;
    QComboBox* cbTabMode;
    QCheckBox* chbTabKeyboard;
    QSpinBox* edTolerance;
    QWidget* tsSpelling;
    QCheckBox* chbSpellEnabled;
    QLineEdit* edLanguages;
    QListWidget* lstDictionaries; // pairs of the dictionary and system folders
    QCheckBox* chbSpellDetectLanguage;
    QCheckBox* chbSpellDfm;
    QCheckBox* chbSpellComments;
    QCheckBox* chbSpellStrings;
    QCheckBox* chbSpellSkipCode;
    QLineEdit* edDfmProps;
    QLineEdit* edMinLength;
    QCheckBox* chbSpellSkipAllCaps;
    QComboBox* cbCamelCase;
    QPlainTextEdit* memoIgnore;
    QWidget* tsAccessKeys;
    QCheckBox* chbKeysEnabled;
    QCheckBox* chbKeysDuplicates;
    QCheckBox* chbKeysDead;
    QCheckBox* chbKeysMenus;
    QCheckBox* chbKeysShortcuts;
    QCheckBox* chbKeysFocusPlace;
    QWidget* tsForms;
    QPlainTextEdit* memoFocusableClasses;
    QPlainTextEdit* memoUnfocusableClasses;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Lists the installed dictionaries, checked when spelling.languages names them.
    void FillDictionaries();
    // Adds the item's language to the edited languages or removes it.
    void DictionaryToggled(QListWidgetItem* item);
    // Stores every control into AppSettings, then closes with OK.
    void btnOkClick();
};

// The one settings dialog of the program (not owned); null while none exists.
inline TfrmSettings* frmSettings = nullptr;

} // namespace orvane
