// The temporary folder of the tests: a fresh folder for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <random>
#endif

namespace orvane::test {

// text with each backslash written '/' on Windows, where both separate folders; as it is
// elsewhere. Tests spell file names with '/' on every system and compare what the program
// wrote, in the system's spelling, through this.
inline std::string Slashed(std::string text) {
#ifdef _WIN32
    for (char& c : text)
        c = c == '\\' ? '/' : c;
#endif
    return text;
}
inline std::vector<std::string> Slashed(std::vector<std::string> texts) {
    for (std::string& text : texts)
        text = Slashed(std::move(text));
    return texts;
}

// A fresh folder under the system's temporary folder, its name starting with prefix; spelt
// with '/' on Windows too.
inline std::string MakeTempFolder(const std::string& prefix = "orvane") {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
#ifdef _WIN32
    // No mkdtemp here: a random name, taken only when this call creates the folder.
    std::random_device random;
    for (;;) {
        const std::filesystem::path path = temp / (prefix + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(path)) return path.generic_string();
    }
#else
    std::string pattern = (temp / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
#endif
}

// A symbolic link to from at to; a copy on Windows, where links need rights a test lacks.
inline void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    std::filesystem::copy_file(from, to);
#else
    std::filesystem::create_symlink(from, to);
#endif
}

// A fresh folder under the system's temporary folder; removed with everything in it.
class TTempDir {
public:
    TTempDir() : FPath(MakeTempFolder()) {}
    ~TTempDir() {
        std::error_code ec;
#ifdef _WIN32
        // Windows removes no read-only file, and tests make some.
        std::error_code ignored;
        for (std::filesystem::recursive_directory_iterator it(FPath, ec), end; !ec && it != end;
             it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        ec.clear();
#endif
        std::filesystem::remove_all(FPath, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const {
        return FPath;
    }
    // Full path of a name relative to the folder.
    std::string operator/(std::string_view relative) const {
        return FPath + "/" + std::string(relative);
    }

    // Writes bytes to a file (relative name), creating its folders.
    std::string Write(std::string_view relative, std::string_view bytes) const {
        const std::string path = *this / relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + path);
        return path;
    }
    // The whole content of a file; empty when it cannot be read.
    static std::string Read(const std::string& fileName) {
        std::ifstream in(fileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string MakeDir(std::string_view relative) const {
        const std::string path = *this / relative;
        std::filesystem::create_directories(path);
        return path;
    }

private:
    std::string FPath;
};

} // namespace orvane::test
