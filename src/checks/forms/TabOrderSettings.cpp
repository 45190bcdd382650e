// Reading and writing the group.
#include "checks/forms/TabOrderSettings.h"

namespace orvane {

namespace {

// One table ties JSON keys to members for both reading and writing, so a field listed here is
// loaded and saved alike. Reading clamps afterwards, while writing takes the members as they
// stand.
const TJsonField<TTabOrderSettings> TabOrderSettingsFields[] = {
    {"enabled", &TTabOrderSettings::enabled},
    {"checkDuplicates", &TTabOrderSettings::checkDuplicates},
    {"checkGaps", &TTabOrderSettings::checkGaps},
    {"checkVisualOrder", &TTabOrderSettings::checkVisualOrder},
    {"mode", &TTabOrderSettings::mode},
    {"tolerance", &TTabOrderSettings::tolerance},
    {"keyboardModel", &TTabOrderSettings::keyboardModel},
};

} // namespace

void TTabOrderSettings::FromJson(const TJson& value) {
    ReadJsonFields<TTabOrderSettings>(value, *this, TabOrderSettingsFields);
    Clamp();
}

void TTabOrderSettings::Clamp() {
    // A mode of 3 or -1 becomes 2, not the nearest bound; a tolerance of -5 becomes 0.
    if (mode < MinMode || mode > MaxMode) mode = DefaultMode;
    if (tolerance < MinTolerance) tolerance = MinTolerance;
}

TJson TTabOrderSettings::ToJson() const {
    return JsonOfFields<TTabOrderSettings>(*this, TabOrderSettingsFields);
}

} // namespace orvane
