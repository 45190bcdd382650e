// All user settings in one object, persisted as one JSON configuration file beside the
// program: main window placement, general options, TabOrder, spelling and access-key options,
// and the two recent lists.
#pragma once

#include "settings/IgnoreRules.h"
#include "settings/MRU.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

using TJson = nlohmann::ordered_json;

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

class TTabOrderSettings {
public:
    bool enabled = true;
    bool checkDuplicates = true;
    bool checkGaps = false;
    bool checkVisualOrder = true;
    // The ranges Clamp brings values from outside into.
    static constexpr std::int32_t MinMode = 0, MaxMode = 2, DefaultMode = 2;
    static constexpr std::int32_t MinTolerance = 0;

    std::int32_t mode = DefaultMode; // 0 rows, 1 columns, 2 reading order
    std::int32_t tolerance = 8;
    // Off: the plain rows/columns rules of earlier versions, and each form file checked alone
    // (without its ancestor forms and the frames it embeds).
    bool keyboardModel = true;

    // Brings values from outside into their ranges: a mode outside MinMode..MaxMode becomes
    // DefaultMode, a tolerance below MinTolerance becomes MinTolerance.
    void Clamp();
    void FromJson(const TJson& value);
    TJson ToJson() const;
};

class TSpellSettings {
public:
    bool enabled = true;
    std::string languages = "en_US,en_GB";
    bool checkDfm = true;
    bool checkComments = true;
    bool checkStrings = true;
    bool skipCodeLikeComments = true;
    // Word rules for code: masking code in comments, mechanical fragments, possessives and
    // the project's own identifiers. False keeps the plain word rules.
    bool codeAware = true;
    // Each text is judged in the language whose dictionary knows most of its words.
    bool detectLanguage = true;
    // Where the system installs Hunspell pairs; they are candidate languages as well.
#ifdef __linux__
    std::string systemDictionaryFolder = "/usr/share/hunspell";
#else
    std::string systemDictionaryFolder;
#endif
    std::string dfmProperties = "Caption,Hint,Title,TextHint,Text,Items.Strings,Lines.Strings,"
                                "EditLabel.Caption,DisplayLabel,TextPrompt,Header";
    // The ranges Clamp brings values from outside into.
    static constexpr std::int32_t MinMinWordLength = 1;
    static constexpr std::int32_t MinCamelCase = 0, MaxCamelCase = 1, DefaultCamelCase = 0;

    std::int32_t minWordLength = 3;
    bool skipAllCaps = true;
    std::int32_t camelCase = DefaultCamelCase;
    std::int32_t maxSuggestions = 8;
    std::vector<std::string> ignoreWords;

    // A minimum word length below MinMinWordLength becomes it; a camelCase outside
    // MinCamelCase..MaxCamelCase becomes DefaultCamelCase.
    void Clamp();
    void FromJson(const TJson& value);
    TJson ToJson() const;
};

class TAccessKeySettings {
public:
    bool enabled = true;
    bool checkDuplicates = true;
    bool checkDeadKeys = true;
    bool checkMenus = true;
    bool checkShortcuts = true;
    // A label's FocusControl that does not lie next to it while another control does.
    bool checkFocusControlPlace = true;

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
    TTabOrderSettings tabOrder;
    TSpellSettings spelling;
    TAccessKeySettings accessKeys;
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
};

// The one settings object of the program.
TAppSettings& AppSettings();

TJson StringsToJsonArray(const std::vector<std::string>& strings);
// Fills strings from a JSON array (string elements only); any other value leaves them as
// they are and returns false.
bool JsonArrayToStrings(const TJson& value, std::vector<std::string>& strings);

} // namespace orvane
