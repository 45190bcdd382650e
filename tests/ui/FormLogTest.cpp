// Tests of the log window: line stamps, the line limit, Clear, Escape and the message sink.
#include "FormLog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QThread>

using namespace orvane;

namespace {

// Text of the memo as a list of lines. split() turns an empty text into one empty string, so that
// result becomes an empty list and a cleared log counts 0 lines, not 1.
QStringList Lines(const TfrmLog& log) {
    QStringList lines = log.memo->toPlainText().split('\n');
    if (lines == QStringList{""}) lines.clear();
    return lines;
}

// Matches the shape of a stamp, not its time, and captures the text after it. On a line without a
// stamp captured(1) is empty, so a missing stamp fails the text comparison too.
const QRegularExpression stamped(R"(^\d\d:\d\d:\d\d\.\d\d\d (.*)$)");

} // namespace

// The sink tests share the global frmLog and set it to their own window before lines are logged.
class FormLogTest : public QObject {
    Q_OBJECT

private slots:
    void formatLogLine_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("want");
        QTest::newRow("morning") << QTime(9, 5, 3, 7) << "09:05:03.007 text";
        QTest::newRow("afternoon is 24-hour") << QTime(13, 0, 0, 0) << "13:00:00.000 text";
        QTest::newRow("last millisecond") << QTime(23, 59, 59, 999) << "23:59:59.999 text";
    }
    void formatLogLine() {
        QFETCH(QTime, time);
        QFETCH(QString, want);
        QCOMPARE(TfrmLog::FormatLogLine(time, "text"), want);
    }

    void layout() {
        TfrmLog log;
        QCOMPARE(log.windowTitle(), QString("Log"));
        QCOMPARE(log.size(), QSize(696, 334));
        QVERIFY(log.memo->isReadOnly());
        QCOMPARE(log.btnClear->text(), QString("Clear"));
        QVERIFY(log.memo->font().families().contains("Courier New"));
    }

    void opensAtTheLeftEdgeOfTheNewestLine() {
        TfrmLog log;
        // 40 lines of over 400 characters are both taller and wider than the window, so both
        // scroll bars have a range.
        for (int i = 0; i < 40; ++i)
            log.OnDebugLnEvent(QString("line %1 ").arg(i) + QString(400, 'x'));
        // Puts the cursor at the end of a long line, away from the left edge that the opened
        // window must show.
        log.memo->moveCursor(QTextCursor::End);
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        QScrollBar* horizontal = log.memo->horizontalScrollBar();
        // Without a range the value would be 0 anyway and the next check would prove nothing.
        QVERIFY(horizontal->maximum() > 0);
        QCOMPARE(horizontal->value(), 0);
        QScrollBar* vertical = log.memo->verticalScrollBar();
        QCOMPARE(vertical->value(), vertical->maximum());
    }

    void onDebugLnEventStampsEachLine() {
        TfrmLog log;
        log.OnDebugLnEvent("first");
        log.OnDebugLnEvent("second");
        const QStringList lines = Lines(log);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(stamped.match(lines[0]).captured(1), QString("first"));
        QCOMPARE(stamped.match(lines[1]).captured(1), QString("second"));
    }

    void keepsTheNewestLines() {
        TfrmLog log;
        for (int i = 1; i <= TfrmLog::MaxLines + 1; ++i)
            log.AppendLine(QString("line %1").arg(i));
        QCOMPARE(log.memo->document()->blockCount(), TfrmLog::MaxLines);
        QCOMPARE(log.memo->document()->firstBlock().text(), QString("line 2"));
        QCOMPARE(log.memo->document()->lastBlock().text(), QString("line 5001"));
    }

    void clearEmptiesAndLinesGoOn() {
        TfrmLog log;
        log.AppendLine("old");
        QTest::mouseClick(log.btnClear, Qt::LeftButton);
        QCOMPARE(Lines(log), QStringList());
        // The new line has to be the only one: an empty line left over by Clear would show up in
        // the comparison.
        log.AppendLine("new");
        QCOMPARE(Lines(log), QStringList{"new"});
    }

    void escapeClosesWhileTheMemoHasFocus() {
        TfrmLog log;
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        log.memo->setFocus();
        // The key goes to the memo, not to the window, so the memo must not swallow it.
        QTest::keyClick(log.memo, Qt::Key_Escape);
        QVERIFY(!log.isVisible());
    }

    void sinkDeliversEveryKindOfLine() {
        TfrmLog log;
        frmLog = &log;
        InstallLogSink();
        InstallLogSink(); // a second install must not chain the sink to itself
        qDebug("debug line");
        qInfo("info line");
        qWarning("warning line");
        QStringList texts;
        for (const QString& line : Lines(log))
            texts << stamped.match(line).captured(1);
        // The whole list is compared, so a line delivered twice fails as well as a lost one.
        QCOMPARE(texts, (QStringList{"debug line", "info line", "warning line"}));
    }

    void sinkTakesLinesFromOtherThreads() {
        TfrmLog log;
        frmLog = &log;
        InstallLogSink();
        QThread* worker = QThread::create([] { qInfo("from a worker"); });
        worker->start();
        QVERIFY(worker->wait());
        delete worker;
        // wait() above blocked this thread without running its events. QTRY_COMPARE runs them
        // until the line is in the memo or the time is up.
        QTRY_COMPARE(Lines(log).size(), 1);
        QCOMPARE(stamped.match(Lines(log)[0]).captured(1), QString("from a worker"));
    }

    void destroyingTheWindowUninstallsTheSink() {
        {
            // The inner block ends the window's life before the checks below.
            TfrmLog log;
            frmLog = &log;
            InstallLogSink();
        }
        QCOMPARE(frmLog, nullptr);
        qInfo("goes to the default output");
        TfrmLog later;
        // frmLog points to a live window again but InstallLogSink() is not called, so a sink still
        // installed would write here and be caught.
        frmLog = &later;
        qInfo("not routed: the sink is gone");
        QCOMPARE(Lines(later), QStringList());
        frmLog = nullptr;
    }
};

QTEST_MAIN(FormLogTest)
#include "FormLogTest.moc"
