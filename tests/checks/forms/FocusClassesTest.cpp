// Which controls can take the focus: the class table and the recursive rule for containers.
#include "checks/forms/FocusClasses.h"

#include <gtest/gtest.h>

using namespace orvane;

// Names match without regard to case, as "tgroupbox" shows, but as a whole: TPanelX is not taken
// for a TPanel. A class without an entry, such as TEdit, and the empty name give fkUnknown rather
// than a guess, and TFocusTable then judges by what the form stores.
TEST(FocusClassesTest, KindOfClass) {
    EXPECT_EQ(FocusKindOf("TLabel"), fkNever);
    EXPECT_EQ(FocusKindOf("tgroupbox"), fkContainer);
    EXPECT_EQ(FocusKindOf("TPageControl"), fkSelf);
    EXPECT_EQ(FocusKindOf("TStatusBar"), fkUnstored);
    EXPECT_EQ(FocusKindOf("TStaticText"), fkOptIn);
    EXPECT_EQ(FocusKindOf("TEdit"), fkUnknown);
    EXPECT_EQ(FocusKindOf("TPanelX"), fkUnknown);
    EXPECT_EQ(FocusKindOf(""), fkUnknown);
}

TEST(FocusClassesTest, TakesFocus) {
    // Each child isolates one reason. A control needs a stored TabOrder and must not have TabStop
    // or Visible set to False. A panel counts only if something inside it takes the focus, at any
    // depth: Outer does through Inner and Deep, while Img holds just an image. Bar is of an
    // unknown class and has a TabOrder, but its only child takes no focus. Pages counts even when
    // empty, and a TStaticText needs TabStop = True.
    const auto root = ParseDfm("object F: TForm1\n"
                               " object E: TEdit TabOrder = 0 end\n"
                               " object NoStop: TEdit TabOrder = 1 TabStop = False end\n"
                               " object Hidden: TEdit TabOrder = 2 Visible = False end\n"
                               " object Graphic: TMyButton end\n"
                               " object Img: TPanel TabOrder = 3\n"
                               "  object I: TImage end\n end\n"
                               " object Outer: TGroupBox TabOrder = 4\n"
                               "  object Inner: TPanel TabOrder = 0\n"
                               "   object Deep: TEdit TabOrder = 0 end\n  end\n end\n"
                               " object Bar: TMyToolbar TabOrder = 5\n"
                               "  object Item: TMyItem end\n end\n"
                               " object Pages: TPageControl TabOrder = 6 end\n"
                               " object Empty: TPanel TabOrder = 7 end\n"
                               " object Link: TStaticText TabOrder = 8 TabStop = True end\n"
                               " object Text: TStaticText TabOrder = 9 end\n"
                               "end\n");
    const TFocusTable focus(*root);
    // ParseDfm returns a root above the form, so the form is its first child. at() throws if
    // nothing was parsed, where [] would be undefined.
    const TDfmObject& form = *root->Children.at(0);
    std::string takes;
    // Only direct children of the form are listed; deeper controls show through the sign of their
    // container.
    for (const auto& child : form.Children)
        takes += (focus.TakesFocus(*child) ? "+" : "-") + child->Name + " ";
    EXPECT_EQ(takes, "+E -NoStop -Hidden -Graphic -Img +Outer -Bar +Pages -Empty +Link -Text ");
    EXPECT_FALSE(focus.TakesFocus(form)); // a form stores no TabOrder
}

// The FireMonkey table, the VCL families a third-party name shows, and the team's own lists,
// which win over both.
TEST(FocusClassesTest, FrameworksFamiliesAndTheTeamsLists) {
    // The first list names classes that take the focus themselves, the second names containers.
    // TMyStatic stands in both, in different case, and the first list must win.
    const TFocusClassLists lists{{"TMyStatic"}, {"tmystatic", "TTeamCard", "TEdit"}};
    struct Case {
        const char* className;
        TFormFramework framework;
        bool withLists;
        TFocusKind want;
    };
    // Name families apply to VCL only: TcxLabel is fkOptIn there and unknown on FireMonkey. An
    // exact entry goes before a family, so the VCL TLabel stays fkNever despite its ending. A
    // listed name beats the table, as TEdit shows, and an unlisted one falls through to the usual
    // rules.
    const Case cases[] = {
        {"TEdit", ffFmx, false, fkSelf},          {"TSwitch", ffFmx, false, fkSelf},
        {"TLabel", ffFmx, false, fkNever},        {"TSpeedButton", ffFmx, false, fkNever},
        {"TLayout", ffFmx, false, fkContainer},   {"TTabItem", ffFmx, false, fkContainer},
        {"TcxLabel", ffFmx, false, fkUnknown},    {"TcxLabel", ffVcl, false, fkOptIn},
        {"TJvStaticText", ffVcl, false, fkOptIn}, {"TRzGroupBox", ffVcl, false, fkContainer},
        {"TLabel", ffVcl, false, fkNever},        {"TDBImage", ffVcl, false, fkUnknown},
        {"TcxTextEdit", ffVcl, false, fkUnknown}, {"TMyStatic", ffVcl, true, fkSelf},
        {"TTeamCard", ffVcl, true, fkContainer},  {"TEdit", ffFmx, true, fkContainer},
        {"TcxLabel", ffVcl, true, fkOptIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + (c.framework == ffFmx ? " fmx" : " vcl") +
                     (c.withLists ? " lists" : ""));
        const TFocusClasses classes(c.framework, c.withLists ? lists : TFocusClassLists{});
        EXPECT_EQ(classes.KindOf(c.className), c.want);
    }
}

TEST(FocusClassesTest, TakesFocusOnFireMonkeyForms) {
    // E is fkSelf, so its inner button does not matter. Odd and Own are both of unknown classes:
    // Odd holds just a label and is refused, while Own has no children and is judged by its
    // TabOrder.
    const auto root = ParseDfm("object F: TForm1\n"
                               " object E: TEdit TabOrder = 0\n"
                               "  object Find: TSearchEditButton TabOrder = 0 end\n end\n"
                               " object B: TButton TabOrder = 1\n"
                               "  object Glow: TGlowEffect end\n end\n"
                               " object Odd: TFancyBox TabOrder = 2\n"
                               "  object L: TLabel TabOrder = 0 end\n end\n"
                               " object Own: TFancyEdit TabOrder = 3 end\n"
                               " object Lo: TLayout TabOrder = 4\n"
                               "  object L2: TLabel TabOrder = 0 end\n end\n"
                               " object Card: TTeamCard TabOrder = 5 end\n"
                               "end\n");
    // Card is empty, so listing TTeamCard as a container makes it "-"; as an unknown class it
    // would get "+", like Own.
    const TFocusTable focus(*root, TFocusClasses(ffFmx, {{}, {"TTeamCard"}}));
    std::string takes;
    for (const auto& child : root->Children.at(0)->Children)
        takes += (focus.TakesFocus(*child) ? "+" : "-") + child->Name + " ";
    EXPECT_EQ(takes, "+E +B -Odd +Own -Lo -Card ");
}
