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

// FireMonkey classes; the other ones are taken as focusable unless they hold controls.
const std::unordered_map<std::string, TFocusKind>& FmxClasses() {
    // Built on the first call and shared by later ones. The keys are stored in lower case, so a
    // lookup must lower-case its name too, as KindOf does.
    static const std::unordered_map<std::string, TFocusKind> classes = [] {
        std::unordered_map<std::string, TFocusKind> table;
        for (std::string_view name :
             {"TAlphaTrackBar", "TArcDial",      "TButton",        "TBWTrackBar",   "TCalendar",
              "TCheckBox",      "TClearingEdit", "TColorComboBox", "TColorListBox", "TComboBox",
              "TComboColorBox", "TComboEdit",    "TComboTrackBar", "TCornerButton", "TDateEdit",
              "TEdit",          "TGrid",         "THueTrackBar",   "TListBox",      "TListView",
              "TMemo",          "TNumberBox",    "TRadioButton",   "TSearchBox",    "TSpinBox",
              "TStringGrid",    "TSwitch",       "TTimeEdit",      "TTrackBar",     "TTreeView"})
            table.emplace(AsciiLowerCase(name), fkSelf);
        // Shapes, texts and images take no focus, nor do the buttons inside an edit.
        for (std::string_view name : {"TAniIndicator",
                                      "TArc",
                                      "TCalloutRectangle",
                                      "TCircle",
                                      "TClearEditButton",
                                      "TDropDownEditButton",
                                      "TEditButton",
                                      "TEllipse",
                                      "TEllipsesEditButton",
                                      "TGlyph",
                                      "TImage",
                                      "TLabel",
                                      "TLine",
                                      "TListBoxGroupHeader",
                                      "TPaintBox",
                                      "TPasswordEditButton",
                                      "TPath",
                                      "TPie",
                                      "TProgressBar",
                                      "TRectangle",
                                      "TRoundRect",
                                      "TScrollBar",
                                      "TSearchEditButton",
                                      "TSizeGrip",
                                      "TSmallScrollBar",
                                      "TSpeedButton",
                                      "TSpinEditButton",
                                      "TSplitter",
                                      "TText"})
            table.emplace(AsciiLowerCase(name), fkNever);
        // TTabControl is a container here but fkSelf in the VCL table: in FireMonkey it counts
        // only when something on its pages takes the focus.
        for (std::string_view name : {"TCalloutPanel",    "TExpander",
                                      "TFlowLayout",      "TFrame",
                                      "TFramedScrollBox", "TFramedVertScrollBox",
                                      "TGridLayout",      "TGridPanelLayout",
                                      "TGroupBox",        "THorzScrollBox",
                                      "TLayout",          "TListBoxItem",
                                      "TMultiView",       "TPanel",
                                      "TPopup",           "TPresentedScrollBox",
                                      "TScaledLayout",    "TScrollBox",
                                      "TStatusBar",       "TTabControl",
                                      "TTabItem",         "TToolBar",
                                      "TVertScrollBox"})
            table.emplace(AsciiLowerCase(name), fkContainer);
        return table;
    }();
    return classes;
}

// Whether a FireMonkey object holds controls that store a TabOrder; effects, animations and
// style objects do not count.
bool HoldsFmxControls(const TDfmObject& obj) {
    // Looks at direct children only. An edit whose sole child is an effect without a TabOrder
    // holds no controls by this test, so Focusable goes on to judge it by its own TabStop.
    return std::any_of(obj.Children.begin(), obj.Children.end(), [](const auto& child) {
        return !child->IsCollectionItem && child->FindProp("TabOrder") != nullptr;
    });
}

// Whether obj takes the focus, given whether one of its child objects does.
bool Focusable(const TDfmObject& obj, bool childTakesFocus, const TFocusClasses& classes) {
    // A hidden container fails here whatever it holds, so it does not pass the focus of its
    // children up to its own parent either.
    if (obj.IsCollectionItem || obj.FindProp("TabOrder") == nullptr ||
        !obj.GetBoolProp("Visible", true))
        return false;
    // A missing TabStop counts as True here; the fkOptIn case below reads the property again with
    // the opposite default.
    const bool tabStop = obj.GetBoolProp("TabStop", true);
    switch (classes.KindOf(obj.ClassName)) {
    case fkNever:
    case fkUnstored:
        return false;
    // The container's own TabStop plays no part: a panel storing TabStop = False still counts when
    // an edit inside it does.
    case fkContainer:
        return childTakesFocus;
    case fkSelf:
        return tabStop;
    case fkOptIn:
        return obj.GetBoolProp("TabStop", false);
    case fkUnknown:
        break;
    }
    // Only classes no table knows get here. In a VCL form any child that is no collection item
    // makes the object a holder, while FireMonkey children must store a TabOrder, since effects
    // and style objects are children there as well.
    const bool holdsObjects =
        classes.Framework() == ffFmx
            ? HoldsFmxControls(obj)
            : std::any_of(obj.Children.begin(), obj.Children.end(),
                          [](const auto& child) { return !child->IsCollectionItem; });
    // An unknown VCL class holding just a TLabel is not focusable even with TabStop = True,
    // because the label never takes the focus; the same class without children is judged by
    // TabStop.
    return holdsObjects ? childTakesFocus : tabStop;
}

} // namespace

