// A one-line label that never asks for the width of its text, so a long path cannot widen
// the window: a text longer than the label is cut in the middle (a path keeps its drive and
// its file name), and the tooltip holds it whole.
#pragma once

#include <QLabel>
#include <QString>

namespace orvane {

class TElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The whole text; text() is the shown, possibly cut, one.
    void SetFullText(const QString& text);
    const QString& FullText() const { return FFullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString FFullText;
};

} // namespace orvane
