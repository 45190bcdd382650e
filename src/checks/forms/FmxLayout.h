// Where the controls of a FireMonkey form lie: FireMonkey stores a control's Position and Size
// only where the layout does not decide them, so each rectangle is computed as the framework
// lays the form out: from its container's size and Padding, the control's Align and Margins,
// in the children's stored order, with the cells of grid panel layouts, the lines of flow
// layouts and the pages of tab controls.
#pragma once

#include "dfm/DfmParser.h"

#include <unordered_map>

namespace orvane {

struct TFmxRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    bool operator==(const TFmxRect&) const = default;
};

// True for an object of a FireMonkey form that is a control with a place on screen: not a
// collection item, a menu item, an effect, an animation, a style object, or a non-visual
// component (those store their designer place as Left and Top, and never Position or Size).
bool IsFmxControl(const TDfmObject& obj);

// The rectangles of the controls of a form tree (the root's top-level objects are the forms
// or frames), computed once.
class TFmxLayout {
public:
    explicit TFmxLayout(const TDfmObject& root);

    // The control's rectangle in its parent's coordinates (the parent's top-left corner is
    // 0, 0; a tab item's is that of its tab control's page); null for objects that are no
    // controls. A form or frame lies at 0, 0 with its client size.
    const TFmxRect* Find(const TDfmObject& obj) const;

    // The rectangle in the coordinates of its form; empty for objects that are no controls.
    TFmxRect OnForm(const TDfmObject& obj) const;

private:
    void LayOut(const TDfmObject& container, double width, double height);

    std::unordered_map<const TDfmObject*, TFmxRect> FRects;
};

} // namespace orvane
