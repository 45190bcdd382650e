// The settings dialog: edits the general settings of AppSettings, each check's group on the page
// its check's row (ui/CheckPages) makes, and the form checks' class lists. It copies the settings
// into its controls each time it is shown and back when OK is pressed; it never writes the
// configuration file itself.
#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class QWidget;

namespace orvane {

class TSettingsPage;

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
    QWidget* tsForms;
    QPlainTextEdit* memoFocusableClasses;
    QPlainTextEdit* memoUnfocusableClasses;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Stores every control into AppSettings, then closes with OK.
    void btnOkClick();

    std::vector<TSettingsPage*> FCheckPages; // owned by pageControl
};

// The one settings dialog of the program (not owned); null while none exists.
inline TfrmSettings* frmSettings = nullptr;

} // namespace orvane
