// The settings groups of the checks and the readers of their keys.
#include "settings/SettingsGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

// Keeps settings groups in named slots and reads single JSON keys into fields. Objects passed to
// Read wait in their slot until Get first makes the group and replays them into it; from then on
// Read feeds the group directly. Write follows the slot order, which MoveToEnd changes.
TSettingsGroups::TSettingsGroups(const TSettingsGroups& other) {
    *this = other;
}

TSettingsGroups& TSettingsGroups::operator=(const TSettingsGroups& other) {
    if (this == &other) return *this;
    // Built aside, so a Clone that throws leaves the present slots as they were.
    std::vector<TSlot> slots;
    for (const TSlot& slot : other.FSlots)
        slots.push_back({slot.Name, slot.Unread, slot.Group ? slot.Group->Clone() : nullptr});
    FSlots = std::move(slots);
    return *this;
}

TSettingsGroups::TSlot& TSettingsGroups::SlotOf(std::string_view name) {
    for (TSlot& slot : FSlots)
        if (slot.Name == name) return slot;
    // A new slot can move the others in memory, so a slot reference holds only until the next one
    // is added.
    return FSlots.emplace_back(TSlot{std::string(name), {}, nullptr});
}

TSettingsGroup& TSettingsGroups::Get(std::string_view name,
                                     std::unique_ptr<TSettingsGroup> (*make)()) {
    TSlot& slot = SlotOf(name);
    if (!slot.Group) {
        slot.Group = make();
        // Replayed in the order read, so for a key given twice the later usable value wins.
        for (const TJson& value : slot.Unread)
            slot.Group->FromJson(value);
        slot.Unread.clear();
    }
    // The group itself is on the heap: this reference stays good when FSlots grows or is
    // reordered, but not when it is assigned to.
    return *slot.Group;
}

void TSettingsGroups::MoveToEnd(std::string_view name) {
    const auto it = std::find_if(FSlots.begin(), FSlots.end(),
                                 [name](const TSlot& slot) { return slot.Name == name; });
    // Shifts the later slots down by one and keeps their order: a, b, c with b moved gives a, c,
    // b.
    if (it != FSlots.end()) std::rotate(it, it + 1, FSlots.end());
}

void TSettingsGroups::Read(std::string_view name, const TJson& value) {
    if (!value.is_object()) return;
    TSlot& slot = SlotOf(name);
    if (slot.Group)
        slot.Group->FromJson(value);
    else
        slot.Unread.push_back(value);
}

void TSettingsGroups::Write(TJson& root) const {
    for (const TSlot& slot : FSlots) {
        if (slot.Group) {
            root[slot.Name] = slot.Group->ToJson();
            continue;
        }
        // A group this program never used (another version's check) keeps what was read.
        TJson merged = TJson::object();
        // Merged key by key: {"a":1,"b":2} followed by {"a":3} is written as a 3, b 2.
        for (const TJson& value : slot.Unread)
            for (const auto& [key, item] : value.items())
                merged[key] = item;
        root[slot.Name] = std::move(merged);
    }
}

void ReadJsonInt(const TJson& object, const char* key, std::int32_t& field) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 range would turn negative there.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v <= std::uint64_t(hi)) field = std::int32_t(v);
    } else if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v >= lo && v <= hi) field = std::int32_t(v);
    } else if (it->is_number_float()) {
        const double v = it->get<double>();
        // Takes 3.0 but not 3.5; the range is checked before the cast, which is undefined for a
        // double that does not fit.
        if (std::isfinite(v) && v == std::trunc(v) && v >= lo && v <= hi) field = std::int32_t(v);
    }
}

void ReadJsonBool(const TJson& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadJsonString(const TJson& object, const char* key, std::string& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

void ReadJsonStrings(const TJson& object, const char* key, std::vector<std::string>& field) {
    const auto it = object.find(key);
    if (it != object.end()) JsonArrayToStrings(*it, field);
}

TJson StringsToJsonArray(const std::vector<std::string>& strings) {
    TJson array = TJson::array();
    for (const std::string& s : strings)
        array.push_back(s);
    return array;
}

bool JsonArrayToStrings(const TJson& value, std::vector<std::string>& strings) {
    if (!value.is_array()) return false;
    // Cleared only once value is known to be an array, so [] empties the list, while ["a", 1, "b"]
    // gives a and b.
    strings.clear();
    for (const auto& element : value)
        if (element.is_string()) strings.push_back(element.get<std::string>());
    return true;
}

} // namespace orvane
