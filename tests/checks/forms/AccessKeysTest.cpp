// Access keys and shortcuts: key extraction, shortcut names, the window, label, menu and
// shortcut rules with their scopes, the details with free letters, and the options.
#include "checks/forms/AccessKeys.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One line per finding: "line: Rule: message [context]".
std::vector<std::string> FindingLines(std::string_view dfm, const TAccessKeyOptions& options = {},
                                      TFindingList* keep = nullptr) {
    // As with the other form checks, the parsed root stands above the forms and holds them as
    // children. The tree lives until this helper returns, and the result is built from strings of
    // its own.
    const auto root = ParseDfm(dfm);
    TFindingList own;
    // With keep the findings go into the caller's list, so that a test can read what the lines
    // leave out, above all the details. Pass an empty list: the loop below starts at 0 and would
    // also turn older findings into lines.
    TFindingList& findings = keep ? *keep : own;
    CheckAccessKeys(*root, "/p/Form.dfm", options, findings);
    std::vector<std::string> out;
    for (int i = 0; i < findings.Count(); ++i) {
        const TFinding& f = findings[i];
        // Category and severity are the same for all rules of this check, which is why the
        // expected lines hold only the rule's id. That id comes through the Rule pointer, so every
        // finding must have its rule set.
        EXPECT_EQ(f.Category, fcAccessKeys);
        EXPECT_EQ(f.Severity, fsWarning);
        EXPECT_EQ(f.FileName, "/p/Form.dfm");
        out.push_back(std::to_string(f.Line) + ": " + f.Rule->Id + ": " + f.Message + " [" +
                      f.Context + "]");
    }
    return out;
}

} // namespace

// The result is the marked character in lower case, or 0 if the caption has no key. Pairs of
// ampersands are taken from the left, so in "&&&X" the first two are a literal ampersand and the
// third marks the X. With two markers the last one wins: "A&b &c" gives c. A marker before a space
// or at the very end marks nothing.
TEST(AccessKeysTest, KeyOfCaption) {
    // The accented capital is written as its two UTF-8 bytes and must come back as one lower-case
    // code point, so the function has to decode the text before it folds the case. The hex escape
    // ends before the "t" because that is no hex digit; a letter from a to f there would be read
    // as part of the escape.
    const std::pair<std::string_view, char32_t> cases[] = {
        {"&File", U'f'},
        {"Fi&le", U'l'},
        {"&&File", 0},
        {"Save && &Exit", U'e'},
        {"No key", 0},
        {"Trailing&", 0},
        {"A&b &c", U'c'},
        {"& space", 0},
        {"&\xC3\x89tat", U'\u00E9'},
        {"", 0},
        {"&&&X", U'x'},
    };
    for (const auto& [caption, key] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(AccessKeyOf(caption), key);
    }
}

// A shortcut is one number: the low byte is the key, and 0x2000, 0x4000 and 0x8000 add Shift, Ctrl
// and Alt. So 0xE000 + '1' has all three, written in the fixed order Ctrl, Shift, Alt. Function
// keys count up from 0x70: 0x87 is 23 further on and gives F24.
TEST(AccessKeysTest, ShortcutNames) {
    // A key without a name is shown as its hex code after a dollar sign, as in "Ctrl+$BB", so two
    // such shortcuts can still be told apart in a message. Modifiers without a key, like 0, give
    // an empty text.
    const std::pair<std::int32_t, std::string_view> cases[] = {
        {0x4000 + 'O', "Ctrl+O"},
        {0x6000 + 'O', "Ctrl+Shift+O"},
        {0xE000 + '1', "Ctrl+Shift+Alt+1"},
        {0x8000 + 0x73, "Alt+F4"},
        {0x70, "F1"},
        {0x87, "F24"},
        {0x2000 + 0x2E, "Shift+Del"},
        {0x2D, "Ins"},
        {0x24, "Home"},
        {0x23, "End"},
        {0x21, "PgUp"},
        {0x22, "PgDn"},
        {0x25, "Left"},
        {0x26, "Up"},
        {0x27, "Right"},
        {0x28, "Down"},
        {0x1B, "Esc"},
        {0x4000 + 0x0D, "Ctrl+Enter"},
        {0x20, "Space"},
        {0x09, "Tab"},
        {0x08, "Backspace"},
        {0x4000 + 0xBB, "Ctrl+$BB"},
        {0x4000, ""},
        {0, ""},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ShortcutText(value), text);
    }
}

