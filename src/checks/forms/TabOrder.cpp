// TabOrder analysis: the duplicate, gap and visual-order tests over each container's
// controls, and the pre-order walk that applies them to a whole form tree.
#include "checks/forms/TabOrder.h"

#include "checks/forms/ControlBoxes.h"
#include "checks/forms/FocusClasses.h"
#include "checks/forms/FormClasses.h"
#include "checks/forms/ReadingOrder.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// Cited by the visual-order rules: the guidelines users know for keyboard order.
#define ORVANE_FOCUS_GUIDELINES                                                                    \
    " See WCAG 2.2 success criterion 2.4.3 Focus Order, and the Windows guidelines for keyboard "  \
    "navigation (tab order left to right, top to bottom)."

} // namespace

const TRule RuleTabOrderDuplicate{
    "ORV1001",
    "TabOrderDuplicate",
    fcTabOrder,
    fsWarning,
    "Two or more controls share a TabOrder value.",
    "Give every control of the container its own TabOrder value, so that the Tab key visits "
    "them in a defined order."};
const TRule RuleTabOrderGap{
    "ORV1002",
    "TabOrderGap",
    fcTabOrder,
    fsInfo,
    "The TabOrder values of a container are not contiguous.",
    "Number the controls of the container 0, 1, 2, ... without gaps. Numbers held by controls "
    "whose TabOrder the form file does not store (status bars, toolbar docks) are not gaps."};
const TRule RuleTabOrderVisualOrder{
    "ORV1003",
    "TabOrderVisualOrder",
    fcTabOrder,
    fsWarning,
    "The TabOrder differs from the visual order.",
    "Reorder the TabOrder values so that the Tab key follows the layout of the form (rows, "
    "columns or blocks of the layout, as configured); the details list the suggested order. Only "
    "controls that can take the focus count; a control lying on a sibling is visited next to it, "
    "and right before it when on its caption line (a check box that enables a group "
    "box)." ORVANE_FOCUS_GUIDELINES};
const TRule RuleTabOrderInitialFocus{
    "ORV1004",
    "TabOrderInitialFocus",
    fcTabOrder,
    fsInfo,
    "The first control to get the focus is not the first in the visual order.",
    "The tab cycle of a form wraps around, so its order follows the layout but starts elsewhere: "
    "the form opens with the focus on another control than the first one the user reads. Set "
    "ActiveControl, or renumber so that the first control gets TabOrder 0; the details list the "
    "order starting at it." ORVANE_FOCUS_GUIDELINES};

#undef ORVANE_FOCUS_GUIDELINES

