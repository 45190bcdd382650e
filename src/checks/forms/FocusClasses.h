// Which controls of a form can take the keyboard focus: a table of common VCL classes that never
// take it or only hold other controls, and the recursive rule that a container counts only when
// something inside it can be focused.
#pragma once

#include "dfm/DfmParser.h"

#include <string_view>
#include <unordered_set>

namespace orvane {

enum TFocusKind : int {
    fkUnknown = 0,   // any other class: focusable, unless its child controls show otherwise
    fkNever = 1,     // never takes the focus (labels, images, status bars, ...)
    fkContainer = 2, // only holds controls; the focus goes to them
    fkSelf = 3,      // takes the focus itself, even when it holds controls (page control, ...)
    fkUnstored = 4,  // a windowed control whose TabOrder the form file does not store
    fkOptIn = 5,     // takes the focus only when the form sets TabStop = True (static text)
};

// The kind of a class name, compared without regard to ASCII case.
TFocusKind FocusKindOf(std::string_view className);

// The objects of a form tree that can take the keyboard focus. A control counts when it stores a
// TabOrder (windowed controls always do; graphic controls and components never), is visible, and
// is not of a class that never takes the focus; a container, or an object of another class that
// holds child objects, counts only when one of those can take the focus (recursively). Built
// once per tree, without recursion.
class TFocusTable {
public:
    explicit TFocusTable(const TDfmObject& root);
    bool TakesFocus(const TDfmObject& obj) const { return FFocusable.count(&obj) != 0; }

private:
    std::unordered_set<const TDfmObject*> FFocusable;
};

} // namespace orvane
