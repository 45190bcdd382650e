// A one-line label that cuts its text in the middle.
#include "ElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

namespace orvane {

TElidedLabel::TElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
    SetFullText(text);
}

void TElidedLabel::SetFullText(const QString& text) {
    FFullText = text;
    Elide();
}

QSize TElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

QSize TElidedLabel::sizeHint() const {
    // The layout may offer the whole text's width, but never needs it.
    return {fontMetrics().horizontalAdvance(FFullText), QLabel::sizeHint().height()};
}

void TElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void TElidedLabel::Elide() {
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(FFullText, Qt::ElideMiddle, std::max(room, 0));
    if (shown != text()) setText(shown);
    setToolTip(FFullText);
}

} // namespace orvane