namespace {

// One control that takes part in its container's tests.
struct TTabItem {
    const TDfmObject* Obj;
    std::int32_t TabOrder;
    std::int32_t Index; // position among the participants in file order; breaks every tie
    TLayoutBox Box;
};

// What the walk knows about a container beyond its own children.
enum TWrap : int {
    wrNone = 0,   // the tab cycle leaves the container at its end
    wrInfo = 1,   // the cycle wraps (a form, or the only focusable control in one)
    wrSilent = 2, // it wraps, and the form names its first control in ActiveControl
};
struct TScope {
    std::int64_t Tolerance;
    TWrap Wrap;
};

// Beyond this many controls in one container, the pairwise search for controls lying on a
// sibling would cost too much; such containers are read without it.
constexpr size_t kMaxHostSearch = 1000;

bool InCurrentOrder(const TTabItem& a, const TTabItem& b) {
    return std::tie(a.TabOrder, a.Index) < std::tie(b.TabOrder, b.Index);
}

// How many of the children of a container can take the focus.
std::int64_t FocusableChildren(const TDfmObject& parent, const TFocusTable& focus) {
    return std::count_if(parent.Children.begin(), parent.Children.end(),
                         [&](const auto& child) { return focus.TakesFocus(*child); });
}

// The scope of child, one of the Children of parent; focusable is FocusableChildren(parent),
// counted once by the caller.
TScope ChildScope(const TScope& scope, const TDfmObject& parent, const TDfmObject& child,
                  std::int64_t focusable, const TTabOrderOptions& options, const TFocusTable* focus,
                  const TFocusClasses& classes) {
    if (focus == nullptr) return scope;
    if (parent.Parent == nullptr) {
        // A top-level object: a form, whose cycle wraps, or a frame, which stores a TabOrder
        // and is placed on a form (a FireMonkey frame stores its Size instead of a form's
        // client size).
        std::int64_t ppi = child.GetIntProp("PixelsPerInch", 96);
        if (ppi <= 0) ppi = 96;
        TWrap wrap = wrNone;
        const bool form = options.Framework != ffFmx || child.FindProp("ClientWidth") != nullptr ||
                          child.FindProp("ClientHeight") != nullptr;
        if (child.FindProp("TabOrder") == nullptr && form) {
            const TDfmProp* active = child.FindProp("ActiveControl");
            wrap = active != nullptr && !active->Value.empty() ? wrSilent : wrInfo;
        }
        return {std::int64_t{options.Tolerance} * ppi / 96, wrap};
    }
    // The only focusable control of a wrapping container wraps in turn, unless it is a stop of
    // the cycle itself (a page control's tabs).
    const bool wraps = scope.Wrap != wrNone && focusable == 1 && focus->TakesFocus(child) &&
                       classes.KindOf(child.ClassName) != fkSelf;
    return {scope.Tolerance, wraps ? scope.Wrap : wrNone};
}

void CheckDuplicates(const std::vector<TTabItem>& items, const std::string& fileName,
                     const std::string& context, TFindingList& findings) {
    for (size_t i = 0; i < items.size();) {
        size_t j = i + 1;
        while (j < items.size() && items[j].TabOrder == items[i].TabOrder)
            ++j;
        if (j - i >= 2) {
            std::string names;
            std::vector<TFindingObject> objects;
            for (size_t k = i; k < j; ++k) {
                names += (k == i ? "" : ", ") + items[k].Obj->Name;
                objects.push_back({items[k].Obj->Name, items[k].Obj->Line, {}});
            }
            findings
                .Add(RuleTabOrderDuplicate, fileName, items[i].Obj->Line, context,
                     "Duplicate TabOrder " + std::to_string(items[i].TabOrder) + ": " + names)
                .Objects = std::move(objects);
        }
        i = j;
    }
}

// Numbers 0..last that no participant holds.
std::int64_t MissingNumbers(const std::vector<TTabItem>& items) {
    std::int64_t held = 0;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].TabOrder >= 0 && (k == 0 || items[k].TabOrder != items[k - 1].TabOrder))
            ++held;
    return std::int64_t{items.back().TabOrder} + 1 - held;
}

// Children whose class holds a TabOrder number that the form file does not store.
std::int64_t UnstoredNumbers(const TDfmObject& container, const TFocusClasses& classes) {
    return std::count_if(container.Children.begin(), container.Children.end(), [&](const auto& c) {
        return !c->IsCollectionItem && c->FindProp("TabOrder") == nullptr &&
               classes.KindOf(c->ClassName) == fkUnstored;
    });
}

void CheckGaps(const TDfmObject& container, const std::vector<TTabItem>& items,
               const TFocusClasses* keyboard, const std::string& fileName,
               const std::string& context, TFindingList& findings) {
    const auto first = std::find_if(items.begin(), items.end(), [&](const TTabItem& item) {
        return item.TabOrder != &item - items.data();
    });
    // A value below its position means a duplicate or a negative value came first.
    if (first == items.end() || first->TabOrder < first - items.begin()) return;
    if (keyboard != nullptr && MissingNumbers(items) <= UnstoredNumbers(container, *keyboard))
        return;
    std::string details;
    for (const auto& item : items)
        details += item.Obj->Name + " = " + std::to_string(item.TabOrder) + "\n";
    TFinding& gap = findings.Add(RuleTabOrderGap, fileName, container.Line, context,
                                 "TabOrder values are not contiguous (" +
                                     std::to_string(items.front().TabOrder) + ".." +
                                     std::to_string(items.back().TabOrder) + " for " +
                                     std::to_string(items.size()) + " controls)");
    gap.Details = std::move(details);
    gap.Objects = {{container.Name, container.Line, {}}};
}

// Both orders as the details list them: the current one with places, then the names of the
// suggested one against the numbers they should get.
std::string OrderDetails(const std::vector<const TTabItem*>& current,
                         const std::vector<const TTabItem*>& suggested) {
    std::string details = "Current order:\n";
    for (const TTabItem* item : current)
        details += "  " + std::to_string(item->TabOrder) + "  " + item->Obj->Name +
                   " (Left=" + std::to_string(item->Box.Left) +
                   ", Top=" + std::to_string(item->Box.Top) + ")\n";
    details += "Suggested order:\n";
    for (size_t k = 0; k < current.size(); ++k)
        details +=
            "  " + std::to_string(current[k]->TabOrder) + "  " + suggested[k]->Obj->Name + "\n";
    return details;
}

