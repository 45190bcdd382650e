// The picture of a finding's form part: its content and its layout.
#include "engine/FormPicture.h"

#include "base/FileKinds.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "checks/forms/AccessKeys.h"
#include "checks/forms/ControlBoxes.h"
#include "checks/forms/FocusClasses.h"
#include "checks/forms/TabOrder.h"
#include "checks/forms/TabOrderCheck.h"
#include "dfm/DfmParser.h"
#include "input/FormResolver.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <unordered_set>

namespace orvane {

namespace {

// Controls without a size in the form file get the IDE's default one.
constexpr int defaultWidth = 65;
constexpr int defaultHeight = 21;

// The form or frame that holds object: the top-level object of its tree.
const TDfmObject& FormOf(const TDfmObject& object) {
    const TDfmObject* form = &object;
    while (form->Parent != nullptr && form->Parent->Parent != nullptr)
        form = form->Parent;
    return *form;
}

// The caption as the form shows it, and where its access key is: "&&" shows one "&", the
// character after the last single "&" is the key (unless the control shows no keys). A control
// that stores no caption shows the one of the action of its form it is linked to.
std::string DisplayCaption(const TDfmObject& control, TFormFramework framework, int& keyIndex) {
    keyIndex = -1;
    const char* name = CaptionName(framework);
    const TDfmProp* prop = control.FindProp(name);
    if (!prop) {
        const TDfmObject* action = LinkedAction(control, FormOf(control));
        prop = action != nullptr ? action->FindProp(name) : nullptr;
    }
    if (!prop) return {};
    const std::string& caption = prop->Value;
    if (!control.GetBoolProp("ShowAccelChar", true)) return caption;
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            shown += '&';
            ++i;
        } else if (i + 1 == caption.size()) {
            shown += '&'; // nothing follows to underline
        } else {
            // The last key counts; a blank one is none.
            keyIndex = IsAsciiBlank(caption[i + 1]) ? -1 : static_cast<int>(shown.size());
        }
    }
    return shown;
}

// The control at its place: a FireMonkey control where its form's layout puts it, a VCL one
// where the form file says.
TPreviewControl ControlOf(const TDfmObject& object, const TControlBoxes& boxes) {
    TPreviewControl control;
    control.Name = object.Name;
    control.Caption = DisplayCaption(object, boxes.Framework(), control.KeyIndex);
    if (boxes.Framework() == ffFmx) {
        const TLayoutBox box = boxes.Box(object);
        control.Bounds = {static_cast<int>(box.Left), static_cast<int>(box.Top),
                          std::max(1, static_cast<int>(box.Right - box.Left)),
                          std::max(1, static_cast<int>(box.Bottom - box.Top))};
        return control;
    }
    control.Bounds = {object.GetIntProp("Left", 0), object.GetIntProp("Top", 0),
                      std::max(1, object.GetIntProp("Width", defaultWidth)),
                      std::max(1, object.GetIntProp("Height", defaultHeight))};
    return control;
}

const TDfmObject& RootOf(const TDfmObject& object) {
    const TDfmObject* root = &object;
    while (root->Parent != nullptr)
        root = root->Parent;
    return *root;
}

