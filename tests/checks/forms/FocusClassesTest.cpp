// Which controls can take the focus: the class table and the recursive rule for containers.
#include "checks/forms/FocusClasses.h"

#include <gtest/gtest.h>

using namespace orvane;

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
    const TDfmObject& form = *root->Children.at(0);
    std::string takes;
    for (const auto& child : form.Children)
        takes += (focus.TakesFocus(*child) ? "+" : "-") + child->Name + " ";
    EXPECT_EQ(takes, "+E -NoStop -Hidden -Graphic -Img +Outer -Bar +Pages -Empty +Link -Text ");
    EXPECT_FALSE(focus.TakesFocus(form)); // a form stores no TabOrder
}
