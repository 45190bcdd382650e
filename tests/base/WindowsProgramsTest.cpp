// Programs registered with Windows: the newest version whose program exists wins, in the
// order of version numbers, not of names.
#include "base/WindowsPrograms.h"

#include "base/WindowsPaths.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <windows.h>

using namespace orvane;

namespace {

// A key of its own under the current user's hive, deleted with everything in it.
class TestKey {
public:
    // The random number keeps test runs at the same time, and the cases of one run, from sharing a
    // key.
    TestKey() : Name("Software\\OrvaneTest\\" + std::to_string(std::random_device()())) {}
    // Runs as well when a failed assertion leaves the test early.
    ~TestKey() { RegDeleteTreeW(HKEY_CURRENT_USER, WideFromUtf8(Name).c_str()); }
    void SetApp(const std::string& version, const std::string& app) const {
        const std::wstring subkey = WideFromUtf8(Name + "\\" + version);
        const std::wstring value = WideFromUtf8(app);
        // Creates the subkey if it is missing. The size is in bytes and includes the closing zero:
        // a value of 10 characters takes (10 + 1) * 2 = 22.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, subkey.c_str(), L"App", REG_SZ, value.c_str(),
                                  DWORD((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    const std::string Name;
};

std::string MakeFile(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // path is returned.
    std::ofstream(std::filesystem::path(WideFromUtf8(path))) << "MZ";
    return path;
}

} // namespace

TEST(WindowsProgramsTest, NewestExistingProgramWins) {
    const std::string folder = test::MakeTempFolder("orvane-ide");
    // Names beyond ASCII: the value is read in UTF-16.
    const std::string older = MakeFile(folder, "bds-\xC3\xA4lter.exe");
    const std::string newer = MakeFile(folder, "bds.exe");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> versions; // version, App value
        std::string expected;
    };
    // As text "9.0" would sort after "22.0"; as numbers 22 wins. A higher version is passed over
    // when its program does not exist or it has no App value, and the next lower one is taken.
    // "Globals" is no version and is skipped although its program exists.
    const Case cases[] = {
        {"nothing registered", {}, ""},
        {"one version", {{"9.0", older}}, older},
        {"versions compared as numbers", {{"9.0", older}, {"22.0", newer}}, newer},
        {"minor versions", {{"22.1", newer}, {"22.0", older}}, newer},
        {"a newer version without its program",
         {{"21.0", newer}, {"23.0", folder + "/no.exe"}},
         newer},
        {"a newer version without an App value", {{"21.0", older}, {"23.0", ""}}, older},
        {"subkeys that are no versions", {{"Globals", newer}, {"20.0", older}}, older},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that no version registered by one case is seen by the next.
        // Without versions the key itself is never created, and the lookup must still return an
        // empty text.
        const TestKey key;
        for (const auto& [version, app] : c.versions) {
            // An empty app stands for a version key without an App value. SetApp would store an
            // empty value instead, which is a different state, so the bare key is created here.
            if (app.empty()) {
                const std::wstring subkey = WideFromUtf8(key.Name + "\\" + version);
                HKEY created = nullptr;
                ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, 0,
                                          KEY_WRITE, nullptr, &created, nullptr),
                          ERROR_SUCCESS);
                RegCloseKey(created);
            } else {
                key.SetApp(version, app);
            }
        }
        // The stored path must come back letter for letter, with the forward slash that MakeFile
        // put in.
        EXPECT_EQ(RegisteredIdeProgram(key.Name), c.expected);
    }
    std::filesystem::remove_all(std::filesystem::path(WideFromUtf8(folder)));
}
