// A group of settings that a check owns: its JSON form under its name in orvane.cfg and
// orvane.json, and the readers every group uses. TAppSettings keeps the groups without knowing
// their types, so a new check's settings live in its own folder.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvane {

using TJson = nlohmann::ordered_json;

class TSettingsGroup {
public:
    virtual ~TSettingsGroup() = default;
    // Reads the keys it knows from value (an object; anything else changes nothing). Values of
    // the wrong type keep the field; ranges are brought into bounds.
    virtual void FromJson(const TJson& value) = 0;
    virtual TJson ToJson() const = 0;
    virtual std::unique_ptr<TSettingsGroup> Clone() const = 0;
};

// A group's copy for Clone: class TMyGroup : public TSettingsGroupOf<TMyGroup>.
template <typename TGroup> class TSettingsGroupOf : public TSettingsGroup {
public:
    std::unique_ptr<TSettingsGroup> Clone() const override {
        return std::make_unique<TGroup>(static_cast<const TGroup&>(*this));
    }
};

// The groups of one settings object, by name, in the order they were first read or used (or
// moved to the end). A group
// is made on its first use and then reads, in order, every value read for it before; a group
// read but never used is written back as it was read.
class TSettingsGroups {
public:
    TSettingsGroups() = default;
    TSettingsGroups(const TSettingsGroups& other);
    TSettingsGroups& operator=(const TSettingsGroups& other);
    TSettingsGroups(TSettingsGroups&&) noexcept = default;
    TSettingsGroups& operator=(TSettingsGroups&&) noexcept = default;

    // The group of that name, made by make on its first use.
    TSettingsGroup& Get(std::string_view name, std::unique_ptr<TSettingsGroup> (*make)());
    // Moves the group of that name, when there is one, after all others.
    void MoveToEnd(std::string_view name);
    // Reads value into the group of that name, or keeps it for the group's first use. Only
    // objects are kept: a group reads nothing else.
    void Read(std::string_view name, const TJson& value);
    // Adds each group under its name to root.
    void Write(TJson& root) const;

private:
    struct TSlot {
        std::string Name;
        std::vector<TJson> Unread; // values read before the group was made
        std::unique_ptr<TSettingsGroup> Group;
    };
    TSlot& SlotOf(std::string_view name);
    std::vector<TSlot> FSlots;
};

// Readers of one key of an object; a missing key or a value of another type keeps the field.
// A whole number within the int32 range; fractions, values beyond it and non-numbers keep it.
void ReadJsonInt(const TJson& object, const char* key, std::int32_t& field);
void ReadJsonBool(const TJson& object, const char* key, bool& field);
void ReadJsonString(const TJson& object, const char* key, std::string& field);
void ReadJsonStrings(const TJson& object, const char* key, std::vector<std::string>& field);

// One key of a group's JSON object and the field that holds it. A group lists its keys once, in
// the order they are written, and reads and writes by the list.
template <typename TGroup> struct TJsonField {
    const char* Key;
    std::variant<bool TGroup::*, std::int32_t TGroup::*, std::string TGroup::*,
                 std::vector<std::string> TGroup::*>
        Field;
};

// Reads every listed key of object (anything but an object changes nothing) as the readers
// above do.
template <typename TGroup>
void ReadJsonFields(const TJson& object, TGroup& group,
                    std::span<const TJsonField<TGroup>> fields) {
    if (!object.is_object()) return;
    for (const TJsonField<TGroup>& field : fields)
        std::visit(
            [&](auto member) {
                using TValue = std::remove_reference_t<decltype(group.*member)>;
                if constexpr (std::is_same_v<TValue, bool>)
                    ReadJsonBool(object, field.Key, group.*member);
                else if constexpr (std::is_same_v<TValue, std::int32_t>)
                    ReadJsonInt(object, field.Key, group.*member);
                else if constexpr (std::is_same_v<TValue, std::string>)
                    ReadJsonString(object, field.Key, group.*member);
                else
                    ReadJsonStrings(object, field.Key, group.*member);
            },
            field.Field);
}

// An object with every listed key, in the list's order.
template <typename TGroup>
TJson JsonOfFields(const TGroup& group, std::span<const TJsonField<TGroup>> fields) {
    TJson object = TJson::object();
    for (const TJsonField<TGroup>& field : fields)
        std::visit([&](auto member) { object[field.Key] = group.*member; }, field.Field);
    return object;
}

TJson StringsToJsonArray(const std::vector<std::string>& strings);
// Fills strings from a JSON array (string elements only); any other value leaves them as
// they are and returns false.
bool JsonArrayToStrings(const TJson& value, std::vector<std::string>& strings);

} // namespace orvane
