// Hostile trees: unreadable and vanishing files, special files, odd names, link cycles, huge
// and degenerate inputs, and a project file full of names that try to leave its folder. Each
// collection and run must end with the expected findings, never with a crash or a hang.
#include "checks/forms/TabOrderSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace orvane;
using orvane::test::TTempDir;

namespace fs = std::filesystem;

namespace {

// What one row builds: the path to open, an optional step between collection and run, and
// the expected collected files (sorted) and findings ("Severity|file|line|context|message",
// paths relative to the tree). An empty SkipReason runs the row; Restore makes the tree
// removable again.
struct TScene {
    std::string Open;
    std::function<void()> BeforeRun = {};
    std::vector<std::string> WantFiles = {};
    std::vector<std::string> WantFindings = {};
    std::string SkipReason = {};
    std::function<void()> Restore = {};
};

// Two buttons sharing TabOrder 0: one duplicate finding on line 2.
const char* const kDuplicateForm = "object Form1: TForm1\n"
                                   "  object A: TButton\n"
                                   "    Left = 8\n"
                                   "    Top = 8\n"
                                   "    TabOrder = 0\n"
                                   "  end\n"
                                   "  object B: TButton\n"
                                   "    Left = 100\n"
                                   "    Top = 8\n"
                                   "    TabOrder = 0\n"
                                   "  end\n"
                                   "end\n";

std::string Duplicate(const std::string& file) {
    return "Warning|" + file + "|2|Form1: TForm1|Duplicate TabOrder 0: A, B";
}

std::string Unknown(const std::string& file, int line, const std::string& context,
                    const std::string& word) {
    return "Warning|" + file + "|" + std::to_string(line) + "|" + context + "|Unknown word \"" +
           word + "\"";
}

std::string CannotCheck(const std::string& file, const std::string& reason) {
    return "Error|" + file + "|0|file|Cannot check file: " + reason;
}

std::string NotFound(const std::string& project, const std::string& name) {
    return "Warning|" + project + "|0|project|File listed in project not found: " + name;
}

// Root reads and lists everything whatever the modes, through two capabilities; the test
// gives them up while it runs, where it may, so that modes restrict it as they do a user.
class TWithoutModeOverride {
public:
    TWithoutModeOverride() {
        if (geteuid() != 0 || syscall(SYS_capget, &FHeader, FSaved) != 0) return;
        __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
        reduced[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        FDropped = syscall(SYS_capset, &FHeader, reduced) == 0;
    }
    ~TWithoutModeOverride() {
        if (FDropped) syscall(SYS_capset, &FHeader, FSaved);
    }
    TWithoutModeOverride(const TWithoutModeOverride&) = delete;
    TWithoutModeOverride& operator=(const TWithoutModeOverride&) = delete;

private:
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FSaved[2]{};
    bool FDropped = false;
};

// True when a file without read permission cannot be opened.
bool ModesRestrict(const TTempDir& dir) {
    const std::string probe = dir.Write("probe", "x");
    fs::permissions(probe, fs::perms::none);
    const bool restricted = !std::ifstream(probe);
    fs::remove(probe);
    return restricted;
}

TScene OddNames(const TTempDir& dir) {
    dir.Write("My Form & Co.dfm", kDuplicateForm);
    dir.Write("\xC3\x9Cn\xC3\xAF dir/\xC3\x87lass & Co.cpp", "// a mistaek here\n");
    dir.Write("bad\xFF\xFE name.cpp", "int x; // anothr one\n");
    dir.Write("  leading and trailing  .h", "/* speling */\n");
    return {dir.Path(),
            {},
            {"  leading and trailing  .h", "My Form & Co.dfm", "bad\xFF\xFE name.cpp",
             "\xC3\x9Cn\xC3\xAF dir/\xC3\x87lass & Co.cpp"},
            {Duplicate("My Form & Co.dfm"),
             Unknown("\xC3\x9Cn\xC3\xAF dir/\xC3\x87lass & Co.cpp", 1, "comment", "mistaek"),
             Unknown("bad\xFF\xFE name.cpp", 1, "comment", "anothr"),
             Unknown("  leading and trailing  .h", 1, "comment", "speling")}};
}

// Names listed in a project file, found with their letter case folded.
TScene OddNamesInProject(const TTempDir& dir) {
    dir.Write("My Form & Co.dfm", kDuplicateForm);
    dir.Write("\xC3\x9Cn\xC3\xAF dir/\xC3\x87lass & Co.cpp", "// a mistaek here\n");
    dir.Write("App.cbproj",
              "<Project>\n"
              "<CppCompile Include=\"My Form & Co.dfm\"/>\n"
              "<CppCompile Include=\"\xC3\x9Cn\xC3\xAF DIR\\\xC3\x87lass & co.cpp\"/>\n"
              "<CppCompile Include=\"missing & gone.cpp\"/>\n"
              "</Project>\n");
    return {dir / "App.cbproj",
            {},
            {"My Form & Co.dfm", "\xC3\x9Cn\xC3\xAF dir/\xC3\x87lass & Co.cpp"},
            {NotFound("App.cbproj", "missing & gone.cpp"), Duplicate("My Form & Co.dfm"),
             Unknown("\xC3\x9Cn\xC3\xAF dir/\xC3\x87lass & Co.cpp", 1, "comment", "mistaek")}};
}

// A project file that is not valid UTF-8 is read in the fallback code page, so its cp1250
// spelling of a name finds the UTF-8 name on disk.
TScene CodePageProject(const TTempDir& dir) {
    dir.Write("\xC3\x9A\xC4\x8D"
              "et.cpp",
              "// anothr one\n");
    dir.Write("Old.bpr", "<FILE FILENAME=\"\xDA\xE8"
                         "et.cpp\" FORMNAME=\"\"/>\n");
    return {dir / "Old.bpr",
            {},
            {"\xC3\x9A\xC4\x8D"
             "et.cpp"},
            {Unknown("\xC3\x9A\xC4\x8D"
                     "et.cpp",
                     1, "comment", "anothr")}};
}

TScene Vanished(const TTempDir& dir) {
    dir.Write("kept.cpp", "// fine words\n");
    const std::string form = dir.Write("gone.dfm", kDuplicateForm);
    const std::string source = dir.Write("gone.cpp", "// a mistaek\n");
    return {dir.Path(),
            [form, source] {
                fs::remove(form);
                fs::remove(source);
            },
            {"gone.cpp", "gone.dfm", "kept.cpp"},
            {CannotCheck("gone.dfm", "No such file or directory"),
             CannotCheck("gone.cpp", "No such file or directory")}};
}

// Where modes do not restrict (root that keeps its capabilities), the file becomes a folder
// instead: a read error of another kind, met at the same place.
TScene UnreadableFile(const TTempDir& dir) {
    dir.Write("open.cpp", "// a mistaek\n");
    const std::string locked = dir.Write("locked.dfm", kDuplicateForm);
    TScene scene{
        dir.Path(), {}, {"locked.dfm", "open.cpp"}, {Unknown("open.cpp", 1, "comment", "mistaek")}};
    if (!ModesRestrict(dir)) {
        scene.BeforeRun = [locked] {
            fs::remove(locked);
            fs::create_directory(locked);
        };
        scene.WantFindings.push_back(CannotCheck("locked.dfm", "Is a directory"));
    } else {
        fs::permissions(locked, fs::perms::none);
        scene.WantFindings.push_back(CannotCheck("locked.dfm", "Permission denied"));
    }
    return scene;
}

TScene UnreadableFolder(const TTempDir& dir) {
    dir.Write("top.cpp", "// fine words\n");
    const std::string hidden = dir.MakeDir("hidden");
    dir.Write("hidden/inside.cpp", "// a mistaek\n");
    if (!ModesRestrict(dir))
        return {dir.Path(), {}, {}, {}, "this user lists every folder whatever its mode"};
    fs::permissions(hidden, fs::perms::none);
    return {dir.Path(), {}, {"top.cpp"},
            {},         {}, [hidden] { fs::permissions(hidden, fs::perms::owner_all); }};
}

// A FIFO without a writer reads as empty rather than blocking; a device that never ends is
// refused. Both carry source and form names.
TScene SpecialFiles(const TTempDir& dir) {
    if (mkfifo((dir / "pipe.cpp").c_str(), 0644) != 0)
        return {dir.Path(), {}, {}, {}, "mkfifo failed"};
    fs::create_symlink("/dev/zero", dir / "zero.dfm");
    fs::create_symlink("/dev/zero", dir / "zero.h");
    dir.Write("App.cbproj", "<Project>\n"
                            "<CppCompile Include=\"pipe.cpp\"/>\n"
                            "<CppCompile Include=\"zero.h\"/>\n"
                            "</Project>\n");
    return {dir / "App.cbproj",
            {},
            {"pipe.cpp", "zero.dfm", "zero.h"},
            {CannotCheck("zero.dfm", "Not a regular file"),
             CannotCheck("zero.h", "Not a regular file")}};
}

// Links to folders are not followed, so cycles end; links to files are collected.
TScene LinkCycle(const TTempDir& dir) {
    dir.Write("sub/a.cpp", "// a mistaek\n");
    fs::create_directory_symlink(dir.Path(), dir / "sub/root");
    fs::create_directory_symlink(dir / "sub", dir / "sub/self");
    fs::create_directory_symlink(dir / "ping", dir / "pong");
    fs::create_directory_symlink(dir / "pong", dir / "ping");
    fs::create_symlink(dir / "sub/a.cpp", dir / "alias.cpp");
    return {dir.Path(),
            {},
            {"alias.cpp", "sub/a.cpp"},
            {Unknown("alias.cpp", 1, "comment", "mistaek"),
             Unknown("sub/a.cpp", 1, "comment", "mistaek")}};
}

TScene LinkCycleInProject(const TTempDir& dir) {
    dir.Write("sub/a.cpp", "// a mistaek\n");
    fs::create_directory_symlink(dir / "sub", dir / "sub/self");
    fs::create_directory_symlink(dir / "ping", dir / "pong");
    fs::create_directory_symlink(dir / "pong", dir / "ping");
    dir.Write("App.cbproj", "<Project>\n"
                            "<CppCompile Include=\"sub\\self\\self\\self\\a.cpp\"/>\n"
                            "<CppCompile Include=\"ping\\x.cpp\"/>\n"
                            "</Project>\n");
    return {dir / "App.cbproj",
            {},
            {"sub/self/self/self/a.cpp"},
            {NotFound("App.cbproj", "ping\\x.cpp"),
             Unknown("sub/self/self/self/a.cpp", 1, "comment", "mistaek")}};
}

// About 50 MB: a picture's data block, then the duplicate pair.
TScene HugeBinaryBlock(const TTempDir& dir) {
    std::string form = "object Form1: TForm1\n  object Image1: TImage\n    Picture.Data = {\n";
    const std::string row = "      " + std::string(64, 'A') + "\n";
    form.reserve(51u << 20);
    while (form.size() < (50u << 20))
        form += row;
    form += "      0123456789ABCDEF}\n  end\n";
    std::string pair(kDuplicateForm);
    pair.erase(0, pair.find('\n') + 1);
    form += pair;
    dir.Write("Huge.dfm", form);
    const int pairLine = static_cast<int>(std::count(form.begin(), form.end(), '\n')) - 10;
    return {dir.Path(),
            {},
            {"Huge.dfm"},
            {"Warning|Huge.dfm|" + std::to_string(pairLine) +
             "|Form1: TForm1|Duplicate TabOrder 0: A, B"}};
}

// 100,000 buttons in TabOrder and visual order, then one that leaves a gap.
TScene ManyControls(const TTempDir& dir) {
    constexpr int count = 100000;
    std::string form = "object Form1: TForm1\n";
    for (int i = 0; i <= count; ++i) {
        const int tabOrder = i < count ? i : count + 1;
        form += "  object Btn" + std::to_string(i) +
                ": TButton\n    Left = 8\n    Top = " + std::to_string(8 + 24 * i) +
                "\n    TabOrder = " + std::to_string(tabOrder) +
                "\n    Caption = 'Button'\n  end\n";
    }
    form += "end\n";
    dir.Write("Many.dfm", form);
    return {dir.Path(),
            {},
            {"Many.dfm"},
            {"Info|Many.dfm|1|Form1: TForm1|TabOrder values are not contiguous (0.." +
             std::to_string(count + 1) + " for " + std::to_string(count + 1) + " controls)"}};
}

// About 10 MB on one line: code, then one long comment of known words with one mistake.
TScene LongLine(const TTempDir& dir) {
    std::string source;
    source.reserve(11u << 20);
    while (source.size() < (5u << 20))
        source += "int value = other + 1; ";
    source += "/* ";
    while (source.size() < (10u << 20))
        source += "the quick brown fox jumps over the lazy dog ";
    source += "mistaek */";
    dir.Write("Long.cpp", source);
    return {dir.Path(), {}, {"Long.cpp"}, {Unknown("Long.cpp", 1, "comment", "mistaek")}};
}

TScene NulBytes(const TTempDir& dir) {
    const std::string nul(1u << 20, '\0');
    dir.Write("Nul.cpp", nul);
    dir.Write("Nul.dfm", nul);
    return {dir.Path(),
            {},
            {"Nul.cpp", "Nul.dfm"},
            {"Error|Nul.dfm|1|dfm|Cannot parse DFM: line 1: \"object\" expected",
             "Info|Nul.cpp|0|spelling|Not a text file; not checked"}};
}

// Thousands of names that climb out of the project folder, start at the root, or carry a
// drive letter: all are looked up below the project folder, and only the ones that come
// back into it resolve.
TScene EscapingNames(const TTempDir& dir) {
    dir.Write("p/q/App/Unit1.cpp", "// fine words\n");
    dir.Write("p/q/App/Unit1.dfm", kDuplicateForm);
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        names.push_back("..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\"
                        "etc\\passwd" +
                        n + ".h");
        names.push_back("C:\\Windows\\System32\\drivers\\etc\\hosts" + n + ".cpp");
        names.push_back("/usr/include/stdio" + n + ".h");
        names.push_back("..\\..\\..\\" + n + "\\..\\q\\App\\..\\..\\missing" + n + ".cpp");
        names.push_back("..\\App\\.\\\\Unit1.cpp");
    }
    std::string project = "<Project>\n";
    for (const std::string& name : names)
        project += "<CppCompile Include=\"" + name + "\"/>\n";
    project += "</Project>\n";
    dir.Write("p/q/App/App.cbproj", project);

