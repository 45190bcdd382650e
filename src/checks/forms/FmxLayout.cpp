// FireMonkey layout: the align passes over a container's children, grid panel cells, flow
// lines and tab pages, and the walk that lays out a whole form from its client size.
#include "checks/forms/FmxLayout.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace orvane {

namespace {

// The tab strip of a tab control whose TabHeight is not stored, as the desktop style draws it.
constexpr double kDefaultTabHeight = 21;

// The length is tested first because the subtraction would wrap round for a text shorter than the
// suffix, and substr would throw. Matching by ending lets the layout treat a derived class such as
// "TMyFlowLayout" like "TFlowLayout".
bool EndsWithTextAscii(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && SameTextAscii(s.substr(s.size() - suffix.size()), suffix);
}

// A stored number ("16.000000000000000000", "200s", "12"); def when absent or not a number.
double FloatProp(const TDfmObject& obj, std::string_view name, double def) {
    // A property that is present but not stored as a plain value counts as absent, so the caller's
    // default applies.
    const TDfmProp* prop = obj.FindProp(name);
    if (prop == nullptr || prop->ValueKind != vkPlain) return def;
    std::string_view v = prop->Value;
    if (!v.empty() && v.back() == 's') v.remove_suffix(1);
    double value = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must use up the whole text: "200s" has lost its suffix by now and gives 200,
    // while "12px" stops at the "p" and gives def. An empty value or one out of double's range
    // gives def too.
    return r.ec == std::errc() && r.ptr == v.data() + v.size() ? value : def;
}

struct TEdges {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Reads the four sides of a dotted property such as "Margins.Left". Each side falls back to 0 on
// its own, so a form that stores a single side still gets a complete set.
TEdges EdgesProp(const TDfmObject& obj, const std::string& name) {
    return {FloatProp(obj, name + ".Left", 0), FloatProp(obj, name + ".Top", 0),
            FloatProp(obj, name + ".Right", 0), FloatProp(obj, name + ".Bottom", 0)};
}

// The order matters: the last align pass in LayOut picks its controls by comparing with alMostTop
// and alRight. The eight side aligns must stay together between those two, and every other value
// must stay outside them.
enum TAlign : int {
    alNone,
    alMostTop,
    alMostBottom,
    alMostLeft,
    alMostRight,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient,
    alContents,
    alCenter,
    alVertCenter,
    alHorzCenter,
    alHorizontal,
    alVertical,
    alFit,
    alFitLeft,
    alFitRight,
    alScale,
};

// An absent Align, "None" and a value missing from the table all end as alNone, so in the ordinary
// align passes such a control simply keeps its stored rectangle.
TAlign AlignOf(const TDfmObject& obj) {
    static constexpr std::array<std::pair<std::string_view, TAlign>, 19> names{{
        {"MostTop", alMostTop},
        {"MostBottom", alMostBottom},
        {"MostLeft", alMostLeft},
        {"MostRight", alMostRight},
        {"Top", alTop},
        {"Bottom", alBottom},
        {"Left", alLeft},
        {"Right", alRight},
        {"Client", alClient},
        {"Contents", alContents},
        {"Center", alCenter},
        {"VertCenter", alVertCenter},
        {"HorzCenter", alHorzCenter},
        {"Horizontal", alHorizontal},
        {"Vertical", alVertical},
        {"Fit", alFit},
        {"FitLeft", alFitLeft},
        {"FitRight", alFitRight},
        {"Scale", alScale},
    }};
    const TDfmProp* prop = obj.FindProp("Align");
    if (prop == nullptr) return alNone;
    std::string_view value = prop->Value;
    // Early FireMonkey versions wrote the prefix: "alClient".
    if (value.size() > 2 && StartsWithTextAscii(value, "al") && value[2] >= 'A' && value[2] <= 'Z')
        value.remove_prefix(2);
    for (const auto& [name, align] : names)
        if (SameTextAscii(name, value)) return align;
    return alNone;
}

bool IsNamed(const TDfmObject& obj, std::string_view className) {
    return SameTextAscii(obj.ClassName, className);
}

// Classes of components that never show as a control of their own, and whose children are
// no controls either (a style book's styles, a menu's items).
bool IsNonVisualClass(std::string_view name) {
    static constexpr std::array<std::string_view, 14> classes{
        "TStyleBook",  "TMainMenu",   "TPopupMenu",    "TMenuItem",   "TActionList",
        "TAction",     "TImageList",  "TBindingsList", "TTimer",      "TBrushObject",
        "TFontObject", "TPathObject", "TBitmapObject", "TColorObject"};
    // The listed names must match whole, while effects, animations and dialogs are known by their
    // ending, so "TShadowEffect" or "TOpenDialog" needs no entry of its own.
    return std::any_of(classes.begin(), classes.end(),
                       [&](std::string_view c) { return SameTextAscii(c, name); }) ||
           EndsWithTextAscii(name, "Effect") || EndsWithTextAscii(name, "Animation") ||
           EndsWithTextAscii(name, "Dialog");
}

// Unlike the test of the same name in TControlBoxes, a stored Size counts here as well: the
// question is whether the object is laid out as a control, not whether the file says where it
// lies.
bool StoresPlace(const TDfmObject& obj) {
    for (const auto& prop : obj.Props)
        if (StartsWithTextAscii(prop->Name, "Position.") ||
            StartsWithTextAscii(prop->Name, "Size.") || SameTextAscii(prop->Name, "Align"))
            return true;
    return false;
}

// The stored rectangle: Position (0 when not stored) and Size.
TFmxRect StoredRect(const TDfmObject& obj) {
    const double x = FloatProp(obj, "Position.X", 0);
    const double y = FloatProp(obj, "Position.Y", 0);
    // A size left to the platform default: the common desktop sizes of the usual classes.
    double w = 100, h = 100;
    if (EndsWithTextAscii(obj.ClassName, "Button") || EndsWithTextAscii(obj.ClassName, "Edit") ||
        EndsWithTextAscii(obj.ClassName, "ComboBox") || IsNamed(obj, "TNumberBox") ||
        IsNamed(obj, "TSpinBox")) {
        w = EndsWithTextAscii(obj.ClassName, "Button") ? 80 : 100;
        h = 22;
    } else if (IsNamed(obj, "TLabel") || IsNamed(obj, "TCheckBox") ||
               IsNamed(obj, "TRadioButton")) {
        w = 120;
        h = IsNamed(obj, "TLabel") ? 17 : 19;
    }
    // Width and height fall back separately: a TLabel storing only Size.Width 200 becomes 200 by
    // 17. Right and bottom are derived from the position, so a stored rectangle always starts at
    // Position.
    return {x, y, x + FloatProp(obj, "Size.Width", w), y + FloatProp(obj, "Size.Height", h)};
}

// The free area of a container while its children are aligned, shrinking side by side.
struct TArea {
    // The edges can cross when padding exceeds the container's size; the lengths then read as 0
    // instead of turning negative.
    double Left, Top, Right, Bottom;
    double Width() const { return std::max(0.0, Right - Left); }
    double Height() const { return std::max(0.0, Bottom - Top); }
};

// The rectangle an aligned child takes in area (which the side aligns shrink), given its stored
// rectangle, its margins and the container's full size.
TFmxRect Aligned(TAlign align, const TFmxRect& stored, const TEdges& m, TArea& area, double width,
                 double height) {
    // Only the side aligns change area, so the result depends on the order in which the caller
    // passes the children. All coordinates are the container's, not relative to area.
    const double w = stored.Width(), h = stored.Height();
    const double left = area.Left + m.Left, top = area.Top + m.Top;
    // Margins wider than the free area collapse the rectangle to zero width at its left edge, so a
    // stretched control never gets a negative size. The next line does the same for the height.
    const double right = std::max(left, area.Right - m.Right);
    const double bottom = std::max(top, area.Bottom - m.Bottom);
    switch (align) {
    case alMostTop:
    case alTop:
        // With the area starting at 0, margins of 5 and a height of 30, the control takes 5 to 35
        // and the area then starts at 40. The limit keeps the area's top from passing its bottom
        // once the children need more room than there is.
        area.Top = std::min(area.Bottom, top + h + m.Bottom);
        return {left, top, right, top + h};
    case alMostBottom:
    case alBottom:
        // Mirrors the top case: with the area ending at 200, margins of 5 and a height of 30, the
        // control takes 165 to 195 and the area then ends at 160.
        area.Bottom = std::max(area.Top, area.Bottom - m.Bottom - h - m.Top);
        return {left, bottom - h, right, bottom};
    case alMostLeft:
    case alLeft:
        area.Left = std::min(area.Right, left + w + m.Right);
        return {left, top, left + w, bottom};
    case alMostRight:
    case alRight:
        area.Right = std::max(area.Left, area.Right - m.Right - w - m.Left);
        return {right - w, top, right, bottom};
    case alClient:
        return {left, top, right, bottom};
    // Works from the container's full size, not from area, so neither padding nor siblings aligned
    // earlier reduce it; only the control's own margins do.
    case alContents:
        return {m.Left, m.Top, std::max(m.Left, width - m.Right),
                std::max(m.Top, height - m.Bottom)};
    case alCenter: {
        const double x = (left + right - w) / 2, y = (top + bottom - h) / 2;
        return {x, y, x + w, y + h};
    }
    case alVertCenter: {
        const double y = (top + bottom - h) / 2;
        return {left, y, right, y + h};
    }
    case alHorzCenter: {
        const double x = (left + right - w) / 2;
        return {x, top, x + w, bottom};
    }
    // Stretches in one direction only and keeps the stored place in the other; alVertical is the
    // counterpart.
    case alHorizontal:
        return {left, stored.Top, right, stored.Bottom};
    case alVertical:
        return {stored.Left, top, stored.Right, bottom};
    case alFit:
    case alFitLeft:
    case alFitRight: {
        // Without a real size there is no ratio to keep, and the scale below would divide by zero.
        if (w <= 0 || h <= 0) return {left, top, left, top};
        // The smaller ratio keeps the proportions and lets both sides fit. A 100 by 50 control in
        // a 300 by 100 space has ratios 3 and 2, so it becomes 200 by 100, with x at 0 for
        // alFitLeft, 100 for alFitRight and 50 for alFit.
        const double scale = std::min((right - left) / w, (bottom - top) / h);
        const double fw = w * scale, fh = h * scale;
        const double y = (top + bottom - fh) / 2;
        const double x = align == alFitLeft    ? left
                         : align == alFitRight ? right - fw
                                               : (left + right - fw) / 2;
        return {x, y, x + fw, y + fh};
    }
    case alScale:
    case alNone:
        break;
    }
    return stored;
}

// The sizes of a grid panel layout's columns or rows: absolute ones as stored, the rest of the
// length shared by percent (auto sizes count as percent of an equal share).
std::vector<double> Tracks(const TDfmObject& grid, std::string_view collection, double length) {
    // Tracks are the collection items stored under the given name, kept in file order because
    // cells refer to them by index. Two passes are needed: the share of a percent track is known
    // only after all absolute sizes and percents are summed.
    std::vector<const TDfmObject*> items;
    for (const auto& child : grid.Children)
        if (child->IsCollectionItem && SameTextAscii(child->Name, collection))
            items.push_back(child.get());
    std::vector<double> sizes(items.size(), 0);
    double fixed = 0, percent = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const TDfmProp* style = items[i]->FindProp("SizeStyle");
        if (style != nullptr && SameTextAscii(style->Value, "Absolute")) {
            sizes[i] = FloatProp(*items[i], "Value", 0);
            fixed += sizes[i];
        } else {
            percent += FloatProp(*items[i], "Value", 100.0 / static_cast<double>(items.size()));
        }
    }
    // For a length of 400 with one absolute track of 100 and two of 50 percent, 300 remains and
    // each percent track gets 150. Absolute tracks longer than the grid leave 0 for the others.
    const double rest = std::max(0.0, length - fixed);
    for (size_t i = 0; i < items.size(); ++i) {
        const TDfmProp* style = items[i]->FindProp("SizeStyle");
        if (style == nullptr || !SameTextAscii(style->Value, "Absolute"))
            sizes[i] = percent > 0 ? rest * FloatProp(*items[i], "Value", 0) / percent : 0;
    }
    return sizes;
}

// Gives where track index begins, as the sum of the sizes before it. With sizes 100, 150 and 150,
// index 2 gives 250. An index past the end gives the full length and a negative one 0, so a cell
// with a bad index or span cannot read outside the vector.
double Offset(const std::vector<double>& sizes, std::int32_t index) {
    double sum = 0;
    for (std::int32_t i = 0; i < index && static_cast<size_t>(i) < sizes.size(); ++i)
        sum += sizes[static_cast<size_t>(i)];
    return sum;
}

} // namespace

