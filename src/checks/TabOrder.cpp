// TabOrder analysis: the duplicate, gap and visual-order tests over each container's
// controls, and the pre-order walk that applies them to a whole form tree.
#include "checks/TabOrder.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace orvane {

// Compares the TabOrder values stored in a form tree with each other and with the controls'
// coordinates, one container at a time. CheckTabOrder hands each visited object to CheckContainer,
// which collects the direct children that store a TabOrder, sorts them by it and passes the list
// to the tests the options switch on. Those tests depend on this sort and do not repeat it.
// Results leave only as findings added to the caller's list.
const TRule RuleTabOrderDuplicate{
    "ORV1001",
    "TabOrderDuplicate",
    fcTabOrder,
    fsWarning,
    "Two or more controls share a TabOrder value.",
    "Give every control of the container its own TabOrder value, so that the Tab key visits "
    "them in a defined order."};
const TRule RuleTabOrderGap{"ORV1002",
                            "TabOrderGap",
                            fcTabOrder,
                            fsInfo,
                            "The TabOrder values of a container are not contiguous.",
                            "Number the controls of the container 0, 1, 2, ... without gaps."};
const TRule RuleTabOrderVisualOrder{
    "ORV1003",
    "TabOrderVisualOrder",
    fcTabOrder,
    fsWarning,
    "The TabOrder differs from the visual order.",
    "Reorder the TabOrder values so that the Tab key follows the layout of the form (rows or "
    "columns, as configured); the details list the suggested order."};

