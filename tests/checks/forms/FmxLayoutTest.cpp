// FireMonkey layout: each Align value, the order of the align passes with margins and padding,
// tab pages, grid panel cells, flow lines, and the objects that have no rectangle.
#include "checks/forms/FmxLayout.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace orvane;

namespace {

// Writes the four edges, not a size: a 50 x 20 control at 10, 30 reads as "10,30,60,50". Default
// stream formatting drops trailing zeros, so whole coordinates compare as plain integers.
std::string Text(const TFmxRect& r) {
    std::ostringstream out;
    out << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom;
    return out.str();
}

// Returns a pointer into the tree under root, so it is good only while that tree lives. A later
// match overwrites an earlier one, so the names in a test's form text should be unique.
const TDfmObject* Named(const TDfmObject& root, std::string_view name) {
    const TDfmObject* found = nullptr;
    ForEachObject(root, [&](const TDfmObject& obj) {
        // Collection items are visited as objects too. They are passed over so that a lookup by
        // name finds a component.
        if (obj.Name == name && !obj.IsCollectionItem) found = &obj;
    });
    return found;
}

// "name=l,t,r,b" for each named object, or "name=none" when it has no rectangle.
std::vector<std::string> Rects(std::string_view fmx, const std::vector<std::string>& names,
                               bool onForm = false) {
    // The tree is a local that must stay alive until the loop ends, because layout is asked about
    // objects by reference into it. Only strings leave the function.
    const auto root = ParseDfm(fmx);
    const TFmxLayout layout(*root);
    std::vector<std::string> out;
    for (const std::string& name : names) {
        const TDfmObject* obj = Named(*root, name);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
        // function returns a vector. The null check on the next line keeps the loop going, so a
        // missing name is reported here and then yields "none".
        EXPECT_NE(obj, nullptr) << name;
        const TFmxRect* rect = obj != nullptr ? layout.Find(*obj) : nullptr;
        // A rectangle from Find is relative to the parent; OnForm gives the same one in form
        // coordinates. Find decides about "none" in both modes, so OnForm is called only for an
        // object that has a rectangle.
        out.push_back(name + "=" +
                      (rect == nullptr ? "none" : Text(onForm ? layout.OnForm(*obj) : *rect)));
    }
    return out;
}

// A form of 200 x 100 holding one control, 50 x 20 at 10, 30 unless sized otherwise.
std::string OneChild(std::string_view align, std::string_view size = "50 20") {
    // The size is two whole numbers parted by a space. They are kept as text because the decimals
    // are appended below, which turns "50" into "50.000000000000000000"; a size that already had a
    // decimal point would give malformed text.
    std::istringstream wh{std::string(size)};
    std::string w, h;
    wh >> w >> h;
    // The property text puts the control at 10, 30 whatever its Align, so a case shows which
    // stored coordinates an Align value keeps and which it replaces. The string_view is turned
    // into a std::string because operator+ does not join it to a literal.
    return "object F: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
           " object C: TRectangle\n  Align = " +
           std::string(align) +
           "\n  Position.X = 10.000000000000000000\n  Position.Y = 30.000000000000000000\n"
           "  Size.Width = " +
           w + ".000000000000000000\n  Size.Height = " + h +
           ".000000000000000000\n  Size.PlatformDefault = False\n end\nend\n";
}

} // namespace