// The visual-order finding at the first place where the orders differ; none when they agree.
void ReportOrder(const std::vector<const TTabItem*>& current,
                 const std::vector<const TTabItem*>& suggested, const std::string& fileName,
                 const std::string& context, TFindingList& findings) {
    const auto differ = std::mismatch(current.begin(), current.end(), suggested.begin());
    if (differ.first == current.end()) return;
    const TTabItem& expected = **differ.second;
    const TTabItem& actual = **differ.first;
    TFinding& order =
        findings.Add(RuleTabOrderVisualOrder, fileName, expected.Obj->Line, context,
                     "TabOrder differs from visual order: at position " +
                         std::to_string(differ.first - current.begin()) + " expected \"" +
                         expected.Obj->Name + "\" but TabOrder gives \"" + actual.Obj->Name + "\"");
    order.Details = OrderDetails(current, suggested);
    order.Objects = {{expected.Obj->Name, expected.Obj->Line, {}},
                     {actual.Obj->Name, actual.Obj->Line, {}}};
}

// An inherited control that stores no place of its own while its ancestor is missing: where
// it stands is unknown, so it takes no part in the visual order.
bool Unplaced(const TTabItem& item, const TTabOrderOptions& options, const TControlBoxes& boxes) {
    return options.AncestorMissing && item.Obj->IsInherited && !boxes.StoresPlace(*item.Obj);
}

// The participants of the plain rules: every control that is a tab stop and visible.
std::vector<const TTabItem*> PlainMembers(const std::vector<TTabItem>& items,
                                          const TTabOrderOptions& options,
                                          const TControlBoxes& boxes) {
    std::vector<const TTabItem*> members;
    for (const auto& item : items)
        if (!Unplaced(item, options, boxes) && item.Obj->GetBoolProp("TabStop", true) &&
            item.Obj->GetBoolProp("Visible", true))
            members.push_back(&item);
    return members;
}

// The plain rules' order of the members: bands of rows or columns at their Left/Top.
std::vector<const TTabItem*> PlainOrder(const std::vector<const TTabItem*>& members,
                                        const TTabOrderOptions& options) {
    std::vector<TLayoutBox> boxes;
    for (const TTabItem* item : members)
        boxes.push_back({item->Box.Left, item->Box.Top, item->Box.Left, item->Box.Top});
    const bool rows = options.Mode == 0 || options.Mode == 2;
    std::vector<const TTabItem*> visual;
    for (const std::int32_t k : BandOrder(boxes, rows, options.Tolerance))
        visual.push_back(members[static_cast<size_t>(k)]);
    return visual;
}

// The one place that picks the members of the keyboard model: controls that can take the
// focus. Controls at the very place of one before them are alternatives shown one at a time (a
// combo box per protocol); only the first of them takes part.
std::vector<const TTabItem*> KeyboardMembers(const std::vector<TTabItem>& items,
                                             const TFocusTable& focus,
                                             const TTabOrderOptions& options,
                                             const TControlBoxes& boxes) {
    std::vector<const TTabItem*> members;
    std::set<std::pair<std::int64_t, std::int64_t>> places;
    for (const auto& item : items)
        if (!Unplaced(item, options, boxes) && focus.TakesFocus(*item.Obj) &&
            places.emplace(item.Box.Left, item.Box.Top).second)
            members.push_back(&item);
    return members;
}

// Every participant at its Left/Top that is a tab stop and visible, in rows or columns.
void CheckPlainOrder(const std::vector<TTabItem>& items, const std::string& fileName,
                     const std::string& context, const TTabOrderOptions& options,
                     const TControlBoxes& boxes, TFindingList& findings) {
    const std::vector<const TTabItem*> current = PlainMembers(items, options, boxes);
    if (current.size() < 2) return;
    ReportOrder(current, PlainOrder(current, options), fileName, context, findings);
}

