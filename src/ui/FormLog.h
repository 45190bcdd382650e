// The log window: collects every line the program logs through Qt's message handler, each
// stamped with the local time, keeping the newest lines up to a limit.
#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace orvane {

class TfrmLog : public QWidget {
    Q_OBJECT

public:
    // The oldest lines go once the memo holds more than this many.
    static constexpr int MaxLines = 5000;

    explicit TfrmLog(QWidget* parent = nullptr);
    ~TfrmLog() override;

    // Appends text as one line stamped with the current local time.
    void OnDebugLnEvent(const QString& text);
    // Appends a line that already carries its stamp.
    void AppendLine(const QString& line);
    // "hh:mm:ss.zzz " (24-hour clock) followed by text.
    static QString FormatLogLine(const QTime& time, const QString& text);

    QPlainTextEdit* memo;
    QPushButton* btnClear;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Opens at the newest line, scrolled to the left edge.
    void showEvent(QShowEvent* event) override;

private:
    void btnClearClick();
};

// The one log window of the program (not owned); null while none exists.
inline TfrmLog* frmLog = nullptr;

// Routes every line logged through qDebug, qInfo, qWarning and friends to frmLog instead of
// the default output; lines logged while no log window exists go to the previous handler.
// Installing twice does nothing; destroying the log window uninstalls the sink.
void InstallLogSink();

} // namespace orvane
