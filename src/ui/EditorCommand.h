// Opens a finding's file at its line: with the user's editor command when one is set (its
// {file}, {line} and {column} placeholders filled in), else with RAD Studio's IDE when one is
// registered (Windows), else with the desktop's handler.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The program and its arguments of command, split as a shell would (quotes group blanks),
// with the placeholders replaced inside each piece, so a file name with blanks stays one
// argument; without {file} the file is appended. Empty when command holds nothing.
QStringList EditorCommandLine(const QString& command, const QString& file, int line, int column);

// The command in effect: command when it holds one, else ide (the registered IDE's program,
// empty when none) started on the file, else empty (the desktop's handler).
QString EffectiveEditorCommand(const QString& command, const QString& ide);
// The newest RAD Studio IDE registered on this system; empty where there is none (always off
// Windows).
QString RegisteredIde();

// Opens file at line (column 1, as findings carry no column) through the installed dialogs'
// seam; false with the reason in error when nothing could be started.
bool OpenAtLine(const QString& command, const QString& file, int line, QString& error);

} // namespace orvane
