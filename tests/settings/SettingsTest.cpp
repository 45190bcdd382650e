// Settings groups: reading with type checks and range rules, the window placement check,
// ignored paths, and the configuration file's layout, round trip and safe replacement.
#include "settings/Settings.h"

#include "base/Paths.h"
#include "checks/forms/AccessKeySettings.h"
#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/CheckRegistry.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvane;
using Strings = std::vector<std::string>;

#ifdef _WIN32
// Lets a table row state an expected result that differs by system without a conditional block
// around the row.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

namespace {

// Compared byte for byte with a saved file, so the order of sections and keys, the indent of two
// blanks and the final line break all count. A changed default or a new setting in one of these
// sections has to be entered here too.
const char* const DefaultFileText = R"({
  "frmMain": {
    "x": 80,
    "y": 80,
    "width": 900,
    "height": 600,
    "maximized": false,
    "detailsHeight": 160
  },
  "mruProjects": [],
  "mruFolders": [],
  "general": {
    "checkOnOpen": true,
    "sourceExtensions": "cpp,h,hpp,c,cc,cxx,dfm,fmx,pas,dpr,dpk,inc,rc,rc2,dlg",
    "fallbackCodepage": "cp1250",
    "detectEncoding": true,
    "ignoredPaths": [
      "third_party/",
      "thirdparty/",
      "3rdparty/",
      "external/",
      "vendor/"
    ],
    "readBinaryForms": true,
    "editorCommand": ""
  },
  "tabOrder": {
    "enabled": true,
    "checkDuplicates": true,
    "checkGaps": false,
    "checkVisualOrder": true,
    "mode": 2,
    "tolerance": 8,
    "keyboardModel": true
  },
  "spelling": {
    "enabled": true,
    "languages": "en_US,en_GB",
    "checkDfm": true,
    "checkComments": true,
    "checkStrings": true,
    "skipCodeLikeComments": true,
    "codeAware": true,
    "detectLanguage": true,
    "systemDictionaryFolder": "/usr/share/hunspell",
    "dfmProperties": "Caption,Hint,Title,TextHint,Text,Items.Strings,Lines.Strings,EditLabel.Caption,DisplayLabel,TextPrompt,Header",
    "minWordLength": 3,
    "skipAllCaps": true,
    "camelCase": 0,
    "maxSuggestions": 8,
    "ignoreWords": []
  },
  "accessKeys": {
    "enabled": true,
    "checkDuplicates": true,
    "checkDeadKeys": true,
    "checkMenus": true,
    "checkShortcuts": true,
    "checkFocusControlPlace": true
  },
  "forms": {
    "focusableClasses": [],
    "unfocusableClasses": []
  }
}
)";

// The defaults as written on this system: only Linux has a system folder of Hunspell pairs.
std::string DefaultFile() {
    std::string text = DefaultFileText;
#ifndef __linux__
    const std::string linuxFolder = "\"/usr/share/hunspell\"";
    // The quotes belong to the searched text, so the whole JSON string is swapped for an empty
    // one. The folder must occur in the text above: a failed find would give npos, and replace
    // would throw std::out_of_range.
    text.replace(text.find(linuxFolder), linuxFolder.size(), "\"\"");
#endif
    return text;
}

