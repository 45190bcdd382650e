// The access-key check inside a run: chosen on its own or with the others, its settings
// switches, unreadable forms, inherited forms and frames judged merged, and the whole corpus
// without errors.
#include "base/FileIO.h"
#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/TabOrderSettings.h"
#include "dfm/DfmParser.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"
#include "support/Corpus.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace orvane {
namespace {

// Runs the checker over small form files written to a temporary folder and compares the findings
// as lines of text. The tests fill in TAppSettings, build a TProjectChecker on it, let
// CollectFiles gather the folder, call Run with the chosen checks and then read Findings. Form
// texts and expected lines belong together: a line added to a form shifts the numbers wanted
// further down. Findings are sorted as text before comparison, so the wanted lists must be in that
// order too. The last test replaces the written forms with the corpus and checks general
// properties instead of exact lines.
const char* const KeysForm = "object Form1: TForm1\n"
                             "  object btnFind: TButton\n"
                             "    Caption = '&Find'\n"
                             "    TabOrder = 0\n"
                             "  end\n"
                             "  object cbFilter: TCheckBox\n"
                             "    Caption = '&Filter'\n"
                             "    TabOrder = 0\n"
                             "  end\n"
                             "  object lblName: TLabel\n"
                             "    Caption = '&Name'\n"
                             "  end\n"
                             "end\n";

TEST(AccessKeysRunTest, SelectionAndSettings) {
    test::TTempDir dir;
    dir.Write("Keys.dfm", KeysForm);
    // The binary form sits beside the text form in each case. Its notice is wanted once whichever
    // check runs, and still once when both run.
    dir.Write("Old.dfm", test::BinaryDfmBytes());
    const std::string duplicate = "Warning|Keys.dfm|6|Form1: TForm1|Duplicate access key Alt+F: "
                                  "btnFind, cbFilter";
    const std::string dead = "Warning|Keys.dfm|10|Form1: TForm1|Access key Alt+N of lblName does "
                             "nothing: FocusControl is not set";
    const std::string tabOrder =
        "Warning|Keys.dfm|2|Form1: TForm1|Duplicate TabOrder 0: btnFind, cbFilter";
    const std::string binary = "Info|Old.dfm|0|dfm|Binary DFM skipped (save as text to check it)";
    struct Case {
        const char* name;
        TCheckSelection checks;
        bool deadKeys;
        std::vector<std::string> want;
    };
    // The wanted lists are in text order, not line order: "Info" comes before "Warning", and line
    // "10" before "2" and "6". That is why dead precedes tabOrder and duplicate.
    const Case cases[] = {
        {"access keys alone", {"keys"}, true, {binary, dead, duplicate}},
        {"with TabOrder", {"taborder", "keys"}, true, {binary, dead, tabOrder, duplicate}},
        {"dead keys switched off", {"keys"}, false, {binary, duplicate}},
        {"TabOrder alone", {"taborder"}, true, {binary, tabOrder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAppSettings settings;
        // The fixture's binary form is a stub: it stands for a file the user keeps skipped.
        settings.general.readBinaryForms = false;
        settings.Group<TAccessKeySettings>().checkDeadKeys = c.deadKeys;
        TProjectChecker checker(settings);
        TFileList files;
        checker.CollectFiles(dir.Path(), files);
        checker.Run(files, c.checks);
        std::vector<std::string> lines = test::FindingLines(checker.Findings, dir.Path());
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.want);
    }
}

using TFiles = std::map<std::string, std::string>;

// What the access-key check takes from the run besides its own switches: the framework of a
// .fmx file, an action of a data module in another file of the run, and the team's focus
// classes of the forms settings (a label's FocusControl beside a card the team says takes no
// focus).
TEST(AccessKeysRunTest, FrameworkModulesAndFocusClassesReachTheCheck) {
    // Each file needs something from outside its own text. B1 in Main.dfm has no caption and gets
    // Alt+S from actSend in DM.dfm, where it meets B2. Phone.fmx carries its captions in Text. In
    // Card.dfm the label ends at 48 (8 + 40) and the card starts at 60 on the same height, while
    // the edit the label names lies far above at Top 8.
    const TFiles files = {
        {"DM.dfm", "object DM: TDM\n object AL: TActionList\n"
                   "  object actSend: TAction Caption = '&Send' end\n end\nend\n"},
        {"Main.dfm", "object F: TF\n"
                     " object B1: TButton Action = DM.actSend Left = 8 Top = 8 end\n"
                     " object B2: TButton Caption = '&Search' Left = 100 Top = 8 end\nend\n"},
        {"Phone.fmx", "object P: TP\n"
                      " object Go: TButton Text = '&Go' Position.Y = 10.0 end\n"
                      " object Gone: TButton Text = '&Gone' Position.Y = 40.0 end\nend\n"},
        {"Card.dfm", "object C: TC\n"
                     " object lblName: TLabel Caption = '&Name' FocusControl = edName Left = 8\n"
                     "  Top = 200 Width = 40 Height = 13 end\n"
                     " object card: TTeamCard TabOrder = 0 Left = 60 Top = 196 Width = 120\n"
                     "  Height = 21 end\n"
                     " object edName: TEdit TabOrder = 1 Left = 60 Top = 8 Width = 120\n"
                     "  Height = 21 end\nend\n"},
    };
    const std::vector<std::string> keys = {
        "Warning|Main.dfm|3|F: TF|Duplicate access key Alt+S: B1, B2",
        "Warning|Phone.fmx|3|P: TP|Duplicate access key Alt+G: Go, Gone"};
    // Kept apart from keys because this is the one finding that depends on the focus classes; the
    // two duplicates are wanted in both rounds.
    const std::string place =
        "Warning|Card.dfm|2|C: TC|Label lblName (Alt+N) focuses edName, but card lies next to it";
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "TTeamCard listed as unfocusable" : "TTeamCard unknown");
        test::TTempDir dir;
        for (const auto& [name, text] : files)
            dir.Write(name, text);
        TAppSettings settings;
        // With the card listed as taking no focus, it no longer counts as the control the label
        // seems to belong to, so the finding in place must disappear.
        if (listed) settings.forms.unfocusableClasses = {"TTeamCard"};
        TProjectChecker checker(settings);
        TFileList list;
        checker.CollectFiles(dir.Path(), list);
        checker.Run(list, {"keys"});
        std::vector<std::string> want = keys;
        if (!listed) want.push_back(place);
        // place was appended last, but Card.dfm sorts before Main.dfm, so the wanted list needs
        // sorting as well.
        std::sort(want.begin(), want.end());
        std::vector<std::string> lines = test::FindingLines(checker.Findings, dir.Path());
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, want);
    }
}

