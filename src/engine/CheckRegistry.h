// The one list of the checks: a new check is one line in CheckRegistry.cpp. The run, the rule
// table, the command line's --check names and help, SARIF's rules and the app's pages are built
// from it.
#pragma once

#include "checks/Check.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

// A new instance of every check, in the order a run calls them for each file.
std::vector<std::unique_ptr<TCheck>> MakeChecks();

// One instance of every check, for their names, rules and settings; never run.
std::span<const TCheck* const> RegisteredChecks();

// The registered check of that --check name; null when none has it.
const TCheck* FindCheck(std::string_view id);

// Makes every check's settings group in settings (after loading, before showing or saving them),
// so that the configuration file lists each with its values.
void MakeCheckSettingsGroups(TAppSettings& settings);

} // namespace orvane