bool IsFmxControl(const TDfmObject& obj) {
    if (obj.IsCollectionItem || obj.Parent == nullptr) return false;
    if (obj.Parent->Parent == nullptr) return true; // a form or frame
    // The ancestors are tested as well, so whatever lies inside a style book or a menu is ruled
    // out with it. The root at the top has no parent and is not tested.
    for (const TDfmObject* up = &obj; up->Parent != nullptr; up = up->Parent)
        if (IsNonVisualClass(up->ClassName)) return false;
    // A non-visual component keeps its place in the designer as Left and Top.
    return StoresPlace(obj) || (obj.FindProp("Left") == nullptr && obj.FindProp("Top") == nullptr);
}

// Lays out each top-level object on its own. Rectangles are keyed by object address, so the tree
// must stay alive and in place for as long as the layout is asked about it.
TFmxLayout::TFmxLayout(const TDfmObject& root) {
    for (const auto& top : root.Children) {
        // The -1 marks a missing value. Both client sizes are needed: if just one is stored, it is
        // dropped and both lengths come from Size, or else from Width and Height.
        double width = top->GetIntProp("ClientWidth", -1),
               height = top->GetIntProp("ClientHeight", -1);
        if (width < 0 || height < 0) {
            width = FloatProp(*top, "Size.Width", top->GetIntProp("Width", 0));
            height = FloatProp(*top, "Size.Height", top->GetIntProp("Height", 0));
        }
        FRects[top.get()] = {0, 0, width, height};
        LayOut(*top, width, height);
    }
}