// Adds the children of parent, placed at (left, top) in the container; a child that holds one
// of the wanted controls shows its own children in place.
void AddNested(const TDfmObject& parent, int left, int top, int width, int height,
               const std::unordered_set<const TDfmObject*>& wanted,
               const std::unordered_set<const TDfmObject*>& onTheWay, const TFocusTable& focus,
               const TControlBoxes& boxes, TPreviewContent& content) {
    for (const auto& child : parent.Children) {
        if (child->IsCollectionItem || !boxes.HasBox(*child)) continue;
        TPreviewControl control = ControlOf(*child, boxes);
        // A sheet of a VCL page control stores no place: it fills its control.
        if (boxes.Framework() == ffVcl && !child->FindProp("Left") && !child->FindProp("Width") &&
            !child->Children.empty())
            control.Bounds = {0, 0, width, height};
        control.Bounds.Left += left;
        control.Bounds.Top += top;
        control.Focusable = focus.TakesFocus(*child);
        control.Highlighted = wanted.count(child.get()) != 0;
        content.Controls.push_back(control);
        if (onTheWay.count(child.get()))
            AddNested(*child, control.Bounds.Left, control.Bounds.Top, control.Bounds.Width,
                      control.Bounds.Height, wanted, onTheWay, focus, boxes, content);
    }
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

TPreviewContent PreviewOfAccessKeys(const TDfmObject& root,
                                    const std::vector<const TDfmObject*>& controls,
                                    const TFocusClasses& classes) {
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
    const TControlBoxes boxes(root, classes.Framework());
    int width = container->GetIntProp("ClientWidth", container->GetIntProp("Width", 0));
    int height = container->GetIntProp("ClientHeight", container->GetIntProp("Height", 0));
    if (classes.Framework() == ffFmx) {
        const TLayoutBox own = boxes.Box(*container);
        width = static_cast<int>(own.Right - own.Left);
        height = static_cast<int>(own.Bottom - own.Top);
    }
    AddNested(*container, 0, 0, width, height, wanted, onTheWay, TFocusTable(root, classes), boxes,
              content);
    return content;
}

bool PreviewOfFinding(const TFinding& finding, const TDfmObject& root,
                      const TTabOrderOptions& options, TPreviewContent& content) {
    if (finding.Category == fcTabOrder) {
        const TDfmObject* container = FindByContext(root, finding.Context);
        if (!container) return false;
        content = PreviewOfContainer(*container, options);
        return true;
    }
    // Menu and shortcut findings are about items that have no place on the form.
    const bool dead = finding.Rule == &RuleAccessKeyDead;
    const bool place = finding.Rule == &RuleFocusControlElsewhere;
    if (!dead && !place && finding.Rule != &RuleAccessKeyDuplicate) return false;
    const TDfmObject* form = FindByContext(root, finding.Context);
    if (!form) return false;
    const TDfmObject* marked = FindObject(
        *form, [&finding](const TDfmObject& object) { return object.Line == finding.Line; });
    // A finding about an object the form inherits carries the form's own line: the object is
    // not in this file.
    if (!marked || marked == form) return false;
    std::vector<const TDfmObject*> controls{marked};
    if (place) {
        // The label and the control it leads to, among the controls around them.
        const TDfmProp* link = marked->FindProp("FocusControl");
        std::string_view name = link != nullptr ? std::string_view(link->Value) : "";
        name = name.substr(name.rfind('.') + 1); // "Frame1.edName" names edName
        const auto isTarget = [&](const TDfmObject& object) {
            return !name.empty() && &object != form && !object.IsCollectionItem &&
                   SameTextAscii(object.Name, name);
        };
        if (const TDfmObject* focused = FindObject(*form, isTarget)) controls.push_back(focused);
    } else if (!dead) {
        // The controls that share the marked one's key and are seen with it, as the finding
        // holds them; those of an ancestor or frame are not in this file.
        FindObject(*form, [&](const TDfmObject& object) {
            if (&object == marked || &object == form) return false;
            if (std::ranges::any_of(finding.Objects, [&object](const TFindingObject& about) {
                    return about.FileName.empty() && about.Name == object.Name &&
                           about.Line == object.Line;
                }))
                controls.push_back(&object);
            return false; // every one of them
        });
    }
    content =
        PreviewOfAccessKeys(root, controls, TFocusClasses(options.Framework, options.FocusClasses));
    return true;
}

bool PreviewOfFindingFile(const TFinding& finding, const TAppSettings& settings,
                          TPreviewContent& content) {
    if (finding.FileName.empty()) return false;
    try {
        TFormReadOptions read;
        read.Codepage = settings.general.fallbackCodepage;
        read.ReadBinary = settings.general.readBinaryForms;
        read.DetectEncoding = settings.general.detectEncoding;
        TFormResolver reader({}, read);
        const TFormFile& form = reader.Form(finding.FileName);
        if (!form.Root) return false;
        // An inherited form (a FireMonkey platform view among them) or one with frames is drawn
        // merged, as the checks judged it: its file alone lacks the places and TabOrder values
        // it inherits.
        const TDfmObject& root = TFormResolver::NeedsOtherForms(*form.Root)
                                     ? *reader.Merged(finding.FileName).Root
                                     : *form.Root;
        return PreviewOfFinding(finding, root, TabOrderOptionsOf(settings, finding.FileName),
                                content) &&
               !content.Controls.empty();
    } catch (const std::exception&) {
        return false;
    }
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

TPicRect ContentExtent(const TPreviewContent& content) {
    TPicRect extent;
    for (const TPreviewControl& control : content.Controls) {
        const TPicRect& b = control.Bounds;
        if (extent.Empty()) {
            extent = b;
            continue;
        }
        const int left = std::min(extent.Left, b.Left);
        const int top = std::min(extent.Top, b.Top);
        extent = {left, top, std::max(extent.Right(), b.Right()) - left,
                  std::max(extent.Bottom(), b.Bottom()) - top};
    }
    return extent;
}

namespace {

// Where the shapes of one content go in one area.
class TLayout {
public:
    TLayout(const TPreviewContent& content, bool suggested, const TPicRect& area,
            const TPictureFont& font)
        : FContent(content), FSuggested(suggested), FArea(area), FFont(font),
          FExtent(ContentExtent(content)) {}

    const std::vector<int>& Order() const {
        return FSuggested ? FContent.Suggested : FContent.Current;
    }

    TPicRect ControlRect(int control) const {
        if (FExtent.Empty()) return {};
        const TPicRect inner{FArea.Left + PictureMargin, FArea.Top + PictureMargin,
                             FArea.Width - 2 * PictureMargin, FArea.Height - 2 * PictureMargin};
        const double scale =
            std::min(double(inner.Width) / FExtent.Width, double(inner.Height) / FExtent.Height);
        const TPicRect& bounds = FContent.Controls[static_cast<size_t>(control)].Bounds;
        return {inner.Left + int((bounds.Left - FExtent.Left) * scale),
                inner.Top + int((bounds.Top - FExtent.Top) * scale),
                std::max(2, int(bounds.Width * scale)), std::max(2, int(bounds.Height * scale))};
    }

    TPicRect BadgeRect(int control, int size) const {
        const TPicRect rect = ControlRect(control);
        return {rect.Left - size / 3, rect.Top - size / 3, size, size};
    }

    TPictureArrow Arrow(int position, const TPicColor& color, double width) const {
        const std::vector<int>& order = Order();
        TPictureArrow arrow;
        const TPicRect from = ControlRect(order[static_cast<size_t>(position - 1)]);
        const TPicRect to = ControlRect(order[static_cast<size_t>(position)]);
        arrow.From = {from.CenterX(), from.CenterY()};
        arrow.To = {to.CenterX(), to.CenterY()};
        arrow.Color = color;
        arrow.Width = width;
        const double dx = arrow.To.X - arrow.From.X;
        const double dy = arrow.To.Y - arrow.From.Y;
        const double head = 6 + 2 * width;
        const double angle = std::atan2(-dy, dx);
        const double spread = std::numbers::pi / 7;
        arrow.Head[0] = arrow.To;
        arrow.Head[1] = {arrow.To.X - std::cos(angle - spread) * head,
                         arrow.To.Y + std::sin(angle - spread) * head};
        arrow.Head[2] = {arrow.To.X - std::cos(angle + spread) * head,
                         arrow.To.Y + std::sin(angle + spread) * head};
        if (std::hypot(dx, dy) < 1) arrow.Head[1] = arrow.Head[2] = arrow.To; // no head to show
        return arrow;
    }

    // The label of control within its rectangle: the name with the caption, or where they do
    // not fit the caption alone, as the form shows it; elided at the right.
    void Label(int control, int badgeSize, TPictureBox& box) const {
        const TPreviewControl& c = FContent.Controls[static_cast<size_t>(control)];
        // Room for the badge where a tab path is drawn.
        const int left = FContent.Current.empty() ? 3 : badgeSize * 2 / 3 + 2;
        const TPicRect rect = ControlRect(control);
        const TPicRect text{rect.Left + left, rect.Top + 1, rect.Width - left - 2, rect.Height - 2};
        std::string label = c.Name;
        int keyAt = -1;
        if (!c.Caption.empty()) {
            label = c.Name + " \"" + c.Caption + "\"";
            keyAt = c.KeyIndex < 0 ? -1 : static_cast<int>(c.Name.size()) + 2 + c.KeyIndex;
            if (FFont.Width(label) > text.Width) {
                label = c.Caption;
                keyAt = c.KeyIndex;
            }
        }
        const size_t kept = Elide(label, text.Width);
        // The key shows only when the ellipsis comes after it.
        if (kept < label.size()) {
            if (keyAt >= 0 && static_cast<size_t>(keyAt) >= kept) keyAt = -1;
            label = kept == 0 ? std::string() : label.substr(0, kept) + "\xE2\x80\xA6";
        }
        // At the top of a container (taller than two lines, as group boxes show their
        // caption), else in the middle.
        const bool tall = text.Height > 2 * FFont.Height();
        const double top = tall ? text.Top : text.Top + (text.Height - FFont.Height()) / 2;
        box.Label = label;
        box.Origin = {double(text.Left), std::floor(top + FFont.Ascent())};
        box.HasKey = keyAt >= 0;
        if (box.HasKey) {
            size_t length = 1;
            DecodeUtf8At(label, static_cast<size_t>(keyAt), length);
            const double x = text.Left + FFont.Width(std::string_view(label).substr(0, keyAt));
            const double y = box.Origin.Y + std::max(1.0, FFont.UnderlinePos());
            box.KeyFrom = {x, y};
            box.KeyTo = {x + FFont.Width(std::string_view(label).substr(keyAt, length)), y};
        }
    }

private:
    // How many bytes of text stay before an ellipsis so that both fit in width; the whole
    // text when it fits. Cuts fall between characters.
    size_t Elide(const std::string& text, double width) const {
        if (FFont.Width(text) <= width) return text.size();
        const double room = width - FFont.Width("\xE2\x80\xA6");
        size_t kept = 0;
        for (size_t at = 0; at < text.size();) {
            size_t length = 1;
            DecodeUtf8At(text, at, length);
            if (FFont.Width(std::string_view(text).substr(0, at + length)) > room) break;
            at += length;
            kept = at;
        }
        return kept;
    }

    const TPreviewContent& FContent;
    bool FSuggested;
    TPicRect FArea;
    const TPictureFont& FFont;
    TPicRect FExtent;
};

} // namespace

TPicture LayOutPicture(const TPreviewContent& content, bool suggested, const TPicRect& area,
                       const TPictureFont& font) {
    using namespace PictureColors;
    const TLayout layout(content, suggested, area, font);
    TPicture picture;
    const int count = static_cast<int>(content.Controls.size());
    for (int i = 0; i < count; ++i) {
        const TPreviewControl& control = content.Controls[static_cast<size_t>(i)];
        TPictureBox box;
        box.Rect = layout.ControlRect(i);
        box.Fill = control.Focusable ? Control : Unfocusable;
        box.Stroke = control.Focusable ? Frame : UnfocusableFrame;
        box.Ink = control.Focusable ? Ink : GreyInk;
        layout.Label(i, picture.BadgeSize, box);
        picture.Boxes.push_back(std::move(box));
    }
    // The controls of the finding, framed above their neighbours.
    for (int i = 0; i < count; ++i)
        if (content.Controls[static_cast<size_t>(i)].Highlighted)
            picture.Frames.push_back(layout.ControlRect(i));

    // The path: the first wrong step of the current order stands out.
    const std::vector<int>& order = layout.Order();
    const int wrong = suggested ? -1 : content.FirstWrong;
    for (int position = 1; position < static_cast<int>(order.size()); ++position)
        if (position != wrong) picture.Arrows.push_back(layout.Arrow(position, Path, 1.5));
    if (wrong > 0) picture.Arrows.push_back(layout.Arrow(wrong, Wrong, 3));
    if (wrong == 0 && !order.empty()) picture.Frames.push_back(layout.ControlRect(order.front()));

    // Badges last, above the arrows: the TabOrder a control has, or would get in the
    // suggested order (the value now at its position).
    for (size_t position = 0; position < order.size(); ++position) {
        const int control = order[position];
        const int shown =
            suggested ? content.Controls[static_cast<size_t>(content.Current[position])].TabOrder
                      : content.Controls[static_cast<size_t>(control)].TabOrder;
        picture.Badges.push_back({layout.BadgeRect(control, picture.BadgeSize),
                                  static_cast<int>(position) == wrong ? Wrong : Path,
                                  std::to_string(shown)});
    }
    return picture;
}

} // namespace orvane
