// The rule table.
#include "engine/Rules.h"

#include "engine/CheckRegistry.h"
#include "engine/FormFixer.h"
#include "engine/ProjectCheck.h"
#include "engine/ProjectConfig.h"
#include "input/FormResolver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace orvane {

// Gathers the rules of the run itself and those of the registered checks into one table sorted by
// id, and finds a rule's position in it. The tables are static and built on first use, so the
// returned spans stay valid.
std::span<const TRule* const> RunRules() {
    static const std::array<const TRule*, 10> rules{
        &RuleBinaryFormSkipped,    &RuleFormNotParsed,      &RuleFileNotChecked,
        &RuleListedFileNotFound,   &RuleFormNotRead,        &RuleAncestorNotFound,
        &RuleProjectConfigDamaged, &RuleBinaryFormNotFixed, &RuleFixNotPossible,
        &RuleFixNotWritten,
    };
    return rules;
}

std::span<const TRule* const> AllRules() {
    static const std::vector<const TRule*> rules = [] {
        std::vector<const TRule*> all(RunRules().begin(), RunRules().end());
        for (const TCheck* check : RegisteredChecks())
            all.insert(all.end(), check->Rules().begin(), check->Rules().end());
        // strcmp compares byte by byte, so ids sort as text, not by numeric value.
        std::ranges::sort(
            all, [](const TRule* a, const TRule* b) { return std::strcmp(a->Id, b->Id) < 0; });
        return all;
    }();
    return rules;
}

size_t RuleIndex(const TRule& rule) {
    const auto rules = AllRules();
    // Compares addresses, not ids: a copy of a rule is not found and throws. Registering another
    // rule can shift the positions.
    const auto it = std::find(rules.begin(), rules.end(), &rule);
    if (it == rules.end()) throw std::logic_error(std::string("Rule not registered: ") + rule.Id);
    return static_cast<size_t>(it - rules.begin());
}

} // namespace orvane
