// Control rectangles of VCL and FireMonkey forms.
#include "checks/forms/ControlBoxes.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// A stored size beyond any screen, or no number at all ("nan"), is held to the range of VCL's
// coordinates, so the integer arithmetic of the reading order cannot overflow.
std::int64_t Pixels(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 2147483647.0;
    return static_cast<std::int64_t>(std::llround(std::clamp(value, -limit, limit)));
}

TLayoutBox Rounded(const TFmxRect& r) {
    return {Pixels(r.Left), Pixels(r.Top), Pixels(r.Right), Pixels(r.Bottom)};
}

} // namespace

TControlBoxes::TControlBoxes(const TDfmObject& root, TFormFramework framework)
    : FFramework(framework) {
    if (framework == ffFmx) FFmx.emplace(root);
}

TLayoutBox TControlBoxes::Box(const TDfmObject& obj) const {
    if (FFmx) {
        const TFmxRect* rect = FFmx->Find(obj);
        return rect != nullptr ? Rounded(*rect) : TLayoutBox{};
    }
    const std::int64_t left = obj.GetIntProp("Left", 0), top = obj.GetIntProp("Top", 0);
    return {left, top, left + obj.GetIntProp("Width", 0), top + obj.GetIntProp("Height", 0)};
}

TLayoutBox TControlBoxes::OnForm(const TDfmObject& obj) const {
    if (FFmx) return FFmx->Find(obj) != nullptr ? Rounded(FFmx->OnForm(obj)) : TLayoutBox{};
    TLayoutBox box = Box(obj);
    for (const TDfmObject* up = obj.Parent;
         up != nullptr && up->Parent != nullptr && up->Parent->Parent != nullptr; up = up->Parent) {
        const std::int64_t dx = up->GetIntProp("Left", 0), dy = up->GetIntProp("Top", 0);
        box = {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy};
    }
    return box;
}

bool TControlBoxes::StoresPlace(const TDfmObject& obj) const {
    if (!FFmx) return obj.FindProp("Left") != nullptr && obj.FindProp("Top") != nullptr;
    for (const auto& prop : obj.Props)
        if (StartsWithTextAscii(prop->Name, "Position.") || SameTextAscii(prop->Name, "Align"))
            return true;
    return false;
}

bool TControlBoxes::HasBox(const TDfmObject& obj) const {
    return FFmx ? FFmx->Find(obj) != nullptr : !obj.IsCollectionItem;
}

} // namespace orvane
