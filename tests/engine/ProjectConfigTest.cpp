// Project configuration files: discovery up to the repository root, merge order, list
// appending, relative ignored paths, damaged files and additions that keep the file's keys.
#include "engine/ProjectConfig.h"

#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellSettings.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;

// A repository root (holding .git) with a project in a sub-folder.
class ProjectConfigTest : public ::testing::Test {
protected:
    // The .git folder makes FDir the place where the search for configuration files ends, so an
    // orvane.json that happens to lie above the temporary folder cannot change the results.
    void SetUp() override {
        FDir.MakeDir(".git");
        FDir.MakeDir("sub");
        FProject = FDir.Write("sub/App.cbproj", "<Project/>");
    }
    // Ends in a slash, so expected paths are built by plain appending.
    std::string Root() const { return FDir.Path() + "/"; }

    TTempDir FDir;
    std::string FProject;
};

// Single values are replaced from the outermost file inwards, while lists grow in the order
// program, outer file, inner file.
TEST_F(ProjectConfigTest, MergesOutermostFirstAndAppendsLists) {
    const std::string outer = FDir.Write("orvane.json", R"({
        "frmMain": {"x": 5},
        "general": {"sourceExtensions": "cpp", "ignoredPaths": ["build/", "/one.cpp"]},
        "tabOrder": {"tolerance": 3},
        "spelling": {"minWordLength": 4, "languages": "de_DE", "ignoreWords": ["Outer"]},
        "forms": {"focusableClasses": ["TOuterEdit"]}})");
    const std::string inner = FDir.Write("sub/orvane.json", R"({
        "general": {"ignoredPaths": ["gen/x.cpp", "!build/"]},
        "forms": {"focusableClasses": ["TInnerEdit"], "unfocusableClasses": ["TCard"]},
        "spelling": {"minWordLength": 5, "ignoreWords": ["Inner"]}})");
    TAppSettings settings;
    // The program's own entries are set before the merge, to show that the files add to these
    // lists and do not replace them.
    settings.general.ignoredPaths = {"/mine/"};
    settings.Group<TSpellSettings>().ignoreWords = {"Mine"};
    settings.forms.unfocusableClasses = {"TMyStatic"};

    const TProjectConfig config = ApplyProjectConfig(FProject, settings);

    // The order of Files is the order of merging: the repository root first, the project's folder
    // last.
    EXPECT_EQ(test::Slashed(config.Files), (std::vector<std::string>{outer, inner}));
    EXPECT_EQ(config.Findings.Count(), 0);
    EXPECT_EQ(settings.general.sourceExtensions, "cpp");
    EXPECT_EQ(settings.Group<TTabOrderSettings>().tolerance, 3);
    EXPECT_EQ(settings.Group<TSpellSettings>().minWordLength, 5) << "the nearest file wins";
    EXPECT_EQ(settings.Group<TSpellSettings>().languages, "de_DE")
        << "a key the nearest file lacks stays";
    EXPECT_EQ(settings.frmMain.x, 80) << "window placement never comes from a project";
    EXPECT_EQ(settings.Group<TSpellSettings>().ignoreWords,
              (std::vector<std::string>{"Mine", "Outer", "Inner"}));
    EXPECT_EQ(settings.forms.focusableClasses,
              (std::vector<std::string>{"TOuterEdit", "TInnerEdit"}));
    EXPECT_EQ(settings.forms.unfocusableClasses, (std::vector<std::string>{"TMyStatic", "TCard"}));
    // The program's own list stays; the project files' entries are .gitignore rules of their
    // folders, the nearer file deciding below its folder.
    EXPECT_EQ(settings.general.ignoredPaths, (std::vector<std::string>{"/mine/"}));
    struct Case {
        std::string path;
        bool want;
    };
    // "build/" has no leading slash and so holds at any depth, which takes in lib/build; the inner
    // file's "!build/" lifts it again below sub only. "/one.cpp" is tied to the root, so
    // sub/one.cpp stays. "gen/x.cpp" has a slash in the middle, which ties it to the folder of its
    // file: sub/gen/x.cpp is ignored, gen/x.cpp in the root is not.
    const Case cases[] = {
        {"/mine/a.cpp", true},
        {Root() + "build/a.cpp", true},
        {Root() + "lib/build/a.cpp", true},
        {Root() + "sub/build/a.cpp", false},
        {Root() + "one.cpp", true},
        {Root() + "sub/one.cpp", false},
        {Root() + "sub/gen/x.cpp", true},
        {Root() + "gen/x.cpp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(settings.general.IsIgnored(c.path), c.want);
    }
}

