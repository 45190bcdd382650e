// Hunspell linked into the Windows program: the functions that the run-time binding looks up
// by name come from the linked library instead of a loaded file, so no DLL is looked for.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The library name under which the linked Hunspell is found (one of the default names).
inline constexpr std::string_view kLinkedHunspellName = "libhunspell-1.7-0.dll";

// The linked function of Hunspell's C interface with that name; null for any other name.
void* LinkedHunspellFunction(std::string_view name);

// A dictionary path in the form Hunspell opens with the UTF-16 file functions: full, behind
// "\\?\" (it reads any other path in the ANSI code page).
std::string HunspellPath(const std::string& path);

} // namespace orvane