// Settings whose every field differs from its default.
TAppSettings Changed() {
    TAppSettings s;
    // The values follow the order of the fields in the file: x, y, width, height, maximized,
    // detailsHeight.
    s.frmMain = {-300, 20, 1024, 768, true, 240};
    s.mruProjects.Add("/p/one.cbproj");
    // The quotes and the non-ASCII letter make the round trip pass through JSON escaping and
    // UTF-8; the backslashes in the folder entries below do the same for their escape.
    s.mruProjects.Add("/p/Zwei \"ü\".bpr");
    s.mruFolders.Add("C:\\src\\");
    s.general.checkOnOpen = false;
    s.general.sourceExtensions = "cpp,dfm";
    s.general.fallbackCodepage = "iso-8859-2";
    s.general.detectEncoding = false;
    s.general.ignoredPaths = {"C:\\Proj\\gen\\", "/p/a.cpp"};
    s.general.readBinaryForms = false;
    s.general.editorCommand = "code -g {file}:{line}";
    TTabOrderSettings& tabOrder = s.Group<TTabOrderSettings>();
    tabOrder.enabled = false;
    tabOrder.checkDuplicates = false;
    tabOrder.checkGaps = true;
    tabOrder.checkVisualOrder = false;
    // Values with a range rule must be ones that loading accepts, or the round trip would not give
    // them back: a mode of 7, for example, would return as the default 2.
    tabOrder.mode = 1;
    tabOrder.tolerance = 0;
    tabOrder.keyboardModel = false;
    TSpellSettings& spelling = s.Group<TSpellSettings>();
    spelling.enabled = false;
    spelling.languages = "en_US,de_DE";
    spelling.checkDfm = false;
    spelling.checkComments = false;
    spelling.checkStrings = false;
    spelling.skipCodeLikeComments = false;
    spelling.detectLanguage = false;
    spelling.systemDictionaryFolder = "/opt/dict";
    spelling.dfmProperties = "Caption";
    // The smallest length that loading leaves alone; 0 would come back as 1.
    spelling.minWordLength = 1;
    spelling.skipAllCaps = false;
    spelling.camelCase = 1;
    spelling.maxSuggestions = 0;
    spelling.ignoreWords = {"Orvane", "straße"};
    TAccessKeySettings& keys = s.Group<TAccessKeySettings>();
    keys.enabled = false;
    keys.checkDuplicates = false;
    keys.checkDeadKeys = false;
    keys.checkMenus = false;
    keys.checkShortcuts = false;
    keys.checkFocusControlPlace = false;
    return s;
}

// The settings as the program saves them: with every check's group.
std::string Dump(const TAppSettings& s) {
    // Making groups changes the settings object, so it is done on a copy and the caller's object
    // stays as the test left it.
    TAppSettings copy = s;
    // A group that was read but never made is written back as read, with no type or range rule
    // applied. Without this call a loaded tolerance of -5 could show up as -5 in the text instead
    // of the 0 that the program would use.
    MakeCheckSettingsGroups(copy);
    return copy.ToJson().dump(2);
}

} // namespace

TEST(SettingsTest, DefaultsAndFileName) {
    const TAppSettings s;
    EXPECT_EQ(s.FileName, SettingsFileFor(ProgramDir(), UserConfigDir()));
    // Two calls must give the same object, not two equal ones, so the addresses are compared.
    EXPECT_EQ(&AppSettings(), &AppSettings());
}

