// The two kinds of form files, told by their extension: VCL forms (.dfm) and FireMonkey forms
// (.fmx), read alike but laid out and shown by different frameworks.
#pragma once

#include <string_view>

namespace orvane {

enum TFormFramework : int { ffVcl = 0, ffFmx = 1 };

// True for a form file name: .dfm or .fmx, in any ASCII case.
bool IsFormFileName(std::string_view path);

// FireMonkey for a .fmx file, VCL for anything else.
TFormFramework FormFrameworkOf(std::string_view path);

} // namespace orvane
