// The names a project file lists and where they lead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The full path of the existing file that name designates relative to base (pieces matched
// with ASCII case folding when the exact spelling is missing), or an empty text.
std::string ResolveProjectPath(const std::string& base, const std::string& name);

// The names a project file lists, in the order they are resolved: every quoted name or
// whole element text ending in a source or form extension, then the pieces of every
// ADDITIONAL="..." value split at ";" and ",".
std::vector<std::string> ListedNames(std::string_view projectText);

} // namespace orvane
