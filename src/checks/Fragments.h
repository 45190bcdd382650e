// Mechanical fragments of developer texts that are not words: tool directives, command-line
// flags, names on copyright and author lines, date and time pictures, placeholder and hex
// runs, paths, and names directly followed by an argument list. They are blanked before the
// words of a text are judged.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Replaces every mechanical fragment of Text by spaces, byte for byte, so offsets (and line
// breaks) stay where they were.
void BlankFragments(std::string& Text);

// True for a word that is a date or time picture (yyyy, hhnnss, ddddd, yyyymmdd, DDThh).
bool IsDateTimePicture(std::string_view Word);

// True for a placeholder or hex run: one letter repeated (xxxx), consecutive letters of the
// alphabet (abcd, xyz), or hex letters with an optional u or x prefix (ufffd, xbf, abcdef).
bool IsPlaceholderRun(std::string_view Word);

} // namespace orvane
