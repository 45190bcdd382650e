// The seam for everything modal or external the windows ask of the desktop: message boxes,
// file and folder dialogs, and opening a document with its associated program. The program
// uses the standard implementation; tests install a recording double so nothing blocks.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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
    bool OpenDocument(const QString& fileName) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      QString& error) override;
};

// Test double: records every call and answers the file dialogs with canned names. While it
// lives it is the installed implementation; its destructor restores the previous one.
class TRecordingDialogs : public TDialogs {
public:
    // One recorded call: Kind is "info", "error", "save", "open", "directory", "document" or
    // "start"; Caption is the caption or title ("" for "document", the program for "start"),
    // Text the message, file name or the arguments joined by blanks; Dir the folder or file
    // name a file dialog was given.
    struct TCall {
        QString Kind;
        QString Caption;
        QString Text;
        QString Dir;
    };

    TRecordingDialogs();
    ~TRecordingDialogs() override;
    TRecordingDialogs(const TRecordingDialogs&) = delete;
    TRecordingDialogs& operator=(const TRecordingDialogs&) = delete;

    // Answers of the next dialogs of each kind; empty means "cancelled".
    QString SaveFileName;
    QString OpenFileName;
    QString DirectoryName;
    // Results of the next OpenDocument and StartProgram calls.
    bool DocumentOpens = true;
    bool ProgramStarts = true;

    std::vector<TCall> Calls;
    // The last call, or an empty one when nothing was called.
    TCall Last() const;
    void Clear() { Calls.clear(); }

    void ShowInfo(QWidget* parent, const QString& caption, const QString& text) override;
    void ShowError(QWidget* parent, const QString& caption, const QString& text) override;
    QString GetSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                            const QString& filter, const QString& defaultSuffix) override;
    QString GetOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                            const QString& filter) override;
    QString GetExistingDirectory(QWidget* parent, const QString& title,
                                 const QString& dir) override;
    bool OpenDocument(const QString& fileName) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      QString& error) override;

private:
    TDialogs* FPrevious;
};

} // namespace orvane
