// The fixers over real files: the TabOrder fix planned and written, then checked again; forms
// with an ancestor and frames fixed where their problems are; binary forms, files that change
// between reading and writing, read-only files and a plan that is not applied left as they are.
#include "engine/FormFixer.h"

#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "dfm/DfmBinaryWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "engine/TreeSnapshot.h"
#include "settings/Settings.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::TTempDir;

namespace {

// Three edits above one another: the second and third swapped in tab order.
const char* const kSwapped = "object F: TForm\n"
                             "  object A: TEdit\n    Left = 8\n    Top = 8\n    Width = 120\n"
                             "    Height = 21\n    TabOrder = 0\n  end\n"
                             "  object B: TEdit\n    Left = 8\n    Top = 40\n    Width = 120\n"
                             "    Height = 21\n    TabOrder = 2\n  end\n"
                             "  object C: TEdit\n    Left = 8\n    Top = 72\n    Width = 120\n"
                             "    Height = 21\n    TabOrder = 1\n  end\n"
                             "end\n";

// The settings keep their constructor's values; only the settings file is named, inside the test's
// own folder, and it is not created here.
TAppSettings Defaults(const TTempDir& dir) {
    TAppSettings settings;
    settings.FileName = dir / "orvane.cfg";
    return settings;
}

TFileList FormsOf(const TTempDir& dir, std::initializer_list<const char*> names) {
    TFileList files;
    for (const char* name : names)
        files.Add(dir / name);
    return files;
}

// The TabOrder findings a check of the files gives now, one line each.
std::vector<std::string> TabOrderFindings(const TTempDir& dir, const TFileList& files) {
    // Each call builds a new checker, so no findings carry over from an earlier call and the lists
    // before and after ApplyFixes can be compared.
    TAppSettings settings = Defaults(dir);
    TProjectChecker checker(settings);
    checker.Run(files, true, false);
    std::vector<std::string> lines;
    for (int i = 0; i < checker.Findings.Count(); ++i)
        if (FixedBy(*checker.Findings[i].Rule, fxTabOrder))
            lines.push_back(test::FindingLine(checker.Findings[i], dir.Path()));
    return lines;
}

} // namespace

TEST(FormFixerTest, TabOrderFixIsWrittenOnceAndLeavesNoFinding) {
    TTempDir dir;
    dir.Write("Main.dfm", kSwapped);
    const TFileList files = FormsOf(dir, {"Main.dfm"});
    // B and C are both out of place, but they share one container and give one finding.
    ASSERT_EQ(TabOrderFindings(dir, files).size(), 1u);
    const TAppSettings settings = Defaults(dir);

    TFixPlan plan = PlanFixes(files, fxTabOrder, settings, dir.Path());
    ASSERT_EQ(plan.Files.size(), 1u);
    // Fixes counts the container put in order, not the two TabOrder lines that change in it.
    EXPECT_EQ(plan.Fixes, 1);
    EXPECT_EQ(plan.Left, 0);
    EXPECT_EQ(plan.Files[0].Diff, "--- a/Main.dfm\n+++ b/Main.dfm\n"
                                  "@@ -11,13 +11,13 @@\n"
                                  "     Top = 40\n"
                                  "     Width = 120\n"
                                  "     Height = 21\n"
                                  "-    TabOrder = 2\n"
                                  "+    TabOrder = 1\n"
                                  "   end\n"
                                  "   object C: TEdit\n"
                                  "     Left = 8\n"
                                  "     Top = 72\n"
                                  "     Width = 120\n"
                                  "     Height = 21\n"
                                  "-    TabOrder = 1\n"
                                  "+    TabOrder = 2\n"
                                  "   end\n"
                                  " end\n");
    // ApplyFixes returns the number of files written and reports files it could not write in the
    // plan's Notes, so success means a count of 1 and no notes.
    EXPECT_EQ(ApplyFixes(plan), 1);
    EXPECT_EQ(plan.Notes.Count(), 0);
    EXPECT_EQ(TabOrderFindings(dir, files), std::vector<std::string>{});
    // A second fix finds nothing to do.
    EXPECT_TRUE(PlanFixes(files, fxTabOrder, settings, dir.Path()).Files.empty());
}

