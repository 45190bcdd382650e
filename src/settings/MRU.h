// A most-recently-used list of paths (recent projects, recent folders). The list logic
// lives here; the desktop application builds its menus from Items().
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace orvane {

class TMru {
public:
    // At most this many entries remain after an Add.
    static constexpr int MaxEntries = 21;

    // Records a use: an equal entry (byte-exact) moves to the newest position.
    void Add(const std::string& path);
    // Removes entries that name neither an existing file nor an existing folder.
    void RemoveObsolete();
    void Clear() { FItems.clear(); }

    // Oldest first, newest last.
    const std::vector<std::string>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }

    // Storage: a JSON array of strings, oldest first. Loading an array clears the list and
    // passes every string through Add; any other value leaves the list unchanged.
    void LoadFromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json ToJson() const;

private:
    std::vector<std::string> FItems;
};

} // namespace orvane
