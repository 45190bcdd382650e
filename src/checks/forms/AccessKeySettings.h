// The access keys check's settings: the group "accessKeys" of orvane.cfg and orvane.json.
#pragma once

#include "settings/SettingsGroup.h"

#include <cstdint>
#include <string>

namespace orvane {

class TAccessKeySettings : public TSettingsGroupOf<TAccessKeySettings> {
public:
    static constexpr const char* Name = "accessKeys";

    bool enabled = true;
    bool checkDuplicates = true;
    bool checkDeadKeys = true;
    bool checkMenus = true;
    bool checkShortcuts = true;
    // A label's FocusControl that does not lie next to it while another control does.
    bool checkFocusControlPlace = true;

    void FromJson(const TJson& value) override;
    TJson ToJson() const override;
};

} // namespace orvane
