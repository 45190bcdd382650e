// The table of VCL classes by how they take the keyboard focus, and the one pass over a form
// tree that marks the objects that can take it.
#include "checks/forms/FocusClasses.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace orvane {

namespace {

// Sorted as CompareTextAscii orders the names, for the binary search in FocusKindOf.
constexpr std::array<std::pair<std::string_view, TFocusKind>, 36> kClasses{{
    {"TAnimate", fkUnstored},
    {"TBevel", fkNever},
    {"TCategoryPanel", fkContainer},
    {"TCategoryPanelGroup", fkContainer},
    {"TControlBar", fkContainer},
    {"TCoolBar", fkContainer},
    {"TDBCtrlGrid", fkSelf},
    {"TDBRadioGroup", fkSelf},
    {"TDBText", fkNever},
    {"TFlowPanel", fkContainer},
    {"TFrame", fkContainer},
    {"TGauge", fkNever},
    {"TGridPanel", fkContainer},
    {"TGroupBox", fkContainer},
    {"TImage", fkNever},
    {"TLabel", fkNever},
    {"TPageControl", fkSelf},
    {"TPaintBox", fkNever},
    {"TPanel", fkContainer},
    {"TProgressBar", fkNever},
    {"TRadioGroup", fkSelf},
    {"TScrollBox", fkContainer},
    {"TShape", fkNever},
    {"TSpeedButton", fkNever},
    {"TSplitter", fkNever},
    {"TStaticText", fkOptIn},
    {"TStatusBar", fkUnstored},
    {"TTabControl", fkSelf},
    {"TTabSheet", fkContainer},
    {"TTBDock", fkUnstored},
    {"TTBToolbar", fkContainer},
    {"TTBXDock", fkUnstored},
    {"TTBXStatusBar", fkUnstored},
    {"TTBXToolbar", fkContainer},
    {"TToolBar", fkContainer},
    {"TToolButton", fkNever},
}};

// Whether obj takes the focus, given whether one of its child objects does.
bool Focusable(const TDfmObject& obj, bool childTakesFocus) {
    if (obj.IsCollectionItem || obj.FindProp("TabOrder") == nullptr ||
        !obj.GetBoolProp("Visible", true))
        return false;
    const bool tabStop = obj.GetBoolProp("TabStop", true);
    switch (FocusKindOf(obj.ClassName)) {
    case fkNever:
    case fkUnstored:
        return false;
    case fkContainer:
        return childTakesFocus;
    case fkSelf:
        return tabStop;
    case fkOptIn:
        return obj.GetBoolProp("TabStop", false);
    case fkUnknown:
        break;
    }
    const bool holdsObjects =
        std::any_of(obj.Children.begin(), obj.Children.end(),
                    [](const auto& child) { return !child->IsCollectionItem; });
    return holdsObjects ? childTakesFocus : tabStop;
}

} // namespace

TFocusKind FocusKindOf(std::string_view className) {
    const auto it = std::lower_bound(kClasses.begin(), kClasses.end(), className,
                                     [](const auto& entry, std::string_view name) {
                                         return CompareTextAscii(entry.first, name) < 0;
                                     });
    return it != kClasses.end() && SameTextAscii(it->first, className) ? it->second : fkUnknown;
}

TFocusTable::TFocusTable(const TDfmObject& root) {
    // Post-order with an explicit stack: a node is decided once all its children are.
    struct TFrame {
        const TDfmObject* Obj;
        size_t Next;
        bool ChildTakesFocus;
    };
    std::vector<TFrame> stack{{&root, 0, false}};
    while (!stack.empty()) {
        TFrame& top = stack.back();
        if (top.Next < top.Obj->Children.size()) {
            const TDfmObject* child = top.Obj->Children[top.Next++].get();
            stack.push_back({child, 0, false});
            continue;
        }
        const bool takesFocus = Focusable(*top.Obj, top.ChildTakesFocus);
        if (takesFocus) FFocusable.insert(top.Obj);
        stack.pop_back();
        if (takesFocus && !stack.empty()) stack.back().ChildTakesFocus = true;
    }
}

} // namespace orvane