namespace {

// Left, width and height are the same for every edit, so within a container only Top decides the
// visual order. The text has the indent of a form's direct child and can be compared byte for byte
// after a fix.
std::string Edit(const char* name, int top, int tabOrder) {
    return std::string("  object ") + name +
           ": TEdit\n    Left = 8\n    Top = " + std::to_string(top) +
           "\n    Width = 120\n    Height = 21\n    TabOrder = " + std::to_string(tabOrder) +
           "\n  end\n";
}

} // namespace

TEST(FormFixerTest, AncestorAndFrameProblemsAreFixedInTheirOwnFiles) {
    TTempDir dir;
    // The ancestor has a duplicate of its own. The descendant moves A to the bottom and adds C
    // and D out of order: fixed in the descendant around B, which only the ancestor holds,
    // once the ancestor's own fix has given B its new value.
    dir.Write("Base.dfm", "object Base: TBase\n" + Edit("A", 8, 0) + Edit("B", 40, 0) + "end\n");
    // Merged with the ancestor, the order from top to bottom is B (40), C (70), A (100), D (130).
    // B gets 1 from the ancestor's fix, so the descendant counts on from there: C 2, A 3, D 4.
    dir.Write("Child.dfm", "inherited Child: TChild\n  inherited A: TEdit\n    Top = 100\n  end\n" +
                               Edit("C", 70, 3) + Edit("D", 130, 2) + "end\n");
    // The form file says only that Child is inherited; this class declaration links TChild to
    // TBase, the class of the form in Base.dfm.
    dir.Write("Child.h", "class TChild : public TBase {};");
    // A frame whose own order is wrong, placed on a form: fixed in the frame's file only.
    dir.Write("Frame.dfm",
              "object Fr: TFr\n" + Edit("X", 40, 0) + Edit("Y", 8, 1) + Edit("W", 72, 2) + "end\n");
    // The host's own order is right: the frame at the top has 0 and Z below it has 1. The text is
    // kept in a variable to show later that the file did not change by a byte.
    const std::string host = "object Host: THost\n  inline Fr1: TFr\n    Left = 0\n    Top = 0\n"
                             "    Width = 200\n    Height = 100\n    TabOrder = 0\n  end\n" +
                             Edit("Z", 120, 1) + "end\n";
    dir.Write("Host.dfm", host);
    const TFileList files = FormsOf(dir, {"Base.dfm", "Child.dfm", "Frame.dfm", "Host.dfm"});
    // There are four files but three findings, matching the three files planned below: placing the
    // frame on the host does not add a finding for its inner order.
    ASSERT_EQ(TabOrderFindings(dir, files).size(), 3u);

    TFixPlan plan = PlanFixes(files, fxTabOrder, Defaults(dir), dir.Path());
    EXPECT_EQ(test::FindingLines(plan.Notes, dir.Path()), std::vector<std::string>{});
    ASSERT_EQ(plan.Files.size(), 3u);
    EXPECT_EQ(ApplyFixes(plan), 3);
    // A keeps 0 and only the duplicate on B moves, to 1. The values in the descendant rest on this
    // one.
    EXPECT_EQ(TTempDir::Read(dir / "Base.dfm"),
              "object Base: TBase\n" + Edit("A", 8, 0) + Edit("B", 40, 1) + "end\n");
    // A had no TabOrder line in this file, since its value came from the ancestor, so the fix adds
    // one after the properties stored here. B is not mentioned, because its value belongs to the
    // ancestor's file.
    EXPECT_EQ(TTempDir::Read(dir / "Child.dfm"),
              "inherited Child: TChild\n  inherited A: TEdit\n    Top = 100\n    TabOrder = 3\n"
              "  end\n" +
                  Edit("C", 70, 2) + Edit("D", 130, 4) + "end\n");
    // Y is at 8 and X at 40, so they trade 0 and 1; W is already in third place and keeps 2.
    EXPECT_EQ(TTempDir::Read(dir / "Frame.dfm"),
              "object Fr: TFr\n" + Edit("X", 40, 1) + Edit("Y", 8, 0) + Edit("W", 72, 2) + "end\n");
    EXPECT_EQ(TTempDir::Read(dir / "Host.dfm"), host);
    EXPECT_EQ(TabOrderFindings(dir, files), std::vector<std::string>{});
}