// Null means the walk never placed the object: it is no control, or it lies inside something that
// is none.
const TFmxRect* TFmxLayout::Find(const TDfmObject& obj) const {
    const auto it = FRects.find(&obj);
    return it == FRects.end() ? nullptr : &it->second;
}

// Adds the offsets of the containers between the control and its form; the form itself is left
// out, being the origin. A button at 10 in a panel at 50 gives 60. An object without a rectangle
// gives an empty one, so callers that must tell the two apart ask Find first.
TFmxRect TFmxLayout::OnForm(const TDfmObject& obj) const {
    const TFmxRect* own = Find(obj);
    if (own == nullptr) return {};
    TFmxRect rect = *own;
    for (const TDfmObject* up = obj.Parent;
         up != nullptr && up->Parent != nullptr && up->Parent->Parent != nullptr; up = up->Parent) {
        const TFmxRect* outer = Find(*up);
        if (outer == nullptr) break;
        rect = {rect.Left + outer->Left, rect.Top + outer->Top, rect.Right + outer->Left,
                rect.Bottom + outer->Top};
    }
    return rect;
}

// Each container taken from the stack places its direct child controls, which then wait there as
// containers with the size they were given. A child's rectangle needs only its parent's size, so
// the order in which containers are handled does not affect the result.
void TFmxLayout::LayOut(const TDfmObject& top, double topWidth, double topHeight) {
    // An explicit stack of containers with their sizes: form trees may nest arbitrarily deep.
    struct TPending {
        const TDfmObject* Obj;
        double Width, Height;
    };
    std::vector<TPending> pending{{&top, topWidth, topHeight}};
    while (!pending.empty()) {
        // A copy, not a reference: the entry is popped at once, and placing children pushes onto
        // the same vector.
        const TPending current = pending.back();
        pending.pop_back();
        const TDfmObject& container = *current.Obj;
        const double width = current.Width, height = current.Height;
        std::vector<const TDfmObject*> controls;
        // Stored order is kept, and it decides how siblings of the same align stack up. A child
        // that is no control is dropped together with everything below it.
        for (const auto& child : container.Children)
            if (IsFmxControl(*child)) controls.push_back(child.get());
        if (controls.empty()) continue;
        // Must run once per control, since each call also queues the control's own children to be
        // laid out.
        const auto place = [&](const TDfmObject& child, const TFmxRect& rect) {
            FRects[&child] = rect;
            pending.push_back({&child, rect.Width(), rect.Height()});
        };

        if (EndsWithTextAscii(container.ClassName, "TabControl")) {
            // Every item shows on the page below (or above) the tab strip, one at a time.
            const TDfmProp* position = container.FindProp("TabPosition");
            const std::string_view where =
                position != nullptr ? std::string_view(position->Value) : std::string_view();
            const double strip = SameTextAscii(where, "None") || SameTextAscii(where, "Dots")
                                     ? 0
                                     : FloatProp(container, "TabHeight", kDefaultTabHeight);
            // With a height of 300 and a strip of 21, pages span 21 to 300, or 0 to 279 when the
            // tabs are at the bottom. A control lower than its strip gets pages of zero height.
            const double pageTop = SameTextAscii(where, "Bottom") ? 0 : strip;
            for (const TDfmObject* item : controls)
                place(*item, {0, pageTop, width, pageTop + std::max(0.0, height - strip)});
            continue;
        }

        const TEdges padding = EdgesProp(container, "Padding");
        TArea area{padding.Left, padding.Top, width - padding.Right, height - padding.Bottom};

        if (EndsWithTextAscii(container.ClassName, "GridPanelLayout")) {
            const std::vector<double> columns = Tracks(container, "ColumnCollection", area.Width());
            const std::vector<double> rows = Tracks(container, "RowCollection", area.Height());
            for (const auto& cell : container.Children) {
                if (!cell->IsCollectionItem || !SameTextAscii(cell->Name, "ControlCollection"))
                    continue;
                const TDfmProp* name = cell->FindProp("Control");
                // Cells name their control. Entries already placed have been set to null, so a
                // second cell naming the same control finds nothing and is skipped, as is a cell
                // with no name or an unknown one.
                const auto control =
                    std::find_if(controls.begin(), controls.end(), [&](const TDfmObject* c) {
                        return c != nullptr && name != nullptr &&
                               SameTextAscii(c->Name, name->Value);
                    });
                if (control == controls.end()) continue;
                const std::int32_t column = cell->GetIntProp("Column", 0);
                const std::int32_t row = cell->GetIntProp("Row", 0);
                const double left = area.Left + Offset(columns, column);
                const double topEdge = area.Top + Offset(rows, row);
                // The far edges are the offsets of the track after the span: with columns of 100,
                // 150 and 150, column 1 spanning 2 runs from 100 to 400. The area belongs to this
                // cell alone, so a side align inside it takes nothing from other cells.
                TArea cellArea{left, topEdge,
                               area.Left +
                                   Offset(columns, column + cell->GetIntProp("ColumnSpan", 1)),
                               area.Top + Offset(rows, row + cell->GetIntProp("RowSpan", 1))};
                const TAlign align = AlignOf(**control);
                const TFmxRect stored = StoredRect(**control);
                // A control that is not aligned stands in the middle of its cell.
                place(**control, Aligned(align == alNone ? alCenter : align, stored,
                                         EdgesProp(**control, "Margins"), cellArea, width, height));
                *control = nullptr;
            }
            // Controls that no cell named keep their stored rectangle.
            for (const TDfmObject* control : controls)
                if (control != nullptr) place(*control, StoredRect(*control));
            continue;
        }

        if (EndsWithTextAscii(container.ClassName, "FlowLayout")) {
            // Left to right in stored order, a new line where the next control would not fit.
            const double gapX = FloatProp(container, "HorizontalGap", 0);
            const double gapY = FloatProp(container, "VerticalGap", 0);
            double x = area.Left, y = area.Top, lineHeight = 0;
            for (const TDfmObject* control : controls) {
                const TFmxRect stored = StoredRect(*control);
                const TEdges m = EdgesProp(*control, "Margins");
                const double w = stored.Width() + m.Left + m.Right;
                const double h = stored.Height() + m.Top + m.Bottom;
                // The first control of a line stays there even when it is too wide, which avoids
                // empty lines. In an area of 300 with a gap of 10 and controls of 120, the second
                // ends at 250 and the third, starting at 260, wraps.
                if (x > area.Left && x + w > area.Right) {
                    x = area.Left;
                    y += lineHeight + gapY;
                    lineHeight = 0;
                }
                place(*control, {x + m.Left, y + m.Top, x + m.Left + stored.Width(),
                                 y + m.Top + stored.Height()});
                x += w + gapX;
                // The tallest control, margins included, sets how far down the next line starts.
                lineHeight = std::max(lineHeight, h);
            }
            continue;
        }

        // The framework's passes: the Most... sides (top and bottom before left and right), then
        // the other sides in the same way, then the rest.
        const auto pass = [&](auto inPass) {
            for (const TDfmObject* control : controls) {
                const TAlign align = AlignOf(*control);
                if (!inPass(align)) continue;
                place(*control, Aligned(align, StoredRect(*control), EdgesProp(*control, "Margins"),
                                        area, width, height));
            }
        };
        // All passes shrink the same area, so earlier ones get the longer edges. In a 400 by 300
        // container, an alTop of height 40 takes the full width, an alLeft of width 100 gets only
        // 40 to 300 in height, and an alClient is left with 100 to 400 by 40 to 300.
        pass([](TAlign a) { return a == alMostTop || a == alMostBottom; });
        pass([](TAlign a) { return a == alMostLeft || a == alMostRight; });
        pass([](TAlign a) { return a == alTop || a == alBottom; });
        pass([](TAlign a) { return a == alLeft || a == alRight; });
        // Takes every align that is not a side, alNone included, so each control falls into
        // exactly one pass. None of these shrinks the area, so two alClient siblings with equal
        // margins get the same rectangle.
        pass([](TAlign a) { return a < alMostTop || a > alRight; });
    }
}

} // namespace orvane
