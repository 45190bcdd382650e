// Reading and writing the group.
#include "checks/forms/TabOrderSettings.h"

namespace orvane {

void TTabOrderSettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadJsonBool(value, "enabled", enabled);
    ReadJsonBool(value, "checkDuplicates", checkDuplicates);
    ReadJsonBool(value, "checkGaps", checkGaps);
    ReadJsonBool(value, "checkVisualOrder", checkVisualOrder);
    ReadJsonInt(value, "mode", mode);
    ReadJsonInt(value, "tolerance", tolerance);
    ReadJsonBool(value, "keyboardModel", keyboardModel);
    Clamp();
}

void TTabOrderSettings::Clamp() {
    if (mode < MinMode || mode > MaxMode) mode = DefaultMode;
    if (tolerance < MinTolerance) tolerance = MinTolerance;
}

TJson TTabOrderSettings::ToJson() const {
    TJson o = TJson::object();
    o["enabled"] = enabled;
    o["checkDuplicates"] = checkDuplicates;
    o["checkGaps"] = checkGaps;
    o["checkVisualOrder"] = checkVisualOrder;
    o["mode"] = mode;
    o["tolerance"] = tolerance;
    o["keyboardModel"] = keyboardModel;
    return o;
}

} // namespace orvane
