// Windows file names: UTF-8 inside and UTF-16 at the system, the long-path form, letter case,
// drive letters and shares, and the path helpers on backslashed names.
#include "base/WindowsPaths.h"

#include "base/FileIO.h"
#include "base/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

using namespace orvane;

namespace fs = std::filesystem;

// Checks the Windows file name functions, from pure text work to the file system itself. Names are
// UTF-8 in the program and are turned into UTF-16 for the system, so most tables include letters
// beyond ASCII. The long-path test first compares the prefixed forms as text and then writes,
// lists and removes a real file that deep.
TEST(WindowsPathsTest, NamesAndComparisons) {
    struct Case {
        const char* name;
        std::string a, b;
        bool same;
    };
    // Case is ignored beyond ASCII too and both separators count as equal, but accents are not: an
    // e with an acute differs from a plain e.
    const Case cases[] = {
        {"ASCII case", "C:\\Proj\\Unit1.CPP", "c:\\proj\\unit1.cpp", true},
        {"letters beyond ASCII", "C:\\Users\\J\xC3\x9CRGEN\\\xD0\x9F\xD0\xA0\xD0\x9E",
         "c:\\users\\j\xC3\xBCrgen\\\xD0\xBF\xD1\x80\xD0\xBE", true},
        {"CJK names have no case", "\xE8\xA1\xA8\xE5\x8D\x95.dfm", "\xE8\xA1\xA8\xE5\x8D\x95.DFM",
         true},
        {"share", "\\\\Server\\Share\\A.cpp", "\\\\server\\share\\a.cpp", true},
        {"either separator", "C:/Proj/Src\\Main.cpp", "c:\\proj\\src/main.cpp", true},
        {"either separator in a share", "//Server/Share/A.cpp", "\\\\server\\share\\a.cpp", true},
        {"different letters", "C:\\a\\b.cpp", "C:\\a\\c.cpp", false},
        {"different accents", "C:\\\xC3\xA9", "C:\\e", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameFileName(c.a, c.b), c.same);
    }
}

TEST(WindowsPathsTest, PathHelpersOnWindowsNames) {
    struct Case {
        const char* name;
        std::string path, expanded, file, folder;
    };
    // ExpandFileName resolves "." and ".." and turns slashes into backslashes. The two Extract
    // functions only cut the name as given, so the folder keeps its "..", its slashes and its
    // trailing separator.
    const Case cases[] = {
        {"drive letter", "C:\\Proj\\src\\..\\Main.cpp", "C:\\Proj\\Main.cpp", "Main.cpp",
         "C:\\Proj\\src\\..\\"},
        {"forward slashes", "C:/Proj/./Main.cpp", "C:\\Proj\\Main.cpp", "Main.cpp", "C:/Proj/./"},
        {"share", "\\\\server\\share\\proj\\a.dfm", "\\\\server\\share\\proj\\a.dfm", "a.dfm",
         "\\\\server\\share\\proj\\"},
        {"non-ASCII", "C:\\Users\\J\xC3\xBCrgen\\\xD0\x9F\xD1\x80\\Demo.cbproj",
         "C:\\Users\\J\xC3\xBCrgen\\\xD0\x9F\xD1\x80\\Demo.cbproj", "Demo.cbproj",
         "C:\\Users\\J\xC3\xBCrgen\\\xD0\x9F\xD1\x80\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExpandFileName(c.path), c.expanded);
        EXPECT_EQ(ExtractFileName(c.path), c.file);
        EXPECT_EQ(ExtractFilePath(c.path), c.folder);
        EXPECT_EQ(FromPath(ToPath(c.expanded)), c.expanded);
    }
}

TEST(WindowsPathsTest, ExtendedLengthForm) {
    // 3 + 300 + 6 = 309 characters, beyond the 260 of a plain Windows path.
    const std::string deep = "C:\\" + std::string(300, 'a') + "\\b.cpp";
    EXPECT_EQ(ExtendedLengthPath("C:\\short\\b.cpp"), "C:\\short\\b.cpp");
    EXPECT_EQ(ExtendedLengthPath(deep), "\\\\?\\" + deep);
    // Behind the prefix Windows takes a name literally, so slashes and ".." have to be resolved
    // before it is added.
    EXPECT_EQ(ExtendedLengthPath("C:/" + std::string(300, 'a') + "/x/../b.cpp"), "\\\\?\\" + deep);
    // For a share the two leading backslashes give way to "UNC\" after the prefix.
    EXPECT_EQ(ExtendedLengthPath("\\\\srv\\share\\" + std::string(300, 'a')),
              "\\\\?\\UNC\\srv\\share\\" + std::string(300, 'a'));
    EXPECT_EQ(WithoutExtendedLengthPrefix("\\\\?\\UNC\\srv\\share\\a"), "\\\\srv\\share\\a");
    EXPECT_EQ(WithoutExtendedLengthPrefix("\\\\?\\" + deep), deep);
    // The file system itself: a file beyond 260 characters is written, found and read back,
    // and its folder lists it under its real name.
    std::string folder = FromPath(fs::temp_directory_path()) + "\\orvane-long-\xD0\x9F\xE8\xA1\xA8";
    const std::string top = folder;
    // Each round adds a backslash and 18 characters, 19 units of UTF-16 but 26 bytes of UTF-8;
    // counting bytes would stop the loop too early.
    while (WideFromUtf8(folder).size() < 300) // characters of UTF-16, as the system counts
        folder += "\\\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82\xD1\x8B-0123456789";
    fs::create_directories(ToPath(folder));
    const std::string file = folder + "\\\xE8\xA1\xA8\xE5\x8D\x95.cpp";
    // The result is an error code, which is true on failure; the steps below need the file.
    ASSERT_FALSE(WriteFileBytes(file, "// text\n"));
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadFileBytes(file), "// text\n");
    const std::vector<TWindowsFolderEntry> listed = ListWindowsFolder(folder);
    // A count of one also shows that "." and ".." are not listed. It is asserted because the next
    // lines read the first entry.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Name, ExtractFileName(file));
    EXPECT_FALSE(listed[0].Folder);
    // ExtractFilePath leaves the trailing backslash on, so the listing has to accept a folder
    // named that way.
    const std::vector<TWindowsFolderEntry> above = ListWindowsFolder(ExtractFilePath(folder));
    ASSERT_EQ(above.size(), 1u);
    EXPECT_TRUE(above[0].Folder);
    EXPECT_FALSE(above[0].Link);
    // Removed one by one: the standard library lists no folder beyond 260 characters.
    fs::remove(ToPath(file));
    // Goes from the deepest folder upwards, as remove takes only empty ones. The trailing
    // separator must come off each time, or ExtractFilePath would return the same name again and
    // the loop would not end.
    for (std::string at = folder; at.size() > top.size();
         at = ExcludeTrailingPathDelimiter(ExtractFilePath(at)))
        fs::remove(ToPath(at));
    fs::remove(ToPath(top));
    EXPECT_FALSE(fs::exists(ToPath(top)));
}

TEST(WindowsPathsTest, EnvironmentInUtf16) {
    const std::string value = "C:\\Users\\J\xC3\xBCrgen\\AppData\\\xE8\xA1\xA8";
    SetEnvironmentVariableW(L"ORVANE_TEST_VALUE", WideFromUtf8(value).c_str());
    EXPECT_EQ(WindowsEnvironment("ORVANE_TEST_VALUE"), value);
    // An unset variable reads as empty text, not as an error.
    EXPECT_EQ(WindowsEnvironment("ORVANE_TEST_UNSET_VALUE"), "");
}