// Every object sits on its own line, so line numbers can be read off the text.
TEST(AccessKeysTest, Findings) {
    // The ShortCut numbers in these forms are decimal and read as in the ShortcutNames test: 16463
    // is 0x4000 + 79, Ctrl+O; 32883 is 0x8000 + 0x73, Alt+F4; 116 is 0x74, F5. The rows carry no
    // options, so they all run with the defaults.
    struct Case {
        const char* name;
        // A view is enough here because each row points to a string literal, which outlives the
        // table. Cases that join their text at run time, as in the tests further down, need a
        // std::string instead.
        std::string_view dfm;
        std::vector<std::string> want;
    };
    // Controls compete for a key only if they can be seen together. Sheets of one page control
    // exclude each other, but their tabs are all visible, so two tab captions can clash. A control
    // outside pairs with each sheet separately, which gives one finding per sheet. Controls at the
    // same Left and Top are treated like sheets: the group boxes at 0, 40 are alternatives, so
    // btnOk clashes once with rbFtpOff and once with rbOff. One key shared by several visible
    // controls is a single finding on the line of the second.
    const Case cases[] = {
        {"duplicate, names in file order, line of the second",
         "object F: TF\n"
         " object btnFind: TButton Caption = '&Find' end\n"
         " object btnOk: TButton Caption = 'OK' end\n"
         " object cbFilter: TCheckBox Caption = '&Filter' end\n"
         "end",
         {"4: ORV4001: Duplicate access key Alt+F: btnFind, cbFilter [F: TF]"}},
        {"&& is a literal ampersand",
         "object F: TF\n"
         " object A: TButton Caption = '&&Find' end\n"
         " object B: TButton Caption = 'Save && &Find' end\n"
         "end",
         {}},
        {"#38 is an ampersand and keys compare without case",
         "object F: TF\n"
         " object A: TButton Caption = #38'open' end\n"
         " object B: TRadioButton Caption = '&Options' end\n"
         "end",
         {"3: ORV4001: Duplicate access key Alt+O: A, B [F: TF]"}},
        {"nested containers share the window; three controls give one finding",
         "object F: TF\n"
         " object A: TButton Caption = '&Go' end\n"
         " object G: TGroupBox Caption = 'Group'\n"
         "  object B: TCheckBox Caption = '&Gap' end\n"
         "  object C: TPngBitBtn Caption = '&green' end\n"
         " end\n"
         "end",
         {"4: ORV4001: Duplicate access key Alt+G: A, B, C [F: TF]"}},
        {"label: FocusControl takes part, ShowAccelChar = False has no key",
         "object F: TF\n"
         " object lblName: TLabel Caption = '&Name' FocusControl = edName end\n"
         " object btnNew: TButton Caption = '&New' end\n"
         " object lblN2: TStaticText Caption = '&Number' ShowAccelChar = False end\n"
         " object lblN3: TLabel Caption = '&Note' FocusControl = edNote ShowAccelChar = False end\n"
         "end",
         {"3: ORV4001: Duplicate access key Alt+N: lblName, btnNew [F: TF]"}},
        {"dead label key, and such a label is in no window scope",
         "object F: TF\n"
         " object lblAddress: TLabel Caption = '&Address' end\n"
         " object btnAdd: TButton Caption = '&Add' end\n"
         " object lblPlain: TLabel Caption = 'Plain' end\n"
         "end",
         {"2: ORV4002: Access key Alt+A of lblAddress does nothing: FocusControl is not set "
          "[F: TF]"}},
        {"labelled edit carries its label's key",
         "object F: TF\n"
         " object edCity: TLabeledEdit EditLabel.Caption = '&City' end\n"
         " object btnCopy: TButton Caption = '&Copy' end\n"
         "end",
         {"3: ORV4001: Duplicate access key Alt+C: edCity, btnCopy [F: TF]"}},
        {"sheets of one page control never meet; tabs and one sheet's controls do",
         "object F: TF\n"
         " object pc: TPageControl\n"
         "  object ts1: TTabSheet Caption = '&General'\n"
         "   object A: TButton Caption = '&Find' end\n"
         "   object B: TButton Caption = '&First' end\n"
         "  end\n"
         "  object ts2: TTabSheet Caption = '&Graphics'\n"
         "   object C: TButton Caption = '&Find' end\n"
         "  end\n"
         " end\n"
         "end",
         {"7: ORV4001: Duplicate access key Alt+G: ts1, ts2 [F: TF]",
          "5: ORV4001: Duplicate access key Alt+F: A, B [F: TF]"}},
        {"a control outside the page control: one finding per sheet",
         "object F: TF\n"
         " object btnFind: TButton Caption = '&Find' end\n"
         " object pc: TPageControl\n"
         "  object ts1: TTabSheet Caption = 'One'\n"
         "   object cbFilter: TCheckBox Caption = '&Filter' end\n"
         "  end\n"
         "  object ts2: TTabSheet Caption = 'Two'\n"
         "   object rbFast: TRadioButton Caption = '&fast' end\n"
         "  end\n"
         "  object ts3: TTabSheet Caption = 'Three'\n"
         "  end\n"
         " end\n"
         "end",
         {"5: ORV4001: Duplicate access key Alt+F: btnFind, cbFilter [F: TF]",
          "8: ORV4001: Duplicate access key Alt+F: btnFind, rbFast [F: TF]"}},
        {"sheets of two page controls side by side are seen together",
         "object F: TF\n"
         " object pcA: TPageControl\n"
         "  object tsA: TTabSheet\n"
         "   object A: TButton Caption = '&Run' end\n"
         "  end\n"
         " end\n"
         " object pcB: TPageControl\n"
         "  object tsB: TTabSheet\n"
         "   object B: TButton Caption = '&Reset' end\n"
         "  end\n"
         " end\n"
         "end",
         {"9: ORV4001: Duplicate access key Alt+R: A, B [F: TF]"}},
        {"controls stacked at one spot are shown one at a time, with their contents",
         "object F: TF\n"
         " object lblFtps: TLabel Left = 8 Top = 8 Caption = '&Encryption' FocusControl = A end\n"
         " object lblDav: TLabel Left = 8 Top = 8 Caption = '&Encryption' FocusControl = B end\n"
         " object gbFtp: TGroupBox Left = 0 Top = 40 Caption = '&Keepalives'\n"
         "  object rbFtpOff: TRadioButton Left = 8 Top = 8 Caption = '&Off' end\n"
         " end\n"
         " object gbSsh: TGroupBox Left = 0 Top = 40 Caption = '&Keepalives'\n"
         "  object rbOff: TRadioButton Left = 8 Top = 8 Caption = '&Off' end\n"
         " end\n"
         " object btnOk: TButton Left = 0 Top = 200 Caption = '&OK' end\n"
         "end",
         {"10: ORV4001: Duplicate access key Alt+O: rbFtpOff, btnOk [F: TF]",
          "10: ORV4001: Duplicate access key Alt+O: rbOff, btnOk [F: TF]"}},
        {"notebook pages never meet and show no captions",
         "object F: TF\n"
         " object nb: TNotebook\n"
         "  object p1: TPage Caption = '&Default'\n"
         "   object A: TButton Caption = '&Apply' end\n"
         "  end\n"
         "  object p2: TPage Caption = '&Details'\n"
         "   object B: TButton Caption = '&Abort' end\n"
         "  end\n"
         " end\n"
         "end",
         {}},
        {"menu level: separators left out, sub-menus apart, not in the window scope",
         "object F: TF\n"
         " object btnFile: TButton Caption = '&File' end\n"
         " object MainMenu1: TMainMenu\n"
         "  object miFile: TMenuItem Caption = '&File'\n"
         "   object miOpen: TMenuItem Caption = '&Open' end\n"
         "   object N1: TMenuItem Caption = '-' end\n"
         "   object N2: TMenuItem Caption = '-' end\n"
         "  end\n"
         "  object miFind: TMenuItem Caption = '&Find'\n"
         "   object miOptions: TMenuItem Caption = '&Options' end\n"
         "  end\n"
         " end\n"
         " object pm: TPopupMenu\n"
         "  object pmCopy: TMenuItem Caption = '&Copy' end\n"
         "  object pmCut: TMenuItem Caption = '&cut' end\n"
         " end\n"
         "end",
         {"9: ORV4003: Duplicate access key F in menu: miFile, miFind [MainMenu1: TMainMenu]",
          "15: ORV4003: Duplicate access key C in menu: pmCopy, pmCut [pm: TPopupMenu]"}},
        {"shortcuts: menu items and actions of the form; action links are one command",
         "object F: TF\n"
         " object al: TActionList\n"
         "  object actOpen: TAction Caption = '&Open' ShortCut = 16463 end\n"
         "  object actSave: TAction Caption = '&Save' ShortCut = 16467 end\n"
         " end\n"
         " object mm: TMainMenu\n"
         "  object miOpen: TMenuItem Action = actOpen ShortCut = 16463 end\n"
         "  object miSave: TMenuItem Caption = 'Save &as' ShortCut = 16467 end\n"
         "  object miOpenUrl: TMenuItem Caption = 'Open &URL' ShortCut = 16463 end\n"
         "  object miQuit: TMenuItem Caption = '&Quit' ShortCut = 32883 end\n"
         " end\n"
         " object pm: TPopupMenu\n"
         "  object pmOpen: TMenuItem Action = actOpen ShortCut = 16463 end\n"
         "  object pmQuit: TMenuItem Caption = 'E&xit' ShortCut = 32883 end\n"
         " end\n"
         "end",
         {"9: ORV4004: Shortcut Ctrl+O is used by actOpen, miOpenUrl [F: TF]",
          "8: ORV4004: Shortcut Ctrl+S is used by actSave, miSave [F: TF]",
          "14: ORV4004: Shortcut Alt+F4 is used by miQuit, pmQuit [F: TF]"}},
        {"shortcuts: two popup menus never compete, one popup and the main menu do",
         "object F: TF\n"
         " object pmList: TPopupMenu\n"
         "  object pmAddItem: TMenuItem Caption = 'Add' ShortCut = 16429 end\n"
         "  object pmDelItem: TMenuItem Caption = 'Delete' ShortCut = 16430 end\n"
         "  object pmDelAll: TMenuItem Caption = 'Delete all' ShortCut = 16430 end\n"
         " end\n"
         " object pmTree: TTBXPopupMenu\n"
         "  object pmAddNode: TTBXItem Caption = 'Add' ShortCut = 16429 end\n"
         "  object pmGo: TTBXItem Caption = 'Go' ShortCut = 116 end\n"
         " end\n"
         " object mm: TMainMenu\n"
         "  object miRun: TMenuItem Caption = 'Run' ShortCut = 116 end\n"
         " end\n"
         "end",
         {"5: ORV4004: Shortcut Ctrl+Del is used by pmDelItem, pmDelAll [F: TF]",
          "12: ORV4004: Shortcut F5 is used by pmGo, miRun [F: TF]"}},
        {"shortcuts: one caption is one command wherever it is; separators run nothing",
         "object F: TF\n"
         " object al: TActionList\n"
         "  object actLocalBack: TAction Caption = '&Back' ShortCut = 32805 end\n"
         "  object actRemoteBack: TAction Caption = 'Back' ShortCut = 32805 end\n"
         "  object actCopy: TAction Caption = '&Copy...' ShortCut = 16451 end\n"
         " end\n"
         " object pm: TPopupMenu\n"
         "  object pmCopy: TMenuItem Caption = 'copy' ShortCut = 16451 end\n"
         "  object pmCopyAll: TMenuItem Caption = 'Copy &all' ShortCut = 16451 end\n"
         "  object N1: TMenuItem Caption = '-' ShortCut = 16419 Visible = False end\n"
         "  object N2: TMenuItem Caption = '-' ShortCut = 16419 end\n"
         "  object miFish: TMenuItem Caption = '&Fish && Chips' ShortCut = 16454 end\n"
         " end\n"
         " object mm: TMainMenu\n"
         "  object miFish2: TMenuItem Caption = 'Fish && &Chips' ShortCut = 16454 end\n"
         " end\n"
         "end",
         {"9: ORV4004: Shortcut Ctrl+C is used by actCopy, pmCopyAll [F: TF]"}},
        {"each top-level object is its own window",
         "object F: TF\n"
         " object A: TButton Caption = '&Go' end\n"
         "end\n"
         "object G: TG\n"
         " object B: TButton Caption = '&Go' end\n"
         "end",
         {}},
    };
    // Shortcuts are compared by command, not by object. A menu item linked to actOpen is the same
    // command as the action, so only miOpenUrl clashes with it. Equal captions also make one
    // command, whatever their ampersand markers, case or closing dots: '&Copy...' and 'copy'
    // agree, while 'Copy &all' does not. Items of two different popup menus may share a shortcut,
    // but items within one popup, or in a popup and the main menu, may not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the findings is part of the expectation. In the case with two sheets the
        // Alt+G of the tabs comes before the Alt+F found on the first sheet, although its line
        // number is higher.
        EXPECT_EQ(FindingLines(c.dfm), c.want);
    }
}

