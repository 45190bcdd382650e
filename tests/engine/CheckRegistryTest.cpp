// The check registry: every check once with its names and rules, the rule table built from
// them, and a run that refuses a rule no check lists.
#include "engine/CheckRegistry.h"

#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "engine/Rules.h"
#include "input/FormResolver.h"
#include "settings/Settings.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orvane {
namespace {

// Holds the registry and the rule table against each other. The first test walks the registered
// checks, looks each one up again by its id and each rule by its index, and adds up the rules to
// compare the sum with the size of the table. The second hands a checker its own list of checks,
// with one that raises a rule from outside the table, and expects the run to throw.
TEST(CheckRegistryTest, EveryCheckOnceWithItsRulesInTheTable) {
    std::set<std::string> ids, groups;
    // Starts with the rules of the run itself, which belong to no check but are in the table as
    // well.
    size_t listed = RunRules().size();
    for (const TCheck* check : RegisteredChecks()) {
        SCOPED_TRACE(check->Id());
        EXPECT_TRUE(ids.insert(check->Id()).second);
        EXPECT_TRUE(groups.insert(check->SettingsGroup()).second);
        EXPECT_STRNE(check->Title(), "");
        EXPECT_STRNE(check->Summary(), "");
        EXPECT_EQ(FindCheck(check->Id()), check);
        EXPECT_FALSE(check->Rules().empty());
        for (const TRule* rule : check->Rules()) {
            SCOPED_TRACE(rule->Id);
            // Compares addresses, so the table must hold the very rule object the check lists, not
            // an equal copy.
            EXPECT_EQ(AllRules()[RuleIndex(*rule)], rule);
            EXPECT_STRNE(rule->Help, "");
        }
        listed += check->Rules().size();
    }
    EXPECT_EQ(ids, (std::set<std::string>{"keys", "spelling", "taborder"}));
    EXPECT_EQ(FindCheck("grammar"), nullptr);
    // No rule is listed twice, and the table holds nothing the lists do not.
    EXPECT_EQ(AllRules().size(), listed);
}

// Raises a rule that no check lists.
class TStrayCheck : public TCheck {
public:
    const char* Id() const override { return "stray"; }
    const char* Title() const override { return "Stray"; }
    const char* Summary() const override { return "nothing"; }
    // The empty list is the point of this class: the rule raised in CheckForm appears in no list.
    std::span<const TRule* const> Rules() const override { return {}; }
    const char* SettingsGroup() const override { return "stray"; }
    void MakeSettingsGroup(TAppSettings&) const override {}
    TFindingCategory Category() const override { return fcFile; }
    bool Enabled(const TAppSettings&) const override { return true; }
    bool ReadsForms() const override { return true; }
    void CheckForm(TCheckRun&, const std::string& path, const TFormFile&,
                   TFindingList& findings) override {
        static const TRule stray{"ORV9999", "Stray", fcFile, fsInfo, "x", "y"};
        findings.Add(stray, path, 1, "F", "stray");
    }
};

TEST(CheckRegistryTest, ARuleNoCheckListsCannotBeRaised) {
    test::TTempDir dir;
    dir.Write("a.dfm", "object F: TForm\nend\n");
    TAppSettings settings;
    std::vector<std::unique_ptr<TCheck>> checks;
    checks.push_back(std::make_unique<TStrayCheck>());
    TProjectChecker checker(settings, std::move(checks));
    TFileList files;
    files.Add(dir / "a.dfm");
    // Caught by hand because the message is compared too. A run that returns normally reaches
    // ADD_FAILURE, since otherwise the test would pass without an exception.
    try {
        checker.Run(files, {"stray"});
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Rule not registered: ORV9999");
    }
}

} // namespace
} // namespace orvane
