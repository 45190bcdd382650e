// Feeds arbitrary bytes to the project configuration (orvane.json) as a file merged over the
// settings, and, split into lines, to the .gitignore rules: patterns up to the first blank
// line, then paths below the rules' folder. Matching ignores ASCII case, so a path and its
// upper-case form must get the same answer; the program's own list is never changed.
#include "engine/ProjectConfig.h"
#include "settings/IgnoreRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string folder = "/repo/app/";

    TJson root = TJson::parse(bytes, nullptr, false);
    if (root.is_object()) {
        TProjectConfig config;
        config.Files = {"/repo/orvane.json", folder + "orvane.json"};
        config.Contents = {root, root};
        TAppSettings settings;
        const std::vector<std::string> mine = settings.general.ignoredPaths;
        MergeProjectConfig(config, settings);
        if (settings.general.ignoredPaths != mine) std::abort();
        for (const char* path : {"/repo/app/a.cpp", "/repo/app/vendor/x/y.h", "/repo/b.dfm"})
            settings.general.IsIgnored(path);
    }

    const std::vector<std::string> lines = Lines(bytes);
    std::vector<std::string> patterns;
    size_t i = 0;
    for (; i < lines.size() && !lines[i].empty(); ++i)
        patterns.push_back(lines[i]);
    TIgnoreRules rules;
    rules.Add(folder, patterns);
    for (++i; i < lines.size(); ++i) {
        const std::string& below = lines[i];
        if (rules.IsIgnored(folder + below) != rules.IsIgnored(folder + UpperAscii(below)))
            std::abort();
    }
    return 0;
}
