// Unified diffs (as diff -u and git print them) between two versions of a file whose lines were
// changed in place or added, for previews of the edits the fixers make.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The unified diff from before to after, with three lines of context around each change,
// under the headers "--- a/NAME" and "+++ b/NAME"; empty when they are equal. Lines are
// matched in order: a line of after that differs is an added line when the next line of after
// is the line of before at hand, else it replaces that line (the edits the fixers make).
std::string UnifiedDiff(const std::string& name, std::string_view before, std::string_view after);

} // namespace orvane
