// The settings groups, their JSON form, and the loading and saving of the configuration file.
#include "settings/Settings.h"

#include "base/FileIO.h"
#include "base/Paths.h"
#include "base/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace orvane {

namespace {

// A whole number within the int32 range; anything else (fractions, values beyond the range,
// non-numbers) keeps the field, so no conversion can overflow.
void ReadInt(const TJson& object, const char* key, std::int32_t& field) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v <= std::uint64_t(hi)) field = std::int32_t(v);
    } else if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v >= lo && v <= hi) field = std::int32_t(v);
    } else if (it->is_number_float()) {
        const double v = it->get<double>();
        if (std::isfinite(v) && v == std::trunc(v) && v >= lo && v <= hi) field = std::int32_t(v);
    }
}

void ReadBool(const TJson& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) field = it->get<bool>();
}

void ReadString(const TJson& object, const char* key, std::string& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

void ReadStrings(const TJson& object, const char* key, std::vector<std::string>& field) {
    const auto it = object.find(key);
    if (it != object.end()) JsonArrayToStrings(*it, field);
}

bool OnSomeMonitor(std::int32_t x, std::int32_t y, const TDesktopInfo& desktop) {
    // 64-bit sums: monitor edges near the int range must not overflow.
    for (const TScreenRect& m : desktop.Monitors) {
        const std::int64_t right = std::int64_t(m.Left) + desktop.PrimaryWidth + 40;
        const std::int64_t bottom = std::int64_t(m.Top) + desktop.PrimaryHeight + 40;
        if (m.Left <= x && x < right && m.Top <= y && y < bottom) return true;
    }
    return false;
}

// An empty text when the file is missing, is a folder or cannot be read.
std::string ReadWholeFile(const std::string& fileName) {
    if (!FileExists(fileName)) return {};
    try {
        return ReadFileBytes(fileName);
    } catch (const std::runtime_error&) {
        return {};
    }
}

[[noreturn]] void ThrowWriteError(const std::string& fileName, const std::error_code& ec) {
    throw std::runtime_error("Cannot write the configuration file \"" + fileName +
                             "\": " + ec.message());
}

} // namespace

void TfrmMainSettings::FromJson(const TJson& value, const TDesktopInfo* desktop) {
    if (!value.is_object()) return;
    ReadInt(value, "x", x);
    ReadInt(value, "y", y);
    if (desktop && !OnSomeMonitor(x, y, *desktop)) {
        x = 80;
        y = 80;
    }
    ReadInt(value, "width", width);
    ReadInt(value, "height", height);
    ReadBool(value, "maximized", maximized);
    ReadInt(value, "detailsHeight", detailsHeight);
}

TJson TfrmMainSettings::ToJson() const {
    TJson o = TJson::object();
    o["x"] = x;
    o["y"] = y;
    o["width"] = width;
    o["height"] = height;
    o["maximized"] = maximized;
    o["detailsHeight"] = detailsHeight;
    return o;
}

namespace {

// Entries match without ASCII letter case; on Windows as the file system compares names, with
// either separator ("C:/Proj/gen/" holds "C:\Proj\gen\a.cpp").
bool SameEntryText(std::string_view a, std::string_view b) {
#ifdef _WIN32
    return SameFileName(a, b);
#else
    return SameTextAscii(a, b);
#endif
}

// "vendor/": one folder name and its closing delimiter, nothing before it.
bool IsFolderNameEntry(std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.size() - 1);
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), IsPathDelimiter);
}

// True when a folder of the entry's name lies on the path (not its last piece, the file).
bool HoldsFolder(std::string_view path, std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.size() - 1);
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (!IsPathDelimiter(path[i])) continue;
        if (SameTextAscii(path.substr(start, i - start), name)) return true;
        start = i + 1;
    }
    return false;
}

} // namespace

bool TGeneralSettings::IsIgnored(std::string_view path) const {
    for (const std::string& entry : ignoredPaths) {
        if (entry.empty()) continue;
        if (IsPathDelimiter(entry.back())) {
            if (path.size() > entry.size() && SameEntryText(path.substr(0, entry.size()), entry))
                return true;
            if (IsFolderNameEntry(entry) && HoldsFolder(path, entry)) return true;
        } else if (SameEntryText(path, entry)) {
            return true;
        }
    }
    return projectIgnoredPaths.IsIgnored(path);
}

void TGeneralSettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadBool(value, "checkOnOpen", checkOnOpen);
    ReadString(value, "sourceExtensions", sourceExtensions);
    ReadString(value, "fallbackCodepage", fallbackCodepage);
    ReadBool(value, "detectEncoding", detectEncoding);
    ReadStrings(value, "ignoredPaths", ignoredPaths);
    ReadBool(value, "readBinaryForms", readBinaryForms);
    ReadString(value, "editorCommand", editorCommand);
}

TJson TGeneralSettings::ToJson() const {
    TJson o = TJson::object();
    o["checkOnOpen"] = checkOnOpen;
    o["sourceExtensions"] = sourceExtensions;
    o["fallbackCodepage"] = fallbackCodepage;
    o["detectEncoding"] = detectEncoding;
    o["ignoredPaths"] = StringsToJsonArray(ignoredPaths);
    o["readBinaryForms"] = readBinaryForms;
    o["editorCommand"] = editorCommand;
    return o;
}

void TTabOrderSettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadBool(value, "enabled", enabled);
    ReadBool(value, "checkDuplicates", checkDuplicates);
    ReadBool(value, "checkGaps", checkGaps);
    ReadBool(value, "checkVisualOrder", checkVisualOrder);
    ReadInt(value, "mode", mode);
    ReadInt(value, "tolerance", tolerance);
    ReadBool(value, "keyboardModel", keyboardModel);
    Clamp();
}

void TTabOrderSettings::Clamp() {
    if (mode < MinMode || mode > MaxMode) mode = DefaultMode;
    if (tolerance < MinTolerance) tolerance = MinTolerance;
}

TJson TTabOrderSettings::ToJson() const {
    TJson o = TJson::object();
    o["enabled"] = enabled;
    o["checkDuplicates"] = checkDuplicates;
    o["checkGaps"] = checkGaps;
    o["checkVisualOrder"] = checkVisualOrder;
    o["mode"] = mode;
    o["tolerance"] = tolerance;
    o["keyboardModel"] = keyboardModel;
    return o;
}

void TSpellSettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadBool(value, "enabled", enabled);
    ReadString(value, "languages", languages);
    ReadBool(value, "checkDfm", checkDfm);
    ReadBool(value, "checkComments", checkComments);
    ReadBool(value, "checkStrings", checkStrings);
    ReadBool(value, "skipCodeLikeComments", skipCodeLikeComments);
    ReadBool(value, "codeAware", codeAware);
    ReadBool(value, "detectLanguage", detectLanguage);
    ReadString(value, "systemDictionaryFolder", systemDictionaryFolder);
    ReadString(value, "dfmProperties", dfmProperties);
    ReadInt(value, "minWordLength", minWordLength);
    ReadBool(value, "skipAllCaps", skipAllCaps);
    ReadInt(value, "camelCase", camelCase);
    ReadInt(value, "maxSuggestions", maxSuggestions);
    ReadStrings(value, "ignoreWords", ignoreWords);
    Clamp();
}

void TSpellSettings::Clamp() {
    if (minWordLength < MinMinWordLength) minWordLength = MinMinWordLength;
    if (camelCase < MinCamelCase || camelCase > MaxCamelCase) camelCase = DefaultCamelCase;
}

TJson TSpellSettings::ToJson() const {
    TJson o = TJson::object();
    o["enabled"] = enabled;
    o["languages"] = languages;
    o["checkDfm"] = checkDfm;
    o["checkComments"] = checkComments;
    o["checkStrings"] = checkStrings;
    o["skipCodeLikeComments"] = skipCodeLikeComments;
    o["codeAware"] = codeAware;
    o["detectLanguage"] = detectLanguage;
    o["systemDictionaryFolder"] = systemDictionaryFolder;
    o["dfmProperties"] = dfmProperties;
    o["minWordLength"] = minWordLength;
    o["skipAllCaps"] = skipAllCaps;
    o["camelCase"] = camelCase;
    o["maxSuggestions"] = maxSuggestions;
    o["ignoreWords"] = StringsToJsonArray(ignoreWords);
    return o;
}

void TAccessKeySettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadBool(value, "enabled", enabled);
    ReadBool(value, "checkDuplicates", checkDuplicates);
    ReadBool(value, "checkDeadKeys", checkDeadKeys);
    ReadBool(value, "checkMenus", checkMenus);
    ReadBool(value, "checkShortcuts", checkShortcuts);
    ReadBool(value, "checkFocusControlPlace", checkFocusControlPlace);
}