namespace {

// One control that takes part in its container's tests.
struct TTabItem {
    const TDfmObject* Obj;
    std::int32_t TabOrder;
    std::int32_t Index; // position among the participants in file order; breaks every tie
    std::int32_t Left;
    std::int32_t Top;
    // Row or column number, filled in by CheckVisualOrder; the other tests do not read it.
    std::int32_t Band = 0;
};

// Index makes this a total order, so std::sort, which is not stable, still keeps controls of equal
// TabOrder in file order.
bool InCurrentOrder(const TTabItem& a, const TTabItem& b) {
    return std::tie(a.TabOrder, a.Index) < std::tie(b.TabOrder, b.Index);
}

// Equal values are neighbours in the sorted list, so one pass over the runs [i, j) finds them.
// Values 0, 1, 1, 2 give the run i = 1, j = 3 and one finding, at the line of the run's first
// control.
void CheckDuplicates(const std::vector<TTabItem>& items, const std::string& fileName,
                     const std::string& context, TFindingList& findings) {
    for (size_t i = 0; i < items.size();) {
        size_t j = i + 1;
        while (j < items.size() && items[j].TabOrder == items[i].TabOrder)
            ++j;
        if (j - i >= 2) {
            std::string names;
            for (size_t k = i; k < j; ++k)
                names += (k == i ? "" : ", ") + items[k].Obj->Name;
            findings.Add(RuleTabOrderDuplicate, fileName, items[i].Obj->Line, context,
                         "Duplicate TabOrder " + std::to_string(items[i].TabOrder) + ": " + names);
        }
        i = j;
    }
}

// Without gaps each sorted value equals its position, and only the first deviation is judged. 0,
// 1, 3 is reported, as 3 > 2 at position 2; 0, 1, 1, 5 is not, as 1 < 2 there ends the test before
// the 5. A list that starts at 1 counts as a gap too.
void CheckGaps(const TDfmObject& container, const std::vector<TTabItem>& items,
               const std::string& fileName, const std::string& context, TFindingList& findings) {
    const auto first = std::find_if(items.begin(), items.end(), [&](const TTabItem& item) {
        return item.TabOrder != &item - items.data();
    });
    // A value below its position means a duplicate or a negative value came first.
    if (first == items.end() || first->TabOrder < first - items.begin()) return;
    std::string details;
    for (const auto& item : items)
        details += item.Obj->Name + " = " + std::to_string(item.TabOrder) + "\n";
    findings
        .Add(RuleTabOrderGap, fileName, container.Line, context,
             "TabOrder values are not contiguous (" + std::to_string(items.front().TabOrder) +
                 ".." + std::to_string(items.back().TabOrder) + " for " +
                 std::to_string(items.size()) + " controls)")
        .Details = std::move(details);
}

void CheckVisualOrder(std::vector<TTabItem>& items, const std::string& fileName,
                      const std::string& context, const TTabOrderOptions& options,
                      TFindingList& findings) {
    // These point into items, which must not grow or be re-sorted while they are in use.
    std::vector<TTabItem*> current;
    for (auto& item : items)
        if (item.Obj->GetBoolProp("TabStop", true) && item.Obj->GetBoolProp("Visible", true))
            current.push_back(&item);
    if (current.size() < 2) return;

    const bool rows = options.Mode == 0;
    auto mainCoord = [rows](const TTabItem* item) { return rows ? item->Top : item->Left; };
    auto crossCoord = [rows](const TTabItem* item) { return rows ? item->Left : item->Top; };

    std::vector<TTabItem*> visual = current;
    std::sort(visual.begin(), visual.end(), [&](const TTabItem* a, const TTabItem* b) {
        return std::make_tuple(mainCoord(a), a->TabOrder, a->Index) <
               std::make_tuple(mainCoord(b), b->TabOrder, b->Index);
    });
    // With a tolerance of 8, main coordinates 0, 6 and 12 get bands 0, 0 and 1, and 12 becomes the
    // new anchor. The difference is taken in 64 bits because that of two 32-bit coordinates can
    // overflow.
    std::int32_t band = 0;
    std::int64_t anchor = mainCoord(visual.front());
    for (TTabItem* item : visual) {
        // The band is measured from its first control, so a slow drift starts a new band.
        if (std::int64_t{mainCoord(item)} - anchor > options.Tolerance) {
            ++band;
            anchor = mainCoord(item);
        }
        item->Band = band;
    }
    // Sorting by band number keeps the comparison transitive, as std::sort requires; a closeness
    // test in the comparator would not be.
    std::sort(visual.begin(), visual.end(), [&](const TTabItem* a, const TTabItem* b) {
        return std::make_tuple(a->Band, crossCoord(a), a->TabOrder, a->Index) <
               std::make_tuple(b->Band, crossCoord(b), b->TabOrder, b->Index);
    });

    // Both lists hold the same pointers, so their lengths match. The position reported counts from
    // 0 among the compared controls and need not be a TabOrder value.
    const auto differ = std::mismatch(current.begin(), current.end(), visual.begin());
    if (differ.first == current.end()) return;
    const auto position = differ.first - current.begin();
    const TTabItem& expected = **differ.second;
    const TTabItem& actual = **differ.first;

    std::string details = "Current order:\n";
    for (const TTabItem* item : current)
        details += "  " + std::to_string(item->TabOrder) + "  " + item->Obj->Name +
                   " (Left=" + std::to_string(item->Left) + ", Top=" + std::to_string(item->Top) +
                   ")\n";
    details += "Suggested order:\n";
    // The existing values are dealt out again in visual order, so controls left out of the
    // comparison keep theirs. If A has 2 and B has 5 but B lies first, B is listed with 2 and A
    // with 5.
    for (size_t k = 0; k < current.size(); ++k)
        details += "  " + std::to_string(current[k]->TabOrder) + "  " + visual[k]->Obj->Name + "\n";
    findings
        .Add(RuleTabOrderVisualOrder, fileName, expected.Obj->Line, context,
             "TabOrder differs from visual order: at position " + std::to_string(position) +
                 " expected \"" + expected.Obj->Name + "\" but TabOrder gives \"" +
                 actual.Obj->Name + "\"")
        .Details = std::move(details);
}

} // namespace

void CheckContainer(const TDfmObject& Container, const std::string& FileName,
                    const TTabOrderOptions& Options, TFindingList& Findings) {
    std::vector<TTabItem> items;
    for (const auto& child : Container.Children) {
        if (child->IsCollectionItem || child->FindProp("TabOrder") == nullptr) continue;
        // The size is read before the element is added, so Index counts accepted children only.
        items.push_back({child.get(), child->GetIntProp("TabOrder", 0),
                         static_cast<std::int32_t>(items.size()), child->GetIntProp("Left", 0),
                         child->GetIntProp("Top", 0)});
    }
    // A lone control is not tested, so a single TabOrder of 3 is no gap.
    if (items.size() < 2) return;
    const std::string context = Container.Name + ": " + Container.ClassName;
    std::sort(items.begin(), items.end(), InCurrentOrder);
    if (Options.CheckDuplicates) CheckDuplicates(items, FileName, context, Findings);
    if (Options.CheckGaps) CheckGaps(Container, items, FileName, context, Findings);
    if (Options.CheckVisualOrder) CheckVisualOrder(items, FileName, context, Options, Findings);
}

void CheckTabOrder(const TDfmObject& Root, const std::string& FileName,
                   const TTabOrderOptions& Options, TFindingList& Findings) {
    ForEachObject(Root, [&](const TDfmObject& container) {
        CheckContainer(container, FileName, Options, Findings);
    });
}

} // namespace orvane
