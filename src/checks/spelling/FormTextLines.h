// The line of a word inside a form text whose value is joined from pieces on several lines.
#pragma once

#include "dfm/DfmParser.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane {

// The line where Word first stands in Value, a form text whose accelerator marks ("&") were
// removed before checking; a word cut across two pieces belongs to the line where it starts.
// FirstLine when the word is not found or the value has no continuation lines.
std::int32_t LineOfWord(std::string_view Value, std::string_view Word,
                        const std::vector<TDfmPiece>& Pieces, std::int32_t FirstLine);

} // namespace orvane