TEST(SettingsTest, SettingsFileForTable) {
    test::TTempDir dir;
    const std::string withFile = ExtractFilePath(dir.Write("portable/orvane.cfg", "{}"));
    // The file written here only serves to create a folder that exists, can be written and holds
    // no orvane.cfg.
    const std::string writable = ExtractFilePath(dir.Write("writable/orvane", "program"));
    // This folder is never created. A missing folder cannot take a file even under an account that
    // ignores permission bits, so the row does not depend on who runs the tests.
    const std::string gone = dir / "no such folder/";
    const std::string user = dir / "home/.config/";
    struct Case {
        const char* name;
        std::string programDir, userDir, want;
    };
    // A file beside the program wins over the user folder on every system. Without one, a writable
    // program folder is chosen only outside Windows. With neither a writable program folder nor a
    // user folder, the name falls back to the program folder.
    const Case cases[] = {
        {"file beside the program", withFile, user, withFile + "orvane.cfg"},
#ifdef _WIN32
        {"program folder writable", writable, user, user + "orvane\\orvane.cfg"},
#else
        {"program folder writable", writable, user, writable + "orvane.cfg"},
#endif
        {"program folder not writable", gone, user, user + "orvane" + PathDelim + "orvane.cfg"},
        {"no user folder known", gone, "", gone + "orvane.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsFileFor(c.programDir, c.userDir), c.want);
    }
}

TEST(SettingsTest, SaveMakesTheFolderOfTheFile) {
    test::TTempDir dir;
    TAppSettings s;
    // The expected text contains the sections of the checks, and these are written only for groups
    // that exist in the object.
    MakeCheckSettingsGroups(s);
    // None of the three folders in this path exists yet, so Save has to create the whole chain.
    s.FileName = dir / "home/.config/orvane/orvane.cfg";
    s.Save();
    EXPECT_EQ(test::TTempDir::Read(s.FileName), DefaultFile());
}

TEST(SettingsTest, LoadTable) {
    struct Case {
        const char* name;
        std::string file;
        std::function<void(TAppSettings&)> want; // applied to defaults
    };
    // For files that must leave every setting at its default.
    const auto none = [](TAppSettings&) {};
    // Damaged files are dropped as a whole: the truncated row holds a readable tolerance of 3, yet
    // the default 8 stays. In a sound file each value is judged alone. A wrong type, a fraction or
    // a number outside int32 keeps the default. Out of range values follow the rule of their
    // field: tolerance -5 is raised to 0, mode 7 is ignored and stays 2, minWordLength 0 becomes
    // 1, and maxSuggestions takes even -4.
    const Case cases[] = {
        {"empty file", "", none},
        {"only blanks", " \n ", none},
        {"damaged: truncated", R"({"tabOrder": {"tolerance": 3})", none},
        {"damaged: trailing garbage", R"({"tabOrder": {"tolerance": 3}} x)", none},
        {"damaged: invalid UTF-8", "{\"general\": {\"fallbackCodepage\": \"a\xFF\"}}", none},
        {"top level array", R"([{"tabOrder": {"tolerance": 3}}])", none},
        {"top level string", R"("tabOrder")", none},
        {"tolerance and mode out of range", R"({"tabOrder": {"tolerance": -5, "mode": 7}})",
         [](TAppSettings& s) { s.Group<TTabOrderSettings>().tolerance = 0; }},
        {"tolerance and mode in range", R"({"tabOrder": {"tolerance": 0, "mode": 1}})",
         [](TAppSettings& s) {
             s.Group<TTabOrderSettings>().tolerance = 0;
             s.Group<TTabOrderSettings>().mode = 1;
         }},
        {"negative mode", R"({"tabOrder": {"mode": -1}})", none},
        {"boolean as string ignored",
         R"({"tabOrder": {"enabled": "false"}, "general": {"checkOnOpen": "true"}})", none},
        {"boolean as number ignored", R"({"spelling": {"enabled": 0}})", none},
        {"string as number ignored", R"({"spelling": {"languages": 1}})", none},
        {"integer as string ignored", R"({"tabOrder": {"tolerance": "3"}})", none},
        {"minWordLength 0, maxSuggestions 0",
         R"({"spelling": {"minWordLength": 0, "maxSuggestions": 0}})",
         [](TAppSettings& s) {
             s.Group<TSpellSettings>().minWordLength = 1;
             s.Group<TSpellSettings>().maxSuggestions = 0;
         }},
        {"maxSuggestions not limited", R"({"spelling": {"maxSuggestions": -4}})",
         [](TAppSettings& s) { s.Group<TSpellSettings>().maxSuggestions = -4; }},
        {"camelCase 2", R"({"spelling": {"camelCase": 2}})", none},
        {"access-key switches",
         R"({"accessKeys": {"enabled": false, "checkMenus": false, "checkShortcuts": 1}})",
         [](TAppSettings& s) {
             // The file also gives checkShortcuts as the number 1, which is no boolean, so that
             // switch keeps its default and is not set here.
             s.Group<TAccessKeySettings>().enabled = false;
             s.Group<TAccessKeySettings>().checkMenus = false;
         }},
        {"camelCase 1", R"({"spelling": {"camelCase": 1}})",
         [](TAppSettings& s) { s.Group<TSpellSettings>().camelCase = 1; }},
        {"whole float taken", R"({"tabOrder": {"tolerance": 12.0}})",
         [](TAppSettings& s) { s.Group<TTabOrderSettings>().tolerance = 12; }},
        {"fraction ignored", R"({"tabOrder": {"tolerance": 2.5}})", none},
        {"beyond int32 ignored",
         R"({"tabOrder": {"tolerance": 2147483648}, "frmMain": {"width": -2147483649,
            "height": 18446744073709551615, "x": 1e300}})",
         none},
        {"int32 limits taken", R"({"frmMain": {"width": 2147483647, "height": -2147483648}})",
         [](TAppSettings& s) {
             // These are the outermost values that still fit; the row before goes one step beyond
             // each of them and must change nothing.
             s.frmMain.width = 2147483647;
             s.frmMain.height = -2147483648;
         }},
        {"ignoredPaths as string leaves the list empty",
         R"({"general": {"ignoredPaths": "C:\\Proj\\"}})", none},
        {"list elements that are not strings skipped",
         R"({"general": {"ignoredPaths": ["/a", 1, null, true, {}, "/b"]},
             "spelling": {"ignoreWords": ["x", ["y"]]}})",
         [](TAppSettings& s) {
             // Elements of other types are skipped one by one, and the strings around them are
             // kept in order.
             s.general.ignoredPaths = {"/a", "/b"};
             s.Group<TSpellSettings>().ignoreWords = {"x"};
         }},
        {"section of the wrong type skipped, others applied",
         R"({"spelling": [1, 2], "frmMain": "x", "general": {"sourceExtensions": "cpp"}})",
         [](TAppSettings& s) { s.general.sourceExtensions = "cpp"; }},
        {"recent lists through Add", R"({"mruProjects": ["/a", "/b", "/a"], "mruFolders": "/c"})",
         [](TAppSettings& s) {
             // The file lists /a, /b, /a; the second /a moves the entry to the newest place, so /b
             // comes first. The folder list is given as a string and stays empty.
             s.mruProjects.Add("/b");
             s.mruProjects.Add("/a");
         }},
        {"unknown members ignored", R"({"other": 1, "general": {"other": 2}})", none},
        {"byte order mark accepted", "\xEF\xBB\xBF{\"tabOrder\": {\"mode\": 1}}",
         [](TAppSettings& s) { s.Group<TTabOrderSettings>().mode = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempDir dir;
        TAppSettings loaded;
        // The name has to be set before Load, which reads from FileName; each row has its own
        // folder, so no file is left over from the row before.
        loaded.FileName = dir.Write("orvane.cfg", c.file);
        loaded.Load();
        TAppSettings want;
        c.want(want);
        // The two objects have different file names, but the name is not part of the JSON text, so
        // only the settings are compared.
        EXPECT_EQ(Dump(loaded), Dump(want));
    }
}