TEST(FormFixerTest, WhatIsNotWritten) {
    TTempDir dir;
    // The binary form is made from the same text as the others, so it has the same problem and is
    // passed over for its format alone.
    const std::string binary =
        test::TDfmBinaryWriter(test::ssShort).Write(*ParseDfm(kSwapped), true);
    dir.Write("Bin.dfm", binary);
    dir.Write("Changed.dfm", kSwapped);
    dir.Write("ReadOnly.dfm", kSwapped);
    dir.Write("Planned.dfm", kSwapped);
    // The permissions are set after the file is written, because the call replaces the whole mode
    // and leaves no right to write.
    std::filesystem::permissions(dir / "ReadOnly.dfm", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read);
    // Planned.dfm is left out here; it serves only the plan that is never applied.
    const TFileList files = FormsOf(dir, {"Bin.dfm", "Changed.dfm", "ReadOnly.dfm"});

    // A plan that is not applied writes nothing.
    const test::TTreeSnapshot before = test::TakeSnapshot(dir.Path());
    TFixPlan dry = PlanFixes(FormsOf(dir, {"Planned.dfm"}), fxTabOrder, Defaults(dir), dir.Path());
    // The plan does hold a change, so the equal snapshots show that planning itself writes
    // nothing, not that there was nothing to do.
    EXPECT_EQ(dry.Files.size(), 1u);
    EXPECT_EQ(test::TakeSnapshot(dir.Path()), before);

    TFixPlan plan = PlanFixes(files, fxTabOrder, Defaults(dir), dir.Path());
    // Changed.dfm and ReadOnly.dfm are planned like ordinary files; the binary form gets a note
    // instead of an entry in Files.
    ASSERT_EQ(plan.Files.size(), 2u);
    // This write must stand between PlanFixes and ApplyFixes. One more line break at the end
    // leaves every TabOrder as it was, yet it is enough for the file to count as changed.
    dir.Write("Changed.dfm", std::string(kSwapped) + "\n");
    EXPECT_EQ(ApplyFixes(plan), 0);
    // The notes concern whole files, so their line is 0. The binary form is merely information,
    // while a planned file that could not be written is an error.
    EXPECT_EQ(test::FindingLines(plan.Notes, dir.Path()),
              (std::vector<std::string>{
                  "Info|Bin.dfm|0|dfm|Binary form not changed: save it as text to let Orvane "
                  "fix it",
                  "Error|Changed.dfm|0|file|Not written: the file changed since it was read",
                  "Error|ReadOnly.dfm|0|file|Not written: the file is read-only"}));
    // ApplyFixes corrects the plan's counts: the two planned fixes that were not written move from
    // Fixes to Left, where they make three with the one in the binary form.
    EXPECT_EQ(plan.Fixes, 0);
    EXPECT_EQ(plan.Left, 3);
    EXPECT_EQ(TTempDir::Read(dir / "Bin.dfm"), binary);
    // The later content survives, including the added line break, so the planned text has not
    // overwritten someone's newer edit.
    EXPECT_EQ(TTempDir::Read(dir / "Changed.dfm"), std::string(kSwapped) + "\n");
    EXPECT_EQ(TTempDir::Read(dir / "ReadOnly.dfm"), kSwapped);
}