TJson TAccessKeySettings::ToJson() const {
    TJson o = TJson::object();
    o["enabled"] = enabled;
    o["checkDuplicates"] = checkDuplicates;
    o["checkDeadKeys"] = checkDeadKeys;
    o["checkMenus"] = checkMenus;
    o["checkShortcuts"] = checkShortcuts;
    o["checkFocusControlPlace"] = checkFocusControlPlace;
    return o;
}

void TFormsSettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadStrings(value, "focusableClasses", focusableClasses);
    ReadStrings(value, "unfocusableClasses", unfocusableClasses);
}

TJson TFormsSettings::ToJson() const {
    TJson o = TJson::object();
    o["focusableClasses"] = StringsToJsonArray(focusableClasses);
    o["unfocusableClasses"] = StringsToJsonArray(unfocusableClasses);
    return o;
}

std::string SettingsFileFor(const std::string& programDir, const std::string& userConfigDir) {
    const std::string beside = programDir + "orvane.cfg";
#ifdef _WIN32
    // A folder the user unzipped is always writable: only a file already there makes a copy
    // portable, else the settings go where Windows keeps them, %APPDATA%.
    const bool portable = FileExists(beside);
#else
    const bool portable = FileExists(beside) || IsWritableDirectory(programDir);
#endif
    if (portable || userConfigDir.empty()) return beside;
    return userConfigDir + "orvane" + PathDelim + "orvane.cfg";
}

TAppSettings::TAppSettings() : FileName(SettingsFileFor(ProgramDir(), UserConfigDir())) {}

TJson TAppSettings::ToJson() const {
    TJson root = TJson::object();
    root["frmMain"] = frmMain.ToJson();
    root["mruProjects"] = mruProjects.ToJson();
    root["mruFolders"] = mruFolders.ToJson();
    root["general"] = general.ToJson();
    root["tabOrder"] = tabOrder.ToJson();
    root["spelling"] = spelling.ToJson();
    root["accessKeys"] = accessKeys.ToJson();
    root["forms"] = forms.ToJson();
    return root;
}

void TAppSettings::FromJson(const TJson& root, const TDesktopInfo* desktop) {
    if (!root.is_object()) return;
    if (const auto it = root.find("frmMain"); it != root.end()) frmMain.FromJson(*it, desktop);
    if (const auto it = root.find("mruProjects"); it != root.end()) mruProjects.LoadFromJson(*it);
    if (const auto it = root.find("mruFolders"); it != root.end()) mruFolders.LoadFromJson(*it);
    if (const auto it = root.find("general"); it != root.end()) general.FromJson(*it);
    if (const auto it = root.find("tabOrder"); it != root.end()) tabOrder.FromJson(*it);
    if (const auto it = root.find("spelling"); it != root.end()) spelling.FromJson(*it);
    if (const auto it = root.find("accessKeys"); it != root.end()) accessKeys.FromJson(*it);
    if (const auto it = root.find("forms"); it != root.end()) forms.FromJson(*it);
}

void TAppSettings::Load(const TDesktopInfo* desktop) {
    TJson root;
    try {
        const std::string text = ReadWholeFile(FileName);
        if (text.empty()) return;
        root = TJson::parse(text, nullptr, false);
    } catch (const std::exception&) {
        return; // settings never stop the program: the defaults stay
    }
    FromJson(root, desktop); // a failed parse gives a discarded value, which is no object
}

void TAppSettings::Save() const {
    // Strings that are not valid UTF-8 are written with U+FFFD rather than aborting the save.
    const std::string text = ToJson().dump(2, ' ', false, TJson::error_handler_t::replace) + "\n";
    std::error_code ignored; // a folder that cannot be made shows as the write's own error
    std::filesystem::create_directories(ToPath(ExtractFilePath(FileName)), ignored);
    const std::error_code ec = ReplaceFileAtomically(FileName, text);
    if (ec) ThrowWriteError(FileName, ec);
}

TAppSettings& AppSettings() {
    static TAppSettings settings;
    return settings;
}

TJson StringsToJsonArray(const std::vector<std::string>& strings) {
    TJson array = TJson::array();
    for (const std::string& s : strings)
        array.push_back(s);
    return array;
}

bool JsonArrayToStrings(const TJson& value, std::vector<std::string>& strings) {
    if (!value.is_array()) return false;
    strings.clear();
    for (const auto& element : value)
        if (element.is_string()) strings.push_back(element.get<std::string>());
    return true;
}

} // namespace orvane