TEST(SettingsTest, LoadWithoutAReadableFileKeepsDefaults) {
    test::TTempDir dir;
    // The second name is the folder itself: it exists but cannot be read as a file. Load must
    // return without an exception in both cases.
    for (const std::string& name : {dir / "missing.cfg", dir.Path()}) {
        SCOPED_TRACE(name);
        TAppSettings s;
        s.FileName = name;
        s.Load();
        EXPECT_EQ(Dump(s), Dump(TAppSettings()));
    }
}

TEST(SettingsTest, WindowPlacementTable) {
    // Primary 1920x1080 at 0,0 and a second monitor to its right.
    const TDesktopInfo twoMonitors{{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, 1920, 1080};
    // The left edge plus the width is 2147483000 + 1920 = 2147484920, more than a 32-bit int
    // holds. The sum has to be formed in a wider type, or the row that uses this desktop would
    // fail.
    const TDesktopInfo farAway{{{2147483000, 2147483000, 1920, 1080}}, 1920, 1080};
    const TDesktopInfo noMonitors{{}, 1920, 1080};
    struct Case {
        const char* name;
        const TDesktopInfo* desktop;
        int x, y;
        int wantX, wantY;
    };
    // A position is accepted from a monitor's left and top edge up to, but not including, that
    // edge plus the primary's size plus 40. On the primary the last x is 1920 + 39 = 1959 and the
    // last y is 1080 + 39 = 1119. The second monitor is only 1280 wide but is measured with 1920
    // too, so its last x is 1920 + 1920 + 39 = 3879. One coordinate outside sends both to 80, as
    // for -10, 100. A null desktop turns the check off, while an empty monitor list rejects every
    // position.
    const Case cases[] = {
        {"inside the primary", &twoMonitors, 100, 200, 100, 200},
        {"top left corner", &twoMonitors, 0, 0, 0, 0},
        {"left of every monitor", &twoMonitors, -10, 100, 80, 80},
        {"above every monitor", &twoMonitors, 100, -1, 80, 80},
        {"last column of the primary's slack", &twoMonitors, 1959, 0, 1959, 0},
        {"second monitor measured with the primary's width", &twoMonitors, 3879, 1119, 3879, 1119},
        {"right of the second monitor", &twoMonitors, 3880, 0, 80, 80},
        {"below the slack", &twoMonitors, 0, 1120, 80, 80},
        {"no monitors", &noMonitors, 100, 100, 80, 80},
        {"monitor near the integer limit", &farAway, 2147483647, 2147483647, 2147483647,
         2147483647},
        {"no desktop information", nullptr, -5000, 9000, -5000, 9000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMainSettings s;
        // Size and state are the same in every row: a rejected position must not touch them.
        s.FromJson({{"x", c.x}, {"y", c.y}, {"width", 640}, {"height", 480}, {"maximized", true}},
                   c.desktop);
        EXPECT_EQ(s.x, c.wantX);
        EXPECT_EQ(s.y, c.wantY);
        EXPECT_EQ(s.width, 640);
        EXPECT_EQ(s.height, 480);
        EXPECT_TRUE(s.maximized);
    }
}

TEST(SettingsTest, LoadPassesTheDesktopToThePlacement) {
    test::TTempDir dir;
    TAppSettings s;
    s.FileName = dir.Write("orvane.cfg", R"({"frmMain": {"x": 5000, "y": 10, "width": 700}})");
    const TDesktopInfo desktop{{{0, 0, 1920, 1080}}, 1920, 1080};
    // Of the position only x lies outside, 5000 against a limit of 1960, yet y goes to its default
    // as well. The width of 700 is kept.
    s.Load(&desktop);
    EXPECT_EQ(s.frmMain.x, 80);
    EXPECT_EQ(s.frmMain.y, 80);
    EXPECT_EQ(s.frmMain.width, 700);
}

TEST(SettingsTest, IsIgnoredTable) {
    struct Case {
        const char* name;
        Strings entries;
        std::string path;
        bool want;
    };
    // An entry that ends in a separator stands for what lies inside a folder, not for the folder
    // itself; any other entry must match the whole path. A bare folder name such as vendor/
    // matches at any depth, but only as a complete piece: /p/src/Vendor/zlib/a.c is ignored,
    // /p/vendors/a.c is not. ASCII letter case is folded on every system.
    const Case cases[] = {
        {"folder entry, case folded", {"C:\\Proj\\gen\\"}, "C:\\PROJ\\Gen\\a.cpp", true},
        {"folder entry, the folder itself", {"C:\\Proj\\gen\\"}, "C:\\Proj\\gen", false},
        {"folder entry, equal text", {"C:\\Proj\\gen\\"}, "C:\\Proj\\gen\\", false},
        {"folder entry, sibling with longer name",
         {"C:\\Proj\\gen\\"},
         "C:\\Proj\\generated\\a.h",
         false},
        // Windows takes either separator, and letter case beyond ASCII, as the same name.
        {"folder entry with slash, path with backslash",
         {"C:/Proj/gen/"},
         "C:\\Proj\\gen\\a.cpp",
         kWindows},
        {"folder entry with slash", {"/home/u/gen/"}, "/home/u/gen/sub/x.h", true},
        {"file entry, case folded", {"C:\\Proj\\a.cpp"}, "c:\\proj\\A.CPP", true},
        {"file entry is no prefix", {"C:\\Proj\\a.cpp"}, "C:\\Proj\\a.cpp.bak", false},
        {"file entry is no folder", {"C:\\Proj"}, "C:\\Proj\\a.cpp", false},
        {"non-ASCII letters folded on Windows only", {"/p/Ä.cpp"}, "/p/ä.cpp", kWindows},
        {"empty entry skipped", {""}, "", false},
        {"later entry matches", {"", "/x/", "/p/b.cpp"}, "/P/B.cpp", true},
        {"no entries", {}, "/p/a.cpp", false},
        {"folder name at any depth", {"vendor/"}, "/p/src/Vendor/zlib/a.c", true},
        {"folder name with backslashes", {"third_party\\"}, "C:\\p\\third_party\\a.h", true},
        {"folder name is not the file", {"vendor/"}, "/p/src/vendor", false},
        {"folder name is a whole piece", {"vendor/"}, "/p/vendors/a.c", false},
        {"vendored defaults", TGeneralSettings().ignoredPaths, "/p/3rdparty/x/y.cpp", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGeneralSettings g;
        // Replaces the default folder names, so a row can only match through its own entries.
        g.ignoredPaths = c.entries;
        EXPECT_EQ(g.IsIgnored(c.path), c.want);
    }
}

TEST(SettingsTest, SaveWritesTheDefaultsInSectionAndTableOrder) {
    test::TTempDir dir;
    TAppSettings s;
    MakeCheckSettingsGroups(s);
    s.FileName = dir / "orvane.cfg";
    s.Save();
    // Comparing the whole text also catches a section or key that has merely moved, which a
    // comparison of loaded values would miss.
    EXPECT_EQ(test::TTempDir::Read(s.FileName), DefaultFile());
}

TEST(SettingsTest, SaveAndLoadGiveTheSameSettings) {
    test::TTempDir dir;
    TAppSettings saved = Changed();
    // The file already exists with other contents, so Save has to replace it and not just create
    // one.
    saved.FileName = dir.Write("orvane.cfg", "old contents");
    saved.Save();
    TAppSettings loaded;
    loaded.FileName = saved.FileName;
    loaded.Load();
    EXPECT_EQ(Dump(loaded), Dump(saved));
    // Guards the comparison above: it would mean little if the dump looked the same for changed
    // and default settings.
    EXPECT_NE(Dump(loaded), Dump(TAppSettings()));
    // The temporary file has taken the place of the target by now, so nothing may remain under its
    // own name.
    EXPECT_FALSE(std::filesystem::exists(saved.FileName + ".tmp"));
}

TEST(SettingsTest, SaveReplacesInvalidUtf8) {
    test::TTempDir dir;
    TAppSettings s;
    s.FileName = dir / "orvane.cfg";
    // The byte FF never occurs in valid UTF-8. It must neither make Save fail nor reach the file,
    // where it would make the whole file count as damaged on the next Load; the replacement
    // character U+FFFD, bytes EF BF BD, is written for it.
    s.general.ignoredPaths = {"/p/a\xFF.cpp"};
    s.Save();
    TAppSettings loaded;
    loaded.FileName = s.FileName;
    loaded.Load();
    EXPECT_EQ(loaded.general.ignoredPaths, Strings{"/p/a\xEF\xBF\xBD.cpp"});
}

TEST(SettingsTest, FailedSaveThrowsAndKeepsTheOldFile) {
    test::TTempDir dir;
    struct Case {
        const char* name;
        std::string fileName;
        std::string wantError;
    };
    // The temporary file cannot be created: a folder is in its place.
    const std::string blocked = dir.Write("blocked.cfg", "previous");
    // Save writes to the file name plus .tmp first, so a folder of that name stops it before the
    // old file is touched.
    std::filesystem::create_directory(blocked + ".tmp");
    // The replacement cannot be renamed over a folder.
    const std::string folder = dir / "folder.cfg";
    // Here the temporary file can be written, and the failure comes only when it is to take the
    // place of the target.
    std::filesystem::create_directory(folder);
    // The folder cannot be made: a file is in its place.
    const std::string underFile = blocked + "/orvane.cfg";
    // The system's own words for a folder opened as a file and a path through a file.
#ifdef _WIN32
    const std::string openedFolder = "Permission denied", throughFile = "No such file or directory";
#else
    const std::string openedFolder = "Is a directory", throughFile = "Not a directory";
#endif
    // Each message names the configuration file itself and not the temporary one, even when that
    // is what could not be opened. The reason for the folder as target is spelled out in its row
    // because it is the same on every system, unlike openedFolder.
    const Case cases[] = {
        {"temporary file blocked", blocked,
         "Cannot write the configuration file \"" + blocked + "\": " + openedFolder},
        {"target is a folder", folder,
         "Cannot write the configuration file \"" + folder + "\": Is a directory"},
        {"folder cannot be made", underFile,
         "Cannot write the configuration file \"" + underFile + "\": " + throughFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppSettings s;
        s.FileName = c.fileName;
        try {
            s.Save();
            // Reached only when Save returns normally; without it a Save that hides its failure
            // would pass the test.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.wantError);
        }
    }
    // After all rows the old contents must be intact, and Save may not have cleared away the
    // folder that blocked its temporary file. In the rename case, which did create a temporary
    // file, that file must be gone again.
    EXPECT_EQ(test::TTempDir::Read(blocked), "previous");
    EXPECT_TRUE(std::filesystem::is_directory(blocked + ".tmp"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));
}

TEST(SettingsTest, JsonArrayToStringsTable) {
    struct Case {
        const char* name;
        TJson value;
        bool wantResult;
        Strings want;
    };
    // The result tells whether the value was an array, not whether it held strings: an empty array
    // gives true and empties the list, while other types give false and leave it as it was.
    const Case cases[] = {
        {"array", TJson::parse(R"(["a", 2, "b"])"), true, {"a", "b"}},
        {"empty array", TJson::array(), true, {}},
        {"string", TJson("a"), false, {"old"}},
        {"object", TJson::object(), false, {"old"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry already present shows that an array replaces the list and is not appended to
        // it.
        Strings list{"old"};
        EXPECT_EQ(JsonArrayToStrings(c.value, list), c.wantResult);
        EXPECT_EQ(list, c.want);
    }
    // The strings are given out of alphabetical order to show that they are written as they stand,
    // not sorted.
    EXPECT_EQ(StringsToJsonArray({"b", "a"}).dump(), R"(["b","a"])");
}
