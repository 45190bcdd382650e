// Where the controls of a form lie, in whole pixels of their parent's coordinates, for the
// checks that compare places: VCL forms store Left, Top, Width and Height; FireMonkey forms
// store little and are laid out as the framework does (FmxLayout).
#pragma once

#include "base/FileKinds.h"
#include "checks/forms/FmxLayout.h"
#include "checks/forms/ReadingOrder.h"
#include "dfm/DfmParser.h"

#include <optional>

namespace orvane {

class TControlBoxes {
public:
    TControlBoxes(const TDfmObject& root, TFormFramework framework);

    TFormFramework Framework() const { return FFramework; }

    // The control's rectangle; all zero for an object without one.
    TLayoutBox Box(const TDfmObject& obj) const;
    // The rectangle in its form's coordinates (VCL: the sum of its containers' Left and Top).
    TLayoutBox OnForm(const TDfmObject& obj) const;
    // Whether the form file itself says where the control lies: Left and Top (VCL), a
    // Position or an Align (FireMonkey). An inherited control may take its place from the
    // ancestor instead.
    bool StoresPlace(const TDfmObject& obj) const;
    // Whether the object has a place on screen at all (a FireMonkey style object or
    // component has none).
    bool HasBox(const TDfmObject& obj) const;

private:
    TFormFramework FFramework;
    std::optional<TFmxLayout> FFmx;
};

} // namespace orvane