// The controls of one container that can take the focus, with their rectangles, the sibling
// each lies on, and the layout order of the configured mode.
class TKeyboardLayout {
public:
    TKeyboardLayout(std::vector<const TTabItem*> members, std::int32_t mode, std::int64_t tolerance)
        : FMembers(std::move(members)), FMode(mode), FTolerance(tolerance) {
        for (const TTabItem* item : FMembers)
            FBoxes.push_back(item->Box);
        FHosts = FMembers.size() <= kMaxHostSearch ? HostsOf(FBoxes, FTolerance)
                                                   : std::vector<std::int32_t>(FMembers.size(), -1);
        FRoots.resize(FMembers.size());
        FGroupSize.assign(FMembers.size(), 0);
        for (size_t k = 0; k < FMembers.size(); ++k) {
            std::int32_t root = static_cast<std::int32_t>(k);
            while (FHosts[static_cast<size_t>(root)] >= 0)
                root = FHosts[static_cast<size_t>(root)];
            FRoots[k] = root;
            ++FGroupSize[static_cast<size_t>(root)];
        }
    }

    // The suggested order, as indexes into the members (current order).
    std::vector<std::int32_t> Suggested() const {
        const std::vector<std::int32_t> roots = RootsIn(Identity());
        std::vector<TLayoutBox> boxes = BoxesOf(roots);
        std::vector<std::int32_t> order;
        for (const std::int32_t r : LayoutOrder(boxes)) {
            const std::int32_t root = roots[static_cast<size_t>(r)];
            // Controls lying on this one come right before it, read among themselves as the
            // layout is.
            std::vector<std::int32_t> group;
            for (size_t k = 0; k < FMembers.size(); ++k)
                if (FRoots[k] == root && static_cast<std::int32_t>(k) != root)
                    group.push_back(static_cast<std::int32_t>(k));
            for (const std::int32_t g : LayoutOrder(BoxesOf(group)))
                order.push_back(group[static_cast<size_t>(g)]);
            order.push_back(root);
        }
        return order;
    }

    // Whether a visit of all members in this order (indexes into the members) reads the layout.
    bool Accepts(const std::vector<std::int32_t>& order) const {
        std::vector<std::int32_t> place(order.size());
        for (size_t p = 0; p < order.size(); ++p)
            place[static_cast<size_t>(order[p])] = static_cast<std::int32_t>(p);
        // The controls lying on a sibling and the sibling are visited in one run; a control on
        // its top border (a check box on a group box's caption line) comes before it.
        std::vector<std::int32_t> firstPlace(place.size(), INT32_MAX), lastPlace(place.size(), -1);
        for (size_t k = 0; k < FMembers.size(); ++k) {
            const auto root = static_cast<size_t>(FRoots[k]);
            firstPlace[root] = std::min(firstPlace[root], place[k]);
            lastPlace[root] = std::max(lastPlace[root], place[k]);
            const std::int32_t host = FHosts[k];
            if (host >= 0 && place[k] > place[static_cast<size_t>(host)] &&
                OnCaptionLine(FBoxes[k], FBoxes[static_cast<size_t>(host)], FTolerance))
                return false;
        }
        for (size_t k = 0; k < FMembers.size(); ++k)
            if (FHosts[k] < 0 && lastPlace[k] - firstPlace[k] >= FGroupSize[k]) return false;
        const std::vector<TLayoutBox> boxes = BoxesOf(RootsIn(order));
        const auto inOrder = [&](const std::vector<std::int32_t>& wanted) {
            for (size_t k = 0; k < wanted.size(); ++k)
                if (wanted[k] != static_cast<std::int32_t>(k)) return false;
            return true;
        };
        if (FMode == 0 || FMode == 1) return inOrder(BandOrder(boxes, FMode == 0, FTolerance));
        // Columns count where a gap parts them, which FollowsBlocks sees; bands of Left alone
        // would take an indented control for a column of its own.
        return inOrder(RowOrder(boxes, FTolerance)) || FollowsBlocks(boxes, FTolerance);
    }

