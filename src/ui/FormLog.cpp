// The log window and the message handler that feeds it.
#include "FormLog.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

namespace orvane {

namespace {

bool sinkInstalled = false;
QtMessageHandler previousHandler = nullptr;

void LogSink(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A line logged while the memo takes a line (Qt may warn from inside) must not recurse.
    thread_local bool delivering = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (delivering || app == nullptr || frmLog == nullptr) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    const QString line = TfrmLog::FormatLogLine(QTime::currentTime(), message);
    if (QThread::currentThread() != app->thread()) {
        // Widgets live on the user-interface thread; the line is stamped now, shown there.
        QMetaObject::invokeMethod(
            app,
            [line] {
                if (frmLog) frmLog->AppendLine(line);
            },
            Qt::QueuedConnection);
        return;
    }
    delivering = true;
    frmLog->AppendLine(line);
    delivering = false;
}

} // namespace

TfrmLog::TfrmLog(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmLog");
    setWindowTitle("Log");
    resize(696, 334);
    // An open log window must not keep the program alive after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    memo = new QPlainTextEdit(this);
    memo->setObjectName("memo");
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setMaximumBlockCount(MaxLines);
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setFamilies({"Courier New", QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    memo->setFont(font);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    memo->setPalette(palette);

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName("pnlBottom");
    pnlBottom->setFixedHeight(38);
    btnClear = new QPushButton("Clear", pnlBottom);
    btnClear->setObjectName("btnClear");
    connect(btnClear, &QPushButton::clicked, this, &TfrmLog::btnClearClick);
    auto* bottomLayout = new QHBoxLayout(pnlBottom);
    bottomLayout->setContentsMargins(6, 4, 6, 4);
    bottomLayout->addStretch();
    bottomLayout->addWidget(btnClear);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(memo);
    layout->addWidget(pnlBottom);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmLog::~TfrmLog() {
    if (frmLog == this) frmLog = nullptr;
    if (sinkInstalled && frmLog == nullptr) {
        qInstallMessageHandler(previousHandler);
        sinkInstalled = false;
        previousHandler = nullptr;
    }
}

QString TfrmLog::FormatLogLine(const QTime& time, const QString& text) {
    return time.toString("hh:mm:ss.zzz") + ' ' + text;
}

void TfrmLog::OnDebugLnEvent(const QString& text) {
    AppendLine(FormatLogLine(QTime::currentTime(), text));
}

void TfrmLog::AppendLine(const QString& line) {
    // The memo's block limit drops the oldest lines.
    memo->appendPlainText(line);
}

void TfrmLog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmLog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The memo showed first and scrolled to its cursor, which may sit at the end of a long
    // line; lines are read from their start.
    memo->setTextCursor(QTextCursor(memo->document()->lastBlock()));
    memo->horizontalScrollBar()->setValue(0);
}

void TfrmLog::btnClearClick() {
    memo->clear();
}

void InstallLogSink() {
    if (sinkInstalled) return;
    previousHandler = qInstallMessageHandler(LogSink);
    sinkInstalled = true;
}

} // namespace orvane
