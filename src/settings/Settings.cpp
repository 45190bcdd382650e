// The settings groups, their JSON form, and the loading and saving of the configuration file.
#include "settings/Settings.h"

#include "base/FileIO.h"
#include "base/Paths.h"
#include "base/TextUtils.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace orvane {

namespace {

// The groups TAppSettings holds itself; the others are the checks'.
constexpr std::string_view FixedGroups[] = {"frmMain", "mruProjects", "mruFolders", "general",
                                            "forms"};

bool IsFixedGroup(std::string_view name) {
    return std::find(std::begin(FixedGroups), std::end(FixedGroups), name) != std::end(FixedGroups);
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
    ReadJsonInt(value, "x", x);
    ReadJsonInt(value, "y", y);
    if (desktop && !OnSomeMonitor(x, y, *desktop)) {
        x = 80;
        y = 80;
    }
    ReadJsonInt(value, "width", width);
    ReadJsonInt(value, "height", height);
    ReadJsonBool(value, "maximized", maximized);
    ReadJsonInt(value, "detailsHeight", detailsHeight);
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

namespace {

const TJsonField<TGeneralSettings> GeneralSettingsFields[] = {
    {"checkOnOpen", &TGeneralSettings::checkOnOpen},
    {"sourceExtensions", &TGeneralSettings::sourceExtensions},
    {"fallbackCodepage", &TGeneralSettings::fallbackCodepage},
    {"detectEncoding", &TGeneralSettings::detectEncoding},
    {"ignoredPaths", &TGeneralSettings::ignoredPaths},
    {"readBinaryForms", &TGeneralSettings::readBinaryForms},
    {"editorCommand", &TGeneralSettings::editorCommand},
};

} // namespace

void TGeneralSettings::FromJson(const TJson& value) {
    ReadJsonFields<TGeneralSettings>(value, *this, GeneralSettingsFields);
}

TJson TGeneralSettings::ToJson() const {
    return JsonOfFields<TGeneralSettings>(*this, GeneralSettingsFields);
}

namespace {

const TJsonField<TFormsSettings> FormsSettingsFields[] = {
    {"focusableClasses", &TFormsSettings::focusableClasses},
    {"unfocusableClasses", &TFormsSettings::unfocusableClasses},
};

} // namespace

void TFormsSettings::FromJson(const TJson& value) {
    ReadJsonFields<TFormsSettings>(value, *this, FormsSettingsFields);
}

TJson TFormsSettings::ToJson() const {
    return JsonOfFields<TFormsSettings>(*this, FormsSettingsFields);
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
    FGroups.Write(root);
    root["forms"] = forms.ToJson();
    return root;
}

void TAppSettings::FromJson(const TJson& root, const TDesktopInfo* desktop) {
    if (!root.is_object()) return;
    if (const auto it = root.find("frmMain"); it != root.end()) frmMain.FromJson(*it, desktop);
    if (const auto it = root.find("mruProjects"); it != root.end()) mruProjects.LoadFromJson(*it);
    if (const auto it = root.find("mruFolders"); it != root.end()) mruFolders.LoadFromJson(*it);
    if (const auto it = root.find("general"); it != root.end()) general.FromJson(*it);
    if (const auto it = root.find("forms"); it != root.end()) forms.FromJson(*it);
    // Every other group is a check's: its group reads it on its first use.
    for (const auto& [name, value] : root.items())
        if (!IsFixedGroup(name)) FGroups.Read(name, value);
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

} // namespace orvane
