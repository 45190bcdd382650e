// Most-recently-used path lists: the ordering rules and their JSON storage.
#include "settings/MRU.h"

#include "base/Paths.h"

#include <algorithm>

namespace orvane {

// Keeps each path once, oldest at the front, and reloads a stored list by replaying it through the
// same rules.
void TMru::Add(const std::string& path) {
    const auto same = std::find(FItems.begin(), FItems.end(), path);
    if (same != FItems.end()) FItems.erase(same);
    // Runs after the equal entry is gone: reusing a path in a full list of 21 evicts nothing, a
    // new path drops the oldest.
    if (Count() >= MaxEntries) FItems.erase(FItems.begin());
    FItems.push_back(path);
}

void TMru::RemoveObsolete() {
    // Runs backwards, so an erase shifts just the entries already checked.
    for (size_t i = FItems.size(); i > 0; --i) {
        const std::string& item = FItems[i - 1];
        if (!FileExists(item) && !DirectoryExists(item))
            FItems.erase(FItems.begin() + std::ptrdiff_t(i - 1));
    }
}

void TMru::LoadFromJson(const nlohmann::ordered_json& value) {
    if (!value.is_array()) return;
    FItems.clear();
    for (const auto& element : value)
        if (element.is_string()) Add(element.get<std::string>());
}

nlohmann::ordered_json TMru::ToJson() const {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const std::string& item : FItems)
        array.push_back(item);
    return array;
}

} // namespace orvane
