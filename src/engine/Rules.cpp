// The rule table.
#include "engine/Rules.h"

#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "checks/spelling/LanguageChoice.h"
#include "checks/spelling/SpellCheck.h"
#include "engine/FormResolver.h"
#include "engine/ProjectCheck.h"
#include "engine/ProjectConfig.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orvane {

std::span<const TRule* const> AllRules() {
    static const std::array<const TRule*, 20> rules{
        &RuleTabOrderDuplicate,    &RuleTabOrderGap,           &RuleTabOrderVisualOrder,
        &RuleUnknownWord,          &RuleBinaryFormSkipped,     &RuleFormNotParsed,
        &RuleFileNotChecked,       &RuleListedFileNotFound,    &RuleDictionaryProblem,
        &RuleAccessKeyDuplicate,   &RuleAccessKeyDead,         &RuleMenuAccessKeyDuplicate,
        &RuleShortcutDuplicate,    &RuleFormNotRead,           &RuleAncestorNotFound,
        &RuleTabOrderInitialFocus, &RuleProjectConfigDamaged,  &RuleLanguageNotChecked,
        &RuleNotTextFile,          &RuleFocusControlElsewhere,
    };
    return rules;
}

size_t RuleIndex(const TRule& rule) {
    const auto rules = AllRules();
    const auto it = std::find(rules.begin(), rules.end(), &rule);
    if (it == rules.end()) throw std::logic_error(std::string("Rule not registered: ") + rule.Id);
    return static_cast<size_t>(it - rules.begin());
}

} // namespace orvane
