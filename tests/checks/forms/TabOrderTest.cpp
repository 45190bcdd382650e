// TabOrder analysis: duplicates, gaps and visual order per container, with exact messages,
// lines, contexts and details, the options, the walk order and very deep trees.
#include "checks/forms/TabOrder.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One line per finding: "line: Severity: message [context]", then its details, if any.
std::vector<std::string> FindingLines(std::string_view dfm, const TTabOrderOptions& options = {}) {
    const auto root = ParseDfm(dfm);
    TFindingList findings;
    // The path only labels the findings, as the text to parse has already been passed in. Findings
    // go into the list in the order the check makes them. The result keeps that order, so
    // comparing whole vectors also pins it: duplicates, then gaps, then visual order within a
    // container, with a container before those nested in it.
    CheckTabOrder(*root, "/p/Form.dfm", options, findings);
    std::vector<std::string> out;
    for (int i = 0; i < findings.Count(); ++i) {
        const TFinding& f = findings[i];
        // These three fields have the same value for every finding of this check, so they are
        // tested here once and left out of the expected text. They use EXPECT because a fatal
        // ASSERT can stand only in a function that returns void.
        EXPECT_EQ(f.Category, fcTabOrder);
        EXPECT_EQ(f.FileName, "/p/Form.dfm");
        EXPECT_TRUE(f.Word.empty());
        // The newline is added only when there are details, so a finding without them is a single
        // line and a finding with them has its first newline right after the context. Messages
        // relies on that to cut the details off. The details end with a newline of their own,
        // which is why the expected strings do too.
        out.push_back(std::to_string(f.Line) + ": " + SeverityText(f.Severity) + ": " + f.Message +
                      " [" + f.Context + "]" + (f.Details.empty() ? "" : "\n" + f.Details));
    }
    return out;
}

// The plain rules: every control with a TabOrder, at its Left/Top, in rows or columns.
TTabOrderOptions Options(bool dup, bool gaps, bool visual, std::int32_t mode = 0,
                         std::int32_t tolerance = 8) {
    // Starting from the defaults means that fields not set below, such as Framework, keep their
    // default value.
    TTabOrderOptions o;
    // With the keyboard model on, two swapped controls directly on a form are a rotation of its
    // tab cycle and give an Info about the initial focus. With it off, the same swap is a Warning
    // about position 0, which the cases for the plain rules expect.
    o.KeyboardModel = false;
    o.CheckDuplicates = dup;
    o.CheckGaps = gaps;
    o.CheckVisualOrder = visual;
    // Under the plain rules 0 groups controls into rows and any other value into columns, so even
    // -3 reads columns. The keyboard model is tested with its default of 2, which accepts a grid
    // numbered either column by column or row by row, and with 0, which insists on rows.
    o.Mode = mode;
    o.Tolerance = tolerance;
    return o;
}

} // namespace

TEST(TabOrderTest, Defaults) {
    // The keyboard model tests start from these defaults and change only Mode, CheckGaps or
    // Framework, so a changed default also changes what they must expect.
    const TTabOrderOptions o;
    EXPECT_TRUE(o.CheckDuplicates && o.CheckVisualOrder && o.KeyboardModel);
    // Gaps are off by default, so a lone control with TabOrder 1, as on the levels of the deep
    // tree, gives no finding. KeyboardModelGaps has to switch the check on first.
    EXPECT_FALSE(o.CheckGaps);
    EXPECT_EQ(o.Mode, 2);
    EXPECT_EQ(o.Tolerance, 8);
}

// The plain rules. Each control sits on one line, so the k-th control of the form is on line
// k + 2.
TEST(TabOrderTest, Findings) {
    // An empty want means that the layout must give no finding at all. Lines follow the kind of
    // finding: a duplicate is reported at the first control of its run in current order, a gap at
    // the container, and a visual difference at the control that was expected at the first
    // differing position.
    struct Case {
        const char* name;
        // A view is enough here because the cases are string literals, which live for the whole
        // program. The tables further down build their text by concatenation and need std::string,
        // since a view of such a temporary would dangle.
        std::string_view dfm;
        std::vector<std::string> want;
        // Cases that end after want get all three checks in rows mode with tolerance 8. A case
        // about duplicates or gaps alone may therefore leave out Left and Top: absent places read
        // as 0, and equal places keep the current order, so no visual finding joins in.
        TTabOrderOptions options = Options(true, true, true);
    };
    // A band is measured from its first control, not from its neighbour. With tops 0, 6 and 12 and
    // tolerance 8, B joins A because 6 <= 8, but C starts a new row because 12 > 8, although it is
    // only 6 below B. The first row sorted by Left gives B (20), A (30), then C follows. The
    // suggested list hands out the existing numbers again in the new order instead of renumbering:
    // with 0, 4 and 5 in use, C gets 0, B keeps 4 and A gets 5.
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
    for (const auto& c : cases) {
        // The trace lasts until the end of the loop body, so a failure in FindingLines or in the
        // comparison names the case it belongs to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindingLines(c.dfm, c.options), c.want);
    }
}

