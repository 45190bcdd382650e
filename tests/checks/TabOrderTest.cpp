// TabOrder analysis: duplicates, gaps and visual order per container, with exact messages,
// lines, contexts and details, the options, the walk order and very deep trees.
#include "checks/TabOrder.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One line per finding: "line: Severity: message [context]", then its details, if any.
std::vector<std::string> FindingLines(std::string_view dfm, const TTabOrderOptions& options = {}) {
    const auto root = ParseDfm(dfm);
    TFindingList findings;
    CheckTabOrder(*root, "/p/Form.dfm", options, findings);
    std::vector<std::string> out;
    for (int i = 0; i < findings.Count(); ++i) {
        const TFinding& f = findings[i];
        // Values that are the same for every finding are checked here, so the expected strings can
        // leave them out. EXPECT rather than ASSERT lets the loop go on after a mismatch, and the
        // test still gets the full list to compare.
        EXPECT_EQ(f.Category, fcTabOrder);
        EXPECT_EQ(f.FileName, "/p/Form.dfm");
        EXPECT_TRUE(f.Word.empty());
        // Details follow on a new line only when there are any, so a duplicate finding stays a
        // single line. Details end with their own line break, which is why the expected gap texts
        // close with "B = 2\n".
        out.push_back(std::to_string(f.Line) + ": " + SeverityText(f.Severity) + ": " + f.Message +
                      " [" + f.Context + "]" + (f.Details.empty() ? "" : "\n" + f.Details));
    }
    return out;
}

// The defaults for mode and tolerance repeat those of TTabOrderOptions, so a case that only
// switches checks off still runs with rows and 8 pixels. Change them together with the values
// pinned in the Defaults test.
TTabOrderOptions Options(bool dup, bool gaps, bool visual, std::int32_t mode = 0,
                         std::int32_t tolerance = 8) {
    TTabOrderOptions o;
    o.CheckDuplicates = dup;
    o.CheckGaps = gaps;
    o.CheckVisualOrder = visual;
    o.Mode = mode;
    o.Tolerance = tolerance;
    return o;
}

} // namespace

// Most cases below pass no options and so depend on these values. A tolerance of 8, for example,
// is what puts Top = 10 and Top = 18 in one row and Top = 19 in the next.
TEST(TabOrderTest, Defaults) {
    const TTabOrderOptions o;
    EXPECT_TRUE(o.CheckDuplicates && o.CheckGaps && o.CheckVisualOrder);
    EXPECT_EQ(o.Mode, 0);
    EXPECT_EQ(o.Tolerance, 8);
}