    std::vector<std::int32_t> Identity() const {
        std::vector<std::int32_t> order(FMembers.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = static_cast<std::int32_t>(k);
        return order;
    }

private:
    std::vector<std::int32_t> RootsIn(const std::vector<std::int32_t>& order) const {
        std::vector<std::int32_t> roots;
        for (const std::int32_t k : order)
            if (FHosts[static_cast<size_t>(k)] < 0) roots.push_back(k);
        return roots;
    }
    std::vector<TLayoutBox> BoxesOf(const std::vector<std::int32_t>& indexes) const {
        std::vector<TLayoutBox> boxes;
        for (const std::int32_t k : indexes)
            boxes.push_back(FBoxes[static_cast<size_t>(k)]);
        return boxes;
    }
    std::vector<std::int32_t> LayoutOrder(const std::vector<TLayoutBox>& boxes) const {
        if (FMode == 0 || FMode == 1) return BandOrder(boxes, FMode == 0, FTolerance);
        return BlockOrder(boxes, FTolerance);
    }

    std::vector<const TTabItem*> FMembers;
    std::int32_t FMode;
    std::int64_t FTolerance;
    std::vector<TLayoutBox> FBoxes;
    std::vector<std::int32_t> FHosts;
    std::vector<std::int32_t> FRoots;
    std::vector<std::int32_t> FGroupSize; // per root: the root and the controls lying on it
};

// The controls that can take the focus, read as the keyboard user meets them.
void CheckKeyboardOrder(const std::vector<TTabItem>& items, const TScope& scope,
                        const TFocusTable& focus, const std::string& fileName,
                        const std::string& context, const TTabOrderOptions& options,
                        const TControlBoxes& boxes, TFindingList& findings) {
    const std::vector<const TTabItem*> current = KeyboardMembers(items, focus, options, boxes);
    if (current.size() < 2) return;
    const TKeyboardLayout layout(current, options.Mode, scope.Tolerance);
    std::vector<std::int32_t> order = layout.Identity();
    if (layout.Accepts(order)) return;
    const std::vector<std::int32_t> suggested = layout.Suggested();
    const auto named = [&](const std::vector<std::int32_t>& indexes) {
        std::vector<const TTabItem*> out;
        for (const std::int32_t k : indexes)
            out.push_back(current[static_cast<size_t>(k)]);
        return out;
    };
    if (scope.Wrap != wrNone) {
        // The cycle wraps: an order that reads the layout from another start only moves the
        // initial focus. Tried from the start the suggestion has.
        const auto start = std::find(order.begin(), order.end(), suggested.front());
        std::rotate(order.begin(), start, order.end());
        if (layout.Accepts(order)) {
            if (scope.Wrap == wrInfo) {
                const TTabItem& first = *current.front();
                const TTabItem& visualFirst = *current[static_cast<size_t>(order.front())];
                TFinding& initial =
                    findings.Add(RuleTabOrderInitialFocus, fileName, visualFirst.Obj->Line, context,
                                 "Initial focus goes to " + first.Obj->Name +
                                     "; the visual order starts at " + visualFirst.Obj->Name);
                initial.Details = OrderDetails(current, named(order));
                initial.Objects = {{visualFirst.Obj->Name, visualFirst.Obj->Line, {}},
                                   {first.Obj->Name, first.Obj->Line, {}}};
            }
            return;
        }
    }
    ReportOrder(current, named(suggested), fileName, context, findings);
}

// The controls of a container that carry a TabOrder, in their current order.
std::vector<TTabItem> TabItems(const TDfmObject& container, const TControlBoxes& boxes) {
    std::vector<TTabItem> items;
    for (const auto& child : container.Children) {
        if (child->IsCollectionItem || child->FindProp("TabOrder") == nullptr) continue;
        items.push_back({child.get(), child->GetIntProp("TabOrder", 0),
                         static_cast<std::int32_t>(items.size()), boxes.Box(*child)});
    }
    std::sort(items.begin(), items.end(), InCurrentOrder);
    return items;
}

// What the tests of a form tree need about its controls: where they lie and, with the keyboard
// model, which of them can take the focus. Built once per tree.
struct TFormModel {
    TFormModel(const TDfmObject& root, const TTabOrderOptions& options)
        : Classes(options.Framework, options.FocusClasses), Boxes(root, options.Framework) {
        if (options.KeyboardModel) Focus.emplace(root, Classes);
    }
    const TFocusTable* FocusTable() const { return Focus ? &*Focus : nullptr; }

