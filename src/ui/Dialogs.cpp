// The seam for everything modal or external the windows ask of the desktop.
#include "Dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace orvane {

namespace {

TDialogs* installedDialogs = nullptr;

} // namespace

TDialogs& Dialogs() {
    static TStandardDialogs standard;
    return installedDialogs ? *installedDialogs : standard;
}

void SetDialogs(TDialogs* dialogs) {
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
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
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

void TStandardDialogs::OpenDocument(const QString& fileName) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

} // namespace orvane
