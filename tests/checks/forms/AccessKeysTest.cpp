// Access keys and shortcuts: key extraction, shortcut names, the window, label, menu and
// shortcut rules with their scopes, the details with free letters, and the options.
#include "checks/forms/AccessKeys.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One line per finding: "line: Rule: message [context]".
std::vector<std::string> FindingLines(std::string_view dfm, const TAccessKeyOptions& options = {},
                                      TFindingList* keep = nullptr) {
    const auto root = ParseDfm(dfm);
    TFindingList own;
    TFindingList& findings = keep ? *keep : own;
    CheckAccessKeys(*root, "/p/Form.dfm", options, findings);
    std::vector<std::string> out;
    for (int i = 0; i < findings.Count(); ++i) {
        const TFinding& f = findings[i];
        EXPECT_EQ(f.Category, fcAccessKeys);
        EXPECT_EQ(f.Severity, fsWarning);
        EXPECT_EQ(f.FileName, "/p/Form.dfm");
        out.push_back(std::to_string(f.Line) + ": " + f.Rule->Id + ": " + f.Message + " [" +
                      f.Context + "]");
    }
    return out;
}

} // namespace

TEST(AccessKeysTest, KeyOfCaption) {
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

TEST(AccessKeysTest, ShortcutNames) {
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
    struct Case {
        const char* name;
        std::string_view dfm;
        std::vector<std::string> want;
    };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindingLines(c.dfm), c.want);
    }
}

TEST(AccessKeysTest, DetailsListTheScopeAndFreeLetters) {
    TFindingList findings;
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
    ASSERT_EQ(findings.Count(), 2);
    EXPECT_EQ(findings[0].Message, "Duplicate access key E in menu: miEdit, miEnd");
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
    const std::pair<const char*, bool TAccessKeyOptions::*> switches[] = {
        {"ORV4001", &TAccessKeyOptions::CheckDuplicates},
        {"ORV4002", &TAccessKeyOptions::CheckDeadKeys},
        {"ORV4003", &TAccessKeyOptions::CheckMenus},
        {"ORV4004", &TAccessKeyOptions::CheckShortcuts},
    };
    ASSERT_EQ(FindingLines(dfm).size(), 4u);
    for (const auto& [id, flag] : switches) {
        SCOPED_TRACE(id);
        TAccessKeyOptions options;
        options.*flag = false;
        const auto lines = FindingLines(dfm, options);
        EXPECT_EQ(lines.size(), 3u);
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(id), std::string::npos);
    }
}

// Deep nesting of page controls must neither overflow the stack nor take long.
TEST(AccessKeysTest, DeeplyNestedPages) {
    std::string dfm = "object F: TF\n object A: TButton Caption = '&Go' end\n";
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
