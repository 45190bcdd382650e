// The form picture widget: paints the shapes that the core lays out.
#include "FormPreview.h"

#include "QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace orvane {

namespace {

// The layout's measures of the painter's font.
class TQtPictureFont : public TPictureFont {
public:
    // The metrics are taken once from the given font, so the painter has to draw with that same
    // font for the measured widths to fit.
    explicit TQtPictureFont(const QFont& font) : FMetrics(font) {}
    double Width(std::string_view text) const override {
        return FMetrics.horizontalAdvance(ToQ(std::string(text)));
    }
    double Height() const override { return FMetrics.height(); }
    double Ascent() const override { return FMetrics.ascent(); }
    double UnderlinePos() const override { return FMetrics.underlinePos(); }

private:
    QFontMetricsF FMetrics;
};

QColor ToQColor(const TPicColor& color) {
    return QColor(color.R, color.G, color.B);
}

QRect ToQRect(const TPicRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

QPointF ToQPoint(const TPicPoint& point) {
    return QPointF(point.X, point.Y);
}

// Passes width and height, not right() and bottom(): those give the last pixel inside a QRect, one
// less than left + width.
TPicRect FromQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace

TFormPreview::TFormPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("preview");
    setMinimumSize(160, 120);
    setAutoFillBackground(true);
    chbSuggested = new QCheckBox("Suggested order", this);
    chbSuggested->setObjectName("chbSuggested");
    chbSuggested->move(4, 2);
    chbSuggested->setToolTip("Draw the path in the order the layout suggests");
    connect(chbSuggested, &QCheckBox::toggled, this, &TFormPreview::SetShowSuggested);
}

// Takes the content over and schedules a repaint. The choice of order is kept, so the next finding
// is drawn in the order chosen before.
void TFormPreview::SetContent(TPreviewContent content) {
    FContent = std::move(content);
    // Only a tab path has a suggested order.
    chbSuggested->setVisible(!FContent.Current.empty());
    update();
}

// Called by the checkbox and from code. When code calls it, setChecked emits toggled and enters
// this method once more; the box then already has the wanted state, so the second call ends there.
void TFormPreview::SetShowSuggested(bool suggested) {
    FShowSuggested = suggested;
    if (chbSuggested->isChecked() != suggested) chbSuggested->setChecked(suggested);
    update();
}

QFont TFormPreview::LabelFont() const {
    QFont small = font();
    // 85 % of the widget's font but at least 6 points: 10 gives 8.5, while 6.5 would give 5.5 and
    // becomes 6. A font sized in pixels reports -1 and also ends at 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
    return small;
}

// Nothing is cached: each call lays the picture out anew from the content, the chosen order and
// the area. The rectangles and lines the other methods return therefore match what Paint draws
// only when they are given the same area.
TPicture TFormPreview::Layout(const QRect& area) const {
    return LayOutPicture(FContent, FShowSuggested, FromQRect(area), TQtPictureFont(LabelFont()));
}

QRect TFormPreview::ControlRect(int control, const QRect& area) const {
    const TPicture picture = Layout(area);
    // control is an index into the boxes; at() throws for one outside them.
    return ToQRect(picture.Boxes.at(static_cast<size_t>(control)).Rect);
}

QRect TFormPreview::BadgeRect(int control, const QRect& area) const {
    // The badges follow the shown order.
    const std::vector<int>& order = ShownOrder();
    // Badges are indexed by position in the order, not by control. With the order 4, 2, 7 the
    // badge of control 2 is Badges[1]. A control outside the order gets a null rectangle.
    const auto at = std::find(order.begin(), order.end(), control);
    if (at == order.end()) return {};
    return ToQRect(Layout(area).Badges[static_cast<size_t>(at - order.begin())].Rect);
}

const std::vector<int>& TFormPreview::ShownOrder() const {
    return FShowSuggested ? FContent.Suggested : FContent.Current;
}

QLineF TFormPreview::StepLine(int position, const QRect& area) const {
    const std::vector<int>& order = ShownOrder();
    // The first position has no predecessor, so an order of three has steps 1 and 2 only; other
    // positions give a null line.
    if (position <= 0 || position >= static_cast<int>(order.size())) return {};
    const TPicture picture = Layout(area);
    const TPicRect from = picture.Boxes[static_cast<size_t>(order[position - 1])].Rect;
    const TPicRect to = picture.Boxes[static_cast<size_t>(order[position])].Rect;
    // Runs from centre to centre of the two boxes; the drawn arrow has its own end points in the
    // layout.
    return QLineF(from.CenterX(), from.CenterY(), to.CenterX(), to.CenterY());
}

QLineF TFormPreview::KeyLine(int control, const QRect& area) const {
    // The layout is a temporary: the box is copied out of it, not referenced.
    const TPictureBox box = Layout(area).Boxes.at(static_cast<size_t>(control));
    return box.HasKey ? QLineF(ToQPoint(box.KeyFrom), ToQPoint(box.KeyTo)) : QLineF();
}

// Later shapes cover earlier ones: boxes with their labels, then the frames, the arrows and last
// the badges, so that the numbers stay readable. The caller's painter state is restored at the
// end.
void TFormPreview::Paint(QPainter& painter, const QRect& area) const {
    const TPicture picture = Layout(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(LabelFont());
    for (const TPictureBox& box : picture.Boxes) {
        // Set for each box, because the label and the underline of the box before have changed the
        // pen.
        painter.setPen(QPen(ToQColor(box.Stroke), 1));
        painter.setBrush(ToQColor(box.Fill));
        painter.drawRect(ToQRect(box.Rect));
        painter.setPen(ToQColor(box.Ink));
        // Drawing at a point puts the text's baseline there, so Origin is the left end of the
        // baseline, not the top left corner of the label.
        painter.drawText(ToQPoint(box.Origin), ToQ(box.Label));
        if (box.HasKey) {
            // The flat cap ends the underline exactly at its two points; a square or round one
            // would reach past the letter.
            painter.setPen(QPen(ToQColor(box.Ink), 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(ToQPoint(box.KeyFrom), ToQPoint(box.KeyTo));
        }
    }
    // Without this the frames would be filled with the last box's colour and hide what they
    // surround.
    painter.setBrush(Qt::NoBrush);
    for (const TPicRect& frame : picture.Frames) {
        painter.setPen(QPen(ToQColor(PictureColors::Wrong), 3));
        painter.drawRect(ToQRect(frame));
    }
    for (const TPictureArrow& arrow : picture.Arrows) {
        const QColor color = ToQColor(arrow.Color);
        painter.setPen(QPen(color, arrow.Width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ToQPoint(arrow.From), ToQPoint(arrow.To));
        QPainterPath head;
        head.moveTo(ToQPoint(arrow.Head[0]));
        head.lineTo(ToQPoint(arrow.Head[1]));
        head.lineTo(ToQPoint(arrow.Head[2]));
        head.closeSubpath();
        // fillPath leaves the pen alone, so the head keeps the exact size of its three points.
        painter.fillPath(head, color);
    }
    for (const TPictureBadge& badge : picture.Badges) {
        // The disc has no outline; the pen is set again below, as the text needs one.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(badge.Fill));
        painter.drawEllipse(ToQRect(badge.Rect));
        painter.setPen(ToQColor(PictureColors::BadgeText));
        painter.drawText(ToQRect(badge.Rect), Qt::AlignCenter, ToQ(badge.Text));
    }
    painter.restore();
}

// isVisibleTo asks whether the toggle would show if this widget did. isVisible would be false
// while the page is hidden and give another area. With the toggle's bottom at 21 the picture
// starts at 23.
QRect TFormPreview::PictureArea() const {
    // Below the toggle, when it is shown.
    return chbSuggested->isVisibleTo(this)
               ? rect().adjusted(0, chbSuggested->geometry().bottom() + 2, 0, 0)
               : rect();
}

void TFormPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    Paint(painter, PictureArea());
}

// Has the size of the picture area but is painted from (0, 0), which leaves out the toggle and the
// space above the picture. The background is white whatever the palette, where paintEvent uses the
// palette's base colour.
QImage TFormPreview::Picture() const {
    const QRect area = PictureArea();
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, QRect(QPoint(0, 0), area.size()));
    return image;
}

void TFormPreview::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction("Copy picture", this,
                   [this] { QApplication::clipboard()->setImage(Picture()); });
    // exec returns only after the menu has closed, so the menu can live on the stack. The picture
    // is made when the item is chosen.
    menu.exec(event->globalPos());
}

} // namespace orvane
