// Spelling findings of generated boilerplate: the same text with the same unknown word in many
// files (export headers, copied licence blocks) is reported once, in the first of those files by
// name.
#pragma once

#include "findings/Findings.h"

namespace orvane {

// Keeps one unknown-word finding of each word whose text (the finding's details) stands
// alike in three files or more: the first in the file first by name (either separator read as
// '/'), whose details then name how many more files hold it and the first of them by name.
// Other findings are left as they are.
void CollapseRepeatedText(TFindingList& Findings);

} // namespace orvane
