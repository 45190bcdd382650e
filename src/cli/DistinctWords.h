// The distinct-word list of orvane-cli --words: each unknown word once, with how often and
// where it first occurs, most frequent first; the list a user reads to fill the ignore list.
#pragma once

#include "findings/Findings.h"

#include <string>
#include <vector>

namespace orvane {

// One line per distinct word (compared without regard to case, shown as first met):
// "<count> <word> <file>:<line>", file names relative to BaseDir. Ties keep the order in
// which the words first occur.
std::string DistinctWordsText(const std::vector<const TFinding*>& Findings,
                              const std::string& BaseDir);

} // namespace orvane
