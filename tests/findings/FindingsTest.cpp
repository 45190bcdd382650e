// Findings list ownership and the ordering of the findings view.
#include "findings/Findings.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Sets just the fields the comparison cases need and leaves the others, such as the rule, at their
// defaults.
TFinding Make(TFindingSeverity sev, std::string file, int line, std::string ctx = "",
              std::string msg = "") {
    TFinding f;
    f.Severity = sev;
    f.FileName = std::move(file);
    f.Line = line;
    f.Context = std::move(ctx);
    f.Message = std::move(msg);
    return f;
}

int Sign(int v) {
    // Reduces a comparison result to -1, 0 or 1, so that the tables rely only on its sign: 5 gives
    // 1 - 0 = 1 and -3 gives 0 - 1 = -1.
    return (v > 0) - (v < 0);
}

} // namespace

TEST(FindingsTest, DisplayTexts) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(CategoryText(fcTabOrder), "TabOrder");
    EXPECT_STREQ(CategoryText(fcSpelling), "Spelling");
    EXPECT_STREQ(CategoryText(fcFile), "File");
    EXPECT_STREQ(CategoryText(fcAccessKeys), "AccessKeys");
    EXPECT_STREQ(SeverityText(fsInfo), "Info");
    EXPECT_STREQ(SeverityText(fsWarning), "Warning");
    EXPECT_STREQ(SeverityText(fsError), "Error");
}

TEST(FindingsTest, AddKeepsOrderAndReturnsTheStoredFinding) {
    // A finding keeps the address of its rule, as checked below, so the rules are declared before
    // the list and outlive it.
    const TRule warning{"T1", "W", fcFile, fsWarning, "", ""};
    const TRule info{"T2", "I", fcTabOrder, fsInfo, "", ""};
    TFindingList list;
    list.Clear(); // clearing an empty list does nothing
    // The references are kept across the second Add on purpose: a must still refer to the stored
    // finding after the list has grown.
    TFinding& a = list.Add(warning, "/p/a.cbproj", 0, "project", "first");
    TFinding& b = list.Add(info, "/p/b.dfm", 3, "F: T", "second");
    ASSERT_EQ(list.Count(), 2);
    // The finding takes its rule, category and severity from the rule it is raised under.
    EXPECT_EQ(a.Rule, &warning);
    EXPECT_EQ(a.Category, fcFile);
    EXPECT_EQ(a.Severity, fsWarning);
    EXPECT_EQ(b.Rule, &info);
    EXPECT_EQ(b.Category, fcTabOrder);
    EXPECT_EQ(b.Severity, fsInfo);
    // Comparing addresses shows that Add returned the stored finding itself and not a copy.
    EXPECT_EQ(&list.Items(0), &a);
    EXPECT_EQ(&list.Items(list.Count() - 1), &b);
    EXPECT_TRUE(b.Word.empty());
    EXPECT_TRUE(b.Details.empty());
    EXPECT_EQ(list[0].Message, "first");
    // The references a and b are not used after this, because the list no longer holds their
    // findings.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(FindingsTest, CompareFindingsTable) {
    struct Case {
        const char* name;
        TFinding a, b;
        int column;
        bool descending;
        int want; // sign
    };
    const Case cases[] = {
        {"severity ordinals", Make(fsInfo, "a", 1), Make(fsError, "a", 1), 0, false, -1},
        {"line 0 before line 1", Make(fsInfo, "a", 0), Make(fsInfo, "a", 1), 2, false, -1},
        {"empty file first ascending", Make(fsInfo, "", 0), Make(fsInfo, "/x", 0), 1, false, -1},
        {"empty file last descending", Make(fsInfo, "", 0), Make(fsInfo, "/x", 0), 1, true, 1},
        {"tie broken by file", Make(fsWarning, "/b", 1), Make(fsWarning, "/a", 9), 0, false, 1},
        {"tie broken by line", Make(fsWarning, "/a", 2), Make(fsWarning, "/a", 9), 0, false, -1},
        {"descending reverses ties", Make(fsWarning, "/a", 2), Make(fsWarning, "/a", 9), 0, true,
         1},
        {"column -1 sorts by message", Make(fsError, "a", 1, "", "Alpha"),
         Make(fsInfo, "a", 1, "", "beta"), -1, false, -1},
        {"column 4 sorts by message", Make(fsError, "a", 1, "", "b"), Make(fsInfo, "a", 1, "", "A"),
         4, false, 1},
        {"context column", Make(fsInfo, "a", 1, "comment"), Make(fsInfo, "a", 1, "Dfm"), 3, false,
         -1},
        {"ASCII case folded", Make(fsInfo, "/P/A.CPP", 1), Make(fsInfo, "/p/a.cpp", 1), 1, false,
         0},
        {"accented case not folded", Make(fsInfo, "\xC3\x89", 1), Make(fsInfo, "\xC3\xA9", 1), 1,
         false, -1},
        {"prefix first", Make(fsInfo, "/p/a", 1), Make(fsInfo, "/p/ab", 1), 1, false, -1},
        {"underscore after letters", Make(fsInfo, "a_", 1), Make(fsInfo, "aZ", 1), 1, false, 1},
        {"extreme lines do not overflow", Make(fsInfo, "a", INT32_MIN),
         Make(fsInfo, "a", INT32_MAX), 2, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Descending turns the whole result round, tie-breaks included, so the table needs no
        // separate rule for ties.
        EXPECT_EQ(Sign(CompareFindings(c.a, c.b, c.column, c.descending)), c.want);
    }
}
