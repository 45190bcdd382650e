// Whole-file reading and writing: refused kinds of file, and a replacing write that fails
// leaves the old file as it was.
#include "base/FileIO.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace orvane {
namespace {

using test::TTempDir;

std::string ErrorOfReading(const std::string& fileName) {
    try {
        ReadFileBytes(fileName);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(FileIOTest, ReadRefusesWhatIsNoFile) {
    TTempDir dir;
    EXPECT_EQ(ReadFileBytes(dir.Write("a.txt", std::string("x\0y", 3))), std::string("x\0y", 3));
    EXPECT_EQ(ErrorOfReading(dir.Path()), "Is a directory");
    EXPECT_EQ(ErrorOfReading(dir / "none"), "No such file or directory");
    // A device that opens like a file; read, /dev/zero would never end.
#ifdef _WIN32
    EXPECT_EQ(ErrorOfReading("NUL"), "Not a regular file");
#else
    EXPECT_EQ(ErrorOfReading("/dev/zero"), "Not a regular file");
#endif
    EXPECT_EQ(ErrorOfReading(std::string("a\0b", 3)), "Invalid argument");
}

TEST(FileIOTest, WriteCreatesOrTruncates) {
    TTempDir dir;
    const std::string file = dir.Write("a.txt", "old and long");
    EXPECT_FALSE(WriteFileBytes(file, "new"));
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_EQ(WriteFileBytes(dir / "no/such/folder.txt", "x"),
              std::make_error_code(std::errc::no_such_file_or_directory));
}

TEST(FileIOTest, ReplaceAtomicallyKeepsTheOldFileOnFailure) {
    TTempDir dir;
    const std::string file = dir.Write("a.cfg", "old");
    EXPECT_FALSE(ReplaceFileAtomically(file, "new"));
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    // The rename fails onto a folder: the folder stays, the temporary file is gone.
    const std::string folder = dir.MakeDir("b.cfg");
    EXPECT_TRUE(ReplaceFileAtomically(folder, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));
}

} // namespace
} // namespace orvane
