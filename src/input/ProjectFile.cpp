// The names a project file lists and where they lead.
#include "input/ProjectFile.h"

#include "base/Paths.h"
#include "base/Pattern.h"
#include "base/TextUtils.h"

#ifdef _WIN32
#include "base/WindowsPaths.h"
#endif

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace orvane {

namespace {

// The first entry of folder whose name equals piece with ASCII letters case-folded, as the
// listing spells it; empty when there is none or the folder cannot be listed.
std::string FindEntryAscii(const std::string& folder, std::string_view piece) {
    std::error_code ec;
    for (fs::directory_iterator it(ToPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = FromPath(it->path().filename());
        if (SameTextAscii(name, piece)) return name;
    }
    return {};
}

bool IsPlainProject(TFileKind kind) {
    return kind == TFileKind::Project;
}

// \.(ext1|ext2|...) for the extensions of the kinds keep passes.
std::string Extensions(bool (*keep)(TFileKind)) {
    std::string list;
    for (const std::string_view extension : ExtensionsOf(keep))
        (list += list.empty() ? "" : "|") += extension;
    return R"(\.()" + list + ")";
}

// A name in double quotes, in single quotes (a Pascal program names its units so: "Unit1 in
// 'Unit1.pas'") or an element's whole text, ending in one of the extensions of the kinds keep
// passes: groups 1, 3 and 5 hold the name.
std::string QuotedOrElement(bool (*keep)(TFileKind)) {
    const std::string extensions = Extensions(keep);
    return R"re("([^"<>|]+)re" + extensions + R"re()"|'([^'"<>|]+)re" + extensions +
           R"re()'|>([^"<>|]+)re" + extensions + ")<";
}

// The name a match of a pattern built on QuotedOrElement holds: the first non-empty of the
// odd groups up to last.
std::string_view NameOf(const TPattern::TGroup& group, int last) {
    for (int index = 1; index <= last; index += 2)
        if (!group(index).empty()) return group(index);
    return {};
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(ToPath(path), ec) && !ec;
}

} // namespace

std::string ResolveProjectPath(const std::string& base, const std::string& name) {
    // The system would cut a name at a zero byte and find some other file.
    if (name.find('\0') != std::string::npos) return {};
    std::string current = ExcludeTrailingPathDelimiter(base);
    size_t start = 0;
#ifdef _WIN32
    // A drive-letter or share name stands for itself, not for a place below the project.
    if (const size_t root = WindowsRootLength(name); root > 0) {
        current = ExcludeTrailingPathDelimiter(name.substr(0, root));
        start = root;
    }
#endif
    while (start <= name.size()) {
        size_t stop = name.find_first_of("/\\", start);
        if (stop == std::string::npos) stop = name.size();
        const std::string_view piece(name.data() + start, stop - start);
        start = stop + 1;
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
#ifdef _WIN32
            // A drive or share is the top, as "/" is: ".." there leaves it where it is.
            if (WindowsRootLength(IncludeTrailingPathDelimiter(current)) > current.size()) continue;
#endif
            current = ExcludeTrailingPathDelimiter(ExtractFilePath(current));
            continue;
        }
        std::string next = current + PathDelim + std::string(piece);
        if (!PathExists(next)) {
            const std::string entry = FindEntryAscii(current, piece);
            if (entry.empty()) return {};
            next = current + PathDelim + entry;
        }
        current = std::move(next);
    }
    return FileExists(current) ? current : std::string();
}

std::vector<std::string> ListedNames(std::string_view projectText, TFileKind kind) {
    // Byte mode: project files may hold any bytes.
    static const TPattern unitNames("(?i)" + QuotedOrElement(IsCheckedKind), pmBytes);
    // Make-style group files (.bpg) also name their projects bare: "Project1.exe: Project1.bpr".
    static const TPattern projectNames("(?i)" + QuotedOrElement(IsPlainProject) +
                                           R"re(|(?:^|[\s:=])([^\s"<>|:=]+)re" +
                                           Extensions(IsPlainProject) + R"re()(?=\s|$))re",
                                       pmBytes);
    static const TPattern additional(R"re((?i)ADDITIONAL="([^"]+)")re", pmBytes);

    if (kind == TFileKind::ProjectGroup) {
        std::vector<std::string> names;
        projectNames.ForEachMatch(projectText, [&names](const TPattern::TGroup& group) {
            names.emplace_back(NameOf(group, 7));
        });
        return names;
    }
    std::vector<std::string> names;
    unitNames.ForEachMatch(projectText, [&names](const TPattern::TGroup& group) {
        names.emplace_back(NameOf(group, 5));
    });
    additional.ForEachMatch(projectText, [&names](const TPattern::TGroup& group) {
        const std::string_view value = group(1);
        size_t start = 0;
        while (start <= value.size()) {
            size_t stop = value.find_first_of(";,", start);
            if (stop == std::string_view::npos) stop = value.size();
            const std::string_view piece = TrimBlanks(value.substr(start, stop - start));
            if (!piece.empty()) names.emplace_back(piece);
            start = stop + 1;
        }
    });
    return names;
}

bool LooksBinary(std::string_view text) {
    const std::string_view start = text.substr(0, 4096);
    const auto isControl = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
               byte != '\v';
    };
    const auto controls = std::count_if(start.begin(), start.end(), isControl);
    return controls * 10 > static_cast<std::ptrdiff_t>(start.size());
}

} // namespace orvane