    TFocusClasses Classes;
    TControlBoxes Boxes;
    std::optional<TFocusTable> Focus;
};

void CheckScopedContainer(const TDfmObject& container, const TScope& scope, const TFormModel& model,
                          const std::string& fileName, const TTabOrderOptions& options,
                          TFindingList& findings) {
    // The items of a FireMonkey tab control are its pages, chosen by their tabs rather than the
    // Tab key; the designer numbers them all 0.
    if (options.Framework == ffFmx && IsPageContainerClass(container.ClassName, ffFmx)) return;
    std::vector<TTabItem> items = TabItems(container, model.Boxes);
    if (items.size() < 2) return;
    const std::string context = container.Name + ": " + container.ClassName;
    if (options.CheckDuplicates) CheckDuplicates(items, fileName, context, findings);
    const bool partial = options.AncestorMissing && (container.IsInherited || container.IsInline);
    const TFocusTable* focus = model.FocusTable();
    if (options.CheckGaps && !partial)
        CheckGaps(container, items, focus != nullptr ? &model.Classes : nullptr, fileName, context,
                  findings);
    if (!options.CheckVisualOrder) return;
    if (focus != nullptr)
        CheckKeyboardOrder(items, scope, *focus, fileName, context, options, model.Boxes, findings);
    else
        CheckPlainOrder(items, fileName, context, options, model.Boxes, findings);
}

const TDfmObject& RootOf(const TDfmObject& obj) {
    const TDfmObject* root = &obj;
    while (root->Parent != nullptr)
        root = root->Parent;
    return *root;
}

// The scope of a container, worked out down the path from its form.
TScope ScopeOf(const TDfmObject& container, const TTabOrderOptions& options,
               const TFormModel& model) {
    std::vector<const TDfmObject*> path{&container};
    while (path.back()->Parent != nullptr)
        path.push_back(path.back()->Parent);
    const TFocusTable* table = model.FocusTable();
    TScope scope{options.Tolerance, wrNone};
    for (size_t k = path.size() - 1; k > 0; --k)
        scope = ChildScope(scope, *path[k], *path[k - 1],
                           table ? FocusableChildren(*path[k], *table) : 0, options, table,
                           model.Classes);
    return scope;
}

} // namespace

void CheckContainer(const TDfmObject& Container, const std::string& FileName,
                    const TTabOrderOptions& Options, TFindingList& Findings) {
    const TFormModel model(RootOf(Container), Options);
    CheckScopedContainer(Container, ScopeOf(Container, Options, model), model, FileName, Options,
                         Findings);
}

TTabOrderPaths TabOrderPaths(const TDfmObject& Container, const TTabOrderOptions& Options) {
    const TFormModel model(RootOf(Container), Options);
    const TScope scope = ScopeOf(Container, Options, model);
    const std::vector<TTabItem> items = TabItems(Container, model.Boxes);
    std::vector<const TTabItem*> current, suggested;
    if (const TFocusTable* focus = model.FocusTable()) {
        current = KeyboardMembers(items, *focus, Options, model.Boxes);
        for (const std::int32_t k :
             TKeyboardLayout(current, Options.Mode, scope.Tolerance).Suggested())
            suggested.push_back(current[static_cast<size_t>(k)]);
    } else {
        current = PlainMembers(items, Options, model.Boxes);
        suggested = PlainOrder(current, Options);
    }
    TTabOrderPaths paths;
    if (current.size() < 2) return paths;
    for (const TTabItem* item : current)
        paths.Current.push_back(item->Obj);
    for (const TTabItem* item : suggested)
        paths.Suggested.push_back(item->Obj);
    return paths;
}

std::vector<const TDfmObject*> FixedTabOrder(const TDfmObject& Container,
                                             const TTabOrderOptions& Options, bool Reorder) {
    std::vector<const TDfmObject*> order;
    const TControlBoxes boxes(RootOf(Container), Options.Framework);
    for (const TTabItem& item : TabItems(Container, boxes))
        order.push_back(item.Obj);
    if (!Reorder) return order;
    const TTabOrderPaths paths = TabOrderPaths(Container, Options);
    const std::set<const TDfmObject*> members(paths.Current.begin(), paths.Current.end());
    auto next = paths.Suggested.begin();
    for (const TDfmObject*& obj : order)
        if (members.count(obj) > 0) obj = *next++;
    return order;
}

void CheckTabOrder(const TDfmObject& Root, const std::string& FileName,
                   const TTabOrderOptions& Options, TFindingList& Findings) {
    const TFormModel model(Root, Options);
    const TFocusTable* table = model.FocusTable();
    // The scope of an object is worked out when its parent is visited, which the pre-order walk
    // does first; it is dropped once the object itself is checked.
    std::unordered_map<const TDfmObject*, TScope> scopes{{&Root, {Options.Tolerance, wrNone}}};
    ForEachObject(Root, [&](const TDfmObject& obj) {
        const auto it = scopes.find(&obj);
        const TScope scope = it->second;
        scopes.erase(it);
        CheckScopedContainer(obj, scope, model, FileName, Options, Findings);
        const std::int64_t focusable =
            table && scope.Wrap != wrNone ? FocusableChildren(obj, *table) : 0;
        for (const auto& child : obj.Children)
            scopes.emplace(child.get(), ChildScope(scope, obj, *child, focusable, Options, table,
                                                   model.Classes));
    });
}

} // namespace orvane
