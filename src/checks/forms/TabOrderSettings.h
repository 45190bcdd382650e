// The TabOrder check's settings: the group "tabOrder" of orvane.cfg and orvane.json.
#pragma once

#include "settings/SettingsGroup.h"

#include <cstdint>
#include <string>

namespace orvane {

class TTabOrderSettings : public TSettingsGroupOf<TTabOrderSettings> {
public:
    static constexpr const char* Name = "tabOrder";

    bool enabled = true;
    bool checkDuplicates = true;
    bool checkGaps = false;
    bool checkVisualOrder = true;
    // The ranges Clamp brings values from outside into.
    static constexpr std::int32_t MinMode = 0, MaxMode = 2, DefaultMode = 2;
    static constexpr std::int32_t MinTolerance = 0;

    std::int32_t mode = DefaultMode; // 0 rows, 1 columns, 2 reading order
    std::int32_t tolerance = 8;
    // Off: the plain rows/columns rules of earlier versions. Inherited forms and frames are merged
    // either way.
    bool keyboardModel = true;

    // Brings values from outside into their ranges: a mode outside MinMode..MaxMode becomes
    // DefaultMode, a tolerance below MinTolerance becomes MinTolerance.
    void Clamp();
    void FromJson(const TJson& value) override;
    TJson ToJson() const override;
};

} // namespace orvane
