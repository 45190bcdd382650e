// The rule table: every rule once, with its texts, and in the order reports list them.
#include "engine/Rules.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orvane {
namespace {

TEST(RulesTest, EveryRuleOnceWithItsTexts) {
    std::set<std::string> ids, names;
    for (const TRule* rule : AllRules()) {
        SCOPED_TRACE(rule->Id);
        EXPECT_TRUE(ids.insert(rule->Id).second);
        EXPECT_TRUE(names.insert(rule->Name).second);
        EXPECT_STRNE(rule->ShortDescription, "");
        EXPECT_STRNE(rule->Help, "");
        EXPECT_EQ(AllRules()[RuleIndex(*rule)], rule);
    }
    // Ids are never reused or renumbered: stored baselines and SARIF logs name them.
    EXPECT_EQ(ids, (std::set<std::string>{"ORV1001", "ORV1002", "ORV1003", "ORV1004", "ORV2001",
                                          "ORV2010", "ORV2011", "ORV3001", "ORV3002", "ORV3003",
                                          "ORV3004", "ORV3005", "ORV3006", "ORV3007", "ORV3008",
                                          "ORV3009", "ORV3010", "ORV3011", "ORV4001", "ORV4002",
                                          "ORV4003", "ORV4004", "ORV4005"}));
}

TEST(RulesTest, UnregisteredRuleIsALogicError) {
    const TRule stray{"ORV9999", "Stray", fcFile, fsInfo, "x", "y"};
    EXPECT_THROW(RuleIndex(stray), std::logic_error);
}

} // namespace
} // namespace orvane
