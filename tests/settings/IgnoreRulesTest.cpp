// The .gitignore rules of orvane.json's ignoredPaths: a table of patterns and paths.
#include "settings/IgnoreRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

using Strings = std::vector<std::string>;

TEST(IgnoreRulesTest, PatternsAndPaths) {
    struct Case {
        const char* name;
        Strings patterns; // of /repo/app/orvane.json
        const char* path;
        bool want;
    };
    const Case cases[] = {
        {"name at any depth", {"Frames/"}, "/repo/app/src/Frames/F.dfm", true},
        {"name in the folder itself", {"Frames/"}, "/repo/app/Frames/F.dfm", true},
        {"name is a whole piece", {"Frames/"}, "/repo/app/MyFrames/F.dfm", false},
        {"trailing slash: folders only", {"gen/"}, "/repo/app/gen", false},
        {"no trailing slash: files too", {"gen"}, "/repo/app/src/gen", true},
        {"no trailing slash: folders too", {"gen"}, "/repo/app/src/gen/a.cpp", true},
        {"outside the file's folder", {"Frames/"}, "/repo/lib/Frames/F.dfm", false},
        {"the file's folder itself is no match", {"app/"}, "/repo/app/a.cpp", false},
        {"leading slash anchors", {"/a.cpp"}, "/repo/app/a.cpp", true},
        {"leading slash anchors, not deeper", {"/a.cpp"}, "/repo/app/sub/a.cpp", false},
        {"slash inside anchors", {"src/gen/"}, "/repo/app/src/gen/x.cpp", true},
        {"slash inside anchors, not deeper", {"src/gen/"}, "/repo/app/lib/src/gen/x.cpp", false},
        {"star within a name", {"*.bak"}, "/repo/app/deep/er/Unit1.cpp.bak", true},
        {"star stops at a slash", {"src/*.cpp"}, "/repo/app/src/sub/a.cpp", false},
        {"star in an anchored pattern", {"src/*.cpp"}, "/repo/app/src/a.cpp", true},
        {"question mark is one character", {"Unit?.cpp"}, "/repo/app/Unit1.cpp", true},
        {"question mark is not two", {"Unit?.cpp"}, "/repo/app/Unit12.cpp", false},
        {"question mark is no slash", {"a?b"}, "/repo/app/a/b", false},
        {"leading double star", {"**/gen/*.h"}, "/repo/app/x/y/gen/a.h", true},
        {"leading double star, no folder", {"**/gen/*.h"}, "/repo/app/gen/a.h", true},
        {"inner double star", {"src/**/Test*.cpp"}, "/repo/app/src/a/b/TestX.cpp", true},
        {"inner double star, zero folders", {"src/**/Test*.cpp"}, "/repo/app/src/TestX.cpp", true},
        {"trailing double star", {"out/**"}, "/repo/app/out/a/b.cpp", true},
        {"trailing double star is not the folder", {"out/**"}, "/repo/app/out", false},
        {"class", {"Unit[0-9].cpp"}, "/repo/app/Unit7.cpp", true},
        {"negated class", {"Unit[!0-9].cpp"}, "/repo/app/Unit7.cpp", false},
        {"ASCII case ignored", {"*.DFM"}, "/repo/app/Main.dfm", true},
        {"bang re-includes", {"*.cpp", "!keep.cpp"}, "/repo/app/keep.cpp", false},
        {"bang re-includes only its match", {"*.cpp", "!keep.cpp"}, "/repo/app/drop.cpp", true},
        {"the last match decides", {"!keep.cpp", "*.cpp"}, "/repo/app/keep.cpp", true},
        {"no re-include below an ignored folder",
         {"gen/", "!gen/keep.cpp"},
         "/repo/app/gen/keep.cpp",
         true},
        {"re-include of the folder's contents",
         {"gen/*", "!gen/keep.cpp"},
         "/repo/app/gen/keep.cpp",
         false},
        {"escaped bang is a name", {"\\!x.cpp"}, "/repo/app/!x.cpp", true},
        {"comment", {"#a.cpp"}, "/repo/app/#a.cpp", false},
        {"escaped hash is a name", {"\\#a.cpp"}, "/repo/app/#a.cpp", true},
        {"backslash delimits folders", {"src\\gen\\"}, "/repo/app/src/gen/a.cpp", true},
        {"blank entries", {"", "/", "!"}, "/repo/app/a.cpp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rule set for each case is needed because Add accumulates, and patterns left from
        // an earlier case could decide a later one.
        TIgnoreRules rules;
        rules.Add("/repo/app", c.patterns);
        // The paths are plain strings and no such files are created, so the answer comes from the
        // text of the path alone.
        EXPECT_EQ(rules.IsIgnored(c.path), c.want);
    }
}

TEST(IgnoreRulesTest, NearerFileDecidesBelowItsFolder) {
    TIgnoreRules rules;
    // Here the folders end with a slash, in the table above they do not; both forms must give the
    // same base.
    rules.Add("/repo/", {"*.txt", "gen/"});
    rules.Add("/repo/app/", {"!notes.txt"});
    // "*.txt" from the outer folder matches first, and then "!notes.txt" from the nearer one takes
    // the file back.
    EXPECT_FALSE(rules.IsIgnored("/repo/app/notes.txt"));
    EXPECT_TRUE(rules.IsIgnored("/repo/notes.txt")) << "the nearer file reaches only below it";
    EXPECT_TRUE(rules.IsIgnored("/repo/app/other.txt"));
    // The nearer folder's rules re-include notes.txt only, so the outer "gen/" still holds for
    // folders below app.
    EXPECT_TRUE(rules.IsIgnored("/repo/app/gen/a.cpp"));
}

TEST(IgnoreRulesTest, WindowsPaths) {
    TIgnoreRules rules;
    // The folder and the paths use backslashes while the patterns keep the forward slashes of
    // .gitignore, so both must be brought to one separator before matching.
    rules.Add("C:\\repo\\app\\", {"Frames/", "/Unit1.cpp"});
    EXPECT_TRUE(rules.IsIgnored("C:\\repo\\app\\src\\Frames\\F.dfm"));
    EXPECT_TRUE(rules.IsIgnored("C:\\repo\\app\\Unit1.cpp"));
    // The leading slash ties Unit1.cpp to the app folder itself, so the file of the same name in
    // src is not ignored, whereas "Frames/" above matches at any depth.
    EXPECT_FALSE(rules.IsIgnored("C:\\repo\\app\\src\\Unit1.cpp"));
}

} // namespace
} // namespace orvane