// Each control sits on one line, so the k-th control of the form is on line k + 2.
TEST(TabOrderTest, Findings) {
    // The options come last and have an initializer, so a row can end after its expected findings.
    // An empty want list means that the form must give no finding at all.
    struct Case {
        const char* name;
        std::string_view dfm;
        std::vector<std::string> want;
        TTabOrderOptions options = {};
    };
    // Duplicates are listed by ascending value, each on the line of its first control; a gap is
    // reported on the container's line. A visual order finding names only the first position that
    // differs and takes the line of the control expected there. Its suggestion deals out the
    // existing values again: A = 0, B = 4, C = 5 becomes C = 0, B = 4, A = 5. A row is measured
    // from its first control: with Top = 0, 6 and 12, the 6 joins the row but the 12 does not,
    // although it is only 6 away from its neighbour.
    const Case cases[] = {
        {"single control", "object F: T\n object A: T TabOrder = 0 end\nend", {}},
        {"duplicate, no gap after it",
         "object F: T\n"
         " object A: T TabOrder = 0 end\n object B: T TabOrder = 0 end\n"
         " object C: T TabOrder = 1 end\nend",
         {"2: Warning: Duplicate TabOrder 0: A, B [F: T]"}},
        {"duplicates in ascending value, runs in current order",
         "object F: T\n"
         " object A: T TabOrder = 5 end\n object B: T TabOrder = 1 end\n"
         " object C: T TabOrder = 5 end\n object D: T TabOrder = 1 end\n"
         " object E: T TabOrder = 5 end\nend",
         {"3: Warning: Duplicate TabOrder 1: B, D [F: T]",
          "2: Warning: Duplicate TabOrder 5: A, C, E [F: T]"},
         Options(true, false, false)},
        {"gap",
         "object F: T\n object A: T TabOrder = 0 end\n object B: T TabOrder = 2 end\nend",
         {"1: Info: TabOrder values are not contiguous (0..2 for 2 controls) [F: T]\n"
          "A = 0\nB = 2\n"}},
        {"gap at the start",
         "object F: T\n object A: T TabOrder = 1 end\n object B: T TabOrder = 2 end\nend",
         {"1: Info: TabOrder values are not contiguous (1..2 for 2 controls) [F: T]\n"
          "A = 1\nB = 2\n"}},
        {"negative value first: no gap",
         "object F: T\n object A: T TabOrder = -1 end\n object B: T TabOrder = 0 end\nend",
         {}},
        {"gap details in current order",
         "object F: T\n object B: T TabOrder = 3 end\n object A: T TabOrder = 0 end\nend",
         {"1: Info: TabOrder values are not contiguous (0..3 for 2 controls) [F: T]\n"
          "A = 0\nB = 3\n"}},
        {"visual order within one row",
         "object F: T\n object A: T TabOrder = 0 Left = 100 Top = 10 end\n"
         " object B: T TabOrder = 1 Left = 10 Top = 16 end\nend",
         {"3: Warning: TabOrder differs from visual order: at position 0 expected \"B\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  0  A (Left=100, Top=10)\n  1  B (Left=10, Top=16)\n"
          "Suggested order:\n  0  B\n  1  A\n"}},
        {"band anchored at its first control",
         "object F: T\n object A: T TabOrder = 0 Left = 30 Top = 0 end\n"
         " object B: T TabOrder = 1 Left = 20 Top = 6 end\n"
         " object C: T TabOrder = 2 Left = 10 Top = 12 end\nend",
         {"3: Warning: TabOrder differs from visual order: at position 0 expected \"B\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  0  A (Left=30, Top=0)\n  1  B (Left=20, Top=6)\n"
          "  2  C (Left=10, Top=12)\n"
          "Suggested order:\n  0  B\n  1  A\n  2  C\n"}},
        {"difference equal to the tolerance shares the row",
         "object F: T\n object A: T TabOrder = 0 Left = 50 Top = 10 end\n"
         " object B: T TabOrder = 1 Left = 0 Top = 18 end\nend",
         {"3: Warning: TabOrder differs from visual order: at position 0 expected \"B\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  0  A (Left=50, Top=10)\n  1  B (Left=0, Top=18)\n"
          "Suggested order:\n  0  B\n  1  A\n"}},
        {"one pixel more starts a new row",
         "object F: T\n object A: T TabOrder = 0 Left = 50 Top = 10 end\n"
         " object B: T TabOrder = 1 Left = 0 Top = 19 end\nend",
         {}},
        {"custom tolerance",
         "object F: T\n object A: T TabOrder = 0 Left = 50 Top = 10 end\n"
         " object B: T TabOrder = 1 Left = 0 Top = 12 end\nend",
         {},
         Options(true, true, true, 0, 1)},
        {"columns mode",
         "object F: T\n object A: T TabOrder = 0 Left = 10 Top = 100 end\n"
         " object B: T TabOrder = 1 Left = 16 Top = 10 end\n"
         " object C: T TabOrder = 2 Left = 40 Top = 0 end\nend",
         {"3: Warning: TabOrder differs from visual order: at position 0 expected \"B\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  0  A (Left=10, Top=100)\n  1  B (Left=16, Top=10)\n"
          "  2  C (Left=40, Top=0)\n"
          "Suggested order:\n  0  B\n  1  A\n  2  C\n"},
         Options(true, true, true, 1)},
        {"any mode but 0 reads columns",
         "object F: T\n object A: T TabOrder = 0 Left = 0 Top = 50 end\n"
         " object B: T TabOrder = 1 Left = 100 Top = 0 end\nend",
         {},
         Options(true, true, true, -3)},
        {"same layout in rows mode",
         "object F: T\n object A: T TabOrder = 0 Left = 0 Top = 50 end\n"
         " object B: T TabOrder = 1 Left = 100 Top = 0 end\nend",
         {"3: Warning: TabOrder differs from visual order: at position 0 expected \"B\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  0  A (Left=0, Top=50)\n  1  B (Left=100, Top=0)\n"
          "Suggested order:\n  0  B\n  1  A\n"}},
        {"hidden and non-stop controls count for duplicates and gaps only",
         "object F: T\n object A: T TabOrder = 0 Left = 90 Top = 0 end\n"
         " object H: T TabOrder = 0 Visible = False Left = 0 Top = 0 end\n"
         " object S: T TabOrder = 3 TabStop = false Left = 5 Top = 0 end\n"
         " object B: T TabOrder = 4 Left = 50 Top = 0 TabStop = TRUE end\n"
         " object C: T TabOrder = 5 Left = 10 Top = 0 end\nend",
         {"2: Warning: Duplicate TabOrder 0: A, H [F: T]",
          "6: Warning: TabOrder differs from visual order: at position 0 expected \"C\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  0  A (Left=90, Top=0)\n  4  B (Left=50, Top=0)\n"
          "  5  C (Left=10, Top=0)\n"
          "Suggested order:\n  0  C\n  4  B\n  5  A\n"}},
        {"all three in order",
         "object F: T\n object A: T TabOrder = 1 Left = 9 end\n"
         " object B: T TabOrder = 1 Left = 0 end\n object C: T TabOrder = 3 end\nend",
         {"2: Warning: Duplicate TabOrder 1: A, B [F: T]",
          "1: Info: TabOrder values are not contiguous (1..3 for 3 controls) [F: T]\n"
          "A = 1\nB = 1\nC = 3\n",
          "3: Warning: TabOrder differs from visual order: at position 0 expected \"B\" but "
          "TabOrder gives \"A\" [F: T]\n"
          "Current order:\n  1  A (Left=9, Top=0)\n  1  B (Left=0, Top=0)\n"
          "  3  C (Left=0, Top=0)\n"
          "Suggested order:\n  1  B\n  1  C\n  3  A\n"}},
        {"tests switched off",
         "object F: T\n object A: T TabOrder = 1 Left = 9 end\n"
         " object B: T TabOrder = 1 Left = 0 end\n object C: T TabOrder = 3 end\nend",
         {},
         Options(false, false, false)},
        {"equal places keep the current order",
         "object F: T\n object A: T TabOrder = 0 end\n object B: T TabOrder = 1 end\nend",
         {}},
        {"non-participants: items, no TabOrder; a non-integer TabOrder is 0",
         "object F: T\n object A: T TabOrder = x end\n object N: T Left = 0 end\n"
         " object B: T TabOrder = 0 end\n"
         " Items = <item TabOrder = 0 end item TabOrder = 0 end>\nend",
         {"2: Warning: Duplicate TabOrder 0: A, B [F: T]"},
         Options(true, true, false)},
        {"collection items are containers",
         "object F: T\n Pages = <\n item\n"
         "  object A: T TabOrder = 0 end\n  object B: T TabOrder = 0 end\n"
         " end>\nend",
         {"4: Warning: Duplicate TabOrder 0: A, B [Pages: collection item]"}},
        {"top-level controls: the root is their container",
         "object A: T TabOrder = 0 end\nobject B: T TabOrder = 2 end\n",
         {"0: Info: TabOrder values are not contiguous (0..2 for 2 controls) [: ]\nA = 0\nB = "
          "2\n"}},
        {"containers in pre-order",
         "object F: T\n"
         " object P: TPanel\n  object A: T TabOrder = 0 end\n  object B: T TabOrder = 0 end\n"
         " end\n"
         " object X: T TabOrder = 1 end\n object Y: T TabOrder = 1 end\n"
         " object Q: TPanel\n  object C: T TabOrder = 4 end\n  object D: T TabOrder = 4 end\n"
         " end\nend",
         {"6: Warning: Duplicate TabOrder 1: X, Y [F: T]",
          "3: Warning: Duplicate TabOrder 0: A, B [P: TPanel]",
          "9: Warning: Duplicate TabOrder 4: C, D [Q: TPanel]"},
         Options(true, false, false)},
        {"extreme coordinates do not overflow the band test",
         "object F: T\n object A: T TabOrder = 0 Top = -2147483648 end\n"
         " object B: T TabOrder = 1 Top = 2147483647 end\nend",
         {}},
    };
    // Columns mode swaps the roles of the coordinates: Left = 10 and Left = 16 fall in one column,
    // which is then read by Top, so B at 10 comes before A at 100. In the last case the two Top
    // values lie 4294967295 apart, more than a signed 32-bit integer can hold, so the distance
    // needs a wider type.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole lists are compared, so an extra finding fails a case just as a missing one does,
        // and the order counts too: a container comes before the containers inside it, and within
        // one container duplicates come before the gap and the gap before the visual order.
        EXPECT_EQ(FindingLines(c.dfm, c.options), c.want);
    }
}