TEST_F(ProjectConfigTest, StopsAtTheRepositoryRoot) {
    // An orvane.json above the repository belongs to someone else.
    TTempDir outside;
    // This file stays in place for all cases, so a search that went past a marker would return
    // three files instead of two.
    const std::string above = outside.Write("orvane.json", "{}");
    struct Case {
        const char* name;
        const char* marker;
        bool folder;
    };
    const Case cases[] = {
        {"git folder", ".git", true},
        {"git file of a worktree", ".git", false},
        {"subversion", ".svn", true},
        {"mercurial", ".hg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path repo = fs::path(outside.Path()) / "repo";
        // Clears the marker of the case before; otherwise a leftover .git would end the search and
        // a kind of marker that is not recognised would go unnoticed.
        fs::remove_all(repo);
        fs::create_directories(repo / "a" / "b");
        if (c.folder)
            fs::create_directories(repo / c.marker);
        else
            outside.Write(std::string("repo/") + c.marker, "gitdir: elsewhere\n");
        const std::string atRoot = outside.Write("repo/orvane.json", "{}");
        const std::string nearest = outside.Write("repo/a/orvane.json", "{}");
        // The search starts in b, which has no file of its own. It takes the one in a and the one
        // beside the marker, outermost first.
        EXPECT_EQ(test::Slashed(FindProjectConfigFiles((repo / "a" / "b").string())),
                  (std::vector<std::string>{atRoot, nearest}));
        EXPECT_EQ(test::Slashed(ProjectConfigTarget((repo / "a" / "b").string())), nearest);
    }
    // Without a marker the search goes on to the file-system root.
    fs::remove_all(fs::path(outside.Path()) / "repo" / ".hg");
    const auto files = FindProjectConfigFiles(outside / "repo/a");
    // Folders above the temporary one may hold further files, so the count is a lower bound and
    // the wanted file is looked up from the end: the last two are those of repo/a and repo, the
    // third from the end is the one above. The assertion also keeps the index from going below
    // zero.
    ASSERT_GE(files.size(), 3u);
    EXPECT_EQ(test::Slashed(files[files.size() - 3]), above);
}

TEST_F(ProjectConfigTest, DamagedFileIsAWarningAndLeftOut) {
    const std::string outer =
        FDir.Write("orvane.json", R"({"spelling": {"ignoreWords": ["Outer"]}})");
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* message;
    };
    // The second comma on the third line is its 24th character, hence column 24. The last text is
    // valid JSON but an array, so it passes the parser and gets a message of its own.
    const Case cases[] = {
        {"syntax error", "{\n  \"spelling\": {\n    \"minWordLength\": 4,,\n  }\n}", 3,
         "parse error at line 3, column 24"},
        {"empty file", "", 1, "parse error at line 1, column 1"},
        {"no object", "[\"spelling\"]", 1, "the file holds no JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string inner = FDir.Write("sub/orvane.json", c.text);
        TAppSettings settings;
        const TProjectConfig config = ApplyProjectConfig(FProject, settings);
        // Files lists only what was merged; the damaged file appears in the finding alone.
        EXPECT_EQ(test::Slashed(config.Files), std::vector<std::string>{outer});
        ASSERT_EQ(config.Findings.Count(), 1);
        const TFinding& finding = config.Findings[0];
        EXPECT_EQ(finding.Rule, &RuleProjectConfigDamaged);
        EXPECT_EQ(finding.Severity, fsWarning);
        EXPECT_EQ(test::Slashed(finding.FileName), inner);
        EXPECT_EQ(finding.Line, c.line);
        // Only a part of the message is compared, because the rest of a parse error is the JSON
        // library's wording.
        EXPECT_NE(finding.Message.find(c.message), std::string::npos) << finding.Message;
        // The syntax error comes after "minWordLength": 4 has been read, yet the value stays 3: a
        // damaged file counts for nothing, not even its sound first part. The outer file's word
        // still arrives.
        EXPECT_EQ(settings.Group<TSpellSettings>().minWordLength, 3);
        EXPECT_EQ(settings.Group<TSpellSettings>().ignoreWords, std::vector<std::string>{"Outer"});
    }
}

TEST_F(ProjectConfigTest, AddToProjectListKeepsOtherKeysAndOrder) {
    // The keys are not in alphabetical order, so a writer that sorted them would show up in the
    // dump below.
    const std::string file = FDir.Write("orvane.json", R"({"zeta": 1,
        "spelling": {"languages": "de_DE", "ignoreWords": ["Alpha"]}, "alpha": [true]})");
    AddToProjectList(file, "spelling", "ignoreWords", "Beta");
    AddToProjectList(file, "spelling", "ignoreWords", "Beta"); // already there: no copy
    AddToProjectList(file, "general", "ignoredPaths", "gen/");
    // Parsing and dumping again removes the white space from the comparison but keeps the order of
    // the keys. The missing "general" group is expected at the end.
    const TJson written = TJson::parse(TTempDir::Read(file));
    EXPECT_EQ(written.dump(), R"({"zeta":1,"spelling":{"languages":"de_DE","ignoreWords":)"
                              R"(["Alpha","Beta"]},"alpha":[true],"general":{"ignoredPaths":)"
                              R"(["gen/"]}})");
    // No temporary file may stay beside the configuration once the addition is done.
    EXPECT_FALSE(fs::exists(file + ".tmp"));

    // A missing file is created; a damaged one is refused and left as it was.
    const std::string fresh = FDir / "sub/orvane.json";
    AddToProjectList(fresh, "spelling", "ignoreWords", "Gamma");
    EXPECT_EQ(TJson::parse(TTempDir::Read(fresh)).dump(),
              R"({"spelling":{"ignoreWords":["Gamma"]}})");
    // The first text breaks off in the middle. The second is valid JSON, but its ignoreWords is a
    // string, so there is no list to append to; overwriting it would lose the user's value.
    for (const char* damaged : {"{\"spelling\": ", R"({"spelling": {"ignoreWords": "x"}})"}) {
        SCOPED_TRACE(damaged);
        FDir.Write("sub/orvane.json", damaged);
        EXPECT_THROW(AddToProjectList(fresh, "spelling", "ignoreWords", "Delta"),
                     std::runtime_error);
        EXPECT_EQ(TTempDir::Read(fresh), damaged);
    }
}

TEST_F(ProjectConfigTest, TargetAndRelativeEntries) {
    EXPECT_EQ(test::Slashed(ProjectConfigTarget(FProject)), Root() + "sub/orvane.json")
        << "none yet: beside the project";
    // With a file in the root and still none in sub, the target moves to the existing file, so no
    // second one is started beside the project.
    FDir.Write("orvane.json", "{}");
    EXPECT_EQ(test::Slashed(ProjectConfigTarget(FProject)), Root() + "orvane.json");

    const std::string file = Root() + "orvane.json";
    // The leading slash ties the entry to the folder of the configuration file, and the trailing
    // one is kept to mark a folder. A path outside that folder gives an empty string, which
    // callers have to check for before adding it.
    EXPECT_EQ(ProjectRelativeEntry(file, Root() + "sub/gen/"), "/sub/gen/");
    EXPECT_EQ(ProjectRelativeEntry(file, Root() + "a.cpp"), "/a.cpp");
    EXPECT_EQ(ProjectRelativeEntry(file, "/elsewhere/a.cpp"), "") << "beyond the file's reach";
}

} // namespace
} // namespace orvane
