// The seam for everything modal or external the windows ask of the desktop: message boxes,
// file and folder dialogs, and opening a document with its associated program. The program
// uses the standard implementation; tests install a double so nothing blocks.
#pragma once

#include <QString>

class QWidget;

namespace orvane {

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // Modal message boxes with a caption and an OK button.
    virtual void ShowInfo(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void ShowError(QWidget* parent, const QString& caption, const QString& text) = 0;

    // Modal file dialogs; an empty result means the user cancelled. filter uses Qt's syntax
    // ("CSV files (*.csv);;All files (*)"); defaultSuffix has no dot.
    virtual QString GetSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter, const QString& defaultSuffix) = 0;
    virtual QString GetOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString GetExistingDirectory(QWidget* parent, const QString& title,
                                         const QString& dir) = 0;

    // Opens a file with the application the desktop associates with it.
    virtual void OpenDocument(const QString& fileName) = 0;
};

// The implementation the windows use now: the standard one unless a test installed another.
TDialogs& Dialogs();
// Installs dialogs (not owned) for all windows; nullptr goes back to the standard ones.
void SetDialogs(TDialogs* dialogs);

// Qt's own message boxes, file dialogs and desktop services.
class TStandardDialogs : public TDialogs {
public:
    void ShowInfo(QWidget* parent, const QString& caption, const QString& text) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
    QString GetSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                            const QString& filter, const QString& defaultSuffix) override;
    QString GetOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                            const QString& filter) override;
    QString GetExistingDirectory(QWidget* parent, const QString& title,
                                 const QString& dir) override;
    void OpenDocument(const QString& fileName) override;
};

} // namespace orvane
