// The one table of class families: what a name's ending tells both form checks.
#include "checks/forms/FormClasses.h"

#include <gtest/gtest.h>

using namespace orvane;

// The questions are answered independently of each other, so one name can be a page container and
// still have no focus kind, as TNotebook does. The page answer also depends on the framework:
// TTabControl holds pages on FireMonkey only.
TEST(FormClassesTest, FamiliesTable) {
    struct Case {
        const char* name;
        TFocusKind focus;
        bool label;
        bool vclPages;
        bool fmxPages;
    };
    const Case cases[] = {
        {"TcxLabel", fkOptIn, true, false, false},
        {"TJvStaticText", fkOptIn, true, false, false},
        {"tcxlabel", fkOptIn, true, false, false}, // without regard to case
        {"TRzGroupBox", fkContainer, false, false, false},
        {"TAdvPanel", fkContainer, false, false, false},
        {"TcxPageControl", fkSelf, false, true, true},
        {"TNotebook", fkUnknown, false, true, true},
        {"TTabControl", fkUnknown, false, false, true}, // a FireMonkey one holds its pages
        {"TRzProgressBar", fkNever, false, false, false},
        {"TLabelEdit", fkUnknown, false, false, false}, // the ending decides, not a part
        {"TcxImage", fkUnknown, false, false, false},   // images differ: left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FamilyFocusKind(c.name), c.focus);
        EXPECT_EQ(IsLabelClass(c.name), c.label);
        EXPECT_EQ(IsPageContainerClass(c.name, ffVcl), c.vclPages);
        EXPECT_EQ(IsPageContainerClass(c.name, ffFmx), c.fmxPages);
    }
}

// Menu item names match without regard to case, and a name that merely ends in Item is not enough,
// as TListBoxItem shows. An action holder is the list or manager, not a single action.
// Accelerators are a separate matter from focus: TSpeedButton takes one although the FireMonkey
// focus table has it as fkNever.
TEST(FormClassesTest, MenusAndActionsTable) {
    EXPECT_TRUE(IsMenuItemClass("TMenuItem", ffVcl));
    EXPECT_TRUE(IsMenuItemClass("TTBXItem", ffVcl));
    EXPECT_TRUE(IsMenuItemClass("POPUP", ffVcl));
    EXPECT_FALSE(IsMenuItemClass("TListBoxItem", ffFmx));
    EXPECT_TRUE(IsMenuItemClass("TMenuItem", ffFmx));
    EXPECT_TRUE(IsPopupMenuClass("TTBXPopupMenu"));
    EXPECT_TRUE(IsActionHolderClass("TActionList"));
    EXPECT_TRUE(IsActionHolderClass("TActionManager"));
    EXPECT_FALSE(IsActionHolderClass("TAction"));
    EXPECT_TRUE(TakesFmxAccelerator("TSpeedButton"));
    EXPECT_FALSE(TakesFmxAccelerator("TEdit"));
}
