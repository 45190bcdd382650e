// Whole forms in the check run: binary forms read like their text, inherited forms checked
// with their ancestors (found by companion source or by names), frames with their own form,
// missing ancestors and cycles, and where the findings point.
#include "checks/forms/TabOrderSettings.h"
#include "dfm/DfmBinaryWriter.h"
#include "dfm/DfmParser.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"
#include "support/Corpus.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using namespace orvane;
using orvane::test::TTempDir;

namespace {

using TFiles = std::map<std::string, std::string>;

// Writes the files, checks the folder for TabOrder and returns the findings as
// "Severity|file|line|context|message", with the details after " / " when withDetails.
std::vector<std::string> Check(const TFiles& files, bool withDetails = false,
                               bool keyboardModel = true) {
    // A temporary folder of its own for each call keeps the forms of one case from turning up as
    // ancestor candidates in the next.
    TTempDir dir;
    for (const auto& [name, text] : files)
        dir.Write(name, text);
    TAppSettings settings;
    settings.Group<TTabOrderSettings>().keyboardModel = keyboardModel;
    // The cases include gap findings, which are off by default.
    settings.Group<TTabOrderSettings>().checkGaps = true;
    // The settings are complete before the checker is constructed from them, so it makes no
    // difference here whether it copies them or refers to them.
    TProjectChecker checker(settings);
    TFileList list;
    checker.CollectFiles(dir.Path(), list);
    checker.Run(list, true, false);
    std::vector<std::string> out;
    for (int i = 0; i < checker.Findings.Count(); ++i) {
        const TFinding& f = checker.Findings[i];
        // Passing the folder makes the line show file names relative to it, so the expected texts
        // can say "child.dfm" although the temporary path differs between runs.
        std::string line = test::FindingLine(f, dir.Path());
        if (withDetails && !f.Details.empty()) {
            std::string details = test::Slashed(f.Details);
            // Paths inside the details are shown relative to the test folder.
            for (size_t at; (at = details.find(dir.Path() + "/")) != std::string::npos;)
                details.erase(at, dir.Path().size() + 1);
            line += " / " + details;
        }
        out.push_back(line);
    }
    // Sorting makes the result independent of the order in which the forms were checked. The order
    // is plain string order, so "Info|..." stands before "Warning|...", and an expected list with
    // several entries must be written that way.
    std::sort(out.begin(), out.end());
    return out;
}

// A control line block: object (or inherited) Name: Class with the given properties.
std::string Control(const std::string& keyword, const std::string& name, const std::string& cls,
                    const std::string& props) {
    // The block is indented as a direct child of the root, and props must bring its own four-space
    // indent and closing newline. The number of lines matters to the tests: with the three
    // properties of At a control takes five lines, which is how the line numbers in the expected
    // findings come about.
    return "  " + keyword + " " + name + ": " + cls + "\n" + props + "  end\n";
}

// Gives the full set of properties the order check works with: a position and a number. Each of
// the three lines ends with a newline, as Control requires.
std::string At(int left, int top, int tabOrder) {
    return "    Left = " + std::to_string(left) + "\n    Top = " + std::to_string(top) +
           "\n    TabOrder = " + std::to_string(tabOrder) + "\n";
}

// Stands for an override that stores no position. Where the control sits must then come from the
// ancestor, and without an ancestor it is unknown rather than (0, 0).
std::string TabOnly(int tabOrder) {
    return "    TabOrder = " + std::to_string(tabOrder) + "\n";
}

// The ancestor form: three edits in a column, numbered 0..2.
const std::string kBase = "object frmBase: TfrmBase\n" +
                          Control("object", "edtA", "TEdit", At(8, 8, 0)) +
                          Control("object", "edtB", "TEdit", At(8, 40, 1)) +
                          Control("object", "btnOk", "TButton", At(8, 200, 2)) + "end\n";
// A companion source sits beside its form under the same base name, and its class line names the
// ancestor class. Most inherited cases leave this one out, because the base form is found by the
// class on its own root line.
const std::string kBaseHeader = "class TfrmBase : public TForm {};\n";
// The PACKAGE macro between "class" and the class name is deliberate test data: the search for the
// ancestor class has to get past it.
const std::string kChildHeader = "class PACKAGE TfrmChild : public TfrmBase {};\n";

} // namespace

