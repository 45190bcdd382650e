// Which controls of a form can take the keyboard focus: tables of common VCL and FireMonkey
// classes that take it, never take it or only hold other controls, extended by the classes a
// team names in its settings, and the recursive rule that a container counts only when
// something inside it can be focused.
#pragma once

#include "base/FileKinds.h"
#include "checks/forms/FormClasses.h"
#include "dfm/DfmParser.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Classes a team names in its settings: its own and third-party components.
struct TFocusClassLists {
    std::vector<std::string> Focusable;   // take the focus themselves, as an edit does
    std::vector<std::string> Unfocusable; // never take it themselves; controls inside them may
};

// The kinds of class names of one framework, compared without regard to ASCII case: the
// user's lists first, then the built-in table, then, for VCL, the family a third-party name
// shows it belongs to (checks/forms/FormClasses).
class TFocusClasses {
public:
    explicit TFocusClasses(TFormFramework framework = ffVcl, const TFocusClassLists& lists = {});
    TFocusKind KindOf(std::string_view className) const;
    TFormFramework Framework() const { return FFramework; }

private:
    TFormFramework FFramework;
    std::unordered_map<std::string, TFocusKind> FUser; // lower-cased names
};

// The kind of a VCL class name in the built-in table alone.
TFocusKind FocusKindOf(std::string_view className);

// The objects of a form tree that can take the keyboard focus. A control counts when it stores a
// TabOrder (windowed controls always do; graphic controls and components never), is visible, and
// is not of a class that never takes the focus; a container, or an object of another class that
// holds child objects, counts only when one of those can take the focus (recursively). Built
// once per tree, without recursion.
class TFocusTable {
public:
    explicit TFocusTable(const TDfmObject& root, const TFocusClasses& classes = TFocusClasses());
    bool TakesFocus(const TDfmObject& obj) const { return FFocusable.count(&obj) != 0; }

private:
    std::unordered_set<const TDfmObject*> FFocusable;
};

} // namespace orvane