    TScene scene{dir / "p/q/App/App.cbproj", {}, {"p/q/App/Unit1.cpp", "p/q/App/Unit1.dfm"}, {}};
    for (const std::string& name : names)
        if (name.find("Unit1") == std::string::npos)
            scene.WantFindings.push_back(NotFound("p/q/App/App.cbproj", name));
    scene.WantFindings.push_back(Duplicate("p/q/App/Unit1.dfm"));
    return scene;
}

std::vector<std::string> Relative(const TFileList& files, const std::string& root) {
    std::vector<std::string> out;
    for (const std::string& file : files)
        out.push_back(file.rfind(root + "/", 0) == 0 ? file.substr(root.size() + 1) : file);
    return out;
}

} // namespace

TEST(HostileTreeTest, EndsWithFindings) {
    struct Case {
        const char* name;
        TScene (*make)(const TTempDir&);
    };
    const Case cases[] = {
        {"names with spaces, ampersands, non-ASCII and invalid UTF-8", OddNames},
        {"such names listed in a project file", OddNamesInProject},
        {"a project file in the fallback code page", CodePageProject},
        {"files vanish between collection and run", Vanished},
        {"an unreadable file", UnreadableFile},
        {"an unreadable folder", UnreadableFolder},
        {"a FIFO and devices named like sources", SpecialFiles},
        {"a folder scan among link cycles", LinkCycle},
        {"project names through link cycles", LinkCycleInProject},
        {"a 50 MB form with a huge binary block", HugeBinaryBlock},
        {"a form with 100,000 controls", ManyControls},
        {"a 10 MB single-line source", LongLine},
        {"sources of NUL bytes only", NulBytes},
        {"thousands of names leaving the project folder", EscapingNames},
    };
    const TWithoutModeOverride asUser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        const TScene scene = c.make(dir);
        if (!scene.SkipReason.empty()) {
            std::cout << "[ SKIPPED  ] row \"" << c.name << "\": " << scene.SkipReason << "\n";
            continue;
        }
        TAppSettings settings;
        settings.Group<TTabOrderSettings>().checkGaps = true; // the huge form ends with a gap
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
        TFileList files;
        checker.CollectFiles(scene.Open, files);
        std::vector<std::string> collected = Relative(files, dir.Path());
        std::sort(collected.begin(), collected.end());
        EXPECT_EQ(collected, scene.WantFiles);

        const std::vector<std::string> collectFindings =
            test::FindingLines(checker.Findings, dir.Path());
        if (scene.BeforeRun) scene.BeforeRun();
        checker.Run(files, true, true);
        std::vector<std::string> got = collectFindings;
        const std::vector<std::string> run = test::FindingLines(checker.Findings, dir.Path());
        got.insert(got.end(), run.begin(), run.end());
        // The order of the rows is not what these scenes test: they compare as sets.
        std::vector<std::string> want = scene.WantFindings;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        if (scene.Restore) scene.Restore();
    }
}

// A pipe that already holds its text, as a shell's process substitution hands it over, is
// read to its end; a device is refused, also as a project file.
TEST(HostileTreeTest, PipesAndDevices) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string text = "// piped text\n";
    ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(ends[1]);
    bool isBinary = true;
    EXPECT_EQ(ReadTextFile("/dev/fd/" + std::to_string(ends[0]), isBinary, "cp1250"), text);
    EXPECT_FALSE(isBinary);
    close(ends[0]);

    TTempDir dir;
    fs::create_symlink("/dev/zero", dir / "Zero.cbproj");
    TAppSettings settings;
    TProjectChecker checker(settings);
    TFileList files;
    try {
        checker.CollectFiles(dir / "Zero.cbproj", files);
        ADD_FAILURE() << "a device read as a project file";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not a regular file");
    }
}
