// The names a project file lists and where they lead.
#pragma once

#include "base/FileKinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The full path of the existing file that name designates relative to base (pieces matched
// with ASCII case folding when the exact spelling is missing), or an empty text.
std::string ResolveProjectPath(const std::string& base, const std::string& name);

// The names a project file or Pascal program lists, in the order they are resolved. In a
// project: every name in double or single quotes or whole element text ending in the extension
// of a form or of a C, C++ or Pascal source, then the pieces of every ADDITIONAL="..." value
// split at ";" and ",". In a project group: every quoted name, element text or blank-separated
// word ending in a project's extension.
std::vector<std::string> ListedNames(std::string_view projectText,
                                     TFileKind kind = TFileKind::Project);

// True when control characters other than blanks and line breaks make up more than a tenth
// of the text's start: programs and images do, a project with a stray zero byte does not.
bool LooksBinary(std::string_view text);

} // namespace orvane
