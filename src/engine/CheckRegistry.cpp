// The one list of the checks.
#include "engine/CheckRegistry.h"

#include "checks/forms/AccessKeysCheck.h"
#include "checks/forms/TabOrderCheck.h"
#include "checks/spelling/SpellingCheck.h"

namespace orvane {

// Builds the checks in the order callers get them, and answers lookups and settings setup from one
// shared set of instances made on first use.
std::vector<std::unique_ptr<TCheck>> MakeChecks() {
    std::vector<std::unique_ptr<TCheck>> checks;
    checks.push_back(std::make_unique<TTabOrderCheck>());
    checks.push_back(std::make_unique<TSpellingCheck>());
    checks.push_back(std::make_unique<TAccessKeysCheck>());
    return checks;
}

std::span<const TCheck* const> RegisteredChecks() {
    static const std::vector<std::unique_ptr<TCheck>> owned = MakeChecks();
    // Must come after owned, since it holds plain pointers into that list. Both are static, so the
    // returned span stays valid after the call.
    static const std::vector<const TCheck*> checks = [] {
        std::vector<const TCheck*> list;
        for (const auto& check : owned)
            list.push_back(check.get());
        return list;
    }();
    return checks;
}

const TCheck* FindCheck(std::string_view id) {
    for (const TCheck* check : RegisteredChecks())
        if (id == check->Id()) return check;
    return nullptr;
}

void MakeCheckSettingsGroups(TAppSettings& settings) {
    for (const TCheck* check : RegisteredChecks())
        check->MakeSettingsGroup(settings);
}

} // namespace orvane