// Text and binary files of the same forms give the same findings (binary ones without lines).
TEST(WholeFormTest, BinaryFormsGiveTheTextFindings) {
    // The form mixes several kinds of trouble: edtA and edtB share number 0, edtB sits above edtA,
    // and the numbers jump from 0 to 4. The caption with non-ASCII letters makes the string styles
    // of the binary writer matter.
    const std::string form =
        "object frmMain: TfrmMain\n" + Control("object", "edtA", "TEdit", At(8, 40, 0)) +
        Control("object", "edtB", "TEdit", At(8, 8, 0)) +
        Control("object", "edtC", "TEdit", At(8, 80, 4)) +
        Control("object", "pnl", "TPanel", At(100, 8, 5) + "    Caption = 'Ünïcode'\n") + "end\n";
    const auto text = Check({{"main.dfm", form}});
    std::vector<std::string> expected;
    for (std::string f : text) {
        // "|main.dfm|" is 10 characters long, so this is the index of the first digit of the line
        // number. "Warning|main.dfm|2|..." becomes "Warning|main.dfm|0|...", which is what a
        // binary form without line information reports.
        const size_t line = f.find("|main.dfm|") + 10;
        f.replace(line, f.find('|', line) - line, "0");
        expected.push_back(f);
    }
    ASSERT_EQ(expected.size(), 2u);
    for (const test::TStringStyle style : {test::ssShort, test::ssWide, test::ssUtf8}) {
        SCOPED_TRACE(style);
        // The binary bytes go into a file with the same name as the text form, so the format has
        // to be recognised from the content and not from the extension.
        const std::string binary = test::TDfmBinaryWriter(style).Write(*ParseDfm(form), true);
        EXPECT_EQ(Check({{"main.dfm", binary}}), expected);
    }
}

TEST(WholeFormTest, BinaryFormProblems) {
    TTempDir dir;
    // The same bytes serve both passes of the loop; only the setting differs between them.
    const std::string path = dir.Write("bin.dfm", test::BinaryDfmBytes());
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read);
        TAppSettings settings;
        settings.general.readBinaryForms = read;
        TProjectChecker checker(settings);
        TFileList list;
        // The path is added directly instead of through CollectFiles, so the outcome depends on
        // Run alone.
        list.Add(path);
        checker.Run(list, true, false);
        EXPECT_EQ(test::FindingLines(checker.Findings, dir.Path()),
                  std::vector<std::string>{
                      read ? "Error|bin.dfm|0|dfm|Cannot read binary DFM: offset 27: unexpected "
                             "end of stream"
                           : "Info|bin.dfm|0|dfm|Binary DFM skipped (save as text to check it)"});
    }
}