// The details list what shares the scope with a clash and then offer letters for every control
// except the first, which keeps its key. This form has one clash in the menu and one in the
// window, so both kinds of scope and their headings are covered.
TEST(AccessKeysTest, DetailsListTheScopeAndFreeLetters) {
    TFindingList findings;
    // The returned lines are dropped, because only the findings kept through the last argument
    // carry details. The hint label has a FocusControl and a caption of two lines: it belongs to
    // the scope, and it shows how a line break and a long text are printed.
    FindingLines(
        "object F: TF\n"
        " object btnFind: TButton Caption = '&Find' end\n"
        " object btnOk: TButton Caption = 'OK' end\n"
        " object lblHint: TLabel FocusControl = btnOk\n"
        "  Caption = 'First line'#13#10'then a long second line that goes on and on and on' end\n"
        " object cbFilter: TCheckBox Caption = '&Filter text' end\n"
        " object btnTest: TButton Caption = '&Test' end\n"
        " object pc: TPageControl\n"
        "  object ts1: TTabSheet Caption = 'One'\n"
        "   object btnFix: TButton Caption = '&Fix it' end\n"
        "  end\n"
        "  object ts2: TTabSheet Caption = 'Two'\n"
        "   object btnXray: TButton Caption = '&Xray' end\n"
        "  end\n"
        " end\n"
        " object mm: TMainMenu\n"
        "  object miEdit: TMenuItem Caption = '&Edit' end\n"
        "  object N1: TMenuItem Caption = '-' end\n"
        "  object miExit: TMenuItem Caption = 'E&xit' end\n"
        "  object miEnd: TMenuItem Caption = '&End' end\n"
        " end\n"
        "end",
        {}, &findings);
    // Both findings are read by index below, so the test must stop here if the count is wrong. The
    // menu finding comes before the window finding.
    ASSERT_EQ(findings.Count(), 2);
    EXPECT_EQ(findings[0].Message, "Duplicate access key E in menu: miEdit, miEnd");
    // The separator N1 is left out of the list. In "End" the E is already taken, which leaves N
    // and D for miEnd; miEdit is the first owner of the E and gets no suggestion.
    EXPECT_EQ(findings[0].Details, "Items of this menu:\n"
                                   "  miEdit: &Edit (E)\n"
                                   "  miExit: E&xit (X)\n"
                                   "  miEnd: &End (E)\n"
                                   "Free letters:\n"
                                   "  miEnd: N, D\n");
    // The scope holds what is seen with all three: both tabs, but not the other sheet's
    // button, so its X stays free. The first letter comes first, word starts next, narrow
    // letters and descenders last.
    EXPECT_EQ(findings[1].Message, "Duplicate access key Alt+F: btnFind, cbFilter, btnFix");
    EXPECT_EQ(findings[1].Details, "Captions seen with them:\n"
                                   "  btnFind: &Find (Alt+F)\n"
                                   "  btnOk: OK (no key)\n"
                                   "  lblHint: First line  then a long second line that goes on "
                                   "and on and ... (no key)\n"
                                   "  cbFilter: &Filter text (Alt+F)\n"
                                   "  btnTest: &Test (Alt+T)\n"
                                   "  ts1: One (no key)\n"
                                   "  btnFix: &Fix it (Alt+F)\n"
                                   "  ts2: Two (no key)\n"
                                   "Free letters:\n"
                                   "  cbFilter: E, R, X, I, L\n"
                                   "  btnFix: X, I\n");
}

