// The table of every rule that a run can raise, in a fixed order: the order in which reports
// list them. Each rule itself is defined beside the check that raises it.
#pragma once

#include "findings/Findings.h"

#include <cstddef>
#include <span>

namespace orvane {

std::span<const TRule* const> AllRules();

// Position of the rule in AllRules().
size_t RuleIndex(const TRule& rule);

} // namespace orvane
