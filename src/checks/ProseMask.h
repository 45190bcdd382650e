// Masking of code inside comments: the tokens of a comment line that are code (member access,
// scope, calls, statements, directives, template brackets, operators) are blanked so that
// the prose around them can still be checked, instead of skipping the whole line.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Text with every code token replaced by spaces, byte for byte.
std::string MaskCodeInComment(std::string_view Text);

} // namespace orvane