TEST(FormFixerTest, WrittenFileKeepsItsPermissions) {
    TTempDir dir;
    dir.Write("Main.dfm", kSwapped);
    // Others may read but the group may not, a mode that a newly created file would hardly get by
    // default. A file replaced without copying the old mode would therefore show.
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::others_read;
    std::filesystem::permissions(dir / "Main.dfm", mode);
    TFixPlan plan = PlanFixes(FormsOf(dir, {"Main.dfm"}), fxTabOrder, Defaults(dir), dir.Path());
    EXPECT_EQ(ApplyFixes(plan), 1);
    EXPECT_EQ(std::filesystem::status(dir / "Main.dfm").permissions(), mode);
    // No temporary file with this name may stay beside the form after a successful write.
    EXPECT_FALSE(std::filesystem::exists(dir / "Main.dfm.tmp"));
}

TEST(FormFixerTest, AccessKeysMoveToFreeLetters) {
    TTempDir dir;
    // B3 stands before B4 both in the file and on the form but after it in tab order, so the
    // result shows which of these orders decides who keeps a shared key.
    const auto button = [](const char* name, int left, int top, const char* caption, int tab) {
        return std::string("  object ") + name + ": TButton\n    Left = " + std::to_string(left) +
               "\n    Top = " + std::to_string(top) + "\n    Caption = '" + caption +
               "'\n    TabOrder = " + std::to_string(tab) + "\n  end\n";
    };
    // Menu items have no TabOrder, and their keys are judged apart from those of the buttons: r
    // can go to Format although Search gets it too.
    const std::string menu = "  object M: TMainMenu\n"
                             "    object MFile: TMenuItem\n      Caption = '&File'\n    end\n"
                             "    object MFormat: TMenuItem\n      Caption = '&Format'\n    end\n"
                             "  end\n";
    const std::string form = "object F: TForm\n" + button("B1", 8, 8, "&Save", 0) +
                             button("B2", 100, 8, "&Search", 1) + button("B3", 8, 40, "&OK", 3) +
                             button("B4", 100, 40, "&Ok", 2) + button("B5", 200, 40, "&Keep", 4) +
                             menu + "end\n";
    dir.Write("Keys.dfm", form);
    const TFileList files = FormsOf(dir, {"Keys.dfm"});
    TFixPlan plan = PlanFixes(files, fxAccessKeys, Defaults(dir), dir.Path());
    // The two fixes are Search and Format. The one left is the clash of B3 and B4, where B5
    // already holds the K that B3 could have taken.
    EXPECT_EQ(plan.Fixes, 2);
    EXPECT_EQ(plan.Left, 1);
    // B3 comes after B4 in tab order, and O and K are taken.
    EXPECT_EQ(test::FindingLines(plan.Notes, dir.Path()),
              std::vector<std::string>{"Warning|Keys.dfm|14|B3: TButton|Access key of B3 not "
                                       "changed: no letter of its caption is free"});
    // The result is 1 although two captions change, because files are counted and not fixes.
    EXPECT_EQ(ApplyFixes(plan), 1);
    // The expected text is the original with two captions replaced, so any other change to the
    // file fails the comparison. In both captions the free vowels are passed over: e and a in
    // Search, o in Format, and r is taken.
    std::string want = form;
    want.replace(want.find("&Search"), 7, "Sea&rch");
    want.replace(want.find("&Format"), 7, "Fo&rmat");
    EXPECT_EQ(TTempDir::Read(dir / "Keys.dfm"), want);
    // The clash of B3 and B4 is still there, but a problem without a possible fix puts no file
    // into the plan.
    EXPECT_TRUE(PlanFixes(files, fxAccessKeys, Defaults(dir), dir.Path()).Files.empty());
}

