// The ranked sort of the findings pages gives exactly the order of CompareFindings.
#include "findings/FindingOrder.h"

#include "engine/ProjectCheck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

using namespace orvane;

namespace {

// Findings with shared prefixes, ASCII case variants, non-ASCII letters, empty names, equal
// keys and lines 0, so that every tie-break is reached.
void Fill(TFindingList& findings, int count) {
    // "/p/a.cp", "/p/a.cpp" and "/p/a.cppx" are prefixes of one another, and "/P/A.CPP" equals
    // "/p/a.cpp" once ASCII case is folded, while the two accented names stay different.
    const char* const files[] = {"",         "/p/a.cpp", "/P/A.CPP", "/p/a.cp",
                                 "/p/É.cpp", "/p/é.cpp", "/p/b.dfm", "/p/a.cppx"};
    const char* const texts[] = {"",    "comment", "Comment", "commentary",
                                 "dfm", "Étoile",  "étoile",  "Unknown word \"x\""};
    // A fixed seed gives the same findings on each run of a build, so a failure can be repeated.
    unsigned seed = 7;
    const auto next = [&seed](unsigned range) {
        // The unsigned arithmetic wraps by definition. The lowest bits of such a generator repeat
        // after very few steps, so they are shifted out before the remainder is taken.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < count; ++i) {
        // Every category and severity, whatever the rule: the order looks only at the fields.
        const auto category = static_cast<TFindingCategory>(next(3));
        const auto severity = static_cast<TFindingSeverity>(next(3));
        // The order in which the arguments call next is up to the compiler, so the data may differ
        // between builds. The tests check only relations between findings and do not depend on it.
        TFinding& finding = findings.Add(RuleFileNotChecked, files[next(8)],
                                         static_cast<int>(next(4)), texts[next(8)], texts[next(8)]);
        // Add has filled both fields from the rule, so the drawn values must be written
        // afterwards.
        finding.Category = category;
        finding.Severity = severity;
    }
}

// Gives 0 to Count() - 1 in rising order, used both as input for a sort and as the expected
// content of a complete index list.
std::vector<int> AllIndices(const TFindingList& findings) {
    std::vector<int> indices(static_cast<size_t>(findings.Count()));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

} // namespace

TEST(FindingOrderTest, SortsAsCompareFindingsForEveryColumn) {
    TFindingList findings;
    Fill(findings, 600);
    // One object serves all 14 sorts, seven columns in two directions, so anything it keeps from
    // one sort must not disturb the next.
    TFindingOrder order;
    for (int column = -1; column <= 5; ++column) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE("column " + std::to_string(column) +
                         (descending ? " descending" : " ascending"));
            std::vector<int> indices = AllIndices(findings);
            // Starting from the reversed list means that a Sort that did nothing would not pass by
            // luck.
            std::reverse(indices.begin(), indices.end());
            order.Sort(findings, indices, column, descending);
            std::vector<int> sorted = indices;
            std::sort(sorted.begin(), sorted.end());
            // The result must still hold each index once. This comes first because the loop below
            // uses the indices to access the list.
            ASSERT_EQ(sorted, AllIndices(findings));
            // Comparing neighbours is enough for a consistent order. A result of 0 is accepted, so
            // findings with equal keys may stand in either order.
            for (size_t i = 1; i < indices.size(); ++i)
                ASSERT_LE(CompareFindings(findings[indices[i - 1]], findings[indices[i]], column,
                                          descending),
                          0);
        }
    }
}

TEST(FindingOrderTest, RanksAgainAfterTheListChanged) {
    TFindingList findings;
    findings.Add(RuleFileNotChecked, "/p/b", 0, "", "");
    findings.Add(RuleFileNotChecked, "/p/a", 0, "", "");
    TFindingOrder order;
    std::vector<int> indices = {0, 1};
    // Column 1 is the file name, so "/p/a" at index 1 comes before "/p/b" at index 0.
    order.Sort(findings, indices, 1, false);
    EXPECT_EQ(indices, (std::vector<int>{1, 0}));

    // Another count is noticed by itself.
    findings.Add(RuleFileNotChecked, "/p/0", 0, "", "");
    indices = {0, 1, 2};
    order.Sort(findings, indices, 1, false);
    EXPECT_EQ(indices, (std::vector<int>{2, 1, 0}));

    // A refill of the same size needs Reset.
    findings.Clear();
    // The new names are chosen so that old ranks would show: the previous content would give 2, 1,
    // 0 again, while c, d, a must give 2, 0, 1.
    findings.Add(RuleFileNotChecked, "/p/c", 0, "", "");
    findings.Add(RuleFileNotChecked, "/p/d", 0, "", "");
    findings.Add(RuleFileNotChecked, "/p/a", 0, "", "");
    order.Reset();
    indices = {0, 1, 2};
    order.Sort(findings, indices, 1, false);
    EXPECT_EQ(indices, (std::vector<int>{2, 0, 1}));
}
