// Masking of code inside comments: the tokens of a comment line that are code (member access,
// scope, calls, statements, directives, template brackets, operators) are blanked so that
// the prose around them can still be checked, instead of skipping the whole line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// Text with every code token (and the attributes of an HTML tag) replaced by spaces, byte for
// byte; so are the name assigned to, a call statement with its arguments, and a line of code
// with one word among it.
std::string MaskCodeInComment(std::string_view Text);

// Calls Visit with each identifier of Unmasked that Masked (MaskCodeInComment's answer for it)
// blanked, as the same bytes of Text (the comment Unmasked was made of, byte for byte): the
// names of code quoted or commented out in a comment, which are the project's own.
void ForEachMaskedIdentifier(std::string_view Text, std::string_view Unmasked,
                             std::string_view Masked,
                             const std::function<void(std::string_view)>& Visit);

// True for a token that only decorates a comment line ("*", "//", "-", "#"): neither code
// nor prose.
bool IsCommentDecoration(std::string_view Token);

} // namespace orvane
