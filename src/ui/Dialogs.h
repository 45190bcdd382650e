// The seam for everything modal or external the windows ask of the desktop: message boxes,
// file and folder dialogs, and opening a document with its associated program. The program
// uses the standard implementation; tests install a double so nothing blocks.
#pragma once

#include <QString>
#include <QStringList>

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

    // Shows the changes a fix will write (summary: what and where, in sentences; diff: the
    // unified diff) and asks to apply them; true only when the user chose Apply.
    virtual bool ConfirmChanges(QWidget* parent, const QString& title, const QString& summary,
                                const QString& diff) = 0;

    // Opens a file with the application the desktop associates with it; false when the
    // desktop could not.
    virtual bool OpenDocument(const QString& fileName) = 0;
    // Starts program with arguments and does not wait for it; false with the reason in error
    // when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              QString& error) = 0;
};

// The implementation the windows use now: the standard one unless a test installed another.
TDialogs& Dialogs();
// Installs dialogs (not owned) for all windows; nullptr goes back to the standard ones.
void SetDialogs(TDialogs* dialogs);

// Qt's own message boxes, file dialogs and desktop services, and the fix preview.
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
    bool ConfirmChanges(QWidget* parent, const QString& title, const QString& summary,
                        const QString& diff) override;
    bool OpenDocument(const QString& fileName) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      QString& error) override;
};

} // namespace orvane