// The form is built so that each of the four rules fires exactly once: A and B share Alt+G, L has
// a key but no FocusControl, and m1 and m2 share both the G and the shortcut 112, which is F1. The
// G of the menu does not mix with the G of the buttons, or the counts below would not hold.
TEST(AccessKeysTest, OptionsSwitchEachRuleOff) {
    const std::string_view dfm = "object F: TF\n"
                                 " object A: TButton Caption = '&Go' end\n"
                                 " object B: TButton Caption = '&Go' end\n"
                                 " object L: TLabel Caption = '&Label' end\n"
                                 " object mm: TMainMenu\n"
                                 "  object m1: TMenuItem Caption = '&Go' ShortCut = 112 end\n"
                                 "  object m2: TMenuItem Caption = '&Get' ShortCut = 112 end\n"
                                 " end\n"
                                 "end";
    // Pointers to members let one loop clear a different flag each time. A further rule that fires
    // on this form needs a row here and a higher count in the checks below.
    const std::pair<const char*, bool TAccessKeyOptions::*> switches[] = {
        {"ORV4001", &TAccessKeyOptions::CheckDuplicates},
        {"ORV4002", &TAccessKeyOptions::CheckDeadKeys},
        {"ORV4003", &TAccessKeyOptions::CheckMenus},
        {"ORV4004", &TAccessKeyOptions::CheckShortcuts},
    };
    // This baseline gives the later count its meaning: 3 shows that one finding went away only if
    // there were 4 with everything switched on. It stops the test because the loop would prove
    // nothing otherwise.
    ASSERT_EQ(FindingLines(dfm).size(), 4u);
    for (const auto& [id, flag] : switches) {
        SCOPED_TRACE(id);
        // Fresh options in every round keep the flags cleared earlier from adding up.
        TAccessKeyOptions options;
        options.*flag = false;
        const auto lines = FindingLines(dfm, options);
        EXPECT_EQ(lines.size(), 3u);
        // The count alone could hide the wrong rule falling silent. Together with this search it
        // shows that the switched-off rule is the one that is gone and that the other three still
        // report.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(id), std::string::npos);
    }
}

