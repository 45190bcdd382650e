// The About box: product name and version, build stamp and type, the maker's notice, and
// the licence notices of Orvane and of every library it ships with.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvane {

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    // The licence notices shown in memoLicenses.
    static QString LicenseText();
    // The licence file the link opens: beside the program (a build tree, a copied folder) or
    // in the documentation folder of an installed program; empty when neither has it.
    static std::string LicenseFile(const std::string& programDir);

    QLabel* lblAppName;
    QLabel* lblInfo;
    QLabel* lblBuildTimestamp;
    QLabel* lblBuildType;
    QLabel* lblMaker;
    QLabel* lblUrl;
    QPlainTextEdit* memoLicenses;
    QPushButton* btnOk;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void lblUrlClick();
    void btnOkClick();
};

// The one About box of the program (not owned); null while none exists.
inline TfrmAbout* frmAbout = nullptr;

} // namespace orvane
