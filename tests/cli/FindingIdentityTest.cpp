// The fingerprints that baselines and SARIF use.
#include "cli/FindingIdentity.h"

#include "checks/spelling/SpellCheck.h"
#include "engine/ProjectCheck.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Category and severity are taken from the rule, so they cannot disagree with it. The finding
// keeps only a pointer, so the rule must outlive it.
TFinding Make(const TRule& rule, std::string file, int line, std::string context,
              std::string message) {
    TFinding f;
    f.Rule = &rule;
    f.Category = rule.Category;
    f.Severity = rule.DefaultSeverity;
    f.FileName = std::move(file);
    f.Line = line;
    f.Context = std::move(context);
    f.Message = std::move(message);
    return f;
}

// "a" takes a single xor-and-multiply round, while "foobar" takes six and so also checks that the
// state carries over from byte to byte.
TEST(FindingIdentityTest, Fnv1a64KnownValues) {
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
}

// FNV-1a 64 of "ORV3001\0AboutBox.dfm\0dfm\0Binary DFM skipped (save as text to check it)":
// the value existing baselines hold for that finding.
TEST(FindingIdentityTest, FingerprintKnownValue) {
    const TFinding finding = Make(RuleBinaryFormSkipped, "/p/AboutBox.dfm", 0, "dfm",
                                  "Binary DFM skipped (save as text to check it)");
    // Cutting the base directory "/p/" off the file name leaves the "AboutBox.dfm" that is hashed.
    // The result is written as lower-case hex digits.
    EXPECT_EQ(FindingFingerprint(finding, "/p/"), "63783d6ebe2fb239");
}

TEST(FindingIdentityTest, FingerprintIgnoresOnlyTheLine) {
    const TFinding base =
        Make(RuleUnknownWord, "/p/src/a.cpp", 10, "comment", "Unknown word \"teh\"");
    const std::string print = FindingFingerprint(base, "/p/");
    EXPECT_EQ(print.size(), 16u);

    struct Case {
        const char* name;
        TFinding finding;
        const char* baseDir;
        bool same;
    };
    // Each finding differs from the base in one respect. For the tree elsewhere, the file and the
    // base directory move together: "/q/src/a.cpp" without "/q/" is again "src/a.cpp", so a
    // baseline stays valid in another checkout.
    const Case cases[] = {
        {"line moved", Make(RuleUnknownWord, "/p/src/a.cpp", 25, "comment", "Unknown word \"teh\""),
         "/p/", true},
        {"same tree elsewhere",
         Make(RuleUnknownWord, "/q/src/a.cpp", 10, "comment", "Unknown word \"teh\""), "/q/", true},
        {"other message",
         Make(RuleUnknownWord, "/p/src/a.cpp", 10, "comment", "Unknown word \"hte\""), "/p/",
         false},
        {"other file", Make(RuleUnknownWord, "/p/src/b.cpp", 10, "comment", "Unknown word \"teh\""),
         "/p/", false},
        {"other context",
         Make(RuleUnknownWord, "/p/src/a.cpp", 10, "string literal", "Unknown word \"teh\""), "/p/",
         false},
        {"other rule",
         Make(RuleFileNotChecked, "/p/src/a.cpp", 10, "comment", "Unknown word \"teh\""), "/p/",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the equality itself with the expected flag lets one loop check both the
        // fingerprints that must match and those that must differ.
        EXPECT_EQ(FindingFingerprint(c.finding, c.baseDir) == print, c.same);
    }
}

} // namespace
} // namespace orvane
