// The dialogs double of the window tests: records every call and answers the file dialogs
// with canned names. While it lives it is the installed implementation; its destructor
// restores the previous one.
#pragma once

#include "Dialogs.h"

#include <QString>
#include <vector>

namespace orvane {

class TRecordingDialogs : public TDialogs {
public:
    // One recorded call: Kind is "info", "error", "save", "open", "directory", "changes",
    // "document" or "start"; Caption is the caption or title ("" for "document", the program
    // for "start"), Text the message, file name, diff or the arguments joined by blanks; Dir
    // the folder or file name a file dialog was given, or the summary of "changes".
    struct TCall {
        QString Kind;
        QString Caption;
        QString Text;
        QString Dir;
    };

    TRecordingDialogs() : FPrevious(&Dialogs()) { SetDialogs(this); }
    ~TRecordingDialogs() override { SetDialogs(FPrevious); }
    TRecordingDialogs(const TRecordingDialogs&) = delete;
    TRecordingDialogs& operator=(const TRecordingDialogs&) = delete;

    // Answers of the next dialogs of each kind; empty means "cancelled".
    QString SaveFileName;
    QString OpenFileName;
    QString DirectoryName;
    // Results of the next ConfirmChanges, OpenDocument and StartProgram calls.
    bool ChangesApplied = false;
    bool DocumentOpens = true;
    bool ProgramStarts = true;

    std::vector<TCall> Calls;
    // The last call, or an empty one when nothing was called.
    TCall Last() const { return Calls.empty() ? TCall{} : Calls.back(); }
    void Clear() { Calls.clear(); }

    void ShowInfo(QWidget*, const QString& caption, const QString& text) override {
        Calls.push_back({"info", caption, text, QString()});
    }
    void ShowError(QWidget*, const QString& caption, const QString& text) override {
        Calls.push_back({"error", caption, text, QString()});
    }
    QString GetSaveFileName(QWidget*, const QString& title, const QString& dir, const QString&,
                            const QString&) override {
        Calls.push_back({"save", title, SaveFileName, dir});
        return SaveFileName;
    }
    QString GetOpenFileName(QWidget*, const QString& title, const QString& dir,
                            const QString&) override {
        Calls.push_back({"open", title, OpenFileName, dir});
        return OpenFileName;
    }
    QString GetExistingDirectory(QWidget*, const QString& title, const QString& dir) override {
        Calls.push_back({"directory", title, DirectoryName, dir});
        return DirectoryName;
    }
    bool ConfirmChanges(QWidget*, const QString& title, const QString& summary,
                        const QString& diff) override {
        Calls.push_back({"changes", title, diff, summary});
        return ChangesApplied;
    }
    bool OpenDocument(const QString& fileName) override {
        Calls.push_back({"document", QString(), fileName, QString()});
        return DocumentOpens;
    }
    bool StartProgram(const QString& program, const QStringList& arguments,
                      QString& error) override {
        Calls.push_back({"start", program, arguments.join(' '), QString()});
        if (!ProgramStarts) error = "Program not found: " + program;
        return ProgramStarts;
    }

private:
    TDialogs* FPrevious;
};

} // namespace orvane