// P and Q share the value 0 on the form, and so do A and B inside P. Only the first pair may be
// reported, because walking down into P is the work of CheckTabOrder and not of CheckContainer.
TEST(TabOrderTest, CheckContainerLooksOnlyAtDirectChildren) {
    const auto root = ParseDfm("object F: T\n"
                               " object P: TPanel TabOrder = 0\n"
                               "  object A: T TabOrder = 0 end\n  object B: T TabOrder = 0 end\n"
                               " end\n"
                               " object Q: T TabOrder = 0 end\nend");
    TFindingList findings;
    CheckContainer(*root->Children.at(0), "f.dfm", TTabOrderOptions{}, findings);
    // This has to stop the test on a mismatch, since the next lines read findings[0], which does
    // not exist in an empty list.
    ASSERT_EQ(findings.Count(), 1);
    EXPECT_EQ(findings[0].Message, "Duplicate TabOrder 0: P, Q");
    EXPECT_EQ(findings[0].Line, 2);
}

// The orders a picture of the container draws: controls that cannot take focus and labels
// are left out; ties in a band keep the TabOrder; columns read down first.
TEST(TabOrderTest, PathsGiveTheCurrentAndTheSuggestedOrder) {
    // Read in rows, A at Top = 8 stands alone, while C at 40 and B at 44 lie within 8 pixels and
    // are read by Left, B at 8 before C at 80: "ABC". The TabOrder values 0, 1 and 2 give C, B, A
    // as the current order. L has no TabOrder and H has TabStop = False, so neither shows up in a
    // path.
    const auto root = ParseDfm("object F: T\n"
                               " object L: TLabel Left = 0 Top = 0 end\n"
                               " object C: T Left = 80 Top = 40 TabOrder = 0 end\n"
                               " object A: T Left = 80 Top = 8 TabOrder = 2 end\n"
                               " object H: T Left = 0 Top = 0 TabOrder = 3 TabStop = False end\n"
                               " object B: T Left = 8 Top = 44 TabOrder = 1 end\n"
                               "end");
    const TDfmObject& form = *root->Children.at(0);
    // The paths hold plain pointers into the parsed tree, so root must stay alive as long as they
    // are read. One-letter names let the joined string show the order directly.
    const auto names = [](const std::vector<const TDfmObject*>& objects) {
        std::string joined;
        for (const TDfmObject* o : objects)
            joined += o->Name;
        return joined;
    };
    const TTabOrderPaths rows = TabOrderPaths(form, Options(true, true, true));
    EXPECT_EQ(names(rows.Current), "CBA");
    EXPECT_EQ(names(rows.Suggested), "ABC");
    // In columns B at Left = 8 comes first; A and C share Left = 80 and are read from the top, 8
    // before 40.
    const TTabOrderPaths columns = TabOrderPaths(form, Options(true, true, true, 1));
    EXPECT_EQ(names(columns.Suggested), "BAC");
    // The root's only child is the form, which has no TabOrder, so there is nothing to order and
    // the path is empty.
    EXPECT_TRUE(TabOrderPaths(*root, Options(true, true, true)).Current.empty());
}

TEST(TabOrderTest, DeepTreeIsWalkedWithoutRecursion) {
    constexpr int depth = 100000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "object A: T TabOrder = 1\n";
    text += "object B: T TabOrder = 0 end\nobject C: T TabOrder = 0 end\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    EXPECT_EQ(FindingLines(text),
              std::vector<std::string>{"100001: Warning: Duplicate TabOrder 0: B, C [A: T]"});
}
