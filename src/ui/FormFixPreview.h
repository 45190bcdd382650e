// The preview of a fix before anything is written: what will change and what is left, and the
// unified diff of the form files, read-only in a fixed-pitch font, with Apply and Cancel.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvane {

class TdlgFixPreview : public QDialog {
    Q_OBJECT

public:
    // title: the action ("Apply suggested order"); summary: what the diff changes and what the
    // fix leaves, in sentences.
    TdlgFixPreview(QWidget* parent, const QString& title, const QString& summary,
                   const QString& diff);

    QLabel* lblSummary;
    QPlainTextEdit* memoDiff;
    QDialogButtonBox* buttons;
    QPushButton* btnApply;
    QPushButton* btnCancel;
};

} // namespace orvane
