// A picture of one container of a form.
#include "FormPreview.h"

#include "QtText.h"
#include "checks/TabOrder.h"
#include "dfm/DfmParser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

const QColor pathColor(40, 100, 200);
const QColor wrongColor(210, 30, 30);
const QColor controlColor(255, 255, 255);
const QColor unfocusableColor(215, 215, 215);
const QColor frameColor(90, 90, 90);
constexpr int badgeSize = 18;
constexpr int margin = 10;
// Controls without a size in the form file get the IDE's default one.
constexpr int defaultWidth = 65;
constexpr int defaultHeight = 21;

void DrawArrow(QPainter& painter, const QLineF& line, const QColor& color, qreal width) {
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    if (line.length() < 1) return;
    const qreal head = 6 + 2 * width;
    const qreal angle = std::atan2(-line.dy(), line.dx());
    const QPointF tip = line.p2();
    const QPointF left =
        tip - QPointF(std::cos(angle - M_PI / 7) * head, -std::sin(angle - M_PI / 7) * head);
    const QPointF right =
        tip - QPointF(std::cos(angle + M_PI / 7) * head, -std::sin(angle + M_PI / 7) * head);
    QPainterPath arrowHead;
    arrowHead.moveTo(tip);
    arrowHead.lineTo(left);
    arrowHead.lineTo(right);
    arrowHead.closeSubpath();
    painter.fillPath(arrowHead, color);
}

} // namespace

TPreviewContent PreviewOfContainer(const TDfmObject& container, const TTabOrderOptions& options) {
    const TTabOrderPaths paths = TabOrderPaths(container, options);
    TPreviewContent content;
    std::vector<const TDfmObject*> objects;
    for (const auto& child : container.Children) {
        if (child->IsCollectionItem) continue;
        TPreviewControl control;
        control.Name = ToQ(child->Name);
        if (const TDfmProp* caption = child->FindProp("Caption"))
            control.Caption = ToQ(caption->Value);
        control.Bounds = QRect(child->GetIntProp("Left", 0), child->GetIntProp("Top", 0),
                               std::max(1, child->GetIntProp("Width", defaultWidth)),
                               std::max(1, child->GetIntProp("Height", defaultHeight)));
        if (child->FindProp("TabOrder")) control.TabOrder = child->GetIntProp("TabOrder", 0);
        control.Focusable = std::find(paths.Current.begin(), paths.Current.end(), child.get()) !=
                            paths.Current.end();
        content.Controls.push_back(control);
        objects.push_back(child.get());
    }
    const auto indexOf = [&](const TDfmObject* object) {
        return static_cast<int>(std::find(objects.begin(), objects.end(), object) -
                                objects.begin());
    };
    for (const TDfmObject* object : paths.Current)
        content.Current.push_back(indexOf(object));
    for (const TDfmObject* object : paths.Suggested)
        content.Suggested.push_back(indexOf(object));
    const auto differ =
        std::mismatch(content.Current.begin(), content.Current.end(), content.Suggested.begin());
    if (differ.first != content.Current.end())
        content.FirstWrong = static_cast<int>(differ.first - content.Current.begin());
    return content;
}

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

void TFormPreview::SetContent(TPreviewContent content) {
    FContent = std::move(content);
    FExtent = QRect();
    for (const TPreviewControl& control : FContent.Controls)
        FExtent = FExtent.united(control.Bounds);
    update();
}

void TFormPreview::SetShowSuggested(bool suggested) {
    FShowSuggested = suggested;
    if (chbSuggested->isChecked() != suggested) chbSuggested->setChecked(suggested);
    update();
}

const std::vector<int>& TFormPreview::ShownOrder() const {
    return FShowSuggested ? FContent.Suggested : FContent.Current;
}

QRect TFormPreview::ControlRect(int control, const QRect& area) const {
    if (FExtent.isEmpty()) return {};
    const QRect inner = area.adjusted(margin, margin, -margin, -margin);
    const double scale = std::min(double(inner.width()) / FExtent.width(),
                                  double(inner.height()) / FExtent.height());
    const QRect& bounds = FContent.Controls[static_cast<size_t>(control)].Bounds;
    return QRect(inner.left() + int((bounds.left() - FExtent.left()) * scale),
                 inner.top() + int((bounds.top() - FExtent.top()) * scale),
                 std::max(2, int(bounds.width() * scale)),
                 std::max(2, int(bounds.height() * scale)));
}

QRect TFormPreview::BadgeRect(int control, const QRect& area) const {
    const QRect rect = ControlRect(control, area);
    return QRect(rect.left() - badgeSize / 3, rect.top() - badgeSize / 3, badgeSize, badgeSize);
}

QLineF TFormPreview::StepLine(int position, const QRect& area) const {
    const std::vector<int>& order = ShownOrder();
    if (position <= 0 || position >= static_cast<int>(order.size())) return {};
    return QLineF(ControlRect(order[static_cast<size_t>(position - 1)], area).center(),
                  ControlRect(order[static_cast<size_t>(position)], area).center());
}

void TFormPreview::Paint(QPainter& painter, const QRect& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = painter.font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
    painter.setFont(small);
    const int count = static_cast<int>(FContent.Controls.size());
    for (int i = 0; i < count; ++i) {
        const TPreviewControl& control = FContent.Controls[static_cast<size_t>(i)];
        const QRect rect = ControlRect(i, area);
        painter.setPen(QPen(control.Focusable ? frameColor : unfocusableColor.darker(130), 1));
        painter.setBrush(control.Focusable ? controlColor : unfocusableColor);
        painter.drawRect(rect);
        const QString text = control.Caption.isEmpty()
                                 ? control.Name
                                 : control.Name + " \"" + control.Caption + "\"";
        painter.setPen(control.Focusable ? Qt::black : Qt::darkGray);
        painter.drawText(rect.adjusted(badgeSize * 2 / 3 + 2, 1, -2, -1),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
    }

    // The path: the first wrong step of the current order stands out.
    const std::vector<int>& order = ShownOrder();
    const int wrong = FShowSuggested ? -1 : FContent.FirstWrong;
    for (int position = 1; position < static_cast<int>(order.size()); ++position)
        if (position != wrong) DrawArrow(painter, StepLine(position, area), pathColor, 1.5);
    if (wrong > 0) DrawArrow(painter, StepLine(wrong, area), wrongColor, 3);
    if (wrong == 0 && !order.empty()) {
        painter.setPen(QPen(wrongColor, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ControlRect(order.front(), area));
    }

    // Badges last, above the arrows: the TabOrder a control has, or would get in the
    // suggested order (the value now at its position).
    for (size_t position = 0; position < order.size(); ++position) {
        const int control = order[position];
        const int shownValue =
            FShowSuggested
                ? FContent.Controls[static_cast<size_t>(FContent.Current[position])].TabOrder
                : FContent.Controls[static_cast<size_t>(control)].TabOrder;
        const QRect badge = BadgeRect(control, area);
        painter.setPen(Qt::NoPen);
        painter.setBrush(static_cast<int>(position) == wrong ? wrongColor : pathColor);
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::number(shownValue));
    }
    painter.restore();
}

QRect TFormPreview::PictureArea() const {
    // Below the toggle.
    return rect().adjusted(0, chbSuggested->geometry().bottom() + 2, 0, 0);
}

void TFormPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    Paint(painter, PictureArea());
}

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
    menu.exec(event->globalPos());
}

} // namespace orvane