// Writes the files, runs the checks over the folder and returns the findings, sorted, as
// "Severity|file|line|context|message", with " / " and the details' last line when withOrigin.
std::vector<std::string> CheckFolder(const TFiles& files, TCheckSelection checks,
                                     bool keyboardModel = true, bool withOrigin = false) {
    test::TTempDir dir;
    for (const auto& [name, text] : files)
        dir.Write(name, text);
    TAppSettings settings;
    // Set explicitly on both values, so that a case can show that this TabOrder setting leaves the
    // access keys unchanged.
    settings.Group<TTabOrderSettings>().keyboardModel = keyboardModel;
    TProjectChecker checker(settings);
    TFileList list;
    checker.CollectFiles(dir.Path(), list);
    checker.Run(list, checks);
    std::vector<std::string> lines;
    for (int i = 0; i < checker.Findings.Count(); ++i) {
        const TFinding& f = checker.Findings[i];
        std::string line = test::FindingLine(f, dir.Path());
        if (withOrigin) {
            const std::string& details = f.Details;
            // Takes the text after the last line break. For details of a single line find_last_of
            // returns npos, and npos + 1 wraps to 0, so the whole text is taken.
            const std::string last = test::Slashed(details.substr(details.find_last_of('\n') + 1));
            line += " / " + (last.starts_with("The object is in " + dir.Path() + "/")
                                 ? "in " + last.substr(18 + dir.Path().size())
                                 : std::string("own"));
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// "  <keyword> name: cls" with the properties, one a line, then "  end".
std::string Obj(const std::string& keyword, const std::string& name, const std::string& cls,
                const std::vector<std::string>& props) {
    std::string text = "  " + keyword + " " + name + ": " + cls + "\n";
    for (const std::string& prop : props)
        text += "    " + prop + "\n";
    return text + "  end\n";
}

// The ancestor: a button, a labelled edit and an action list (lines 2, 5, 9, 12 and 13).
const std::string KeysBase =
    "object frmBase: TfrmBase\n" + Obj("object", "btnFind", "TButton", {"Caption = '&Find'"}) +
    Obj("object", "lblName", "TLabel", {"Caption = '&Name'", "FocusControl = edtName"}) +
    Obj("object", "edtName", "TEdit", {"Text = ''"}) + "  object al: TActionList\n" +
    Obj("object", "actOpen", "TAction", {"Caption = '&Open'", "ShortCut = 16463"}) + "  end\nend\n";
// The form text of the descendant names only TfrmChild, so this declaration is what ties it to
// TfrmBase. The case of a missing ancestor leaves it out together with base.dfm.
const std::string KeysChildHeader = "class TfrmChild : public TfrmBase {};\n";

TEST(AccessKeysRunTest, InheritedFormsAndFramesAreJudgedMerged) {
    const std::string child = "inherited frmChild: TfrmChild\n";
    const std::string frame = "object fraSearch: TfraSearch\n" +
                              Obj("object", "chkFast", "TCheckBox", {"Caption = '&Fast'"}) +
                              Obj("object", "chkFull", "TCheckBox", {"Caption = '&Full'"}) +
                              Obj("object", "chkWhole", "TCheckBox", {"Caption = '&Whole words'"}) +
                              "end\n";
    // Builds a form that holds the frame: own is placed before the frame as controls of the host,
    // inner inside the frame's block, where the host would override the frame's controls.
    const auto host = [](const std::string& own, const std::string& inner) {
        return "object frmHost: TfrmHost\n" + own +
               "  inline fra: TfraSearch\n    Left = 0\n    Top = 0\n" + inner + "  end\nend\n";
    };
    struct TCase {
        const char* name;
        TFiles files;
        std::vector<std::string> expected;
        // This default and the next let most cases end after the expected lines. They have to stay
        // the last members, since the cases are filled in by position.
        TCheckSelection checks{"keys"};
        bool keyboardModel = true;
    };
    // Cases with an ancestor or a frame include that file in the run, so its own findings are
    // wanted beside those of the merged form. A clash lying wholly inside the ancestor or frame
    // must appear there and not again for the descendant or host. ShortCut 16463 is 16384 for Ctrl
    // plus 79, the code of the letter O, hence Ctrl+O in the messages.
    const TCase cases[] = {
        {"a control added in the descendant takes the key of an ancestor's",
         {{"base.dfm", KeysBase},
          {"child.h", KeysChildHeader},
          {"child.dfm",
           child + Obj("object", "cbFilter", "TCheckBox", {"Caption = '&Filter'"}) + "end\n"}},
         {"Warning|child.dfm|2|frmChild: TfrmChild|Duplicate access key Alt+F: btnFind, "
          "cbFilter / own"}},
        {"a caption changed in the descendant, and a shortcut of an ancestor's action",
         {{"base.dfm", KeysBase},
          {"child.h", KeysChildHeader},
          {"child.dfm",
           child + Obj("inherited", "btnFind", "TButton", {"Caption = '&Name it'"}) +
               "  object pm: TMainMenu\n" +
               Obj("object", "miRecent", "TMenuItem", {"Caption = 'Recent'", "ShortCut = 16463"}) +
               "  end\nend\n"}},
         {"Warning|child.dfm|1|frmChild: TfrmChild|Duplicate access key Alt+N: btnFind, "
          "lblName / in base.dfm, line 5",
          "Warning|child.dfm|6|frmChild: TfrmChild|Shortcut Ctrl+O is used by actOpen, miRecent / "
          "own"}},
        {"a duplicate inside the ancestor is reported once, on the ancestor",
         {{"base.dfm", "object frmBase: TfrmBase\n" +
                           Obj("object", "btnOpen", "TButton", {"Caption = '&Open'"}) +
                           Obj("object", "btnOptions", "TButton", {"Caption = '&Options'"}) +
                           Obj("object", "lblAbout", "TLabel", {"Caption = '&About'"}) + "end\n"},
          {"child.h", KeysChildHeader},
          {"child.dfm", child + Obj("object", "btnSave", "TButton", {"Caption = '&Save'"}) +
                            Obj("inherited", "btnOpen", "TButton", {"Width = 80"}) + "end\n"}},
         {"Warning|base.dfm|5|frmBase: TfrmBase|Duplicate access key Alt+O: btnOpen, btnOptions "
          "/ own",
          "Warning|base.dfm|8|frmBase: TfrmBase|Access key Alt+A of lblAbout does nothing: "
          "FocusControl is not set / own"}},
        {"a frame's keys clash with the host's; the frame's own clash stays in the frame",
         {{"frame.dfm", frame},
          {"host.dfm", host(Obj("object", "btnWhere", "TButton", {"Caption = '&Where'"}), "")}},
         {"Warning|frame.dfm|5|fraSearch: TfraSearch|Duplicate access key Alt+F: chkFast, chkFull "
          "/ own",
          "Warning|host.dfm|1|frmHost: TfrmHost|Duplicate access key Alt+W: btnWhere, chkWhole / "
          "in frame.dfm, line 8"}},
        {"a missing ancestor: its labels are not judged, one notice with TabOrder or without",
         {{"child.dfm",
           child + Obj("inherited", "lblName", "TLabel", {"Caption = '&Name'"}) + "end\n"}},
         {"Info|child.dfm|0|dfm|Ancestor form of TfrmChild not found; checked without it / own"},
         {"taborder", "keys"}},
        // A TabOrder setting has no say in how the access keys read a form.
        {"without the keyboard model the form is judged merged as well",
         {{"base.dfm", KeysBase},
          {"child.h", KeysChildHeader},
          {"child.dfm",
           child + Obj("object", "cbFilter", "TCheckBox", {"Caption = '&Filter'"}) + "end\n"}},
         {"Warning|child.dfm|2|frmChild: TfrmChild|Duplicate access key Alt+F: btnFind, cbFilter "
          "/ own"},
         {"keys"},
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument asks for the origin, which is why the expected lines end in " / own"
        // or in a file and line.
        EXPECT_EQ(CheckFolder(c.files, c.checks, c.keyboardModel, true), c.expected);
    }
    // The notice of a missing ancestor comes with the access keys alone too.
    EXPECT_EQ(CheckFolder({{"child.dfm", child + "end\n"}}, {"keys"}),
              std::vector<std::string>{
                  "Info|child.dfm|0|dfm|Ancestor form of TfrmChild not found; checked without it"});
}

// Each finding names the objects it is about where it is raised; one that a merged form takes
// from its ancestor or frame keeps its line there and names that file.
TEST(AccessKeysRunTest, FindingsCarryTheirObjects) {
    const std::string child = "inherited frmChild: TfrmChild\n";
    struct TCase {
        const char* name;
        TFiles files;
        TCheckSelection checks;
        std::vector<std::string> want; // "message | name@file:line ..."
    };
    const TCase cases[] = {
        {"one of them from the ancestor",
         {{"base.dfm", KeysBase},
          {"child.h", KeysChildHeader},
          {"child.dfm",
           child + Obj("object", "cbFilter", "TCheckBox", {"Caption = '&Filter'"}) + "end\n"}},
         {"keys"},
         {"Duplicate access key Alt+F: btnFind, cbFilter | btnFind@base.dfm:2 cbFilter@:2"}},
        {"a dead key and a shortcut",
         {{"one.dfm", "object F: TForm\n" + Obj("object", "lbl", "TLabel", {"Caption = '&Go'"}) +
                          "  object al: TActionList\n" +
                          Obj("object", "a", "TAction", {"Caption = 'Open'", "ShortCut = 16463"}) +
                          Obj("object", "b", "TAction", {"Caption = 'Other'", "ShortCut = 16463"}) +
                          "  end\nend\n"}},
         {"keys"},
         {"Access key Alt+G of lbl does nothing: FocusControl is not set | lbl@:2",
          "Shortcut Ctrl+O is used by a, b | a@:6 b@:10"}},
        {"TabOrder duplicates",
         {{"one.dfm", "object F: TForm\n" +
                          Obj("object", "A", "TButton", {"Left = 0", "TabOrder = 0"}) +
                          Obj("object", "B", "TButton", {"Left = 100", "TabOrder = 0"}) + "end\n"}},
         {"taborder"},
         {"Duplicate TabOrder 0: A, B | A@:2 B@:6"}},
        {"a TabOrder duplicate with the ancestor's control",
         {{"base.dfm", KeysBase},
          {"child.h", KeysChildHeader},
          {"child.dfm", child + "  inherited btnFind: TButton\n    TabOrder = 1\n  end\n" +
                            Obj("object", "cbNew", "TCheckBox", {"TabOrder = 1"}) + "end\n"}},
         {"taborder"},
         {"Duplicate TabOrder 1: btnFind, cbNew | btnFind@:2 cbNew@:5"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempDir dir;
        for (const auto& [name, text] : c.files)
            dir.Write(name, text);
        TAppSettings settings;
        TProjectChecker checker(settings);
        TFileList list;
        checker.CollectFiles(dir.Path(), list);
        checker.Run(list, c.checks);
        std::vector<std::string> got;
        for (int i = 0; i < checker.Findings.Count(); ++i) {
            const TFinding& f = checker.Findings[i];
            std::string line = f.Message + " |";
            // Objects are joined in the order the finding holds them and are not sorted, so the
            // test also pins that order: the same as the names have in the message.
            for (const TFindingObject& object : f.Objects)
                line +=
                    " " + object.Name + "@" +
                    (object.FileName.empty() ? "" : object.FileName.substr(dir.Path().size() + 1)) +
                    ":" + std::to_string(object.Line);
            got.push_back(line);
        }
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.want);
    }
}

// The corpus has no fixed list of findings, so the test asks only what must hold for any form: no
// finding is an error, and an access-key finding has a context and, in a text form, a real line.
TEST(AccessKeysRunTest, CorpusRunsWithoutErrors) {
    ORVANE_REQUIRE_CORPUS(corpus, "");
    TAppSettings settings;
    TProjectChecker checker(settings);
    TFileList files;
    checker.CollectFiles(corpus.string(), files);
    checker.Run(files, TCheckSelection{"keys"});
    // Counts the access-key findings. Without the final check on this count the test would also
    // pass if the check reported nothing at all.
    int keys = 0;
    for (int i = 0; i < checker.Findings.Count(); ++i) {
        const TFinding& f = checker.Findings[i];
        SCOPED_TRACE(test::FindingLine(f));
        // Stands before the category filter, so errors from reading files fail the test too, not
        // just those of the access-key check.
        EXPECT_NE(f.Severity, fsError);
        if (f.Category != fcAccessKeys) continue;
        ++keys;
        // Binary forms have no lines.
        if (!IsBinaryDfm(ReadFileBytes(f.FileName))) {
            EXPECT_GE(f.Line, 1);
        }
        EXPECT_FALSE(f.Context.empty());
    }
    EXPECT_GT(keys, 0);
}

} // namespace
} // namespace orvane
