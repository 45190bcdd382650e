// The seam for everything modal or external the windows ask of the desktop.
#include "Dialogs.h"

#include "FormFixPreview.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace orvane {

namespace {

// Puts one replaceable object between the windows and everything modal or external. Dialogs()
// returns the installed object or, with none installed, a standard one built on first use. The
// standard methods wrap Qt's dialogs and desktop services, and turn a cancel into an empty string
// or false.
TDialogs* installedDialogs = nullptr;

} // namespace

TDialogs& Dialogs() {
    static TStandardDialogs standard;
    // Chosen anew on each call, so a reference kept from before SetDialogs still names the former
    // object.
    return installedDialogs ? *installedDialogs : standard;
}

void SetDialogs(TDialogs* dialogs) {
    // Only the pointer is kept: its object must live until another, or nullptr, is installed.
    installedDialogs = dialogs;
}

void TStandardDialogs::ShowInfo(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::information(parent, caption, text, QMessageBox::Ok);
}

void TStandardDialogs::ShowError(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
}

QString TStandardDialogs::GetSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                          const QString& filter, const QString& defaultSuffix) {
    // The static helper cannot append a default extension, so the dialog is built here.
    QFileDialog dialog(parent, title, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a new report needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added only to a name typed without a suffix: with "csv", "report" becomes "report.csv" and
    // "report.txt" stays.
    dialog.setDefaultSuffix(defaultSuffix);
    // The emptiness test also guards constFirst, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString TStandardDialogs::GetOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                          const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString TStandardDialogs::GetExistingDirectory(QWidget* parent, const QString& title,
                                               const QString& dir) {
    return QFileDialog::getExistingDirectory(parent, title, dir);
}

bool TStandardDialogs::ConfirmChanges(QWidget* parent, const QString& title, const QString& summary,
                                      const QString& diff) {
    TdlgFixPreview dialog(parent, title, summary, diff);
    return dialog.exec() == QDialog::Accepted;
}

bool TStandardDialogs::OpenDocument(const QString& fileName) {
    // fromLocalFile makes a file URL of the path; parsed as a URL, the drive letter of "C:/a.csv"
    // would pass for a scheme.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

bool TStandardDialogs::StartProgram(const QString& program, const QStringList& arguments,
                                    QString& error) {
    // A program that is not there is the common mistake; it gets a plain message.
    if (QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isExecutable()) {
        error = "Program not found: " + program;
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The detached program lives on when process is destroyed at return; one begun with start()
    // would be killed by that destructor.
    if (process.startDetached()) return true;
    error = "Cannot start " + program + ": " + process.errorString();
    return false;
}

} // namespace orvane
