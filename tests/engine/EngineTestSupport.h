// Fixtures for the check engine tests: findings formatted as one line each, and a binary form.
#pragma once

#include "findings/Findings.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// "Severity|file|line|context|message", the file relative to root (empty root: as stored).
// File names in it are spelt with '/' on every system (Slashed): the tables test the checks,
// not the system's separator.
inline std::string FindingLine(const TFinding& f, const std::string& root = "") {
    std::string file = Slashed(f.FileName);
    const std::string base = Slashed(root);
    if (!base.empty() && file.rfind(base + "/", 0) == 0) file = file.substr(base.size() + 1);
    return std::string(SeverityText(f.Severity)) + "|" + file + "|" + std::to_string(f.Line) + "|" +
           f.Context + "|" + Slashed(f.Message);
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
