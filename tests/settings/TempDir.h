// A fresh folder under the system's temporary folder for one test, removed with the object.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace orvane::test {

class TTempDir {
public:
    TTempDir() {
        static int counter = 0;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        FPath = std::filesystem::temp_directory_path() /
                ("orvane-settings-" + std::to_string(stamp) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(FPath);
    }
    ~TTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    // Full path of name inside the folder, as a UTF-8 string.
    std::string File(const std::string& name) const { return (FPath / name).string(); }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(FPath / name, std::ios::binary) << text;
        return File(name);
    }
    static std::string Read(const std::string& fileName) {
        std::ifstream in(fileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path FPath;
};

} // namespace orvane::test
