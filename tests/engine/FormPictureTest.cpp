// The form picture of the core: the content built from a parsed container or an access-key
// finding's controls, and the shapes laid out from it with a font of fixed-width letters.
#include "engine/FormPicture.h"

#include "base/Utf8.h"
#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "checks/spelling/SpellCheck.h"
#include "dfm/DfmParser.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// Three edits in three rows, tabbed bottom first, and a label that takes no focus.
const char* const form = "object F: TForm\n"
                         " object lblName: TLabel Left = 8 Top = 8 Width = 60 Height = 13\n"
                         "  Caption = 'Name' end\n"
                         " object edA: TEdit Left = 80 Top = 8 Width = 120 Height = 21\n"
                         "  TabOrder = 1 end\n"
                         " object edB: TEdit Left = 240 Top = 60 Width = 120 Height = 21\n"
                         "  TabOrder = 2 end\n"
                         " object edC: TEdit Left = 80 Top = 112 Width = 120 Height = 21\n"
                         "  TabOrder = 0 end\n"
                         "end\n";

// A panel with a button and, inside a group box, a check box that share the key S.
const char* const keysForm = "object F: TForm\n"
                             " object pnl: TPanel Left = 0 Top = 0 Width = 300 Height = 200\n"
                             "  object btnSave: TButton Left = 10 Top = 10 Width = 100\n"
                             "   Height = 25 Caption = '&Save' TabOrder = 0 end\n"
                             "  object gb: TGroupBox Left = 10 Top = 60 Width = 200\n"
                             "   Height = 100 Caption = 'Options' TabOrder = 1\n"
                             "   object cbSync: TCheckBox Left = 10 Top = 20 Width = 150\n"
                             "    Height = 17 Caption = '&Sync' TabOrder = 0 end\n"
                             "  end\n"
                             " end\n"
                             " object pnlOther: TPanel Left = 0 Top = 210 Width = 300\n"
                             "  Height = 40 TabOrder = 1 end\n"
                             "end\n";

const TDfmObject* Named(const TDfmObject& object, const std::string& name) {
    if (object.Name == name) return &object;
    for (const auto& child : object.Children)
        if (const TDfmObject* found = Named(*child, name)) return found;
    return nullptr;
}

std::vector<std::string> Names(const TPreviewContent& content, bool framedOnly) {
    std::vector<std::string> names;
    for (const TPreviewControl& control : content.Controls)
        if (!framedOnly || control.Highlighted) names.push_back(control.Name);
    return names;
}

// Every character 6 pixels wide, lines 12 high.
class TFixedFont : public TPictureFont {
public:
    double Width(std::string_view text) const override {
        return 6.0 * double(std::count_if(text.begin(), text.end(),
                                          [](char c) { return !IsUtf8Continuation(c); }));
    }
    double Height() const override { return 12; }
    double Ascent() const override { return 9; }
    double UnderlinePos() const override { return 2; }
};

TPreviewContent RowsContent() {
    static const auto root = ParseDfm(form);
    TTabOrderOptions rows;
    rows.Mode = 0;
    return PreviewOfContainer(*root->Children.at(0), rows);
}