// Each case lays out a lone control in a 200 x 100 form, so no sibling takes space from it and the
// result depends on Align and the stored size alone.
TEST(FmxLayoutTest, EachAlignValue) {
    struct Case {
        const char* align;
        const char* size;
        const char* want;
    };
    // Center puts 50 x 20 at (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40. VertCenter and
    // HorzCenter centre on one axis and fill the other; Horizontal and Vertical fill one axis and
    // keep the stored position on the other. Fit enlarges 20 x 20 by the smaller of 200 / 20 and
    // 100 / 20, so by 5, to 100 x 100, and centres it at 50; FitLeft and FitRight move that square
    // to a side. Scale keeps the stored rectangle, as None does. The last row shows that the VCL
    // spelling alClient counts as Client.
    const Case cases[] = {
        {"None", "50 20", "C=10,30,60,50"},        {"Top", "50 20", "C=0,0,200,20"},
        {"MostTop", "50 20", "C=0,0,200,20"},      {"Bottom", "50 20", "C=0,80,200,100"},
        {"MostBottom", "50 20", "C=0,80,200,100"}, {"Left", "50 20", "C=0,0,50,100"},
        {"MostLeft", "50 20", "C=0,0,50,100"},     {"Right", "50 20", "C=150,0,200,100"},
        {"MostRight", "50 20", "C=150,0,200,100"}, {"Client", "50 20", "C=0,0,200,100"},
        {"Contents", "50 20", "C=0,0,200,100"},    {"Center", "50 20", "C=75,40,125,60"},
        {"VertCenter", "50 20", "C=0,40,200,60"},  {"HorzCenter", "50 20", "C=75,0,125,100"},
        {"Horizontal", "50 20", "C=0,30,200,50"},  {"Vertical", "50 20", "C=10,0,60,100"},
        {"Fit", "20 20", "C=50,0,150,100"},        {"FitLeft", "20 20", "C=0,0,100,100"},
        {"FitRight", "20 20", "C=100,0,200,100"},  {"Scale", "50 20", "C=10,30,60,50"},
        {"alClient", "50 20", "C=0,0,200,100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        EXPECT_EQ(Rects(OneChild(c.align, c.size), {"C"}), std::vector<std::string>{c.want});
    }
}

// Here siblings compete for space, so the results depend on the order in which Align values are
// served and not only on the order in which the objects are stored.
TEST(FmxLayoutTest, PassesMarginsAndPadding) {
    struct Case {
        const char* name;
        std::string fmx;
        // The names to look up, in the order of the strings in want; this need not be the stored
        // order.
        std::vector<std::string> names;
        std::vector<std::string> want;
    };
    // In the first case the padding leaves 5,5,195,95. T starts 2 lower for its margin and ends at
    // 17, B takes 85 to 95, L gets the height between them, and C gets the remaining 35,17,195,85
    // less 1 on each side. C is stored first but served last. In the second case M takes the full
    // height although T is stored before it, so T starts at 30. In the last case E is measured
    // from P's own corner: its left is 3 from P's padding, not 13.
    const Case cases[] = {
        {"sides before client whatever the stored order; padding and margins",
         "object F: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
         " Padding.Left = 5.0\n Padding.Top = 5.0\n Padding.Right = 5.0\n Padding.Bottom = 5.0\n"
         " object C: TLayout\n  Align = Client\n  Margins.Left = 1.0\n  Margins.Top = 1.0\n"
         "  Margins.Right = 1.0\n  Margins.Bottom = 1.0\n end\n"
         " object L: TLayout\n  Align = Left\n  Size.Width = 30.0\n end\n"
         " object T: TLayout\n  Align = Top\n  Margins.Top = 2.0\n  Size.Height = 10.0\n end\n"
         " object B: TLayout\n  Align = Bottom\n  Size.Height = 10.0\n end\nend\n",
         {"T", "B", "L", "C"},
         {"T=5,7,195,17", "B=5,85,195,95", "L=5,17,35,85", "C=36,18,194,84"}},
        {"the Most sides first: a MostLeft spans the height beside a Top",
         "object F: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
         " object T: TLayout\n  Align = Top\n  Size.Height = 10.0\n end\n"
         " object M: TLayout\n  Align = MostLeft\n  Size.Width = 30.0\n end\nend\n",
         {"T", "M"},
         {"T=30,0,200,10", "M=0,0,30,100"}},
        {"two Tops stack in stored order; Contents ignores them and the padding",
         "object F: TForm\n ClientWidth = 200\n ClientHeight = 100\n Padding.Top = 4.0\n"
         " object A: TLayout\n  Align = Top\n  Size.Height = 10.0\n end\n"
         " object B: TLayout\n  Align = Top\n  Size.Height = 20.0\n end\n"
         " object K: TLayout\n  Align = Contents\n end\nend\n",
         {"A", "B", "K"},
         {"A=0,4,200,14", "B=0,14,200,34", "K=0,0,200,100"}},
        {"a frame's size; nested containers and form coordinates",
         "object Fr: TFrame\n Size.Width = 300.0\n Size.Height = 200.0\n"
         " object P: TPanel\n  Position.X = 10.0\n  Position.Y = 20.0\n  Size.Width = 100.0\n"
         "  Size.Height = 50.0\n  Padding.Left = 3.0\n"
         "  object E: TEdit\n   Align = Client\n  end\n end\nend\n",
         {"Fr", "P", "E"},
         {"Fr=0,0,300,200", "P=10,20,110,70", "E=3,0,100,50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rects(c.fmx, c.names), c.want);
    }
    // The same kind of nesting read in form coordinates: 10 + 5 = 15 and 20 + 6 = 26. The edit
    // stores no size, so this also pins the default size used for a TEdit, 100 x 22.
    EXPECT_EQ(
        Rects("object Fr: TFrame\n Size.Width = 300.0\n Size.Height = 200.0\n"
              " object P: TPanel\n  Position.X = 10.0\n  Position.Y = 20.0\n"
              "  Size.Width = 100.0\n  Size.Height = 50.0\n"
              "  object E: TEdit\n   Position.X = 5.0\n   Position.Y = 6.0\n  end\n end\nend\n",
              {"E"}, true),
        std::vector<std::string>{"E=15,26,115,48"});
}

// These containers place their children by rules of their own. A tab page gets the control's area
// less the strip: 100 - 30 leaves 70, whatever size the tab item stores, and without a TabHeight
// the strip is 21. In the grid, 25 and 75 percent of 200 give columns of 50 and 150; the absolute
// row takes 40 and the other two share the remaining 60. B, which has no Align, is centred in its
// cell 0,40,50,70, hence 15,50,35,60.
TEST(FmxLayoutTest, PagesCellsAndLines) {
    struct Case {
        const char* name;
        std::string fmx;
        std::vector<std::string> names;
        std::vector<std::string> want;
    };
    // In the flow case B starts at 40 + 10 = 50. C would run from 100 to 140, past the width of
    // 100, so it wraps; its top is the tallest height of the first line plus the gap, 15 + 5 = 20.
    // In the last case S is a TLayout with Align = Client and still has no rectangle, because it
    // lies inside a style book. Stored Left and Top values give the components none either, while
    // the button next to them falls back to a default 80 x 22.
    const Case cases[] = {
        {"tab items share the page below the strip",
         "object F: TForm\n ClientWidth = 300\n ClientHeight = 300\n"
         " object Tabs: TTabControl\n  Size.Width = 200.0\n  Size.Height = 100.0\n"
         "  TabHeight = 30.0\n"
         "  object One: TTabItem\n   Size.Width = 60.0\n   Size.Height = 30.0\n"
         "   object E: TEdit\n    Align = Client\n   end\n  end\n"
         "  object Two: TTabItem\n   Size.Width = 60.0\n   Size.Height = 30.0\n  end\n end\nend\n",
         {"One", "Two", "E"},
         {"One=0,30,200,100", "Two=0,30,200,100", "E=0,0,200,70"}},
        {"tabs at the bottom, default strip",
         "object F: TForm\n ClientWidth = 300\n ClientHeight = 300\n"
         " object Tabs: TTabControl\n  Size.Width = 200.0\n  Size.Height = 100.0\n"
         "  TabPosition = Bottom\n  object One: TTabItem\n  end\n end\nend\n",
         {"One"},
         {"One=0,0,200,79"}},
        {"grid panel cells: percent columns, an absolute row, spans, centred controls",
         "object F: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
         " object G: TGridPanelLayout\n  Align = Client\n"
         "  ColumnCollection = <\n   item\n    Value = 25.0\n   end\n"
         "   item\n    Value = 75.0\n   end>\n"
         "  ControlCollection = <\n   item\n    Column = 1\n    Control = A\n    Row = 0\n   end\n"
         "   item\n    Column = 0\n    Control = B\n    Row = 1\n   end\n"
         "   item\n    Column = 0\n    ColumnSpan = 2\n    Control = C\n    Row = 2\n   end>\n"
         "  RowCollection = <\n   item\n    SizeStyle = Absolute\n    Value = 40.0\n   end\n"
         "   item\n    Value = 50.0\n   end\n   item\n    Value = 50.0\n   end>\n"
         "  object A: TButton\n   Align = Client\n   Margins.Left = 2.0\n  end\n"
         "  object B: TLabel\n   Size.Width = 20.0\n   Size.Height = 10.0\n  end\n"
         "  object C: TEdit\n   Align = Client\n  end\n end\nend\n",
         {"A", "B", "C"},
         {"A=52,0,200,40", "B=15,50,35,60", "C=0,70,200,100"}},
        {"flow lines wrap where the next control does not fit",
         "object F: TForm\n ClientWidth = 100\n ClientHeight = 100\n"
         " object L: TFlowLayout\n  Align = Client\n  HorizontalGap = 10.0\n"
         "  VerticalGap = 5.0\n"
         "  object A: TButton\n   Size.Width = 40.0\n   Size.Height = 10.0\n  end\n"
         "  object B: TButton\n   Size.Width = 40.0\n   Size.Height = 15.0\n  end\n"
         "  object C: TButton\n   Size.Width = 40.0\n   Size.Height = 10.0\n  end\n end\nend\n",
         {"A", "B", "C"},
         {"A=0,0,40,10", "B=50,0,90,15", "C=0,20,40,30"}},
        {"styles, effects, menus and non-visual components have no rectangle",
         "object F: TForm\n ClientWidth = 100\n ClientHeight = 100\n"
         " object Book: TStyleBook\n  Left = 8\n  Top = 8\n"
         "  object S: TLayout\n   Align = Client\n  end\n end\n"
         " object Bt: TButton\n  Text = 'OK'\n  object Glow: TGlowEffect\n  end\n"
         "  object Fade: TFloatAnimation\n   Duration = 0.2\n  end\n end\n"
         " object Menu: TMainMenu\n  Left = 40\n  Top = 8\n"
         "  object Item: TMenuItem\n   Text = '&File'\n  end\n end\n"
         " object Actions: TActionList\n  Left = 70\n  Top = 8\n end\nend\n",
         {"Book", "S", "Bt", "Glow", "Fade", "Menu", "Item", "Actions"},
         {"Book=none", "S=none", "Bt=0,0,80,22", "Glow=none", "Fade=none", "Menu=none", "Item=none",
          "Actions=none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rects(c.fmx, c.names), c.want);
    }
}