namespace {

// A form with two containers in wrong order (the form: B and C swapped; the panel P: X and Y)
// and two clashes of keys (Find and Filter, Open and Options), with these values and captions.
std::string ScopedForm(int b, int c, int x, int y, const char* filter, const char* options) {
    // pad: the object's indent, one level per container it is in.
    const auto control = [](const std::string& pad, const char* name, const char* cls, int top,
                            int tab, const char* caption) {
        // A null caption leaves out the Caption line altogether, so the edits bring no access key
        // into the form.
        return pad + "object " + name + ": " + cls + "\n" + pad + "  Left = 8\n" + pad +
               "  Top = " + std::to_string(top) + "\n" + pad + "  Width = 120\n" + pad +
               "  Height = 21\n" +
               (caption ? pad + "  Caption = '" + caption + "'\n" : std::string()) + pad +
               "  TabOrder = " + std::to_string(tab) + "\n" + pad + "end\n";
    };
    // The fixed values 3 to 7 follow B and C, so only the arguments can put the form out of order.
    // In both clashes the button comes before the check box in tab order and keeps its key. The
    // label has no FocusControl, which makes Alt+N a key that leads nowhere.
    return "object F: TForm\n" + control("  ", "A", "TEdit", 8, 0, nullptr) +
           control("  ", "B", "TEdit", 40, b, nullptr) +
           control("  ", "C", "TEdit", 72, c, nullptr) +
           control("  ", "btnFind", "TButton", 200, 3, "&Find") +
           control("  ", "cbFilter", "TCheckBox", 230, 4, filter) +
           control("  ", "btnOpen", "TButton", 260, 5, "&Open") +
           control("  ", "cbOptions", "TCheckBox", 290, 6, options) +
           "  object lblName: TLabel\n    Left = 300\n    Top = 500\n    Caption = '&Name'\n"
           "  end\n"
           "  object P: TPanel\n    Left = 8\n    Top = 400\n    Width = 200\n    Height = 100\n"
           "    TabOrder = 7\n" +
           control("    ", "X", "TEdit", 8, x, nullptr) +
           control("    ", "Y", "TEdit", 40, y, nullptr) + "  end\nend\n";
}

} // namespace

