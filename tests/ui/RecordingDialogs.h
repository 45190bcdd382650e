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
    // One recorded call: Kind is "info", "error", "save", "open", "directory" or "document";
    // Caption is the caption or title ("" for "document"), Text the message or file name.
    struct TCall {
        QString Kind;
        QString Caption;
        QString Text;
    };

    TRecordingDialogs() : FPrevious(&Dialogs()) { SetDialogs(this); }
    ~TRecordingDialogs() override { SetDialogs(FPrevious); }
    TRecordingDialogs(const TRecordingDialogs&) = delete;
    TRecordingDialogs& operator=(const TRecordingDialogs&) = delete;

    // Answers of the next dialogs of each kind; empty means "cancelled".
    QString SaveFileName;
    QString OpenFileName;
    QString DirectoryName;

    std::vector<TCall> Calls;
    // The last call, or an empty one when nothing was called.
    TCall Last() const { return Calls.empty() ? TCall{} : Calls.back(); }
    void Clear() { Calls.clear(); }

    void ShowInfo(QWidget*, const QString& caption, const QString& text) override {
        Calls.push_back({"info", caption, text});
    }
    void ShowError(QWidget*, const QString& caption, const QString& text) override {
        Calls.push_back({"error", caption, text});
    }
    QString GetSaveFileName(QWidget*, const QString& title, const QString&, const QString&,
                            const QString&) override {
        Calls.push_back({"save", title, SaveFileName});
        return SaveFileName;
    }
    QString GetOpenFileName(QWidget*, const QString& title, const QString&,
                            const QString&) override {
        Calls.push_back({"open", title, OpenFileName});
        return OpenFileName;
    }
    QString GetExistingDirectory(QWidget*, const QString& title, const QString&) override {
        Calls.push_back({"directory", title, DirectoryName});
        return DirectoryName;
    }
    void OpenDocument(const QString& fileName) override {
        Calls.push_back({"document", QString(), fileName});
    }

private:
    TDialogs* FPrevious;
};

} // namespace orvane