// Names from the Unfocusable list become fkContainer and not fkNever, so such a control still
// counts when one of its children takes the focus.
TFocusClasses::TFocusClasses(TFormFramework framework, const TFocusClassLists& lists)
    : FFramework(framework) {
    // A class on both lists takes the focus: the safer reading for the checks.
    for (const std::string& name : lists.Unfocusable)
        FUser[AsciiLowerCase(name)] = fkContainer;
    // Has to run after the loop above: the assignment overwrites, so a name on both lists ends as
    // fkSelf.
    for (const std::string& name : lists.Focusable)
        FUser[AsciiLowerCase(name)] = fkSelf;
}

// The user's lists come first and so can override a built-in class. The result for a name found
// nowhere is fkUnknown, which Focusable settles by the object's children and TabStop.
TFocusKind TFocusClasses::KindOf(std::string_view className) const {
    if (!FUser.empty())
        if (const auto it = FUser.find(AsciiLowerCase(className)); it != FUser.end())
            return it->second;
    // FireMonkey names get no family fallback: the focus kinds in the family table hold for VCL
    // classes only.
    if (FFramework == ffFmx) {
        const auto& table = FmxClasses();
        const auto it = table.find(AsciiLowerCase(className));
        return it != table.end() ? it->second : fkUnknown;
    }
    // The exact table must be asked before the family. "TLabel" is fkNever there, but its ending
    // "Label" alone would give fkOptIn; "TcxLabel" is not in the table and does get fkOptIn from
    // its family.
    const TFocusKind kind = FocusKindOf(className);
    return kind != fkUnknown ? kind : FamilyFocusKind(className);
}

// Binary search over kClasses, which gives right answers only while that table stays sorted by
// CompareTextAscii; a new entry has to go in at its sorted place, and the array's size has to grow
// with it.
TFocusKind FocusKindOf(std::string_view className) {
    const auto it = std::lower_bound(kClasses.begin(), kClasses.end(), className,
                                     [](const auto& entry, std::string_view name) {
                                         return CompareTextAscii(entry.first, name) < 0;
                                     });
    // lower_bound returns the first entry not less than the name, which need not be equal to it:
    // "TEdit" lands on "TFlowPanel" and gives fkUnknown. A name after "TToolButton" yields end(),
    // so that test must come before the dereference.
    return it != kClasses.end() && SameTextAscii(it->first, className) ? it->second : fkUnknown;
}

// Stores the addresses of the objects, so TakesFocus can answer only for objects of this very
// tree, and only while they stay where they are.
TFocusTable::TFocusTable(const TDfmObject& root, const TFocusClasses& classes) {
    // Post-order with an explicit stack: a node is decided once all its children are.
    struct TFrame {
        // Next is the index of the child to visit next; ChildTakesFocus collects the results of
        // the children already finished.
        const TDfmObject* Obj;
        size_t Next;
        bool ChildTakesFocus;
    };
    std::vector<TFrame> stack{{&root, 0, false}};
    while (!stack.empty()) {
        TFrame& top = stack.back();
        if (top.Next < top.Obj->Children.size()) {
            // Next is advanced before the push because push_back may reallocate the stack and
            // leave the reference top dangling; the loop then fetches top afresh.
            const TDfmObject* child = top.Obj->Children[top.Next++].get();
            stack.push_back({child, 0, false});
            continue;
        }
        // Reached once Next has passed the last child, so ChildTakesFocus is final. For a panel
        // with a label and an edit, the label leaves the flag false, the edit sets it, and the
        // panel then counts.
        const bool takesFocus = Focusable(*top.Obj, top.ChildTakesFocus, classes);
        if (takesFocus) FFocusable.insert(top.Obj);
        stack.pop_back();
        // After the pop, back() is the parent's entry; the stack is empty when the root itself was
        // decided. The flag is only ever set, so a later child that takes no focus cannot clear
        // it.
        if (takesFocus && !stack.empty()) stack.back().ChildTakesFocus = true;
    }
}

} // namespace orvane