// A plan for one file leaves the other files, and a plan for one finding changes only its
// container, or the keys of its clash; a finding the kind does not fix gets no plan.
TEST(FormFixerTest, ScopedPlansChangeOnlyTheirFileOrFinding) {
    TTempDir dir;
    // Everything is wrong at once: B and C, X and Y, and both pairs of keys. Each case can then
    // show what its scope leaves alone as well as what it changes.
    const std::string before = ScopedForm(2, 1, 1, 0, "&Filter", "&Options");
    dir.Write("Main.dfm", before);
    // This form has a TabOrder problem too, so a plan that went beyond Main.dfm would hold a
    // second file.
    dir.Write("Other.dfm", kSwapped);
    const TFileList files = FormsOf(dir, {"Main.dfm", "Other.dfm"});
    const TAppSettings settings = Defaults(dir);
    TAppSettings checked = Defaults(dir);
    TProjectChecker checker(checked);
    // One run with both checks serves all the cases, which take findings of either kind from it.
    checker.Run(files, TCheckSelection{"taborder", "keys"});
    const auto findingOf = [&](const TRule& rule, const std::string& context,
                               const std::string& part) -> const TFinding* {
        for (int i = 0; i < checker.Findings.Count(); ++i) {
            const TFinding& f = checker.Findings[i];
            // The rule is compared by address. The file name is needed because the form in
            // Other.dfm has the context F: TForm as well, and an empty part matches any message,
            // as find then returns 0.
            if (f.Rule == &rule && f.Context == context && f.FileName == dir / "Main.dfm" &&
                f.Message.find(part) != std::string::npos)
                return &f;
        }
        return nullptr;
    };
    using TKeys = std::vector<std::pair<std::string, char32_t>>;
    struct TCase {
        const char* Name;
        TFixKind Kind;
        const TRule* Rule; // of the finding; null: the whole file
        const char* Context;
        const char* Part; // of the finding's message
        // The whole text expected after the fix; the same text as before means that no plan is
        // expected.
        std::string After;
        // The controls whose key moves, each with its new letter; empty for TabOrder fixes.
        TKeys Keys;
    };
    // The arguments of ScopedForm show the scope. From 2, 1, 1, 0 the form's finding gives 1, 2,
    // 1, 0 and leaves the panel wrong, the panel's gives 2, 1, 0, 1, and the whole file gives 1,
    // 2, 0, 1. With keys, Filter passes over i and takes l, and Options takes p.
    const TCase cases[] = {
        {"form's order",
         fxTabOrder,
         &RuleTabOrderVisualOrder,
         "F: TForm",
         "",
         ScopedForm(1, 2, 1, 0, "&Filter", "&Options"),
         {}},
        {"panel's order",
         fxTabOrder,
         &RuleTabOrderVisualOrder,
         "P: TPanel",
         "",
         ScopedForm(2, 1, 0, 1, "&Filter", "&Options"),
         {}},
        {"file's orders",
         fxTabOrder,
         nullptr,
         "",
         "",
         ScopedForm(1, 2, 0, 1, "&Filter", "&Options"),
         {}},
        {"Alt+F clash", fxAccessKeys, &RuleAccessKeyDuplicate, "F: TForm", "Alt+F",
         ScopedForm(2, 1, 1, 0, "Fi&lter", "&Options"), TKeys{{"cbFilter", U'l'}}},
        {"Alt+O clash", fxAccessKeys, &RuleAccessKeyDuplicate, "F: TForm", "Alt+O",
         ScopedForm(2, 1, 1, 0, "&Filter", "O&ptions"), TKeys{{"cbOptions", U'p'}}},
        {"file's keys", fxAccessKeys, nullptr, "", "",
         ScopedForm(2, 1, 1, 0, "Fi&lter", "O&ptions"),
         TKeys{{"cbFilter", U'l'}, {"cbOptions", U'p'}}},
        {"a key no fix moves", fxAccessKeys, &RuleAccessKeyDead, "F: TForm", "Alt+N", before, {}},
        {"a finding of the other kind",
         fxAccessKeys,
         &RuleTabOrderVisualOrder,
         "F: TForm",
         "",
         before,
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFixScope scope = TFixScope::OfFile(dir / "Main.dfm");
        if (c.Rule != nullptr) {
            const TFinding* finding = findingOf(*c.Rule, c.Context, c.Part);
            // ASSERT ends the test here if the check gave no such finding, so the pointer is not
            // followed when null.
            ASSERT_NE(finding, nullptr);
            scope = TFixScope::OfFinding(*finding);
        }
        // Both files are passed in each case; it is the scope alone that narrows the plan to
        // Main.dfm or to one finding.
        const TFixPlan plan = PlanFixes(files, c.Kind, settings, dir.Path(), scope);
        // The dead key and the TabOrder finding given to the access-key fix end here: the plan has
        // no file, so there is no Files[0] to look at.
        if (c.After == before) {
            EXPECT_TRUE(plan.Files.empty());
            continue;
        }
        ASSERT_EQ(plan.Files.size(), 1u);
        EXPECT_EQ(plan.Files[0].Path, dir / "Main.dfm");
        EXPECT_EQ(plan.Files[0].After, c.After);
        EXPECT_EQ(plan.Files[0].Keys, c.Keys);
        // A finding stands for one container or one clash. The whole file has two of each, so it
        // gives 2 for either kind.
        EXPECT_EQ(plan.Fixes, c.Rule != nullptr ? 1 : 2);
    }
    // No plan was applied, so the file still has its first text, and each case has started from
    // the same content as the findings.
    EXPECT_EQ(TTempDir::Read(dir / "Main.dfm"), before);
}
