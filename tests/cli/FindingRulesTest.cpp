// The rule of each kind of finding and the fingerprints that baselines and SARIF use.
#include "cli/FindingRules.h"

#include <gtest/gtest.h>
#include <set>

namespace orvane {
namespace {

// No rule is passed in or stored here. RuleIndexOf has to work it out from the fields set below,
// which is why the tests spell out category, severity, context and message in full.
TFinding Make(TFindingCategory category, TFindingSeverity severity, std::string file, int line,
              std::string context, std::string message) {
    TFinding f;
    f.Category = category;
    f.Severity = severity;
    f.FileName = std::move(file);
    f.Line = line;
    f.Context = std::move(context);
    f.Message = std::move(message);
    return f;
}

TEST(FindingRulesTest, RuleOfEachKind) {
    struct Case {
        const char* name;
        TFinding finding;
        const char* want;
    };
    // Category alone does not decide the rule. The three TabOrder findings share category and
    // context, and the duplicate and visual order ones share severity too, so the message has to
    // tell them apart. Rewording a message in a check can therefore change the rule its finding
    // gets.
    const Case cases[] = {
        {"duplicate",
         Make(fcTabOrder, fsWarning, "/p/a.dfm", 3, "F: T", "Duplicate TabOrder 0: A, B"),
         "TabOrderDuplicate"},
        {"gap",
         Make(fcTabOrder, fsInfo, "/p/a.dfm", 1, "F: T",
              "TabOrder values are not contiguous (0..2 for 2 controls)"),
         "TabOrderGap"},
        {"visual order",
         Make(fcTabOrder, fsWarning, "/p/a.dfm", 4, "F: T",
              "TabOrder differs from visual order: at position 0 expected \"B\" but TabOrder "
              "gives \"A\""),
         "TabOrderVisualOrder"},
        {"unknown word",
         Make(fcSpelling, fsWarning, "/p/a.cpp", 2, "comment", "Unknown word \"teh\""),
         "UnknownWord"},
        {"binary form",
         Make(fcFile, fsInfo, "/p/b.dfm", 0, "dfm",
              "Binary DFM skipped (save as text to check it)"),
         "BinaryFormSkipped"},
        {"parse error", Make(fcFile, fsError, "/p/c.dfm", 7, "dfm", "Cannot parse DFM: line 7: x"),
         "FormNotParsed"},
        {"not checked", Make(fcFile, fsError, "/p/d.cpp", 0, "file", "Cannot check file: gone"),
         "FileNotChecked"},
        {"listed not found",
         Make(fcFile, fsWarning, "/p/a.cbproj", 0, "project",
              "File listed in project not found: x.cpp"),
         "ListedFileNotFound"},
        {"dictionary", Make(fcFile, fsError, "", 0, "dictionary", "libhunspell not found"),
         "DictionaryProblem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The index is only meaningful for the table that FindingRules returns, so the two must
        // stay in step. Comparing the name instead of a number lets the table be reordered without
        // changing the cases.
        EXPECT_STREQ(FindingRules()[RuleIndexOf(c.finding)].Name, c.want);
    }
}

TEST(FindingRulesTest, RulesHaveDistinctIdsAndTexts) {
    std::set<std::string> ids;
    for (const TFindingRule& rule : FindingRules()) {
        SCOPED_TRACE(rule.Id);
        // insert reports false in second when the id is already in the set, so a repeated id fails
        // at the later rule, named by the trace.
        EXPECT_TRUE(ids.insert(rule.Id).second);
        EXPECT_STRNE(rule.ShortDescription, "");
        EXPECT_STRNE(rule.Help, "");
    }
    // Adding or removing a rule means changing this count, and the cases in RuleOfEachKind, which
    // hold one finding for each of the nine.
    EXPECT_EQ(ids.size(), 9u);
}

TEST(FindingRulesTest, Fnv1a64KnownValues) {
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
}

TEST(FindingRulesTest, FingerprintIgnoresOnlyTheLine) {
    const TFinding base =
        Make(fcSpelling, fsWarning, "/p/src/a.cpp", 10, "comment", "Unknown word \"teh\"");
    const std::string print = FindingFingerprint(base, "/p/");
    // A 64-bit hash at four bits per hex digit fills 16 characters; a shorter text would mean that
    // leading zeros were dropped.
    EXPECT_EQ(print.size(), 16u);

    struct Case {
        const char* name;
        TFinding finding;
        const char* baseDir;
        bool same;
    };
    // The last case changes only the category, from fcSpelling to fcFile, and keeps file, context
    // and message. Its fingerprint must still differ, so hashing those three texts alone would not
    // be enough.
    const Case cases[] = {
        {"line moved",
         Make(fcSpelling, fsWarning, "/p/src/a.cpp", 25, "comment", "Unknown word \"teh\""), "/p/",
         true},
        {"same tree elsewhere",
         Make(fcSpelling, fsWarning, "/q/src/a.cpp", 10, "comment", "Unknown word \"teh\""), "/q/",
         true},
        {"other message",
         Make(fcSpelling, fsWarning, "/p/src/a.cpp", 10, "comment", "Unknown word \"hte\""), "/p/",
         false},
        {"other file",
         Make(fcSpelling, fsWarning, "/p/src/b.cpp", 10, "comment", "Unknown word \"teh\""), "/p/",
         false},
        {"other context",
         Make(fcSpelling, fsWarning, "/p/src/a.cpp", 10, "string literal", "Unknown word \"teh\""),
         "/p/", false},
        {"other rule",
         Make(fcFile, fsWarning, "/p/src/a.cpp", 10, "comment", "Unknown word \"teh\""), "/p/",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case marked same must give the base fingerprint exactly, and any other must not. The
        // base directory comes from the case because the file may lie under "/q/".
        EXPECT_EQ(FindingFingerprint(c.finding, c.baseDir) == print, c.same);
    }
}

} // namespace
} // namespace orvane
