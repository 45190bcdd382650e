// A realistic tree for the read-only tests (the sample project, an old-style project with its
// forms, odd encodings, a link, a configuration file) and a record of everything in it, so a test
// can tell whether anything was changed, added or removed.
#pragma once

#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace orvane::test {

// One entry as lstat sees it, with a file's bytes and a link's target. Windows has no lstat
// and no time of the last change of status: there the type, the permissions the library
// reports (the read-only flag), the size and the time of the last write.
struct TEntryState {
    unsigned Mode = 0;
    std::uintmax_t Size = 0;
    std::int64_t Modified = 0; // nanoseconds
    std::int64_t Changed = 0;  // nanoseconds
    std::string Content;

    bool operator==(const TEntryState& o) const = default;
};

// Relative path ("." for the root) to state.
using TTreeSnapshot = std::map<std::string, TEntryState>;

inline TEntryState EntryState(const std::filesystem::path& path) {
#ifdef _WIN32
    namespace fs = std::filesystem;
    const fs::file_status status = fs::symlink_status(path);
    TEntryState state;
    state.Mode =
        static_cast<unsigned>(status.permissions()) | (static_cast<unsigned>(status.type()) << 16);
    state.Modified = fs::last_write_time(path).time_since_epoch().count();
    if (fs::is_regular_file(status)) {
        state.Size = fs::file_size(path);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        state.Content = bytes.str();
    }
    return state;
#else
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) throw std::runtime_error("lstat failed: " + path.string());
    const auto nanoseconds = [](const timespec& t) {
        return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    TEntryState state{st.st_mode,
                      std::uintmax_t(st.st_size),
                      nanoseconds(st.st_mtim),
                      nanoseconds(st.st_ctim),
                      {}};
    if (S_ISREG(st.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        state.Content = bytes.str();
    } else if (S_ISLNK(st.st_mode)) {
        state.Content = std::filesystem::read_symlink(path).string();
    }
    return state;
#endif
}

inline TTreeSnapshot TakeSnapshot(const std::string& root) {
    namespace fs = std::filesystem;
    TTreeSnapshot snapshot{{".", EntryState(root)}};
    for (const auto& entry : fs::recursive_directory_iterator(root))
        snapshot[fs::relative(entry.path(), root).string()] = EntryState(entry.path());
    return snapshot;
}

// "added: x", "removed: x" and "changed: x", in path order.
inline std::vector<std::string> Differences(const TTreeSnapshot& before,
                                            const TTreeSnapshot& after) {
    std::vector<std::string> out;
    for (const auto& [path, state] : before) {
        const auto it = after.find(path);
        if (it == after.end())
            out.push_back("removed: " + path);
        else if (!(it->second == state))
            out.push_back("changed: " + path);
    }
    for (const auto& [path, state] : after)
        if (!before.count(path)) out.push_back("added: " + path);
    return out;
}

// The configuration file of the tree: some files ignored, one word accepted.
inline const char* CheckedTreeConfig() {
    return "{\n"
           "  \"general\": {\"ignoredPaths\": [\"extra/Ignored.cpp\"]},\n"
           "  \"spelling\": {\"ignoreWords\": [\"Orvane\"]}\n"
           "}\n";
}

// Fills root with: sample/ (the bundled sample project), legacy/ (an old-style XML project
// file with its sources and forms, from tests/data), extra/ (a cp1250 source, a UTF-8 source
// with a byte order mark, a CR LF form, a link to a source, an ignored file) and orvane.cfg.
inline void BuildCheckedTree(const std::string& root) {
    namespace fs = std::filesystem;
    const fs::path to(root);
    fs::copy(ORVANE_SOURCE_DIR "/examples/sample", to / "sample", fs::copy_options::recursive);
    fs::copy(ORVANE_SOURCE_DIR "/tests/data/legacy", to / "legacy", fs::copy_options::recursive);
    const auto write = [&to](const std::string& name, const std::string& bytes) {
        fs::create_directories((to / name).parent_path());
        std::ofstream(to / name, std::ios::binary) << bytes;
    };
    write("extra/Ansi.cpp", "// Zku\x9A"
                            "ebn\xED text with a mistaek\n");
    write("extra/Bom.h", "\xEF\xBB\xBF// a byte order mark and a speling error\n");
    write("extra/Crlf.dfm", "object F: TForm\r\n  Caption = 'Windw'\r\n  object A: TEdit\r\n"
                            "    TabOrder = 1\r\n  end\r\nend\r\n");
    write("extra/Ignored.cpp", "// ignord\n");
#ifdef _WIN32
    LinkOrCopy(to / "sample/MainForm.cpp", to / "extra/Link.cpp");
#else
    fs::create_symlink("../sample/MainForm.cpp", to / "extra/Link.cpp");
#endif
    write("orvane.cfg", CheckedTreeConfig());
    // Every entry gets a time in the past, so a write within the same clock tick still shows.
    // (Windows sets no folder's time through the standard library.)
    for (const auto& entry : fs::recursive_directory_iterator(to))
#ifdef _WIN32
        if (!entry.is_directory())
#else
        if (!entry.is_symlink())
#endif
            fs::last_write_time(entry.path(),
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
}

} // namespace orvane::test
