// A picture of one container of a form.
#include "FormPreview.h"

#include "QtText.h"
#include "checks/forms/ControlBoxes.h"
#include "checks/forms/FocusClasses.h"
#include "checks/forms/TabOrder.h"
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
#include <unordered_set>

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
const QColor highlightColor = wrongColor;

// The caption as the form shows it, and where its access key is: "&&" shows one "&", the
// character after the last single "&" is the key (unless the control shows no keys).
QString DisplayCaption(const TDfmObject& control, TFormFramework framework, int& keyIndex) {
    keyIndex = -1;
    const TDfmProp* prop = control.FindProp(framework == ffFmx ? "Text" : "Caption");
    if (!prop) return {};
    const QString caption = ToQ(prop->Value);
    if (!control.GetBoolProp("ShowAccelChar", true)) return caption;
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            shown += '&';
            ++i;
        } else if (i + 1 == caption.size()) {
            shown += '&'; // nothing follows to underline
        } else {
            // The last key counts; a blank one is none.
            keyIndex = caption[i + 1].isSpace() ? -1 : static_cast<int>(shown.size());
        }
    }
    return shown;
}

// Where a label's text stands in its rectangle: at the top of a container (taller than two
// lines, as group boxes show their caption), else in the middle.
int Baseline(const QRect& text, const QFontMetrics& metrics) {
    const bool tall = text.height() > 2 * metrics.height();
    return (tall ? text.top() : text.top() + (text.height() - metrics.height()) / 2) +
           metrics.ascent();
}

// The control at its place: a FireMonkey control where its form's layout puts it, a VCL one
// where the form file says.
TPreviewControl ControlOf(const TDfmObject& object, const TControlBoxes& boxes) {
    TPreviewControl control;
    control.Name = ToQ(object.Name);
    control.Caption = DisplayCaption(object, boxes.Framework(), control.KeyIndex);
    if (boxes.Framework() == ffFmx) {
        const TLayoutBox box = boxes.Box(object);
        control.Bounds = QRect(static_cast<int>(box.Left), static_cast<int>(box.Top),
                               std::max(1, static_cast<int>(box.Right - box.Left)),
                               std::max(1, static_cast<int>(box.Bottom - box.Top)));
        return control;
    }
    control.Bounds = QRect(object.GetIntProp("Left", 0), object.GetIntProp("Top", 0),
                           std::max(1, object.GetIntProp("Width", defaultWidth)),
                           std::max(1, object.GetIntProp("Height", defaultHeight)));
    return control;
}

const TDfmObject& RootOf(const TDfmObject& object) {
    const TDfmObject* root = &object;
    while (root->Parent != nullptr)
        root = root->Parent;
    return *root;
}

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
    const TControlBoxes boxes(RootOf(container), options.Framework);
    TPreviewContent content;
    std::vector<const TDfmObject*> objects;
    for (const auto& child : container.Children) {
        if (child->IsCollectionItem || !boxes.HasBox(*child)) continue;
        TPreviewControl control = ControlOf(*child, boxes);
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

namespace {

// Adds the children of parent, placed at offset in the container; a child that holds one of
// the wanted controls shows its own children in place.
void AddNested(const TDfmObject& parent, QPoint offset, QSize parentSize,
               const std::unordered_set<const TDfmObject*>& wanted,
               const std::unordered_set<const TDfmObject*>& onTheWay, const TFocusTable& focus,
               const TControlBoxes& boxes, TPreviewContent& content) {
    for (const auto& child : parent.Children) {
        if (child->IsCollectionItem || !boxes.HasBox(*child)) continue;
        TPreviewControl control = ControlOf(*child, boxes);
        // A sheet of a page control stores no place: it fills its control.
        if (boxes.Framework() == ffVcl && !child->FindProp("Left") && !child->FindProp("Width") &&
            !child->Children.empty())
            control.Bounds = QRect(QPoint(0, 0), parentSize);
        control.Bounds.translate(offset);
        control.Focusable = focus.TakesFocus(*child);
        control.Highlighted = wanted.count(child.get()) != 0;
        content.Controls.push_back(control);
        if (onTheWay.count(child.get()))
            AddNested(*child, control.Bounds.topLeft(), control.Bounds.size(), wanted, onTheWay,
                      focus, boxes, content);
    }
}

} // namespace

TPreviewContent PreviewOfAccessKeys(const TDfmObject& root,
                                    const std::vector<const TDfmObject*>& controls,
                                    TFormFramework framework) {
    if (controls.empty()) return {};
    // The container: the innermost object that holds all the controls without being one.
    const std::unordered_set<const TDfmObject*> wanted(controls.begin(), controls.end());
    std::vector<const TDfmObject*> chain; // from the first control's parent up to the root
    for (const TDfmObject* up = controls.front()->Parent; up; up = up->Parent)
        chain.push_back(up);
    size_t level = 0;
    for (const TDfmObject* control : controls) {
        for (const TDfmObject* up = control->Parent; up; up = up->Parent) {
            const auto found = std::find(chain.begin() + level, chain.end(), up);
            if (found != chain.end()) {
                level = static_cast<size_t>(found - chain.begin());
                break;
            }
        }
    }
    while (level < chain.size() && wanted.count(chain[level]))
        ++level;
    if (level >= chain.size()) return {};
    const TDfmObject* container = chain[level];
    std::unordered_set<const TDfmObject*> onTheWay;
    for (const TDfmObject* control : controls)
        for (const TDfmObject* up = control->Parent; up && up != container; up = up->Parent)
            onTheWay.insert(up);
    TPreviewContent content;
    const TControlBoxes boxes(root, framework);
    const TLayoutBox own = boxes.Box(*container);
    const QSize size =
        framework == ffFmx
            ? QSize(static_cast<int>(own.Right - own.Left), static_cast<int>(own.Bottom - own.Top))
            : QSize(container->GetIntProp("ClientWidth", container->GetIntProp("Width", 0)),
                    container->GetIntProp("ClientHeight", container->GetIntProp("Height", 0)));
    AddNested(*container, QPoint(0, 0), size, wanted, onTheWay,
              TFocusTable(root, TFocusClasses(framework)), boxes, content);
    return content;
}

const TDfmObject* FindObject(const TDfmObject& root,
                             const std::function<bool(const TDfmObject&)>& match) {
    // An explicit stack: form trees may nest deeply.
    std::vector<const TDfmObject*> pending{&root};
    while (!pending.empty()) {
        const TDfmObject* object = pending.back();
        pending.pop_back();
        if (match(*object)) return object;
        for (auto child = object->Children.rbegin(); child != object->Children.rend(); ++child)
            pending.push_back(child->get());
    }
    return nullptr;
}

const TDfmObject* FindByContext(const TDfmObject& root, const std::string& context) {
    return FindObject(root, [&context](const TDfmObject& object) {
        return object.Name + ": " + object.ClassName == context;
    });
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
    // Only a tab path has a suggested order.
    chbSuggested->setVisible(!FContent.Current.empty());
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

QFont TFormPreview::LabelFont() const {
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.85));
    return small;
}

