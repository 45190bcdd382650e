// Collection of a project's, a folder's or a single file's files, and name resolution.
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace orvane;
using orvane::test::TTempDir;

namespace {

// Checks which files a project, a group, a folder or a single file leads to, by writing small
// trees into a temporary folder and comparing what comes back as plain strings. Most tests go
// through Collect, which runs a new checker on one path and returns names and findings relative to
// the tree, so a case is mostly a table row. The test of refused files drives the checker itself
// because it needs the exception, and the last three call ResolveProjectPath, ListedNames and
// TFileList directly. The loops that collect build a new tree for each case, so nothing carries
// over from one case to the next.
struct TFile {
    const char* name;
    std::string bytes;
};

struct TCollected {
    // In the order of collection, which some tests compare as it is and others pass through Sorted
    // first.
    std::vector<std::string> files;    // relative to the tree
    std::vector<std::string> findings; // FindingLines relative to the tree
};

// Exceptions from CollectFiles are not caught here, so a refused path fails the calling test
// instead of looking like an empty result.
TCollected Collect(const TTempDir& dir, const std::string& path, TAppSettings& settings) {
    TProjectChecker checker(settings);
    TFileList list;
    // The list is deliberately not empty: CollectFiles has to replace old contents, even for a
    // missing path. If it only appended, "stale entry" would come first in the result of every
    // caller.
    list.Add("stale entry");
    checker.CollectFiles(path, list);
    TCollected out;
    for (const std::string& name : list) {
        const std::string f = test::Slashed(name);
        // With a tree at /tmp/t, "/tmp/t/p/Unit1.cpp" becomes "p/Unit1.cpp"; the extra 1 drops the
        // slash. A name that does not start with the tree's path stays whole, so it shows up in
        // the comparison.
        out.files.push_back(f.rfind(dir.Path() + "/", 0) == 0 ? f.substr(dir.Path().size() + 1)
                                                              : f);
    }
    out.findings = test::FindingLines(checker.Findings, dir.Path());
    return out;
}

// Sorts its own copy by byte value, so capitals come before small letters: "Win64/w.cpp" before
// "a.cpp". Expected lists compared with it must be written in that order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// A listed name that cannot be found is a warning and does not stop the collection. A companion
// form follows directly after its source: in the first case Unit1.dfm comes before Unit1.h,
// although the project lists only the .cpp and the .h.
TEST(CollectFilesTest, ProjectFiles) {
    struct Case {
        const char* name;
        std::vector<TFile> tree;
        const char* project; // relative path of the file to open
        // A comma-separated list that may hold spaces. It decides whether companion forms are
        // looked for, but does not filter names the project lists: the Delphi case sets only "dfm"
        // and still gets its .dpr, .pas and .rc files.
        const char* extensions;
        std::vector<std::string> wantFiles;
        std::vector<std::string> wantFindings;
        bool caseSensitiveDisk = false; // on Windows a name in any case is the disk's
    };
    // Has the shape that FindingLine produces, up to the listed name. It fits only findings
    // against p/a.cbproj. The group case spells out its lines because a finding carries the
    // project that lists the missing name: gone.cbproj counts against g.groupproj, Gone.pas
    // against d/lib.dproj.
    const std::string nf = "Warning|p/a.cbproj|0|project|File listed in project not found: ";
    // Two rows need care. In ADDITIONAL="one.cpp; two.cpp" both pieces resolve, but the quoted
    // value as a whole also ends in .cpp, so it is looked up as one more name and reported
    // missing. In the zero byte row the explicit lengths keep the literal from ending at the zero:
    // 9 characters, the zero and 5 more make 15, and the two quotes make 17.
    const Case cases[] = {
        {"companion form once, in order",
         {{"p/a.cbproj", "<CppCompile Include=\"Unit1.cpp\"/>\n<X>Unit1.h</X>"},
          {"p/Unit1.cpp", ""},
          {"p/Unit1.h", ""},
          {"p/Unit1.dfm", ""}},
         "p/a.cbproj",
         "cpp,h,hpp,c,cc,cxx,dfm",
         {"p/Unit1.cpp", "p/Unit1.dfm", "p/Unit1.h"},
         {}},
        {"FireMonkey form with its platform views; a look-alike name is no view",
         {{"p/a.cbproj",
           "<CppCompile Include=\"Unit1.cpp\">\n<Form>F</Form>\n<FormType>fmx</FormType>"},
          {"p/Unit1.cpp", ""},
          {"p/Unit1.fmx", "object F: TF\nend\n"},
          {"p/Unit1.LgXhdpiPh.fmx", "inherited F_LgXhdpiPh: TF_LgXhdpiPh\nend\n"},
          {"p/Unit1.iPhone47in.fmx", "inherited F_iPhone47in: TF_iPhone47in\nend\n"},
          {"p/Unit1.Extra.fmx", "object Extra: TExtra\nend\n"}},
         "p/a.cbproj",
         "cpp,h,dfm,fmx",
         {"p/Unit1.cpp", "p/Unit1.fmx", "p/Unit1.LgXhdpiPh.fmx", "p/Unit1.iPhone47in.fmx"},
         {}},
        {"no companions without dfm; listed form still collected",
         {{"p/a.cbproj", "\"Unit1.cpp\" \"Form2.dfm\""},
          {"p/Unit1.cpp", ""},
          {"p/Unit1.dfm", ""},
          {"p/Form2.dfm", ""}},
         "p/a.cbproj",
         " cpp , h ",
         {"p/Unit1.cpp", "p/Form2.dfm"},
         {}},
        {"ADDITIONAL list; whole value also matched as one name",
         {{"p/a.cbproj", "<F ADDITIONAL=\"one.cpp; two.cpp\"/>"},
          {"p/one.cpp", ""},
          {"p/two.cpp", ""}},
         "p/a.cbproj",
         "cpp,h,dfm",
         {"p/one.cpp", "p/two.cpp"},
         {nf + "one.cpp; two.cpp"}},
        {"ADDITIONAL without extension: only its companion form has a kind",
         {{"p/a.cbproj", "additional=\"Unit2\""}, {"p/Unit2", ""}, {"p/Unit2.dfm", ""}},
         "p/a.cbproj",
         "cpp,dfm",
         {"p/Unit2.dfm"},
         {}},
        {"backslashes and .. leave the project folder",
         {{"p/a.cbproj", "\"..\\lib\\.\\\\Util.cpp\""}, {"lib/Util.cpp", ""}},
         "p/a.cbproj",
         "cpp",
         {"lib/Util.cpp"},
         {}},
        {"letter case resolves to the disk spelling",
         {{"p/a.cbproj", "\"SUB/unit1.CPP\""}, {"p/Sub/Unit1.cpp", ""}, {"p/Sub/UNIT1.dfm", ""}},
         "p/a.cbproj",
         "cpp,dfm",
         {"p/Sub/Unit1.cpp", "p/Sub/UNIT1.dfm"},
         {},
         true},
        {"upper-case name and extension",
         {{"p/a.cbproj", "<A>UNIT2.CPP</A>"}, {"p/UNIT2.CPP", ""}},
         "p/a.cbproj",
         "cpp",
         {"p/UNIT2.CPP"},
         {}},
        {"missing names reported per occurrence, folders and drives do not resolve",
         {{"p/a.cbproj", "\"gone.cpp\" \"gone.cpp\" \"sub.h\" \"C:\\x.cpp\" \"/a.cbproj.c\""},
          {"p/sub.h/x", ""}},
         "p/a.cbproj",
         "cpp",
         {},
         {nf + "gone.cpp", nf + "gone.cpp", nf + "sub.h", nf + "C:\\x.cpp", nf + "/a.cbproj.c"}},
        {"a zero byte never cuts a name short",
         {{"p/a.cbproj", std::string("\"Unit1.cpp\0x.cpp\"", 17)}, {"p/Unit1.cpp", ""}},
         "p/a.cbproj",
         "cpp",
         {},
         {nf + std::string("Unit1.cpp\0x.cpp", 15)}},
        {"a project group collects its projects' files, C++Builder's and Delphi's",
         {{"g.groupproj", "<Projects Include=\"p\\a.cbproj\"/><Projects Include=\"gone.cbproj\"/>"
                          "<Projects Include=\"d/lib.dproj\"/><Projects Include=\"g.groupproj\"/>"},
          {"p/a.cbproj", "<CppCompile Include=\"Unit1.cpp\"/><DelphiCompile Include=\"V.pas\"/>"},
          {"p/Unit1.cpp", ""},
          {"p/Unit1.dfm", ""},
          {"p/V.pas", ""},
          {"d/lib.dproj", "<DCCReference Include=\"U.pas\"/><DCCReference Include=\"Gone.pas\"/>"},
          {"d/U.pas", ""}},
         "g.groupproj",
         "cpp,dfm",
         {"p/Unit1.cpp", "p/Unit1.dfm", "p/V.pas", "d/U.pas"},
         {"Warning|g.groupproj|0|project|File listed in project not found: gone.cbproj",
          "Warning|d/lib.dproj|0|project|File listed in project not found: Gone.pas"}},
        {"a make-style group names its projects bare",
         {{"g.bpg", "PROJECTS = App.exe\nApp.exe: p\\a.bpr\n  $(ROOT)\\bin\\bcb -make -f$**\n"},
          {"p/a.bpr", "<FILE FILENAME=\"Unit1.cpp\"/>"},
          {"p/Unit1.cpp", ""}},
         "g.bpg",
         "cpp",
         {"p/Unit1.cpp"},
         {}},
        {"Delphi project: the main source, the units and their forms, a resource script",
         {{"p/a.dproj", "<MainSource>App.dpr</MainSource>\n<DCCReference Include=\"Src\\Fm.pas\">"
                        "<Form>MainForm</Form></DCCReference>\n<RcCompile Include=\"App.rc\"/>"},
          {"p/App.dpr", ""},
          {"p/Src/Fm.pas", ""},
          {"p/Src/Fm.dfm", ""},
          {"p/App.rc", ""}},
         "p/a.dproj",
         "dfm",
         {"p/App.dpr", "p/Src/Fm.pas", "p/Src/Fm.dfm", "p/App.rc"},
         {}},
        {"Pascal program alone: itself and the units of its uses clause",
         {{"p/App.dpr", "program App;\nuses\n  Forms,\n  Main in 'Src\\Main.pas' {MainForm},\n"
                        "  Util in 'Util.pas';\n{$R *.res}\nbegin end."},
          {"p/Src/Main.pas", ""},
          {"p/Src/Main.dfm", ""},
          {"p/Util.pas", ""}},
         "p/App.dpr",
         "pas,dfm",
         {"p/App.dpr", "p/Src/Main.pas", "p/Src/Main.dfm", "p/Util.pas"},
         {}},
        {"a binary form as project lists nothing",
         {{"p/a.bpr", test::BinaryDfmBytes() + "\"Unit1.cpp\""}, {"p/Unit1.cpp", ""}},
         "p/a.bpr",
         "cpp",
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        if (c.caseSensitiveDisk) continue;
#endif
        TTempDir dir;
        for (const auto& f : c.tree)
            dir.Write(f.name, f.bytes);
        TAppSettings settings;
        settings.general.sourceExtensions = c.extensions;
        const TCollected got = Collect(dir, dir / c.project, settings);
        EXPECT_EQ(got.files, c.wantFiles);
        // FindingLine passes messages through Slashed, so the expected lines need the same
        // treatment; otherwise a listed name such as C:\x.cpp could differ by its separator alone.
        std::vector<std::string> wantFindings;
        for (const std::string& line : c.wantFindings)
            wantFindings.push_back(test::Slashed(line));
        EXPECT_EQ(got.findings, wantFindings);
    }
}

// A source, header, form or script opened by itself gives exactly that one file, spelt as on disk.
// Unit1.cpp does not bring in Unit1.h, which lies beside it. A missing path gives an empty list
// with neither a finding nor an exception.
TEST(CollectFilesTest, SingleFilesAndMissingPaths) {
    struct Case {
        const char* name;
        const char* open;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"source", "Unit1.cpp", {"Unit1.cpp"}},
        {"header", "Unit1.h", {"Unit1.h"}},
        {"form in upper case", "Form1.DFM", {"Form1.DFM"}},
        {"C source", "one.c", {"one.c"}},
        {"other header kinds", "Only.hpp", {"Only.hpp"}},
        {"inline part", "Part.INL", {"Part.INL"}},
        {"Pascal unit", "Unit2.pas", {"Unit2.pas"}},
        {"resource script", "App.rc", {"App.rc"}},
        {"missing path", "nothing.cpp", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        // The single files list a name that would be collected if they were read.
        for (const char* f : {"Unit1.cpp", "Unit1.h", "Form1.DFM", "one.c", "Only.hpp", "Part.INL",
                              "Unit2.pas", "App.rc", "Other.cpp"})
            dir.Write(f, "\"Other.cpp\"");
        TAppSettings settings;
        const TCollected got = Collect(dir, dir / c.open, settings);
        EXPECT_EQ(got.files, c.want);
        EXPECT_TRUE(got.findings.empty());
    }
}

// A program named as a project would list fragments of its bytes as names, and a file of no
// known kind is not read at all: both are refused.
TEST(CollectFilesTest, RefusedFiles) {
    // The literal is split after \x7f because a hex escape takes every hex digit that follows, and
    // the E of ELF is one. The length 7 counts \x7f, the three letters and the three bytes after
    // them.
    std::string program("\x7f"
                        "ELF\x02\x01\x01",
                        7);
    // A well-formed quoted name sits between the filler bytes, and Unit1.cpp exists in the tree.
    // Reading the program as a project would therefore collect it.
    program += std::string(40, '\0') + "\"Unit1.cpp\"" + std::string(40, '\x01');
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        // The message text before the path. Empty marks the case that must end in
        // EUnknownFileKind, whose whole message is built in its handler.
        std::string wantStart;
    };
    const Case cases[] = {
        {"program as project", "tool.bpr", program, "Not a project file: "},
        {"no known kind", "tool", "\"Unit1.cpp\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        dir.Write(c.file, c.bytes);
        dir.Write("Unit1.cpp", "");
        TAppSettings settings;
        TProjectChecker checker(settings);
        TFileList list;
        try {
            checker.CollectFiles(dir / c.file, list);
            // Records the failure without leaving the test, so the checks after the handlers still
            // run.
            ADD_FAILURE() << "no exception";
        } catch (const EUnknownFileKind& e) {
            EXPECT_EQ(std::string(e.what()),
                      dir / c.file +
                          " is none of the kinds of file Orvane reads: " + AcceptedKindsText());
            // Fails if the program case ends in this exception too, since its wantStart is not
            // empty.
            EXPECT_EQ(c.wantStart, "");
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.wantStart + (dir / c.file));
        }
        // A refusal leaves nothing half done: no names in the list and no findings in the checker.
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(checker.Findings.Count(), 0);
    }
}

// Here, unlike for names listed in a project, the extensions do filter what is collected. An entry
// of no known kind, such as txt, and the empty piece after a last comma add nothing.
TEST(CollectFilesTest, FolderScan) {
    struct Case {
        const char* name;
        const char* extensions;
        std::vector<std::string> want; // sorted: the listing order is the file system's
    };
    const Case cases[] = {
        {"skipped folders at every depth",
         "cpp,h,dfm",
         {"Debug2/d.cpp", "Win64/w.cpp", "a.cpp", "a.dfm", "src/b.h", "src/deep/c.cpp"}},
        {"no forms without dfm",
         "cpp, h",
         {"Debug2/d.cpp", "Win64/w.cpp", "a.cpp", "src/b.h", "src/deep/c.cpp"}},
        {"an extension of no known kind is not scanned", "dfm,txt,", {"a.dfm"}},
        {"Pascal units and programs", "pas,dpr,dfm", {"a.dfm", "src/App.dpr", "src/u.pas"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        // Folders are skipped by their whole name in any letter case: BACKUP, release and
        // src/deep/win32 are left out, while Debug2 and Win64 are scanned. A file named just
        // ".cpp" is not taken as a source.
        for (const char* f :
             {"a.cpp", "a.dfm", "a.txt", ".cpp", "noext", "src/b.h", "src/u.pas", "src/App.dpr",
              "src/deep/c.cpp", "src/Debug/x.cpp", "src/deep/win32/x.cpp", ".git/x.cpp",
              "Debug/x.cpp", "BACKUP/x.cpp", "release/x.cpp", "Win64/w.cpp", "Debug2/d.cpp"})
            dir.Write(f, "");
        TAppSettings settings;
        settings.general.sourceExtensions = c.extensions;
        EXPECT_EQ(Sorted(Collect(dir, dir.Path(), settings).files), c.want);
    }
}

TEST(CollectFilesTest, FolderScanIsDepthFirstInNameOrder) {
    // Written against name order, so that a scan in the file system's listing order (creation
    // order on some, hash order on others) shows. Byte order puts capitals first.
    TTempDir dir;
    for (const char* f :
         {"s2/w.cpp", "s1/z.cpp", "s1/x.cpp", "s1/t/y.cpp", "b.cpp", "a.cpp", "C.cpp", "s1/T.cpp"})
        dir.Write(f, "");
    TAppSettings settings;
    // A subfolder takes its place by name among the files beside it. Within s1 the order is T.cpp,
    // the folder t, x.cpp, z.cpp, so s1/t/y.cpp comes before s1/x.cpp.
    const std::vector<std::string> want = {"C.cpp",      "a.cpp",    "b.cpp",    "s1/T.cpp",
                                           "s1/t/y.cpp", "s1/x.cpp", "s1/z.cpp", "s2/w.cpp"};
    // Compared without Sorted, since the order is what is tested.
    EXPECT_EQ(Collect(dir, dir.Path(), settings).files, want);
}

// The separator must not be doubled in the names: with "//a.cpp" after the folder, Collect would
// strip one slash and leave "/a.cpp", which does not match.
TEST(CollectFilesTest, FolderScanWithTrailingSeparator) {
    TTempDir dir;
    dir.Write("a.cpp", "");
    TAppSettings settings;
    EXPECT_EQ(Collect(dir, dir.Path() + "/", settings).files, std::vector<std::string>{"a.cpp"});
}

TEST(CollectFilesTest, VeryDeepFolderTree) {
    TTempDir dir;
    std::string relative = "d";
    std::filesystem::create_directory(dir / relative);
    // create_directory makes one level at a time, so the path grows step by step. The result is
    // 301 nested folders and a relative path of 601 characters.
    for (int i = 0; i < 300; ++i) {
        relative += "/d";
        std::filesystem::create_directory(dir / relative);
    }
    dir.Write(relative + "/deep.cpp", "");
    dir.Write("top.cpp", "");
#ifndef _WIN32
    // Far fewer open files allowed than the tree is deep: the scan holds no folder open.
    rlimit saved{};
    // ASSERT leaves the test at once, which is harmless here because the limit has not been
    // changed yet.
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    low.rlim_cur = 32;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
#endif
    // On Windows the deep file's path is far beyond 260 characters.
    TAppSettings settings;
    const std::vector<std::string> files = Sorted(Collect(dir, dir.Path(), settings).files);
#ifndef _WIN32
    // The limit holds for the whole process, so it is restored before the comparison and before
    // any later test opens files.
    setrlimit(RLIMIT_NOFILE, &saved);
#endif
    EXPECT_EQ(files, (std::vector<std::string>{relative + "/deep.cpp", "top.cpp"}));
}

#ifndef _WIN32
// Links to files are different: sub/link.cpp is collected under its own name, not its target's,
// while a link whose target is missing is left out without failing the scan.
TEST(CollectFilesTest, LinksToFoldersAreNotFollowed) {
    TTempDir dir;
    dir.Write("a.cpp", "");
    dir.Write("sub/b.cpp", "");
    // Points back to the root of the tree, so a scan that followed it would go round in circles.
    // The link "again" below would instead list the contents of sub a second time.
    std::filesystem::create_directory_symlink(dir.Path(), dir / "sub/loop");
    std::filesystem::create_directory_symlink(dir / "sub", dir / "again");
    std::filesystem::create_symlink(dir / "a.cpp", dir / "sub/link.cpp");
    std::filesystem::create_symlink(dir / "missing.cpp", dir / "sub/dangling.cpp");
    TAppSettings settings;
    EXPECT_EQ(Sorted(Collect(dir, dir.Path(), settings).files),
              (std::vector<std::string>{"a.cpp", "sub/b.cpp", "sub/link.cpp"}));
}
#endif

TEST(CollectFilesTest, ResolveProjectPath) {
    TTempDir dir;
    dir.Write("p/Unit1.cpp", "");
    dir.Write("Lib/Util.cpp", "");
    // The base folder is passed with its closing separator.
    const std::string base = dir.Path() + "/p/";
    // Thousands of ".." pieces climb to the top and stop there; the absolute pieces after
    // them then lead back down.
    std::string climb;
    // The matching case appends the tree's path without its part up to the first slash, so
    // "/tmp/t" gives "tmp/t" and a drive letter is dropped as well. The climb has to end exactly
    // at the root for that to lead back to p/Unit1.cpp.
    for (int i = 0; i < 5000; ++i)
        climb += "..\\";
    struct Case {
        const char* name;
        std::string listed;
        // The full path, or empty when the name does not lead to an existing file; a folder counts
        // as not found.
        std::string want;
    };
    // The file system of Windows finds a name in any letter case as it is written.
#ifdef _WIN32
    const std::string sibling = dir / "lib/UTIL.CPP";
#else
    // The listed name is "../lib/UTIL.CPP", but the result carries the spelling found on disk.
    const std::string sibling = dir / "Lib/Util.cpp";
#endif
    const Case cases[] = {
        {"plain", "Unit1.cpp", dir / "p/Unit1.cpp"},
#ifndef _WIN32
        // On Windows a name that starts with two separators names a share.
        {"empty and dot pieces", "//./Unit1.cpp", dir / "p/Unit1.cpp"},
#endif
        {"empty and dot pieces inside", ".//./Unit1.cpp", dir / "p/Unit1.cpp"},
        {"sibling with case folding", "../lib/UTIL.CPP", sibling},
        {"folder does not resolve", "../Lib", ""},
        {"through a file", "Unit1.cpp/x", ""},
        {"empty name", "", ""},
        {"many .. pieces", climb + dir.Path().substr(dir.Path().find('/') + 1) + "/p/Unit1.cpp",
         dir / "p/Unit1.cpp"},
        {"many .. pieces to nothing", climb + "nothing-here.cpp", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::Slashed(ResolveProjectPath(base, c.listed)), c.want);
    }
}

TEST(CollectFilesTest, ListedNames) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> want;
    };
    // Quoted and element names come first in text order, then the ADDITIONAL pieces, so p.c and
    // q.hpp end up after v.hxx although they stand before z.cc in the text. Pieces are trimmed and
    // empty ones dropped. The whole value "p.c;;q.hpp , " is not a name itself because it does not
    // end in a known extension.
    const Case cases[] = {
        {"quoted and element names, then ADDITIONAL pieces",
         "<A Include=\"x.cpp\"/><B>y.H</B> ADDITIONAL=\"p.c;;q.hpp , \" \"no.txt\" >z.cc< "
         "\"w.inl\" \"v.hxx\" \"no.cbproj\"",
         {"x.cpp", "y.H", "z.cc", "w.inl", "v.hxx", "p.c", "q.hpp"}},
        {"names may hold spaces and line breaks",
         "\"my dir\\a b.cxx\" >c\nd.dfm<",
         {"my dir\\a b.cxx", "c\nd.dfm"}},
        {"no bar or angle bracket inside a name", "\"a|b.cpp\" >a<b.cpp< \"ok.cpp\"", {"ok.cpp"}},
        {"non-UTF-8 bytes", "\"\xB3\xFF\xC0.cpp\"", {"\xB3\xFF\xC0.cpp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListedNames(c.text), c.want);
    }
}

// Add returns true only for a file not yet in the list, and the items keep the order in which they
// were added. The paths need not exist, as no tree is written here.
TEST(CollectFilesTest, FileListDropsTheSameFile) {
    TFileList list;
    EXPECT_TRUE(list.Add("/p/a.cpp"));
    EXPECT_TRUE(list.Add("/p/b.cpp"));
    EXPECT_FALSE(list.Add("/p/a.cpp"));
#ifdef _WIN32
    // One file for the system, whatever the letter case and separators.
    EXPECT_FALSE(list.Add("/P/A.cpp"));
    EXPECT_FALSE(list.Add("\\p\\a.cpp"));
    EXPECT_TRUE(list.Contains("\\P\\b.cpp"));
    // The spelling added first is kept; later variants of the same file do not replace it.
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"/p/a.cpp", "/p/b.cpp"}));
#else
    // Elsewhere letter case tells files apart, so this is a third entry.
    EXPECT_TRUE(list.Add("/P/A.cpp"));
    EXPECT_TRUE(list.Contains("/p/b.cpp"));
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"/p/a.cpp", "/p/b.cpp", "/P/A.cpp"}));
#endif
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Clear must also forget which files were seen, not just reset the count; otherwise a reused
    // list would turn them away as duplicates.
    EXPECT_FALSE(list.Contains("/p/a.cpp"));
}
