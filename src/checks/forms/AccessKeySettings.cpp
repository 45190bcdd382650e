// Reading and writing the group.
#include "checks/forms/AccessKeySettings.h"

namespace orvane {

namespace {

// This one table of JSON keys and member pointers drives both FromJson and ToJson, so reading and
// writing use the same keys. A setting added to the class also needs a row here, or neither
// direction handles it.
const TJsonField<TAccessKeySettings> AccessKeySettingsFields[] = {
    {"enabled", &TAccessKeySettings::enabled},
    {"checkDuplicates", &TAccessKeySettings::checkDuplicates},
    {"checkDeadKeys", &TAccessKeySettings::checkDeadKeys},
    {"checkMenus", &TAccessKeySettings::checkMenus},
    {"checkShortcuts", &TAccessKeySettings::checkShortcuts},
    {"checkFocusControlPlace", &TAccessKeySettings::checkFocusControlPlace},
};

} // namespace

void TAccessKeySettings::FromJson(const TJson& value) {
    ReadJsonFields<TAccessKeySettings>(value, *this, AccessKeySettingsFields);
}

TJson TAccessKeySettings::ToJson() const {
    return JsonOfFields<TAccessKeySettings>(*this, AccessKeySettingsFields);
}

} // namespace orvane
