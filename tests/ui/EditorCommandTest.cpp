// Tests of the editor command: splitting, the placeholders, and the fallbacks to the registered
// IDE and to the desktop.
#include "EditorCommand.h"

#include "ui/RecordingDialogs.h"

#include <QDir>
#include <QTest>

using namespace orvane;

// Checks how an editor command and a file position become an argument list, and what happens when
// no command is set. Both table-driven tests compare the list from EditorCommandLine, the second
// after EffectiveEditorCommand has chosen between the user's command and the IDE. An empty list
// means there is no program to start, and the last test covers that case through OpenAtLine.
class EditorCommandTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("want");
        QTest::newRow("file and line in one piece")
            << "code -g {file}:{line}"
            << "/p/My Form.dfm" << QStringList{"code", "-g", "/p/My Form.dfm:12"};
        QTest::newRow("quoted program with blanks")
            << "\"/opt/Notepad Plus/notepad++\" -n{line} {file}"
            << "/p/a.cpp" << QStringList{"/opt/Notepad Plus/notepad++", "-n12", "/p/a.cpp"};
        QTest::newRow("column is 1") << "ed +{line}:{column} {file}"
                                     << "/p/a.cpp" << QStringList{"ed", "+12:1", "/p/a.cpp"};
        QTest::newRow("program alone gets the file")
            << "kate"
            << "/p/a.cpp" << QStringList{"kate", "/p/a.cpp"};
        // Text that comes from the file name must not be scanned for placeholders again: filling
        // {file} first and {line} after it would turn this name into /p/12.cpp.
        QTest::newRow("a placeholder in the file name stays")
            << "ed {file} +{line}"
            << "/p/{line}.cpp" << QStringList{"ed", "/p/{line}.cpp", "+12"};
        QTest::newRow("blank command") << "  "
                                       << "/p/a.cpp" << QStringList{};
    }
    void commandLine() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QStringList, want);
        QCOMPARE(EditorCommandLine(command, file, 12, 0), want);
    }

    void effectiveCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("ide");
        QTest::addColumn<QStringList>("want");
        // Split at its blanks, this path would fall into several arguments, so
        // EffectiveEditorCommand has to return it in a form that EditorCommandLine keeps whole.
        const QString ide = "C:/Program Files (x86)/Embarcadero/Studio/23.0/bin/bds.exe";
        const QString file = QDir::toNativeSeparators("/p/My Form.dfm");
        QTest::newRow("the user's command wins over the IDE")
            << "kate" << ide << QStringList{"kate", file};
        QTest::newRow("no command: the IDE, its folder with blanks one piece")
            << "" << ide << QStringList{ide, file};
        QTest::newRow("a blank command is none") << "  " << ide << QStringList{ide, file};
        QTest::newRow("neither: the desktop's handler") << ""
                                                        << "" << QStringList{};
    }
    void effectiveCommand() {
        QFETCH(QString, command);
        QFETCH(QString, ide);
        QFETCH(QStringList, want);
        QCOMPARE(EditorCommandLine(EffectiveEditorCommand(command, ide), "/p/My Form.dfm", 12, 0),
                 want);
    }

    void withoutCommandTheDesktopOpensTheFile() {
        // OpenAtLine is not handed the recorder, so it has to exist before the call.
        TRecordingDialogs dialogs;
        QString error;
        QVERIFY(OpenAtLine("", "/p/a.cpp", 3, error));
        QCOMPARE(dialogs.Last().Kind, QString("document"));
        QCOMPARE(dialogs.Last().Text, QString("/p/a.cpp"));
        QVERIFY(error.isEmpty());
    }
};

QTEST_MAIN(EditorCommandTest)
#include "EditorCommandTest.moc"