TEST(WholeFormTest, InheritedForms) {
    struct TCase {
        const char* name;
        TFiles files;
        std::vector<std::string> expected;
    };
    const std::string child = "inherited frmChild: TfrmChild\n";
    // Positions in the messages count from 0. With btnOk moved to Top = 0 and edtA at Top = 8,
    // edtA still comes first, so the first difference is at position 1: btnOk is expected there,
    // but number 1 belongs to edtB. In the chain of two ancestors the merged numbers are 0, 1, 2,
    // 3 and 6, hence "0..6 for 5 controls". In the name search, btnOk and edtA together fit only
    // base.dfm, while edtA alone also fits other.dfm, so no ancestor is chosen.
    const TCase cases[] = {
        {"added controls numbered after the ancestor's: no gap",
         {{"base.dfm", kBase},
          {"base.h", kBaseHeader},
          {"child.h", kChildHeader},
          {"child.dfm", child + Control("object", "edtC", "TEdit", At(8, 300, 3)) +
                            Control("object", "edtD", "TEdit", At(8, 340, 4)) + "end\n"}},
         {}},
        {"an ancestor's button moved above the own edits: found only with the ancestor",
         {{"base.dfm", kBase},
          {"child.h", kChildHeader},
          {"child.dfm",
           child + Control("inherited", "btnOk", "TButton", "    Top = 0\n") + "end\n"}},
         {"Warning|child.dfm|2|frmChild: TfrmChild|TabOrder differs from visual order: at "
          "position 1 expected \"btnOk\" but TabOrder gives \"edtB\""}},
        {"a finding about ancestor objects points at the root line and names the file",
         {{"base.dfm", kBase},
          {"child.h", kChildHeader},
          {"child.dfm", child + Control("object", "edtC", "TEdit", At(8, 300, 2)) + "end\n"}},
         {"Warning|child.dfm|1|frmChild: TfrmChild|Duplicate TabOrder 2: btnOk, edtC"}},
        {"a chain of two ancestors",
         {{"base.dfm", kBase},
          {"middle.h", "class TfrmMiddle : public TfrmBase {};\n"},
          {"middle.dfm", "inherited frmMiddle: TfrmMiddle\n" +
                             Control("object", "edtC", "TEdit", At(8, 300, 3)) + "end\n"},
          {"child.h", "class TfrmChild : public TfrmMiddle {};\n"},
          {"child.dfm", child + Control("object", "edtD", "TEdit", At(8, 340, 6)) + "end\n"}},
         {"Info|child.dfm|1|frmChild: TfrmChild|TabOrder values are not contiguous (0..6 for 5 "
          "controls)"}},
        {"ancestor problems are reported once, in the ancestor",
         {{"base.dfm", "object frmBase: TfrmBase\n" +
                           Control("object", "edtA", "TEdit", At(8, 8, 0)) +
                           Control("object", "edtB", "TEdit", At(8, 40, 0)) + "end\n"},
          {"child.h", kChildHeader},
          {"child.dfm",
           child + Control("inherited", "edtA", "TEdit", "    Text = 'x'\n") + "end\n"}},
         {"Warning|base.dfm|2|frmBase: TfrmBase|Duplicate TabOrder 0: edtA, edtB"}},
        {"a missing ancestor: no (0, 0) and no gaps, one notice",
         {{"child.h", kChildHeader},
          {"child.dfm", child + Control("inherited", "btnOk", "TButton", TabOnly(2)) +
                            Control("object", "edtC", "TEdit", At(8, 8, 3)) +
                            Control("object", "edtD", "TEdit", At(8, 40, 4)) + "end\n"}},
         {"Info|child.dfm|0|dfm|Ancestor form of TfrmChild not found; checked without it"}},
        {"no companion source: the one form holding every inherited name",
         {{"base.dfm", kBase},
          {"other.dfm", "object frmOther: TfrmOther\n" +
                            Control("object", "edtA", "TEdit", At(8, 8, 0)) + "end\n"},
          {"child.dfm", child + Control("inherited", "btnOk", "TButton", "    Top = 0\n") +
                            Control("inherited", "edtA", "TEdit", TabOnly(0)) + "end\n"}},
         {"Warning|child.dfm|2|frmChild: TfrmChild|TabOrder differs from visual order: at "
          "position 1 expected \"btnOk\" but TabOrder gives \"edtB\""}},
        {"a sibling that only overrides the names is no candidate",
         {{"base.dfm", kBase},
          {"sibling.dfm", "inherited frmSibling: TfrmSibling\n" +
                              Control("inherited", "btnOk", "TButton", TabOnly(2)) + "end\n"},
          {"child.dfm",
           child + Control("inherited", "btnOk", "TButton", "    Top = 0\n") + "end\n"}},
         {"Warning|child.dfm|2|frmChild: TfrmChild|TabOrder differs from visual order: at "
          "position 1 expected \"btnOk\" but TabOrder gives \"edtB\""}},
        {"names fitting two forms: no ancestor",
         {{"base.dfm", kBase},
          {"other.dfm", "object frmOther: TfrmOther\n" +
                            Control("object", "edtA", "TEdit", At(8, 8, 0)) + "end\n"},
          {"child.dfm",
           child + Control("inherited", "edtA", "TEdit", "    Top = 500\n") + "end\n"}},
         {"Info|child.dfm|0|dfm|Ancestor form of TfrmChild not found; checked without it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so an extra finding in the ancestor's file fails a case just
        // as a missing one in the child does.
        EXPECT_EQ(Check(c.files), c.expected);
    }
}

// Forms that are each other's ancestor end the search; which of them misses its ancestor
// depends on which is checked first.
TEST(WholeFormTest, Cycle) {
    // Each header names the other class as its ancestor. The forms only override x and neither
    // introduces it, so the names offer no way out of the cycle either.
    const auto found =
        Check({{"a.dfm", "inherited frmA: TfrmA\n" +
                             Control("inherited", "x", "TEdit", TabOnly(0)) + "end\n"},
               {"a.h", "class TfrmA : public TfrmB {};\n"},
               {"b.dfm", "inherited frmB: TfrmB\n" +
                             Control("inherited", "x", "TEdit", TabOnly(1)) + "end\n"},
               {"b.h", "class TfrmB : public TfrmA {};\n"}});
    // Both acceptable outcomes are listed, because the order in which the two forms are checked is
    // not fixed by the test.
    const std::vector<std::string> missing{
        "Info|a.dfm|0|dfm|Ancestor form of TfrmA not found; checked without it",
        "Info|b.dfm|0|dfm|Ancestor form of TfrmB not found; checked without it"};
    // Exactly one of the two forms may miss its ancestor. The ASSERT also stops the test before
    // found[0] is read from an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0] == missing[0] || found[0] == missing[1]) << found[0];
}

// The details of a finding about an ancestor's object name the ancestor's file and line.
TEST(WholeFormTest, DetailsNameTheAncestorFile) {
    // edtC takes number 2, which btnOk already has in the base form. The finding itself belongs to
    // child.dfm, so only its details can lead to btnOk.
    const auto found =
        Check({{"base.dfm", kBase},
               {"child.h", kChildHeader},
               {"child.dfm", "inherited frmChild: TfrmChild\n" +
                                 Control("object", "edtC", "TEdit", At(8, 300, 2)) + "end\n"}},
              true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("The object is in base.dfm, line 12"), std::string::npos) << found[0];
}

TEST(WholeFormTest, Frames) {
    const std::string frame = "object fraChecks: TfraChecks\n" +
                              Control("object", "chk1", "TCheckBox", At(8, 8, 0)) +
                              Control("object", "chk2", "TCheckBox", At(8, 30, 1)) +
                              Control("object", "chk3", "TCheckBox", At(8, 52, 2)) + "end\n";
    const auto host = [](const std::string& inner) {
        return "object frmHost: TfrmHost\n  inline fra: TfraChecks\n    Left = 0\n    Top = 0\n"
               "    TabOrder = 0\n" +
               inner + "  end\nend\n";
    };
    // These overrides repeat the frame's own numbers but carry no Left or Top. Treated as
    // positions, the missing values would put all three boxes on the same spot.
    const std::string onlyTabOrder = "    inherited chk1: TCheckBox\n      TabOrder = 0\n    end\n"
                                     "    inherited chk2: TCheckBox\n      TabOrder = 1\n    end\n"
                                     "    inherited chk3: TCheckBox\n      TabOrder = 2\n    end\n";
    struct TCase {
        const char* name;
        TFiles files;
        std::vector<std::string> expected;
    };
    // No headers are needed here: the class on the inline line, TfraChecks, is matched with the
    // root of frame.dfm. The override case moves chk3 to Top = 0 while chk1 stays at 8, so chk1
    // remains first and the difference shows at position 1. In the last case the host takes over
    // the duplicate numbers unchanged, and reporting them there too would repeat the frame's
    // finding for each host.
    const TCase cases[] = {
        {"frame objects storing only TabOrder take the frame's positions",
         {{"frame.dfm", frame}, {"host.dfm", host(onlyTabOrder)}},
         {}},
        {"a missing frame: its objects stay out of the visual order",
         {{"host.dfm", host(onlyTabOrder)}},
         {"Info|host.dfm|0|dfm|Ancestor form of TfraChecks not found; checked without it"}},
        {"an override that breaks the frame's order is the host's problem",
         {{"frame.dfm", frame},
          {"host.dfm", host("    inherited chk3: TCheckBox\n      Top = 0\n    end\n")}},
         {"Warning|host.dfm|6|fra: TfraChecks|TabOrder differs from visual order: at position 1 "
          "expected \"chk3\" but TabOrder gives \"chk2\""}},
        {"the frame's own problem is reported in the frame only",
         {{"frame.dfm", "object fraChecks: TfraChecks\n" +
                            Control("object", "chk1", "TCheckBox", At(8, 8, 0)) +
                            Control("object", "chk2", "TCheckBox", At(8, 30, 0)) + "end\n"},
          {"host.dfm", host("")}},
         {"Warning|frame.dfm|2|fraChecks: TfraChecks|Duplicate TabOrder 0: chk1, chk2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.files), c.expected);
    }
}

// The keyboard model picks the order rules, not whether the ancestor is merged: either way the
// numbers the ancestor fills are no gap.
TEST(WholeFormTest, KeyboardModelOffStillMergesTheAncestor) {
    // Taken alone, the child holds only the numbers 2 and 3. The 0 and 1 before them belong to
    // edtA and edtB in the base form, so an empty result depends on the merge.
    const TFiles files{{"base.dfm", kBase},
                       {"child.h", kChildHeader},
                       {"child.dfm", "inherited frmChild: TfrmChild\n" +
                                         Control("inherited", "btnOk", "TButton", TabOnly(2)) +
                                         Control("object", "edtC", "TEdit", At(8, 300, 3)) +
                                         "end\n"}};
    EXPECT_EQ(Check(files), std::vector<std::string>{});
    // The last argument switches the keyboard model off; gap findings stay switched on in Check,
    // so a lost merge could still show.
    EXPECT_EQ(Check(files, false, false), std::vector<std::string>{});
}

// Every binary form of the corpus is read and checked: no skip notice, no read error.
TEST(WholeFormTest, CorpusBinaryFormsAreRead) {
    ORVANE_REQUIRE_CORPUS(corpus, "");
    // The default settings apply here, unlike in Check, so the result also depends on binary forms
    // being read by default.
    TAppSettings settings;
    TProjectChecker checker(settings);
    TFileList files;
    checker.CollectFiles(corpus.string(), files);
    checker.Run(files, true, false);
    std::vector<std::string> problems;
    for (int i = 0; i < checker.Findings.Count(); ++i) {
        const TFinding& f = checker.Findings[i];
        // Notices of severity Info are let through, since a corpus form may well draw one without
        // having failed to read.
        if (f.Category == fcFile && f.Severity != fsInfo) problems.push_back(test::FindingLine(f));
        // The skip notice has severity Info, so the condition above does not catch it and it is
        // recognised by its text.
        if (f.Message.starts_with("Binary DFM skipped")) problems.push_back(test::FindingLine(f));
    }
    // Comparing the lists instead of a count makes a failure print the forms concerned.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// FireMonkey forms: a platform view is checked merged with its master form, as the phone shows
// it; a binary .fmx is read like its text.
TEST(WholeFormTest, FireMonkeyViewsAndBinaryForms) {
    // A negative tabOrder leaves the TabOrder line out, so a control of the view keeps the number
    // from the master form. This also shortens the block from five lines to four.
    const auto edit = [](const std::string& keyword, const std::string& name, int x, int y,
                         int tabOrder) {
        return Control(keyword, name, "TEdit",
                       "    Position.X = " + std::to_string(x) +
                           ".000000000000000000\n    Position.Y = " + std::to_string(y) +
                           ".000000000000000000\n" + (tabOrder >= 0 ? TabOnly(tabOrder) : ""));
    };
    // In the master, Name and City share a row and Zip is far below, so 0, 1, 2 is the visual
    // order and the master draws no finding of its own.
    const std::string master = "object F: TF\n  ClientHeight = 480\n  ClientWidth = 640\n" +
                               edit("object", "Name", 10, 10, 0) +
                               edit("object", "City", 300, 10, 1) +
                               edit("object", "Zip", 10, 400, 2) + "end\n";
    // On the phone City moves above Name.
    const std::string view = "inherited F_iPhone47in: TF_iPhone47in\n  ClientHeight = 667\n"
                             "  ClientWidth = 375\n" +
                             edit("inherited", "Name", 10, 60, -1) +
                             edit("inherited", "City", 10, 10, -1) + "end\n";
    EXPECT_EQ(Check({{"Unit1.fmx", master}, {"Unit1.iPhone47in.fmx", view}}),
              std::vector<std::string>{
                  "Warning|Unit1.iPhone47in.fmx|8|F_iPhone47in: TF_iPhone47in|TabOrder differs "
                  "from visual order: at position 0 expected \"City\" but TabOrder gives "
                  "\"Name\""});

    // The controls store Align = Top and no position, so their visual order has to come from their
    // order in the file: A, B, C. The numbers 1, 0, 2 put B first.
    const std::string stacked = "object F: TF\n  ClientHeight = 480\n  ClientWidth = 640\n" +
                                Control("object", "A", "TEdit", "    Align = Top\n" + TabOnly(1)) +
                                Control("object", "B", "TEdit", "    Align = Top\n" + TabOnly(0)) +
                                Control("object", "C", "TEdit", "    Align = Top\n" + TabOnly(2)) +
                                "end\n";
    const std::string want = "Warning|Main.fmx|%|F: TF|TabOrder differs from visual order: at "
                             "position 0 expected \"A\" but TabOrder gives \"B\"";
    // Fills in the line number, the only part that differs between the text and the binary form.
    // replace returns a reference to the local text, which is copied into the vector before text
    // goes away.
    const auto at = [&](const char* line) {
        std::string text = want;
        return std::vector<std::string>{text.replace(text.find('%'), 1, line)};
    };
    EXPECT_EQ(Check({{"Main.fmx", stacked}}), at("4"));
    const std::string binary =
        test::TDfmBinaryWriter(test::ssUtf8).Write(*ParseDfm(stacked), false);
    EXPECT_EQ(Check({{"Main.fmx", binary}}), at("0"));
}