TEST(TabOrderTest, CheckContainerLooksOnlyAtDirectChildren) {
    // Two clashes are set up: P and Q on the form, A and B inside P. Only the first may be found,
    // since CheckContainer does not descend into P. P and Q store no place, so they tie at 0, 0
    // and no visual finding is added to the one expected.
    const auto root = ParseDfm("object F: T\n"
                               " object P: TPanel TabOrder = 0\n"
                               "  object A: T TabOrder = 0 end\n  object B: T TabOrder = 0 end\n"
                               " end\n"
                               " object Q: T TabOrder = 0 end\nend");
    TFindingList findings;
    // The form itself is passed, not the root: the root's only direct child is F, so a check of
    // the root would never compare P with Q.
    CheckContainer(*root->Children.at(0), "f.dfm", TTabOrderOptions{}, findings);
    // This has to be fatal, because the lines below index the first finding and must not run on an
    // empty list.
    ASSERT_EQ(findings.Count(), 1);
    EXPECT_EQ(findings[0].Message, "Duplicate TabOrder 0: P, Q");
    EXPECT_EQ(findings[0].Line, 2);
}

// The orders a picture of the container draws: controls that cannot take focus and labels
// are left out; ties in a band keep the TabOrder; columns read down first.
TEST(TabOrderTest, PathsGiveTheCurrentAndTheSuggestedOrder) {
    // In rows, A (Top 8) stands alone, while C (40) and B (44) are 4 apart and share a band, where
    // Left puts B (8) before C (80): A, B, C. In columns, B (Left 8) comes first, then A and C
    // share Left 80 and are read by Top: B, A, C. The current order is simply TabOrder 0, 1, 2: C,
    // B, A. L has no TabOrder and H is no tab stop, so neither appears.
    const auto root = ParseDfm("object F: T\n"
                               " object L: TLabel Left = 0 Top = 0 end\n"
                               " object C: T Left = 80 Top = 40 TabOrder = 0 end\n"
                               " object A: T Left = 80 Top = 8 TabOrder = 2 end\n"
                               " object H: T Left = 0 Top = 0 TabOrder = 3 TabStop = False end\n"
                               " object B: T Left = 8 Top = 44 TabOrder = 1 end\n"
                               "end");
    const TDfmObject& form = *root->Children.at(0);
    // The paths hold plain pointers to objects of the parsed tree, so root has to outlive them.
    // The names are one letter long, which keeps the joined string unambiguous without a
    // separator.
    const auto names = [](const std::vector<const TDfmObject*>& objects) {
        std::string joined;
        for (const TDfmObject* o : objects)
            joined += o->Name;
        return joined;
    };
    const TTabOrderPaths rows = TabOrderPaths(form, Options(true, true, true));
    EXPECT_EQ(names(rows.Current), "CBA");
    EXPECT_EQ(names(rows.Suggested), "ABC");
    const TTabOrderPaths columns = TabOrderPaths(form, Options(true, true, true, 1));
    EXPECT_EQ(names(columns.Suggested), "BAC");
    // The root's only direct child is the form, which has no TabOrder, so nothing takes part. The
    // controls one level deeper must not be picked up.
    EXPECT_TRUE(TabOrderPaths(*root, Options(true, true, true)).Current.empty());
}

