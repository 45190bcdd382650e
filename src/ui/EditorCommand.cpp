// Opens a finding's file at its line.
#include "EditorCommand.h"

#include "Dialogs.h"
#include "QtText.h"

#ifdef _WIN32
#include "base/WindowsPrograms.h"
#endif

#include <QDir>
#include <QProcess>
#include <algorithm>

namespace orvane {

QStringList EditorCommandLine(const QString& command, const QString& file, int line, int column) {
    QStringList pieces = QProcess::splitCommand(command);
    bool hasFile = false;
    for (QString& piece : pieces) {
        // One pass over the piece, so a file name holding "{line}" stays as it is.
        QString filled;
        for (qsizetype i = 0; i < piece.size();) {
            if (piece.mid(i, 6) == "{file}") {
                filled += QDir::toNativeSeparators(file);
                hasFile = true;
                i += 6;
            } else if (piece.mid(i, 6) == "{line}") {
                filled += QString::number(std::max(line, 1));
                i += 6;
            } else if (piece.mid(i, 8) == "{column}") {
                filled += QString::number(std::max(column, 1));
                i += 8;
            } else {
                filled += piece[i++];
            }
        }
        piece = filled;
    }
    // A bare program name ("notepad") gets the file as its last argument.
    if (!pieces.isEmpty() && !hasFile) pieces << QDir::toNativeSeparators(file);
    return pieces;
}

QString EffectiveEditorCommand(const QString& command, const QString& ide) {
    if (!command.trimmed().isEmpty() || ide.isEmpty()) return command;
    // The IDE takes no line; the quotes keep a program folder with blanks one piece.
    return '"' + ide + "\" {file}";
}

QString RegisteredIde() {
#ifdef _WIN32
    return ToQ(RegisteredIdeProgram(kRadStudioKey));
#else
    return {};
#endif
}

bool OpenAtLine(const QString& command, const QString& file, int line, QString& error) {
    const QStringList pieces =
        EditorCommandLine(EffectiveEditorCommand(command, RegisteredIde()), file, line, 1);
    if (pieces.isEmpty()) {
        if (Dialogs().OpenDocument(file)) return true;
        error = "No program could open " + QDir::toNativeSeparators(file) +
                ". Set an editor command in Settings / General.";
        return false;
    }
    return Dialogs().StartProgram(pieces.first(), pieces.mid(1), error);
}

} // namespace orvane
