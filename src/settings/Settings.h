// All user settings in one object, persisted as one JSON configuration file beside the
// program: main window placement, general options, the form checks' shared class lists, the two
// recent lists and a group per check (each check's folder holds its group).
#pragma once

#include "settings/IgnoreRules.h"
#include "settings/MRU.h"
#include "settings/SettingsGroup.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The desktop as the caller sees it; the core knows no windowing system.
struct TScreenRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct TDesktopInfo {
    std::vector<TScreenRect> Monitors;
    int PrimaryWidth = 0, PrimaryHeight = 0;
};

class TfrmMainSettings {
public:
    std::int32_t x = 80;
    std::int32_t y = 80;
    std::int32_t width = 900;
    std::int32_t height = 600;
    bool maximized = false;
    // Height of the details box below each findings list.
    std::int32_t detailsHeight = 160;

    // Without desktop information the stored position is taken as it is.
    void FromJson(const TJson& value, const TDesktopInfo* desktop);
    TJson ToJson() const;
};

class TGeneralSettings {
public:
    bool checkOnOpen = true;
    std::string sourceExtensions = "cpp,h,hpp,c,cc,cxx,dfm,fmx,pas,dpr,dpk,inc,rc,rc2,dlg";
    std::string fallbackCodepage = "cp1250";
    // Files that are not UTF-8 are read with the code page detected in them when sure.
    bool detectEncoding = true;
    // Bundled third-party code is left out unless the user removes these entries.
    std::vector<std::string> ignoredPaths = {"third_party/", "thirdparty/", "3rdparty/",
                                             "external/", "vendor/"};
    bool readBinaryForms = true; // false: binary form files are skipped with a notice
    // Opens a finding's file at its line, with {file}, {line} and {column} replaced; empty
    // leaves the file to the desktop's handler.
    std::string editorCommand;

    // The ignoredPaths of the project's orvane.json files, .gitignore rules; never saved in
    // the program's own file.
    TIgnoreRules projectIgnoredPaths;

    // True when an entry of ignoredPaths excludes the full path (an entry ending in a slash
    // or backslash is a folder and matches everything below it; a bare folder name such as
    // "vendor/" matches a folder of that name at any depth), or projectIgnoredPaths does.
    bool IsIgnored(std::string_view path) const;

    void FromJson(const TJson& value);
    TJson ToJson() const;
};

// What the form checks know about component classes beyond their built-in tables: a team's own
// and third-party classes that take the keyboard focus themselves (an edit of a suite) or never
// do (a static text, a card panel whose controls take it instead).
class TFormsSettings {
public:
    std::vector<std::string> focusableClasses;
    std::vector<std::string> unfocusableClasses;

    void FromJson(const TJson& value);
    TJson ToJson() const;
};

// Where the settings file lives: "orvane.cfg" in the program's folder when it is there or (not
// on Windows) the folder can be written (a copy run from its own folder), else
// "orvane/orvane.cfg" in the user's configuration folder (%APPDATA% on Windows; an installed
// program, whose folder only an administrator writes).
std::string SettingsFileFor(const std::string& programDir, const std::string& userConfigDir);

class TAppSettings {
public:
    // Defaults everywhere; FileName is SettingsFileFor(ProgramDir(), UserConfigDir()).
    TAppSettings();

    TfrmMainSettings frmMain;
    TGeneralSettings general;
    TFormsSettings forms;
    TMru mruProjects;
    TMru mruFolders;
    std::string FileName;

    // Reads FileName; a missing, unreadable or malformed file silently keeps the defaults.
    void Load(const TDesktopInfo* desktop = nullptr);
    // Writes all sections to FileName (creating its folder) through a temporary file that
    // replaces it, so a failed write never destroys the previous file. Throws
    // std::runtime_error on failure.
    void Save() const;

    TJson ToJson() const;
    void FromJson(const TJson& root, const TDesktopInfo* desktop);

    // The group of a check's settings (a TSettingsGroupOf with a static Name, the group's key),
    // made with its defaults and what was read for it on its first use, through a const object
    // as well: the program uses its settings on one thread.
    template <typename TGroup> TGroup& Group() {
        return static_cast<TGroup&>(FGroups.Get(TGroup::Name, &MakeGroup<TGroup>));
    }
    template <typename TGroup> const TGroup& Group() const {
        return static_cast<const TGroup&>(FGroups.Get(TGroup::Name, &MakeGroup<TGroup>));
    }
    // Makes the group and puts it after the others: groups made in one order are saved in it.
    template <typename TGroup> void AddGroup() {
        Group<TGroup>();
        FGroups.MoveToEnd(TGroup::Name);
    }

private:
    template <typename TGroup> static std::unique_ptr<TSettingsGroup> MakeGroup() {
        return std::make_unique<TGroup>();
    }
    mutable TSettingsGroups FGroups;
};

// The one settings object of the program.
TAppSettings& AppSettings();

} // namespace orvane
