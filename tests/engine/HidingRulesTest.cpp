// The hiding rules shared by the findings pages and orvane-cli.
#include "engine/HidingRules.h"

#include "checks/forms/TabOrder.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Each finding is judged twice, with Info findings wanted and unwanted, so a row whose two
// expectations differ is one that only the Info switch hides.
TEST(HidingRulesTest, IgnoredPathsWordsAndInfo) {
    TAppSettings settings;
    // The entry ending in a slash covers everything below that folder, so "/p/skip/a/Main.dfm" is
    // hidden two levels down; the other entry names a single file.
    settings.general.ignoredPaths = {"/p/skip/", "/p/One.cpp"};
    settings.Group<TSpellSettings>().ignoreWords = {"Colour"};

    TFindingList findings;
    // The cases keep the returned pointers while later calls add more findings, so the list must
    // not move its elements when it grows.
    const auto add = [&](const TRule& rule, const char* file, const char* word = "") {
        TFinding& finding = findings.Add(rule, file, 1, "context", "message");
        finding.Word = word;
        return &finding;
    };
    struct Case {
        const char* name;
        const TFinding* finding;
        bool shownWithInfo;
        bool shownWithoutInfo;
    };
    // The last row pins that wanting Info findings does not bring back one under an ignored path.
    const Case cases[] = {
        {"plain warning", add(RuleTabOrderDuplicate, "/p/Main.dfm"), true, true},
        {"in an ignored folder", add(RuleTabOrderDuplicate, "/p/skip/a/Main.dfm"), false, false},
        {"ignored file", add(RuleUnknownWord, "/p/One.cpp", "wrod"), false, false},
        {"run-wide finding", add(RuleDictionaryProblem, ""), true, true},
        {"ignored word in another case", add(RuleUnknownWord, "/p/a.cpp", "COLOUR"), false, false},
        {"other word", add(RuleUnknownWord, "/p/a.cpp", "Color"), true, true},
        {"Info", add(RuleBinaryFormSkipped, "/p/Old.dfm"), true, false},
        {"Info in an ignored folder", add(RuleTabOrderGap, "/p/skip/Old.dfm"), false, false},
    };
    const THidingRules withInfo(settings, true);
    const THidingRules withoutInfo(settings, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withInfo.IsShown(*c.finding), c.shownWithInfo);
        EXPECT_EQ(withoutInfo.IsShown(*c.finding), c.shownWithoutInfo);
    }
}

} // namespace
} // namespace orvane
