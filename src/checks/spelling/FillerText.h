// Placeholder filler ("Lorem ipsum dolor sit amet, ..."): designers leave it in forms and demos
// as a stand-in for prose. Its words are pseudo-Latin, misspellings of no language, so a text
// of filler is not spelled word by word.
#pragma once

#include <string_view>

namespace orvane {

// True when text is filler: it holds "lorem ipsum", or at least three of its words and at least
// three in five are words of the filler passages ("consectetur adipiscing elit").
bool IsFillerText(std::string_view text);

} // namespace orvane
