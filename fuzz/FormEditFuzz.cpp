// Feeds arbitrary text forms to the form editor as the fixer drives it: every container
// numbered in its suggested tab order, then the duplicate access keys moved. The edited form
// must parse to the same tree but for the values edited (each TabOrder as set, each moved
// caption the same text with its "&" elsewhere), and an editor that changed nothing must give
// back the bytes it was given.
#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "dfm/DfmEdit.h"
#include "dfm/DfmParser.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvane;

// The pointers belong to the tree, so the list is valid only while root lives. Both trees are
// walked the same way, which lets the final comparison pair objects by index.
std::vector<const TDfmObject*> PreOrder(const TDfmObject& root) {
    std::vector<const TDfmObject*> objects;
    ForEachObject(root, [&](const TDfmObject& obj) { objects.push_back(&obj); });
    return objects;
}

// Drops every "&", so "&Save" and "Sa&ve" both become "Save"; a doubled "&&" vanishes as well.
std::string WithoutMarkers(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The length test must come first, because std::equal reads as many characters of the literal as
// the name has. Setting bit 0x20 folds case: 'T' (0x54) and 't' (0x74) both give 0x74.
bool IsTabOrder(const TDfmProp& prop) {
    return prop.Name.size() == 8 &&
           std::equal(prop.Name.begin(), prop.Name.end(), "TabOrder",
                      [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

// The properties other than TabOrder, with moved captions compared without their markers.
bool SameProps(const TDfmObject& a, const TDfmObject& b, const std::set<const TDfmProp*>& moved) {
    // Leaving TabOrder out of both lists keeps the remaining properties aligned by position even
    // when one side has more TabOrder entries than the other.
    std::vector<const TDfmProp*> left, right;
    for (const auto& prop : a.Props)
        if (!IsTabOrder(*prop)) left.push_back(prop.get());
    for (const auto& prop : b.Props)
        if (!IsTabOrder(*prop)) right.push_back(prop.get());
    if (left.size() != right.size()) return false;
    for (size_t k = 0; k < left.size(); ++k) {
        const TDfmProp& x = *left[k];
        const TDfmProp& y = *right[k];
        if (x.Name != y.Name || x.ValueKind != y.ValueKind || x.Items != y.Items) return false;
        // The set holds pointers into the original tree, so a must come from that tree and only x
        // is looked up.
        if (moved.count(&x) != 0 ? WithoutMarkers(x.Value) != WithoutMarkers(y.Value)
                                 : x.Value != y.Value)
            return false;
    }
    return true;
}

// Keeps one entry per occurrence, in order, so repeated TabOrder properties are compared too, and
// an object without any gives an empty list.
std::vector<std::int32_t> TabOrders(const TDfmObject& obj) {
    std::vector<std::int32_t> values;
    for (const auto& prop : obj.Props)
        if (IsTabOrder(*prop)) values.push_back(DfmIntValue(prop->Value, INT_MIN));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<TDfmObject> root;
    try {
        root = ParseDfm(text);
    } catch (const EDfmParseError&) {
        return 0;
    }
    TDfmEditor editor(text);
    if (editor.Changed() || editor.Text() != text) std::abort();

    const std::vector<const TDfmObject*> before = PreOrder(*root);
    // Keyed by objects of the first tree, which therefore has to outlive the comparison. Only
    // edits the editor accepted are recorded.
    std::map<const TDfmObject*, std::int32_t> numbered;
    for (const TDfmObject* container : before) {
        const auto order = FixedTabOrder(*container, {}, true);
        // The position in the order is the value set: the third control gets TabOrder 2.
        for (size_t k = 0; k < order.size(); ++k)
            if (editor.SetTabOrder(*order[k], static_cast<std::int32_t>(k)))
                numbered[order[k]] = static_cast<std::int32_t>(k);
    }
    std::set<const TDfmProp*> moved;
    const TAccessKeyFixes fixes =
        PlanAccessKeyFixes(*root, {}, [](const TDfmObject&) { return true; });
    // A refused move stays out of the set, so its caption must still match exactly, markers
    // included.
    for (const TAccessKeyMove& move : fixes.Moves)
        if (editor.MoveAccessKey(*move.Caption, move.To)) moved.insert(move.Caption);

    const std::string edited = editor.Text();
    if (!editor.Changed() && edited != text) std::abort();
    std::unique_ptr<TDfmObject> again;
    try {
        again = ParseDfm(edited);
    } catch (const EDfmParseError&) {
        // The input parsed before the edits, so a failure here comes from the edited text and
        // counts as a finding.
        std::abort();
    }
    const std::vector<const TDfmObject*> after = PreOrder(*again);
    // Equal counts are needed before the loop indexes both lists with i.
    if (after.size() != before.size()) std::abort();
    for (size_t i = 0; i < before.size(); ++i) {
        const TDfmObject& x = *before[i];
        const TDfmObject& y = *after[i];
        if (x.Name != y.Name || x.ClassName != y.ClassName ||
            x.IsCollectionItem != y.IsCollectionItem || x.IsInherited != y.IsInherited ||
            x.IsInline != y.IsInline || x.ChildPos != y.ChildPos ||
            x.Children.size() != y.Children.size() || !SameProps(x, y, moved))
            std::abort();
        // Numbers set are never negative, so the INT_MIN default makes a missing TabOrder fail.
        // Objects without an accepted edit must keep their original values.
        const auto set = numbered.find(&x);
        if (set != numbered.end() ? y.GetIntProp("TabOrder", INT_MIN) != set->second
                                  : TabOrders(x) != TabOrders(y))
            std::abort();
    }
    return 0;
}
