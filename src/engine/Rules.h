// The table of every rule that a run can raise, built from the run's own rules and the rules
// each registered check lists, ordered by id: the order in which reports list them.
#pragma once

#include "findings/Findings.h"

#include <cstddef>
#include <span>

namespace orvane {

// The rules the run raises itself: files that could not be read, forms and ancestors not found,
// project files and configurations that are damaged.
std::span<const TRule* const> RunRules();

std::span<const TRule* const> AllRules();

// Position of the rule in AllRules(); throws std::logic_error for a rule not registered.
size_t RuleIndex(const TRule& rule);

} // namespace orvane