QString TFormPreview::LabelText(const TPreviewControl& control, int width,
                                const QFontMetrics& metrics, int& keyAt) const {
    // The name with the caption; where they do not fit, the caption alone, as the form shows
    // it; elided at the right.
    QString text = control.Name;
    keyAt = -1;
    if (!control.Caption.isEmpty()) {
        text = control.Name + " \"" + control.Caption + "\"";
        keyAt = control.KeyIndex < 0 ? -1
                                     : static_cast<int>(control.Name.size()) + 2 + control.KeyIndex;
        if (metrics.horizontalAdvance(text) > width) {
            text = control.Caption;
            keyAt = control.KeyIndex;
        }
    }
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    // The key shows only when the ellipsis comes after it.
    if (elided != text && elided.size() - 1 <= keyAt) keyAt = -1;
    return elided;
}

QRect TFormPreview::TextRect(int control, const QRect& area) const {
    // Room for the badge where a tab path is drawn.
    const int left = FContent.Current.empty() ? 3 : badgeSize * 2 / 3 + 2;
    return ControlRect(control, area).adjusted(left, 1, -2, -1);
}

QString TFormPreview::Label(int control, const QRect& area, const QFontMetrics& metrics,
                            QPoint& origin, QLineF& key) const {
    const QRect rect = TextRect(control, area);
    int at = -1;
    const QString text =
        LabelText(FContent.Controls[static_cast<size_t>(control)], rect.width(), metrics, at);
    origin = QPoint(rect.left(), Baseline(rect, metrics));
    key = QLineF();
    if (at >= 0) {
        const int left = rect.left() + metrics.horizontalAdvance(text.left(at));
        const int right = left + metrics.horizontalAdvance(text.mid(at, 1));
        const int y = origin.y() + std::max(1, metrics.underlinePos());
        key = QLineF(left, y, right, y);
    }
    return text;
}

QLineF TFormPreview::KeyLine(int control, const QRect& area) const {
    QPoint origin;
    QLineF key;
    Label(control, area, QFontMetrics(LabelFont()), origin, key);
    return key;
}

void TFormPreview::Paint(QPainter& painter, const QRect& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(LabelFont());
    const QFontMetrics metrics(painter.font());
    const int count = static_cast<int>(FContent.Controls.size());
    for (int i = 0; i < count; ++i) {
        const TPreviewControl& control = FContent.Controls[static_cast<size_t>(i)];
        const QRect rect = ControlRect(i, area);
        painter.setPen(QPen(control.Focusable ? frameColor : unfocusableColor.darker(130), 1));
        painter.setBrush(control.Focusable ? controlColor : unfocusableColor);
        painter.drawRect(rect);
        QPoint origin;
        QLineF key;
        const QString label = Label(i, area, metrics, origin, key);
        const QColor ink = control.Focusable ? Qt::black : Qt::darkGray;
        painter.setPen(ink);
        painter.drawText(origin, label);
        if (!key.isNull()) {
            painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(key);
        }
    }
    // The controls of the finding, framed above their neighbours.
    for (int i = 0; i < count; ++i) {
        if (!FContent.Controls[static_cast<size_t>(i)].Highlighted) continue;
        painter.setPen(QPen(highlightColor, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ControlRect(i, area));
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
