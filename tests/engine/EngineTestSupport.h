// Fixtures for the check engine tests: a temporary folder tree removed at the end, file
// writing, and findings formatted as one line each.
#pragma once

#include "findings/Findings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// A fresh folder under the system's temporary folder; removed with everything in it.
class TTempDir {
public:
    TTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        FPath = pattern;
    }
    ~TTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return FPath; }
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
    std::string MakeDir(std::string_view relative) const {
        const std::string path = *this / relative;
        std::filesystem::create_directories(path);
        return path;
    }

private:
    std::string FPath;
};

// "Severity|file|line|context|message", the file relative to root (empty root: as stored).
inline std::string FindingLine(const TFinding& f, const std::string& root = "") {
    std::string file = f.FileName;
    if (!root.empty() && file.rfind(root + "/", 0) == 0) file = file.substr(root.size() + 1);
    return std::string(SeverityText(f.Severity)) + "|" + file + "|" + std::to_string(f.Line) + "|" +
           f.Context + "|" + f.Message;
}

inline std::vector<std::string> FindingLines(const TFindingList& findings,
                                             const std::string& root = "") {
    std::vector<std::string> lines;
    for (int i = 0; i < findings.Count(); ++i)
        lines.push_back(FindingLine(findings[i], root));
    return lines;
}

// A binary form stream as the IDE writes it: resource header, then "TPF0".
inline std::string BinaryDfmBytes() {
    static const char bytes[] = "\xFF\x0A\x00TFORM1\x00\x30\x10\x08\x00\x00\x00TPF0\x06TForm1";
    return std::string(bytes, sizeof bytes - 1);
}

} // namespace orvane::test
