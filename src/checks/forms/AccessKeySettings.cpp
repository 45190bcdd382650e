// Reading and writing the group.
#include "checks/forms/AccessKeySettings.h"

namespace orvane {

void TAccessKeySettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadJsonBool(value, "enabled", enabled);
    ReadJsonBool(value, "checkDuplicates", checkDuplicates);
    ReadJsonBool(value, "checkDeadKeys", checkDeadKeys);
    ReadJsonBool(value, "checkMenus", checkMenus);
    ReadJsonBool(value, "checkShortcuts", checkShortcuts);
    ReadJsonBool(value, "checkFocusControlPlace", checkFocusControlPlace);
}

TJson TAccessKeySettings::ToJson() const {
    TJson o = TJson::object();
    o["enabled"] = enabled;
    o["checkDuplicates"] = checkDuplicates;
    o["checkDeadKeys"] = checkDeadKeys;
    o["checkMenus"] = checkMenus;
    o["checkShortcuts"] = checkShortcuts;
    o["checkFocusControlPlace"] = checkFocusControlPlace;
    return o;
}

} // namespace orvane