TEST(TabOrderTest, DeepTreeIsWalkedWithoutRecursion) {
    // Parsing, checking and destroying the tree all happen at this depth inside FindingLines. One
    // call frame per nested object could exhaust the stack in any of these three steps.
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

namespace {

// One control on one line: name, class, TabOrder, place and size, then any other properties.
std::string Ctl(const std::string& name, const std::string& cls, int tabOrder, int left, int top,
                int width = 100, int height = 21, const std::string& extra = "") {
    // The text must stay on one line, because the expected line numbers are found by counting
    // controls. Extra properties go before the closing end on that same line, so adding one does
    // not shift the controls below.
    return " object " + name + ": " + cls + " TabOrder = " + std::to_string(tabOrder) +
           " Left = " + std::to_string(left) + " Top = " + std::to_string(top) +
           " Width = " + std::to_string(width) + " Height = " + std::to_string(height) + " " +
           extra + " end\n";
}

// A form (no TabOrder of its own) around the given lines.
std::string Form(const std::string& body, const std::string& props = "") {
    return "object F: TForm1 " + props + "\n" + body + "end\n";
}

// A panel at the top left of a form around the given lines, so its tab cycle does not wrap.
std::string InPanel(const std::string& body) {
    return Form(" object P: TPanel TabOrder = 0 Left = 0 Top = 0 Width = 600 Height = 400\n" +
                    body + " end\n" + Ctl("Last", "TButton", 1, 500, 420, 75, 25),
                "");
}

// The first line of each finding of the keyboard model with default options.
std::vector<std::string> Messages(const std::string& dfm, TTabOrderOptions options = {}) {
    std::vector<std::string> out;
    // For a finding without details, find returns npos and substr then keeps the whole line.
    for (const std::string& line : FindingLines(dfm, options))
        out.push_back(line.substr(0, line.find('\n')));
    return out;
}

} // namespace

// The keyboard model: which controls count, where the cycle wraps, controls on a sibling,
// reading order by blocks, explained gaps and the tolerance per PixelsPerInch.
TEST(TabOrderTest, KeyboardModel) {
    const std::string editsThenChecks = // an edits column, then a check-box column
        Ctl("Host", "TEdit", 0, 80, 10) + Ctl("User", "TEdit", 1, 80, 40) +
        Ctl("Pass", "TEdit", 2, 80, 70) + Ctl("Ssl", "TCheckBox", 3, 300, 10, 120, 17) +
        Ctl("Save", "TCheckBox", 4, 300, 40, 120, 17);
    // This text takes up three lines, which counts for controls placed after it. The panel has a
    // TabOrder, but its only child is an image, so there is nothing inside that Tab could reach.
    const std::string panelOfImage =
        " object Logo: TPanel TabOrder = 0 Left = 300 Top = 0 Width = 90 Height = 90\n"
        "  object Img: TImage Left = 0 Top = 0 end\n end\n";
    struct Case {
        const char* name;
        std::string dfm;
        std::vector<std::string> want;
        // This repeats the default of the options, so only the case that insists on rows has to
        // name a mode.
        std::int32_t mode = 2;
    };
    // A form's tab cycle wraps from its last control to its first, so only the order around the
    // circle matters. B, C, A against a layout of A, B, C is the same circle entered at another
    // point: each Tab still goes to the next control, and just the starting point is reported, as
    // Info, unless ActiveControl sets it. Inside a panel with a sibling stop, or on a frame, the
    // cycle does not close that way, so the same numbers give a Warning at position 0.
    const std::vector<Case> cases = {
        {"a panel holding only an image is left out",
         Form(panelOfImage + Ctl("A", "TEdit", 1, 10, 10) + Ctl("B", "TEdit", 2, 10, 40)),
         {}},
        {"a group box holding only labels is left out",
         Form(" object G: TGroupBox TabOrder = 0 Left = 200 Top = 0 Width = 90 Height = 90\n"
              "  object L: TLabel Left = 8 Top = 8 end\n end\n" +
              Ctl("A", "TEdit", 1, 10, 10) + Ctl("B", "TEdit", 2, 10, 40)),
         {}},
        {"an unknown class holding only components is left out, alone it counts",
         Form(" object T: TTBXToolbarX TabOrder = 0 Left = 300 Top = 0\n"
              "  object I: TTBXItem end\n end\n" +
              Ctl("A", "TEdit", 1, 10, 10) + Ctl("X", "TFancyEdit", 3, 10, 40) +
              Ctl("B", "TEdit", 2, 10, 70)),
         {"6: Warning: TabOrder differs from visual order: at position 1 expected \"X\" but "
          "TabOrder gives \"B\" [F: TForm1]"}},
        {"never-focus classes with a TabOrder, hidden and non-stop controls are left out",
         Form(Ctl("Bar", "TProgressBar", 0, 10, 100) + Ctl("Txt", "TStaticText", 1, 300, 0) +
              Ctl("H", "TEdit", 2, 0, 0, 100, 21, "Visible = False") +
              Ctl("S", "TEdit", 3, 0, 0, 100, 21, "TabStop = False") +
              Ctl("A", "TEdit", 4, 10, 10) + Ctl("B", "TEdit", 5, 10, 40)),
         {}},
        {"a rotation of the form's order moves the initial focus",
         Form(Ctl("B", "TEdit", 0, 10, 40) + Ctl("C", "TEdit", 1, 10, 70) +
              Ctl("A", "TEdit", 2, 10, 10)),
         {"4: Info: Initial focus goes to B; the visual order starts at A [F: TForm1]"}},
        {"no finding when the form sets ActiveControl",
         Form(Ctl("B", "TEdit", 0, 10, 40) + Ctl("C", "TEdit", 1, 10, 70) +
                  Ctl("A", "TEdit", 2, 10, 10),
              "ActiveControl = A"),
         {}},
        {"the only control of a form wraps as the form does",
         Form(" object P: TPanel TabOrder = 0 Left = 0 Top = 0 Width = 300 Height = 300\n" +
              Ctl("B", "TEdit", 0, 10, 40) + Ctl("A", "TEdit", 1, 10, 10) + " end\n" +
              " object Lbl: TLabel Left = 0 Top = 310 end\n"),
         {"4: Info: Initial focus goes to B; the visual order starts at A [P: TPanel]"}},
        {"a rotation inside a panel stays a warning",
         InPanel(Ctl("B", "TEdit", 0, 10, 40) + Ctl("C", "TEdit", 1, 10, 70) +
                 Ctl("A", "TEdit", 2, 10, 10)),
         {"5: Warning: TabOrder differs from visual order: at position 0 expected \"A\" but "
          "TabOrder gives \"B\" [P: TPanel]"}},
        {"a rotation on a frame stays a warning",
         "object Fr: TFrame1 TabOrder = 0\n" + Ctl("B", "TEdit", 0, 10, 40) +
             Ctl("A", "TEdit", 1, 10, 10) + "end\n",
         {"3: Warning: TabOrder differs from visual order: at position 0 expected \"A\" but "
          "TabOrder gives \"B\" [Fr: TFrame1]"}},
        {"a page control's tabs are a stop: its only sheet does not wrap",
         Form(" object PC: TPageControl TabOrder = 0 Left = 0 Top = 0 Width = 300 Height = 300\n"
              "  object S: TTabSheet\n" +
              Ctl("B", "TEdit", 0, 10, 40) + Ctl("A", "TEdit", 1, 10, 10) + "  end\n end\n"),
         {"5: Warning: TabOrder differs from visual order: at position 0 expected \"A\" but "
          "TabOrder gives \"B\" [S: TTabSheet]"}},
        {"a swapped pair in a column",
         InPanel(Ctl("A", "TEdit", 0, 10, 10) + Ctl("C", "TEdit", 1, 10, 70) +
                 Ctl("B", "TEdit", 2, 10, 40)),
         {"5: Warning: TabOrder differs from visual order: at position 1 expected \"B\" but "
          "TabOrder gives \"C\" [P: TPanel]"}},
        {"a control visited after the buttons",
         InPanel(Ctl("A", "TEdit", 0, 10, 10) + Ctl("Ok", "TButton", 1, 200, 100, 75, 25) +
                 Ctl("Cancel", "TButton", 2, 280, 100, 75, 25) + Ctl("B", "TEdit", 3, 10, 40)),
         {"6: Warning: TabOrder differs from visual order: at position 1 expected \"B\" but "
          "TabOrder gives \"Ok\" [P: TPanel]"}},
        {"an edits column, then a check-box column", InPanel(editsThenChecks), {}},
        {"an indented control is no column of its own",
         InPanel(Ctl("On", "TRadioButton", 0, 11, 22, 425, 17) +
                 Ctl("Off", "TRadioButton", 1, 11, 216, 412, 17) +
                 Ctl("Drives", "TMemo", 2, 27, 144, 409, 66) +
                 Ctl("Warn", "TCheckBox", 3, 27, 302, 315, 17)),
         {"5: Warning: TabOrder differs from visual order: at position 1 expected \"Drives\" "
          "but TabOrder gives \"Off\" [P: TPanel]"}},
        {"static text takes part when it is a tab stop",
         InPanel(Ctl("A", "TEdit", 0, 10, 10) + Ctl("B", "TEdit", 1, 10, 40) +
                 Ctl("Link", "TStaticText", 2, 10, 25, 100, 13, "TabStop = True")),
         {"5: Warning: TabOrder differs from visual order: at position 1 expected \"Link\" "
          "but TabOrder gives \"B\" [P: TPanel]"}},
        {"the same in rows mode",
         InPanel(editsThenChecks),
         {"6: Warning: TabOrder differs from visual order: at position 1 expected \"Ssl\" but "
          "TabOrder gives \"User\" [P: TPanel]"},
         0},
        {"2x2 check boxes column by column, or row by row",
         InPanel(Ctl("A", "TCheckBox", 0, 10, 10, 90, 17) +
                 Ctl("C", "TCheckBox", 1, 10, 30, 90, 17) +
                 Ctl("B", "TCheckBox", 2, 120, 10, 90, 17) +
                 Ctl("D", "TCheckBox", 3, 120, 30, 90, 17)) +
             InPanel(Ctl("A", "TCheckBox", 0, 10, 10, 90, 17) +
                     Ctl("B", "TCheckBox", 1, 120, 10, 90, 17) +
                     Ctl("C", "TCheckBox", 2, 10, 30, 90, 17) +
                     Ctl("D", "TCheckBox", 3, 120, 30, 90, 17)),
         {}},
        {"a check box on a group box's caption line comes right before it",
         InPanel(Ctl("A", "TEdit", 0, 10, 10) + Ctl("Use", "TCheckBox", 1, 18, 55, 120, 17) +
                 " object G: TGroupBox TabOrder = 2 Left = 10 Top = 56 Width = 300 Height = "
                 "100\n" +
                 Ctl("E", "TEdit", 0, 10, 20) + " end\n" + Ctl("Z", "TEdit", 3, 10, 170)),
         {}},
        {"after the group box it is reported",
         InPanel(Ctl("A", "TEdit", 0, 10, 10) +
                 " object G: TGroupBox TabOrder = 1 Left = 10 Top = 56 Width = 300 Height = "
                 "100\n" +
                 Ctl("E", "TEdit", 0, 10, 20) + " end\n" +
                 Ctl("Use", "TCheckBox", 2, 18, 55, 120, 17) + Ctl("Z", "TEdit", 3, 10, 170)),
         {"7: Warning: TabOrder differs from visual order: at position 1 expected \"Use\" but "
          "TabOrder gives \"G\" [P: TPanel]"}},
        {"a button inside a sibling's rectangle may follow it",
         InPanel(Ctl("North", "TRadioGroup", 0, 80, 40, 130, 89) +
                 Ctl("Apply", "TBitBtn", 1, 136, 102, 22, 22) +
                 Ctl("South", "TRadioGroup", 2, 80, 232, 130, 89)),
         {}},
        {"a control just below a sibling does not lie on it",
         InPanel(Ctl("Mask", "TComboBox", 0, 9, 40, 346, 23) +
                 Ctl("Edit", "TButton", 1, 361, 39, 80, 25) +
                 Ctl("Hint", "TStaticText", 2, 230, 63, 125, 17, "TabStop = True") +
                 Ctl("Newer", "TCheckBox", 3, 11, 81, 213, 17)),
         {}},
        {"alternatives stacked at one place: only the first takes part",
         InPanel(Ctl("Local", "TComboBox", 0, 8, 25, 410, 21) +
                 Ctl("Browse", "TButton", 1, 427, 23, 75, 25) +
                 Ctl("Remote", "TComboBox", 2, 8, 25, 494, 21) +
                 Ctl("Ftp", "TComboBox", 3, 8, 25, 121, 23) + Ctl("Host", "TEdit", 4, 9, 66)),
         {}},
        {"9 pixels lower is the next row at 96 dpi",
         InPanel(Ctl("B", "TButton", 0, 100, 10, 75, 25) + Ctl("A", "TButton", 1, 10, 19, 75, 25)),
         {}},
        {"at 120 dpi the tolerance grows to 10 pixels: one row",
         Form(" object P: TPanel TabOrder = 0 Left = 0 Top = 0 Width = 600 Height = 400\n" +
                  Ctl("B", "TButton", 0, 100, 10, 75, 25) + Ctl("A", "TButton", 1, 10, 19, 75, 25) +
                  " end\n" + Ctl("Last", "TButton", 1, 500, 420, 75, 25),
              "PixelsPerInch = 120"),
         {"4: Warning: TabOrder differs from visual order: at position 0 expected \"A\" but "
          "TabOrder gives \"B\" [P: TPanel]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tolerance keeps its default of 8, which is meant for 96 dpi and scales with the form's
        // PixelsPerInch: at 120 it becomes 8 * 120 / 96 = 10. Buttons at Top 10 and 19 differ by
        // 9, so they are two rows at 96 dpi but one row at 120, where A at Left 10 must precede B
        // at Left 100.
        TTabOrderOptions options;
        options.Mode = c.mode;
        // Many cases want silence where plain sorting would complain. Use at Left 18, Top 55 and
        // group box G at Left 10, Top 56 share a row, and Left alone would put G first, yet the
        // check box on the caption line has to come before G. Likewise Apply, at 136, 102 with
        // size 22 by 22, lies within North, which covers 80..210 by 40..129, so it may directly
        // follow North.
        EXPECT_EQ(Messages(c.dfm, options), c.want);
    }
}

// The suggestion reads block by block and never jumps between columns; the Info lists the
// order starting where the layout does.
TEST(TabOrderTest, KeyboardModelDetails) {
    EXPECT_EQ(FindingLines(InPanel(
                  Ctl("User", "TEdit", 0, 80, 40) + Ctl("Host", "TEdit", 1, 80, 10) +
                  Ctl("Pass", "TEdit", 2, 80, 70) + Ctl("Ssl", "TCheckBox", 3, 300, 10, 120, 17) +
                  Ctl("Save", "TCheckBox", 4, 300, 40, 120, 17))),
              std::vector<std::string>{
                  "4: Warning: TabOrder differs from visual order: at position 0 expected "
                  "\"Host\" but TabOrder gives \"User\" [P: TPanel]\n"
                  "Current order:\n  0  User (Left=80, Top=40)\n  1  Host (Left=80, Top=10)\n"
                  "  2  Pass (Left=80, Top=70)\n  3  Ssl (Left=300, Top=10)\n"
                  "  4  Save (Left=300, Top=40)\n"
                  "Suggested order:\n  0  Host\n  1  User\n  2  Pass\n  3  Ssl\n  4  Save\n"});
    // With two controls, a swap is also a rotation, so directly on a form it is an Info. The
    // suggestion starts at A, the upper control, and gives it number 0.
    EXPECT_EQ(FindingLines(Form(Ctl("B", "TEdit", 0, 10, 40) + Ctl("A", "TEdit", 1, 10, 10))),
              std::vector<std::string>{
                  "3: Info: Initial focus goes to B; the visual order starts at A [F: TForm1]\n"
                  "Current order:\n  0  B (Left=10, Top=40)\n  1  A (Left=10, Top=10)\n"
                  "Suggested order:\n  0  A\n  1  B\n"});
}

// Numbers held by siblings whose TabOrder the form file does not store are no gap.
TEST(TabOrderTest, KeyboardModelGaps) {
    TTabOrderOptions options;
    // The default is off, and without this line the two cases that expect an Info would find
    // nothing.
    options.CheckGaps = true;
    // The status bar takes a number at run time but stores none in this text. It can therefore
    // explain one unused number: with 0 and 2 in use it accounts for 1, while with 0 and 3 both 1
    // and 2 are open and one bar is not enough. It is not counted among the "2 controls" of the
    // message. A label takes no number and explains nothing.
    const std::string statusBar = " object SB: TStatusBar Left = 0 Top = 300 end\n";
    struct Case {
        const char* name;
        std::string dfm;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"one number held by a status bar",
         Form(Ctl("A", "TEdit", 0, 10, 10) + statusBar + Ctl("B", "TEdit", 2, 10, 40)),
         {}},
        {"two numbers missing, one status bar",
         Form(Ctl("A", "TEdit", 0, 10, 10) + statusBar + Ctl("B", "TEdit", 3, 10, 40)),
         {"1: Info: TabOrder values are not contiguous (0..3 for 2 controls) [F: TForm1]"}},
        {"a label holds no number",
         Form(Ctl("A", "TEdit", 0, 10, 10) + " object L: TLabel Left = 0 Top = 300 end\n" +
              Ctl("B", "TEdit", 2, 10, 40)),
         {"1: Info: TabOrder values are not contiguous (0..2 for 2 controls) [F: TForm1]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Messages(c.dfm, options), c.want);
    }
}

// FireMonkey forms: places come from the layout (aligned controls store no Position), labels
// and layouts take no focus, and a frame's cycle does not wrap as a form's does.
TEST(TabOrderTest, FireMonkey) {
    // The header is passed without a final newline and the parts of the body end with one, so
    // exactly one line break separates them and the line count stays predictable.
    const auto fmx = [](const std::string& top, const std::string& body) {
        return top + "\n" + body + "end\n";
    };
    const std::string form = "object F: TForm1\n ClientWidth = 300\n ClientHeight = 200";
    const std::string frame = "object Fr: TFrame1\n Size.Width = 300.0\n Size.Height = 200.0";
    const auto edit = [](const std::string& name, int tabOrder, const std::string& place) {
        return " object " + name + ": TEdit\n  TabOrder = " + std::to_string(tabOrder) + "\n" +
               place + " end\n";
    };
    struct Case {
        const char* name;
        std::string fmx;
        std::vector<std::string> want;
    };
    // Controls with Align = Top store no position and are stacked in the order they are written:
    // A, B, C. Their numbers give B, A, C, which is no rotation of that, so even a form gets a
    // Warning. The sizes 2.2e20 and -1e300 and the position nan do not fit an integer, where a
    // plain conversion would be undefined behaviour; the check must still give its usual finding.
    // Tab items P1 and P2 share TabOrder 0 without being duplicates.
    const Case cases[] = {
        {"edits stacked by Align = Top, numbered out of their order",
         fmx(form, edit("A", 1, "  Align = Top\n") + edit("B", 0, "  Align = Top\n") +
                       edit("C", 2, "  Align = Top\n")),
         {"4: Warning: TabOrder differs from visual order: at position 0 expected \"A\" but "
          "TabOrder gives \"B\" [F: TForm1]"}},
        {"labels store a TabOrder but take no focus",
         fmx(form, " object L: TLabel\n  Position.Y = 50.0\n  TabOrder = 0\n end\n" +
                       edit("A", 1, "  Position.Y = 10.0\n") +
                       edit("B", 2, "  Position.Y = 40.0\n")),
         {}},
        {"the initial focus of a form",
         fmx(form, edit("B", 0, "  Position.Y = 40.0\n") + edit("A", 1, "  Position.Y = 10.0\n")),
         {"8: Info: Initial focus goes to B; the visual order starts at A [F: TForm1]"}},
        {"sizes beyond any screen and numbers that are none",
         fmx(form,
             edit("B", 0, "  Position.Y = 40.0\n  Size.Height = 2.2e20\n") +
                 edit("C", 2, "  Position.X = nan\n  Position.Y = 70.0\n  Size.Width = -1e300\n") +
                 edit("A", 1, "  Position.Y = 10.0\n")),
         {"15: Info: Initial focus goes to B; the visual order starts at A [F: TForm1]"}},
        {"a frame's cycle does not wrap",
         fmx(frame, edit("B", 0, "  Position.Y = 40.0\n") + edit("A", 1, "  Position.Y = 10.0\n")),
         {"8: Warning: TabOrder differs from visual order: at position 0 expected \"A\" but "
          "TabOrder gives \"B\" [Fr: TFrame1]"}},
        {"a layout holding only a label is left out; one holding an edit counts",
         fmx(form, " object Lo: TLayout\n  Align = Bottom\n  TabOrder = 0\n"
                   "  object L: TLabel\n   TabOrder = 0\n  end\n end\n"
                   " object Box: TLayout\n  Align = Top\n  TabOrder = 2\n" +
                       edit("In", 0, "") + " end\n" + edit("A", 1, "  Position.Y = 100.0\n")),
         {"11: Info: Initial focus goes to A; the visual order starts at Box [F: TForm1]"}},
        {"the pages of a tab control all store TabOrder 0",
         fmx(form, " object Tabs: TTabControl\n  TabOrder = 0\n"
                   "  object P1: TTabItem\n   TabOrder = 0\n" +
                       edit("A", 0, "") + "  end\n  object P2: TTabItem\n   TabOrder = 0\n" +
                       edit("B", 0, "") + "  end\n end\n"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTabOrderOptions options;
        // This must be set before the check, since nothing in the text passed to FindingLines
        // states the framework separately. The other options keep their defaults, so the keyboard
        // model runs here with mode 2 and without the gap check.
        options.Framework = ffFmx;
        EXPECT_EQ(Messages(c.fmx, options), c.want);
    }
}
