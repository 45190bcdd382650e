// Project configuration files: discovery up to the repository root, merging over the
// program's settings, and additions to the nearest file.
#include "engine/ProjectConfig.h"

#include "base/FileIO.h"
#include "base/Paths.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/CheckRegistry.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace orvane {

// Finds the orvane.json files that apply to a path, parses each one and lays them over the
// settings from the outermost folder to the nearest, so the nearest file has the last word on a
// single value. Loading walks the folders and turns a damaged file into a finding of this rule;
// merging works only on what was parsed. The writing side adds one list entry to the nearest
// existing file, and throws on a damaged file where loading goes on without it.
const TRule RuleProjectConfigDamaged{
    "ORV3008",
    "ProjectConfigDamaged",
    fcFile,
    fsWarning,
    "A project configuration file (orvane.json) could not be used.",
    "Repair the JSON at the reported line and column; until then the file is left out and the "
    "other configuration files apply."};

namespace {

// The groups a project may set: general, the form checks' shared class lists and each check's;
// window placement and recent lists belong to one user.
std::vector<const char*> ProjectGroups() {
    std::vector<const char*> groups{"general", "forms"};
    // Taken from the registry, so a newly registered check's group can be set by projects without
    // a change here.
    for (const TCheck* check : RegisteredChecks())
        groups.push_back(check->SettingsGroup());
    return groups;
}

bool HoldsVcsFolder(const fs::path& folder) {
    for (const char* name : {".git", ".svn", ".hg"}) {
        // The error_code overload keeps exists from throwing; a folder that cannot be examined
        // counts as holding no such entry, and the walk goes on upwards.
        std::error_code ec;
        if (fs::exists(folder / name, ec)) return true;
    }
    return false;
}

// The 1-based line holding byte position (1-based, as the JSON parser counts) of text.
std::int32_t LineOfByte(const std::string& text, size_t position) {
    const size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
    return 1 + static_cast<std::int32_t>(std::count(text.begin(), text.begin() + end, '\n'));
}

// The parser's message without its "[json.exception...] " prefix.
std::string ParserMessage(const std::exception& e) {
    std::string message = e.what();
    if (message.starts_with('[')) {
        const size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

// The result points into root and is null unless the group is an object and the key an array.
const TJson* FindList(const TJson& root, const char* group, const char* key) {
    const auto g = root.find(group);
    if (g == root.end() || !g->is_object()) return nullptr;
    const auto k = g->find(key);
    return k != g->end() && k->is_array() ? &*k : nullptr;
}

// Reads and parses one project file; a problem becomes a finding and an empty result.
std::optional<TJson> ReadProjectFile(const std::string& fileName, TFindingList& findings) {
    // Declared outside the try block because the parse handler below needs the text to turn the
    // byte position into a line.
    std::string text;
    try {
        text = ReadFileBytes(fileName);
    } catch (const std::exception& e) {
        findings.Add(RuleProjectConfigDamaged, fileName, 0, ProjectConfigName,
                     std::string("Project configuration ignored: ") + e.what());
        return std::nullopt;
    }
    try {
        TJson root = TJson::parse(text);
        if (root.is_object()) return root;
        findings.Add(RuleProjectConfigDamaged, fileName, 1, ProjectConfigName,
                     "Project configuration ignored: the file holds no JSON object");
    } catch (const TJson::parse_error& e) {
        findings.Add(RuleProjectConfigDamaged, fileName, LineOfByte(text, e.byte),
                     ProjectConfigName, "Project configuration ignored: " + ParserMessage(e));
    }
    return std::nullopt;
}

void MergeProjectFile(const std::string& fileName, const TJson& root, TAppSettings& settings) {
    // Only the groups a project may set are copied, so anything else in the file never reaches
    // FromJson.
    TJson groups = TJson::object();
    for (const char* group : ProjectGroups())
        if (const auto it = root.find(group); it != root.end()) groups[group] = *it;
    // FromJson writes the file's paths into this same list, so the program's own are kept aside
    // and put back at the end.
    std::vector<std::string> ignoredPaths = settings.general.ignoredPaths;
    // Lists of words and classes grow with each file; paths are handled below.
    const std::tuple<const char*, const char*, std::vector<std::string>*> appended[] = {
        {"spelling", "ignoreWords", &settings.Group<TSpellSettings>().ignoreWords},
        {"forms", "focusableClasses", &settings.forms.focusableClasses},
        {"forms", "unfocusableClasses", &settings.forms.unfocusableClasses}};
    std::vector<std::vector<std::string>> before;
    for (const auto& [group, key, list] : appended)
        before.push_back(*list);
    settings.FromJson(groups, nullptr);
    // Earlier entries go in front of the file's own: "foo" from an outer file and "bar" from this
    // one give "foo", "bar". A list the file does not hold is skipped, since inserting there would
    // repeat the entries already in it.
    for (size_t i = 0; i < std::size(appended); ++i) {
        const auto& [group, key, list] = appended[i];
        if (FindList(groups, group, key))
            list->insert(list->begin(), before[i].begin(), before[i].end());
    }
    if (FindList(groups, "general", "ignoredPaths")) {
        // The paths are stored with the file's folder, which their rules are relative to.
        settings.general.projectIgnoredPaths.Add(ExtractFilePath(fileName),
                                                 settings.general.ignoredPaths);
        settings.general.ignoredPaths = std::move(ignoredPaths);
    }
}

} // namespace

// A path that is no existing folder, even one that does not exist at all, is treated as a file
// name and yields its parent folder.
std::string ProjectConfigStartFolder(const std::string& path) {
    const std::string full = ExpandFileName(path);
    if (DirectoryExists(full)) return full;
    return ExcludeTrailingPathDelimiter(ExtractFilePath(full));
}

std::vector<std::string> FindProjectConfigFiles(const std::string& path) {
    std::vector<std::string> files;
    fs::path folder = ToPath(ProjectConfigStartFolder(path));
    for (;;) {
        const std::string candidate = FromPath(folder / ProjectConfigName);
        if (FileExists(candidate)) files.push_back(candidate);
        const fs::path parent = folder.parent_path();
        // Tested after the candidate, so the file in the repository root itself still counts. At
        // the file system root parent_path returns the same folder, which would otherwise loop
        // forever.
        if (HoldsVcsFolder(folder) || parent.empty() || parent == folder) break;
        folder = parent;
    }
    std::reverse(files.begin(), files.end());
    return files;
}

TProjectConfig LoadProjectConfig(const std::string& path) {
    TProjectConfig config;
    for (const std::string& fileName : FindProjectConfigFiles(path)) {
        std::optional<TJson> root = ReadProjectFile(fileName, config.Findings);
        if (!root) continue;
        // Both lists grow together and only for usable files, which keeps their indexes parallel.
        config.Files.push_back(fileName);
        config.Contents.push_back(std::move(*root));
    }
    return config;
}

void MergeProjectConfig(const TProjectConfig& config, TAppSettings& settings) {
    for (size_t i = 0; i < config.Files.size() && i < config.Contents.size(); ++i)
        MergeProjectFile(config.Files[i], config.Contents[i], settings);
}

TProjectConfig ApplyProjectConfig(const std::string& path, TAppSettings& settings) {
    TProjectConfig config = LoadProjectConfig(path);
    MergeProjectConfig(config, settings);
    return config;
}

std::string ProjectConfigTarget(const std::string& path) {
    const std::vector<std::string> files = FindProjectConfigFiles(path);
    // The last entry is the nearest. Only existence was checked, so this may be a damaged file.
    if (!files.empty()) return files.back();
    return IncludeTrailingPathDelimiter(ProjectConfigStartFolder(path)) + ProjectConfigName;
}

void AddToProjectList(const std::string& fileName, const char* group, const char* key,
                      const std::string& value) {
    TJson root = TJson::object();
    if (FileExists(fileName)) {
        const std::string text = ReadFileBytes(fileName);
        try {
            root = TJson::parse(text);
        } catch (const TJson::parse_error& e) {
            throw std::runtime_error("The project configuration \"" + fileName +
                                     "\" is damaged: " + ParserMessage(e));
        }
    }
    const auto damaged = [&](const std::string& what) {
        return std::runtime_error("The project configuration \"" + fileName +
                                  "\" is damaged: " + what);
    };
    if (!root.is_object()) throw damaged("it holds no JSON object");
    // The [] operator adds a missing key as null, so a missing group and an explicit null are both
    // turned into an empty object; the list below is handled alike.
    TJson& groupJson = root[group];
    if (groupJson.is_null()) groupJson = TJson::object();
    if (!groupJson.is_object()) throw damaged(std::string(group) + " is no object");
    TJson& list = groupJson[key];
    if (list.is_null()) list = TJson::array();
    if (!list.is_array()) throw damaged(std::string(group) + "." + key + " is no list");
    // Leaving here keeps the file on disk untouched when the value is already listed.
    if (std::find(list.begin(), list.end(), TJson(value)) != list.end()) return;
    list.push_back(value);
    // With the replace handler, invalid UTF-8 in a string is written as a replacement character
    // instead of making dump throw.
    const std::error_code ec = ReplaceFileAtomically(
        fileName, root.dump(2, ' ', false, TJson::error_handler_t::replace) + "\n");
    if (ec)
        throw std::runtime_error("Cannot write the project configuration \"" + fileName +
                                 "\": " + ec.message());
}

std::string ProjectRelativeEntry(const std::string& fileName, const std::string& path) {
    const std::string folder = ExtractFilePath(fileName);
    // The size test also rejects the folder itself, which would leave nothing after the prefix.
    // For /repo/orvane.json, /repo/src/a.cpp becomes /src/a.cpp.
    if (folder.empty() || path.size() <= folder.size() ||
        !SameFileName(std::string_view(path).substr(0, folder.size()), folder))
        return {};
    // Anchored to the file's folder, so that a name like "a.cpp" does not match at any depth.
    std::string entry = "/" + path.substr(folder.size());
    for (char& c : entry)
        if (c == PathDelim) c = '/';
    return entry;
}

} // namespace orvane