TEST(FormPictureTest, ContentFollowsTheForm) {
    const TPreviewContent content = RowsContent();
    EXPECT_EQ(Names(content, false), (std::vector<std::string>{"lblName", "edA", "edB", "edC"}));
    EXPECT_EQ(content.Controls[0].Caption, "Name");
    EXPECT_FALSE(content.Controls[0].Focusable);
    EXPECT_EQ(content.Controls[0].TabOrder, -1);
    EXPECT_EQ(content.Controls[2].Bounds, (TPicRect{240, 60, 120, 21}));
    EXPECT_EQ(content.Current, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(content.Suggested, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(content.FirstWrong, 0);
}

// Captions read as the form shows them, with the position of the key the form underlines.
TEST(FormPictureTest, CaptionsShowTheirAccessKey) {
    struct Case {
        const char* name;
        const char* props;
        const char* shown;
        int keyIndex;
    };
    const Case cases[] = {
        {"first letter", "Caption = '&File'", "File", 0},
        {"inner letter", "Caption = 'Sa&ve as'", "Save as", 2},
        {"doubled ampersand", "Caption = 'Save && close'", "Save & close", -1},
        {"doubled, then a key", "Caption = 'A&&B &Co'", "A&B Co", 4},
        {"the last key counts", "Caption = '&a&b'", "ab", 1},
        {"a trailing ampersand", "Caption = 'Fish &'", "Fish &", -1},
        {"a blank key", "Caption = 'Go & stop'", "Go  stop", -1},
        {"keys switched off", "Caption = '&Raw' ShowAccelChar = False", "&Raw", -1},
        {"a key after letters of two bytes", "Caption = 'Gr\xC3\xB6\xC3\x9F&e'",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         6},
        {"no caption", "Left = 0", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root =
            ParseDfm(std::string("object F: TForm\n object c: TLabel ") + c.props + " end\nend\n");
        const TPreviewContent content =
            PreviewOfContainer(*root->Children.at(0), TTabOrderOptions());
        ASSERT_EQ(content.Controls.size(), 1u);
        EXPECT_EQ(content.Controls[0].Caption, c.shown);
        EXPECT_EQ(content.Controls[0].KeyIndex, c.keyIndex);
    }
}

// An access-key finding shows the innermost container of its controls, the group box on the
// way opened in place; a dead key shows the label among its neighbours.
TEST(FormPictureTest, AccessKeyContent) {
    const auto root = ParseDfm(keysForm);
    const TPreviewContent clash =
        PreviewOfAccessKeys(*root, {Named(*root, "btnSave"), Named(*root, "cbSync")});
    EXPECT_EQ(Names(clash, false), (std::vector<std::string>{"btnSave", "gb", "cbSync"}));
    EXPECT_EQ(Names(clash, true), (std::vector<std::string>{"btnSave", "cbSync"}));
    EXPECT_EQ(clash.Controls[2].Bounds, (TPicRect{20, 80, 150, 17}));
    EXPECT_TRUE(clash.Current.empty());

    const TPreviewContent dead = PreviewOfAccessKeys(*root, {Named(*root, "pnlOther")});
    EXPECT_EQ(Names(dead, false), (std::vector<std::string>{"pnl", "pnlOther"}));
    EXPECT_EQ(Names(dead, true), (std::vector<std::string>{"pnlOther"}));
}

// A FireMonkey container is drawn from its layout: aligned edits stack, captions come from
// Text, and a style object has no place in the picture; an access-key clash of two of its
// buttons shows them where the layout puts them.
TEST(FormPictureTest, FireMonkeyControlsStandWhereTheLayoutPutsThem) {
    const auto root = ParseDfm("object F: TForm\n ClientWidth = 300\n ClientHeight = 200\n"
                               " object A: TEdit\n  Align = Top\n  TabOrder = 1\n end\n"
                               " object B: TEdit\n  Align = Top\n  TabOrder = 0\n end\n"
                               " object Ok: TButton\n  Align = Bottom\n  Text = '&OK'\n"
                               "  TabOrder = 2\n end\n"
                               " object Book: TStyleBook\n  Left = 8\n  Top = 8\n end\nend\n");
    TTabOrderOptions options;
    options.Framework = ffFmx;
    const TPreviewContent content = PreviewOfContainer(*root->Children.at(0), options);
    EXPECT_EQ(Names(content, false), (std::vector<std::string>{"A", "B", "Ok"}));
    EXPECT_EQ(content.Controls[0].Bounds, (TPicRect{0, 0, 300, 22}));
    EXPECT_EQ(content.Controls[1].Bounds, (TPicRect{0, 22, 300, 22}));
    EXPECT_EQ(content.Controls[2].Bounds, (TPicRect{0, 178, 300, 22}));
    EXPECT_EQ(content.Controls[2].Caption, "OK");
    EXPECT_EQ(content.Controls[2].KeyIndex, 0);
    EXPECT_EQ(content.FirstWrong, 0);

    const TPreviewContent keys =
        PreviewOfAccessKeys(*root, {Named(*root, "A"), Named(*root, "Ok")}, TFocusClasses(ffFmx));
    EXPECT_EQ(Names(keys, false), (std::vector<std::string>{"A", "B", "Ok"}));
    EXPECT_EQ(keys.Controls[2].Bounds, (TPicRect{0, 178, 300, 22}));
    EXPECT_TRUE(keys.Controls[2].Focusable);
}

// A control linked to an action that stores no caption of its own shows the action's, as the
// running form does; its own caption wins, and an action of another module or none at all
// leaves it blank.
TEST(FormPictureTest, CaptionsFromActions) {
    struct Case {
        const char* name;
        TFormFramework framework;
        const char* props;
        const char* shown;
        int keyIndex;
    };
    const Case cases[] = {
        {"VCL action", ffVcl, "Action = actSave", "Save", 0},
        {"VCL own caption first", ffVcl, "Action = actSave Caption = '&Keep'", "Keep", 0},
        {"FireMonkey action text", ffFmx, "Action = actCancel", "Cancel", -1},
        {"the name case-blind", ffFmx, "Action = ACTCANCEL", "Cancel", -1},
        {"an action of another module", ffVcl, "Action = DM.actSave", "", -1},
        {"an action the form lacks", ffVcl, "Action = actGone", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool fmx = c.framework == ffFmx;
        const std::string caption = fmx ? "Text" : "Caption";
        const std::string place =
            fmx ? "Position.X = 8.0 Position.Y = 8.0 " : "Left = 8 Top = 8 Width = 75 Height = 25 ";
        const auto root = ParseDfm(
            "object F: TForm\n ClientWidth = 300\n ClientHeight = 200\n object btn: TButton " +
            place + c.props + " end\n object AL: TActionList Left = 200 Top = 8\n" +
            "  object actSave: TAction " + caption + " = '&Save' end\n" +
            "  object actCancel: TAction " + caption + " = 'Cancel' end\n end\nend\n");
        TTabOrderOptions options;
        options.Framework = c.framework;
        const TPreviewContent content = PreviewOfContainer(*root->Children.at(0), options);
        ASSERT_FALSE(content.Controls.empty());
        EXPECT_EQ(content.Controls[0].Name, "btn");
        EXPECT_EQ(content.Controls[0].Caption, c.shown);
        EXPECT_EQ(content.Controls[0].KeyIndex, c.keyIndex);
    }
}

// A finding of an inherited form is drawn from the form merged with its ancestor, as the check
// judged it: a FireMonkey platform view that only moves its master's edits keeps their
// TabOrder values and the control it leaves alone.
TEST(FormPictureTest, InheritedFormsAreDrawnMerged) {
    const auto edit = [](const char* keyword, const char* name, int y, const char* tabOrder) {
        return std::string(" ") + keyword + " " + name + ": TEdit\n  Position.X = 10.0\n" +
               "  Position.Y = " + std::to_string(y) + ".0\n" + tabOrder + " end\n";
    };
    test::TTempDir dir;
    dir.Write("Unit1.fmx", "object F: TF\n ClientWidth = 640\n ClientHeight = 480\n" +
                               edit("object", "Name", 10, "  TabOrder = 0\n") +
                               edit("object", "City", 40, "  TabOrder = 1\n") +
                               edit("object", "Zip", 400, "  TabOrder = 2\n") + "end\n");
    dir.Write("Unit1.iPhone47in.fmx",
              "inherited F_iPhone47in: TF_iPhone47in\n ClientWidth = 375\n ClientHeight = 667\n" +
                  edit("inherited", "Name", 60, "") + edit("inherited", "City", 10, "") + "end\n");
    TAppSettings settings;
    TProjectChecker checker(settings);
    TFileList files;
    checker.CollectFiles(dir.Path(), files);
    checker.Run(files, {"taborder"});
    ASSERT_EQ(checker.Findings.Count(), 1);
    TPreviewContent content;
    ASSERT_TRUE(PreviewOfFindingFile(checker.Findings[0], settings, content));
    EXPECT_EQ(Names(content, false), (std::vector<std::string>{"Name", "City", "Zip"}));
    std::vector<std::string> drawn;
    for (const TPreviewControl& control : content.Controls)
        drawn.push_back(control.Name + " " + std::to_string(control.Bounds.Top) + " " +
                        std::to_string(control.TabOrder) + (control.Focusable ? " focus" : ""));
    EXPECT_EQ(drawn,
              (std::vector<std::string>{"Name 60 0 focus", "City 10 1 focus", "Zip 400 2 focus"}));
    EXPECT_EQ(content.Current, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(content.Suggested, (std::vector<int>{1, 0, 2}));
}

// A finding's picture: a TabOrder finding shows its container; an access-key clash frames the
// controls it holds, not every control with that key; other findings have none.
TEST(FormPictureTest, PreviewOfFinding) {
    // btnStop shares the key S but is not named by the finding; G is another form.
    std::string text = keysForm;
    text.insert(text.find("  object gb:"), "  object btnStop: TButton Left = 200 Top = 10\n"
                                           "   Caption = '&Stop' end\n");
    const auto root = ParseDfm(text + "object G: TForm\nend\n");
    TFindingList findings;
    TFinding& clash = findings.Add(RuleAccessKeyDuplicate, "keys.dfm", 3, "F: TForm",
                                   "Duplicate access key Alt+S: btnSave, cbSync");
    for (const char* name : {"btnSave", "cbSync"})
        clash.Objects.push_back({name, Named(*root, name)->Line, {}});
    findings.Add(RuleTabOrderDuplicate, "keys.dfm", 2, "pnl: TPanel", "Duplicate TabOrder");
    findings.Add(RuleAccessKeyDuplicate, "keys.dfm", 3, "G: TForm", "in another form");
    findings.Add(RuleUnknownWord, "keys.dfm", 3, "F: TForm", "Unknown word");
    TPreviewContent content;
    ASSERT_TRUE(PreviewOfFinding(findings[0], *root, TTabOrderOptions(), content));
    EXPECT_EQ(Names(content, true), (std::vector<std::string>{"btnSave", "cbSync"}));
    ASSERT_TRUE(PreviewOfFinding(findings[1], *root, TTabOrderOptions(), content));
    EXPECT_EQ(Names(content, false), (std::vector<std::string>{"btnSave", "btnStop", "gb"}));
    EXPECT_FALSE(content.Current.empty());
    EXPECT_FALSE(PreviewOfFinding(findings[2], *root, TTabOrderOptions(), content));
    EXPECT_FALSE(PreviewOfFinding(findings[3], *root, TTabOrderOptions(), content));

    // A label whose FocusControl lies elsewhere: the label and its target framed, the control
    // beside it drawn too.
    const auto labels =
        ParseDfm("object F: TForm\n"
                 " object lblName: TLabel Left = 8 Top = 10 Width = 40 Height = 13\n"
                 "  Caption = '&Name' FocusControl = edCity end\n"
                 " object edName: TEdit Left = 60 Top = 8 Width = 100 Height = 21\n"
                 "  TabOrder = 0 end\n"
                 " object edCity: TEdit Left = 60 Top = 40 Width = 100 Height = 21\n"
                 "  TabOrder = 1 end\nend\n");
    TFinding& elsewhere = findings.Add(RuleFocusControlElsewhere, "labels.dfm", 2, "F: TForm",
                                       "Label lblName (Alt+N) focuses edCity, but edName lies "
                                       "next to it");
    ASSERT_TRUE(PreviewOfFinding(elsewhere, *labels, TTabOrderOptions(), content));
    EXPECT_EQ(Names(content, false), (std::vector<std::string>{"lblName", "edName", "edCity"}));
    EXPECT_EQ(Names(content, true), (std::vector<std::string>{"lblName", "edCity"}));
}

// The layout: controls scaled into the area within its margin, badges on their corners, the
// first wrong position red, the labels elided with their keys underlined under the key's
// letter.
TEST(FormPictureTest, LayOutPicture) {
    const TFixedFont font;
    const TPicture picture = LayOutPicture(RowsContent(), false, {0, 0, 372, 145}, font);
    // The extent is 352 x 125 form pixels from (8, 8): scale 1 in 352 x 125 pixels inside.
    ASSERT_EQ(picture.Boxes.size(), 4u);
    EXPECT_EQ(picture.Boxes[0].Rect, (TPicRect{10, 10, 60, 13}));
    EXPECT_EQ(picture.Boxes[2].Rect, (TPicRect{242, 62, 120, 21}));
    EXPECT_EQ(picture.Boxes[0].Fill, PictureColors::Unfocusable);
    EXPECT_EQ(picture.Boxes[0].Ink, PictureColors::GreyInk);
    EXPECT_EQ(picture.Boxes[1].Fill, PictureColors::Control);
    // "lblName \"Name\"" is 84 pixels, more than the 46 left beside the badge: the caption
    // alone fits.
    EXPECT_EQ(picture.Boxes[0].Label, "Name");
    EXPECT_EQ(picture.Boxes[1].Label, "edA");
    // Three badges in the current order, the first one (edC, TabOrder 0) wrongly first.
    ASSERT_EQ(picture.Badges.size(), 3u);
    EXPECT_EQ(picture.Badges[0].Rect, (TPicRect{82 - 6, 114 - 6, 18, 18}));
    EXPECT_EQ(picture.Badges[0].Fill, PictureColors::Wrong);
    EXPECT_EQ(picture.Badges[0].Text, "0");
    EXPECT_EQ(picture.Badges[1].Fill, PictureColors::Path);
    EXPECT_EQ(picture.Frames, (std::vector<TPicRect>{{82, 114, 120, 21}}));
    ASSERT_EQ(picture.Arrows.size(), 2u);
    EXPECT_EQ(picture.Arrows[0].From, (TPicPoint{142, 124.5}));
    EXPECT_EQ(picture.Arrows[0].To, (TPicPoint{142, 20.5}));
    EXPECT_EQ(picture.Arrows[0].Color, PictureColors::Path);

    // In the suggested order nothing is wrong, and the badges show the values the controls
    // would get.
    const TPicture suggested = LayOutPicture(RowsContent(), true, {0, 0, 372, 145}, font);
    EXPECT_TRUE(suggested.Frames.empty());
    std::vector<std::string> values;
    for (const TPictureBadge& badge : suggested.Badges) {
        values.push_back(badge.Text);
        EXPECT_EQ(badge.Fill, PictureColors::Path);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"0", "1", "2"}));

    // A wrong step past the first is the last arrow, red and thicker.
    TPreviewContent content = RowsContent();
    content.Current = {1, 3, 2};
    content.FirstWrong = 1;
    const TPicture wrong = LayOutPicture(content, false, {0, 0, 372, 145}, font);
    ASSERT_EQ(wrong.Arrows.size(), 2u);
    EXPECT_EQ(wrong.Arrows[1].Color, PictureColors::Wrong);
    EXPECT_EQ(wrong.Arrows[1].Width, 3);
    EXPECT_EQ(wrong.Arrows[1].Head[0], wrong.Arrows[1].To);
}

TEST(FormPictureTest, LabelsAndKeys) {
    const TFixedFont font;
    struct Case {
        const char* name;
        int width;             // of the control, in form and picture pixels
        const char* label;     // as laid out
        double keyFrom, keyTo; // of the underline, from the label's left; -1: no key
    };
    const Case cases[] = {
        {"name and caption fit", 200, "btnSave \"Save\"", 6 * 9, 6 * 10},
        {"the caption alone fits", 60, "Save", 0, 6},
        {"elided after the key", 24, "Sa\xE2\x80\xA6", 0, 6},
        {"no room for a letter", 12, "", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPreviewContent content;
        TPreviewControl control;
        control.Name = "btnSave";
        control.Caption = "Save";
        control.KeyIndex = 0;
        control.Bounds = {0, 0, c.width, 100};
        control.Focusable = true;
        content.Controls = {control};
        const TPicture picture = LayOutPicture(content, false, {0, 0, c.width + 20, 120}, font);
        const TPictureBox& box = picture.Boxes.at(0);
        EXPECT_EQ(box.Label, c.label);
        // No tab path: the text starts 3 pixels in; a tall control shows it at the top.
        EXPECT_EQ(box.Origin, (TPicPoint{13, 11 + 9}));
        EXPECT_EQ(box.HasKey, c.keyFrom >= 0);
        if (box.HasKey) {
            EXPECT_EQ(box.KeyFrom, (TPicPoint{13 + c.keyFrom, 22}));
            EXPECT_EQ(box.KeyTo, (TPicPoint{13 + c.keyTo, 22}));
        }
    }
}

} // namespace
} // namespace orvane
