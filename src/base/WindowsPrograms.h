// Programs that Windows knows of through the registry, read in UTF-16 and returned as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The registry key under which RAD Studio registers each installed version of its IDE, one
// subkey per version ("23.0"), whose App value is the full name of its bds.exe.
inline constexpr std::string_view kRadStudioKey = "Software\\Embarcadero\\BDS";

// The newest version's program registered under key (relative to the current user's and the
// machine's hive, both registry views) whose file exists; empty when there is none.
std::string RegisteredIdeProgram(std::string_view key);

} // namespace orvane