// Deep nesting of page controls must neither overflow the stack nor take long.
TEST(AccessKeysTest, DeeplyNestedPages) {
    std::string dfm = "object F: TF\n object A: TButton Caption = '&Go' end\n";
    // Each level adds a page control and a sheet, so B lies 40000 objects below the form. Every
    // page control has just one sheet, hence nothing hides B from A and the clash must still be
    // found at the bottom. A walk that calls itself for each level could exhaust the stack here,
    // and one that gathers the scope anew at every level would become very slow.
    const int depth = 20000;
    for (int i = 0; i < depth; ++i)
        dfm += " object P: TPageControl object S: TTabSheet\n";
    dfm += " object B: TButton Caption = '&Go' end\n";
    for (int i = 0; i < depth; ++i)
        dfm += " end end\n";
    dfm += "end";
    EXPECT_EQ(FindingLines(dfm),
              std::vector<std::string>{std::to_string(depth + 3) +
                                       ": ORV4001: Duplicate access key Alt+G: A, B [F: TF]"});
}

// FireMonkey forms: captions in Text (not an edit's), pages of a tab control, controls aligned
// to one spot, and menus with Text and ShortCut.
TEST(AccessKeysTest, FireMonkey) {
    const auto form = [](const std::string& body) {
        return "object F: TForm1\n ClientWidth = 300\n ClientHeight = 200\n" + body + "end\n";
    };
    const auto ctl = [](const std::string& name, const std::string& cls, const std::string& text,
                        const std::string& extra = "") {
        return " object " + name + ": " + cls + "\n  Text = '" + text + "'\n" + extra + " end\n";
    };
    struct Case {
        const char* name;
        std::string fmx;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"buttons and check boxes share a key; an edit's text is no caption",
         form(ctl("Save", "TButton", "&Save", "  Position.Y = 10.0\n") +
              ctl("Ssl", "TCheckBox", "U&se SSL", "  Position.Y = 40.0\n") +
              ctl("Ed", "TEdit", "&Search", "  Position.Y = 70.0\n")),
         {"8: ORV4001: Duplicate access key Alt+S: Save, Ssl [F: TForm1]"}},
        {"a label's key without FocusControl",
         form(ctl("L", "TLabel", "&Name")),
         {"4: ORV4002: Access key Alt+N of L does nothing: FocusControl is not set [F: TForm1]"}},
        {"pages of a tab control may share keys",
         form(" object Tabs: TTabControl\n" +
              ctl("One", "TTabItem", "&One", ctl("A", "TCheckBox", "&Auto")) +
              ctl("Two", "TTabItem", "&Two", ctl("B", "TCheckBox", "&Always")) + " end\n"),
         {}},
        {"layouts aligned to one spot are shown one at a time",
         form(" object P1: TLayout\n  Align = Client\n" + ctl("Next", "TButton", "&Next") +
              " end\n object P2: TLayout\n  Align = Client\n" + ctl("New", "TButton", "&New") +
              " end\n"),
         {}},
        {"menu items: keys per level, shortcuts per form, separators",
         form(" object Menu: TMainMenu\n  Left = 8\n  Top = 8\n" +
              ctl("MFile", "TMenuItem", "&File",
                  ctl("MOpen", "TMenuItem", "&Open", "  ShortCut = 16463\n") +
                      ctl("MSep", "TMenuItem", "-") +
                      ctl("MOptions", "TMenuItem", "&Options", "  ShortCut = 16463\n")) +
              ctl("MFormat", "TMenuItem", "&Format") + " end\n"),
         {"21: ORV4003: Duplicate access key F in menu: MFile, MFormat [Menu: TMainMenu]",
          "16: ORV4003: Duplicate access key O in menu: MOpen, MOptions [MFile: TMenuItem]",
          "16: ORV4004: Shortcut Ctrl+O is used by MOpen, MOptions [F: TForm1]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccessKeyOptions options;
        // The framework is set through the options, since the same check serves both kinds of
        // form. Here the text of a button or label stands in Text, not in Caption.
        options.Framework = ffFmx;
        EXPECT_EQ(FindingLines(c.fmx, options), c.want);
    }
}

// A control linked to an action shows the action's caption unless it stores its own, for the
// window and menu rules alike; the action may live in a data module of the run.
TEST(AccessKeysTest, CaptionsFromActions) {
    const std::string actions = " object AL: TActionList Left = 0 Top = 0\n"
                                "  object actSave: TAction Caption = '&Save' end\n"
                                " end\n";
    // The data module is parsed into a tree of its own. FindAction hands out plain pointers into
    // it, so it must stay alive until the last case has run.
    const auto module = ParseDfm("object DM: TDM\n object AL: TActionList\n"
                                 "  object actSend: TAction Caption = '&Send' end\n end\nend\n");
    TAccessKeyOptions options;
    // A link such as DM.actSend arrives split into the module's name and the action's name. The
    // callback knows only DM and returns null for every other name, so actSave in the other cases
    // has to be found in the form itself, and a link to Other.actSend leaves its button without a
    // caption or key.
    options.FindAction = [&](std::string_view name, std::string_view action) -> const TDfmObject* {
        const TDfmObject& form = *module->Children.at(0);
        if (name != form.Name) return nullptr;
        // The lookup goes through the children of the module's first object, the action list. That
        // is enough for this small module; an action placed anywhere else in it would not be
        // found.
        for (const auto& child : form.Children.at(0)->Children)
            if (child->Name == action) return child.get();
        return nullptr;
    };
    struct Case {
        const char* name;
        std::string dfm;
        std::vector<std::string> want;
    };
    // B1 has no caption, so '&Save' from its action clashes with '&Search'. Once B1 stores
    // '&Keep', its key is K and the clash is gone, although the action still says S. The menu case
    // shows the same borrowing for I1, this time against '&Settings' on the same menu level.
    const Case cases[] = {
        {"a button without a caption takes its action's",
         "object F: TForm1\n" + actions +
             " object B1: TButton Action = actSave Left = 8 Top = 8 end\n"
             " object B2: TButton Caption = '&Search' Left = 100 Top = 8 end\nend\n",
         {"6: ORV4001: Duplicate access key Alt+S: B1, B2 [F: TForm1]"}},
        {"a caption of its own wins",
         "object F: TForm1\n" + actions +
             " object B1: TButton Action = actSave Caption = '&Keep' Left = 8 Top = 8 end\n"
             " object B2: TButton Caption = '&Search' Left = 100 Top = 8 end\nend\n",
         {}},
        {"an action of a data module",
         "object F: TForm1\n"
         " object B1: TButton Action = DM.actSend Left = 8 Top = 8 end\n"
         " object B2: TButton Caption = '&Search' Left = 100 Top = 8 end\nend\n",
         {"3: ORV4001: Duplicate access key Alt+S: B1, B2 [F: TForm1]"}},
        {"an unknown module gives nothing",
         "object F: TForm1\n"
         " object B1: TButton Action = Other.actSend Left = 8 Top = 8 end\n"
         " object B2: TButton Caption = '&Search' Left = 100 Top = 8 end\nend\n",
         {}},
        {"menu items",
         "object F: TForm1\n" + actions +
             " object M: TMainMenu\n"
             "  object I1: TMenuItem Action = actSave end\n"
             "  object I2: TMenuItem Caption = '&Settings' end\n end\nend\n",
         {"7: ORV4003: Duplicate access key S in menu: I1, I2 [M: TMainMenu]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindingLines(c.dfm, options), c.want);
    }
}

// A label's FocusControl should be the control beside or below it: reported only when it is
// not while another control that takes the focus is.
TEST(AccessKeysTest, FocusControlPlace) {
    // Each helper writes one control on one line, so the line numbers in the cases simply count
    // the calls. Labels are 40 by 13 pixels and get no TabOrder.
    const auto label = [](const std::string& name, const std::string& caption,
                          const std::string& target, int left, int top) {
        return " object " + name + ": TLabel Caption = '" + caption + "' FocusControl = " + target +
               " Left = " + std::to_string(left) + " Top = " + std::to_string(top) +
               " Width = 40 Height = 13 end\n";
    };
    // Edits are 120 by 21 pixels. With the label at 8, 12 and an edit at 60, 8, the label ends at
    // x = 48, 12 pixels before the edit, and their heights overlap, so the two lie side by side.
    const auto edit = [](const std::string& name, const std::string& cls, int left, int top) {
        return " object " + name + ": " + cls + " TabOrder = 0 Left = " + std::to_string(left) +
               " Top = " + std::to_string(top) + " Width = 120 Height = 21 end\n";
    };
    // The class lists are the last member so that most rows can leave them out. In the card case
    // TTeamCard stands in the second list, which holds classes that take no focus.
    struct Case {
        const char* name;
        std::string dfm;
        std::vector<std::string> want;
        TFocusClassLists lists = {};
    };
    // The check needs two things at once: the focused control is not beside or below the label,
    // and another control that takes focus is. A label to the right of its edit is fine: edWait
    // ends at x = 180 and lblSec starts at 190. So is a label that focuses a control further along
    // its own row, even with a nearer edit between them. With the label at Top = 200 and no
    // control near it there is nothing better to name, so the case stays silent until a card of
    // unknown class lies at 60, 196.
    const Case cases[] = {
        {"a label copied with its row still focuses the old row's edit",
         "object F: TForm1\n" + label("lblName", "&Name", "edCity", 8, 12) +
             edit("edName", "TEdit", 60, 8) + label("lblCity", "&City", "edCity", 8, 40) +
             edit("edCity", "TEdit", 60, 36) + "end\n",
         {"2: ORV4005: Label lblName (Alt+N) focuses edCity, but edName lies next to it "
          "[F: TForm1]"}},
        {"the focused control below the label",
         "object F: TForm1\n" + label("lblName", "Name", "edName", 8, 8) +
             edit("edName", "TEdit", 8, 24) + edit("edOther", "TEdit", 200, 4) + "end\n",
         {}},
        {"a unit label after its edit",
         "object F: TForm1\n" + edit("edOther", "TEdit", 8, 60) +
             label("lblSec", "seconds", "edWait", 190, 12) + edit("edWait", "TEdit", 60, 8) +
             edit("edNext", "TEdit", 240, 8) + "end\n",
         {}},
        {"the focused control further along the row",
         "object F: TForm1\n" + label("lblFrom", "&From", "edTo", 8, 12) +
             edit("edFrom", "TEdit", 60, 8) + edit("edTo", "TEdit", 190, 8) + "end\n",
         {}},
        {"nothing lies next to the label",
         "object F: TForm1\n" + label("lblName", "&Name", "edName", 8, 200) +
             edit("edName", "TEdit", 60, 8) + "end\n",
         {}},
        {"the team's card takes no focus",
         "object F: TForm1\n" + label("lblName", "&Name", "edName", 8, 200) +
             edit("card", "TTeamCard", 60, 196) + edit("edName", "TEdit", 60, 8) + "end\n",
         {},
         {{}, {"TTeamCard"}}},
        {"the same card, unknown, counts",
         "object F: TForm1\n" + label("lblName", "&Name", "edName", 8, 200) +
             edit("card", "TTeamCard", 60, 196) + edit("edName", "TEdit", 60, 8) + "end\n",
         {"2: ORV4005: Label lblName (Alt+N) focuses edName, but card lies next to it "
          "[F: TForm1]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccessKeyOptions options;
        options.FocusClasses = c.lists;
        // The switch is set in both directions instead of relying on its default. None of these
        // forms breaks another rule, so with the switch off the result must be empty.
        options.CheckFocusControlPlace = true;
        EXPECT_EQ(FindingLines(c.dfm, options), c.want);
        options.CheckFocusControlPlace = false;
        EXPECT_TRUE(FindingLines(c.dfm, options).empty());
    }
    // FireMonkey: a label aligned above an edit in one list item, focusing the next item's.
    TAccessKeyOptions fmx;
    fmx.Framework = ffFmx;
    fmx.CheckFocusControlPlace = true;
    // The template stands for one list item: % is the letter used in the names and the caption, @
    // the letter of the edit that the label focuses, and # the vertical position. The label is
    // aligned to the top and the edit fills the rest, so the label lies directly above its
    // neighbour although neither of them stores a position.
    const std::string item = "  object Item%: TListBoxItem\n   Position.Y = #.0\n"
                             "   Size.Width = 300.0\n   Size.Height = 60.0\n   TabOrder = 0\n"
                             "   object Ed%: TEdit\n    Align = Client\n    TabOrder = 0\n   end\n"
                             "   object Lbl%: TLabel\n    Align = Top\n    Text = '&%'\n"
                             "    FocusControl = Ed@\n    TabOrder = 1\n   end\n  end\n";
    const auto fill = [&](char n, char target, const char* y) {
        std::string text = item;
        // The loop ends because a replaced % never puts a new one in its place; n must therefore
        // not be a % itself. The other two marks occur once each and need no loop.
        for (size_t at; (at = text.find('%')) != std::string::npos;)
            text.replace(at, 1, 1, n);
        text.replace(text.find('@'), 1, 1, target);
        return text.replace(text.find('#'), 1, y);
    };
    EXPECT_EQ(FindingLines("object F: TForm1\n ClientWidth = 300\n ClientHeight = 200\n"
                           " object List: TListBox\n  Align = Client\n  TabOrder = 0\n" +
                               fill('A', 'B', "0") + fill('B', 'B', "60") + " end\nend\n",
                           fmx),
              std::vector<std::string>{"16: ORV4005: Label LblA (Alt+A) focuses EdB, but EdA lies "
                                       "next to it [F: TForm1]"});
}
