// The one interface every check stands behind: its name, its rules, its settings and what it
// does in a run. The run, the rule table, the command line's --check names and help, SARIF's
// rule list and the app's pages are built from the checks the registry (engine/CheckRegistry)
// lists. This folder's shared ground: forms/ and spelling/ include nothing of each other.
#pragma once

#include "base/EncodingDetect.h"
#include "base/FileKinds.h"
#include "findings/Findings.h"
#include "settings/Settings.h"

#include <span>
#include <string>
#include <string_view>

namespace orvane {

class TFormResolver;
struct TFormFile;
struct TResourceScript;

// What a run gives its checks: the settings of the run and its forms, each read once.
struct TCheckRun {
    const TAppSettings& Settings;
    std::string DictionaryFolder;
    TFormResolver* Forms = nullptr; // set after Start, before the first file
};

class TCheck {
public:
    virtual ~TCheck() = default;

    // The --check name: lower case, stable.
    virtual const char* Id() const = 0;
    // The check's name for people: its page, its settings page, log lines.
    virtual const char* Title() const = 0;
    // What it checks, in a few words, for --help.
    virtual const char* Summary() const = 0;
    // The rules it raises; a rule raised but listed by no check has no place in the reports.
    virtual std::span<const TRule* const> Rules() const = 0;
    // The group of orvane.cfg and orvane.json that holds its settings.
    virtual const char* SettingsGroup() const = 0;
    // Makes its group in settings (its defaults and what was read for it) and puts it after the
    // others, so that the group is saved, in the registry's order, even before the check uses it.
    virtual void MakeSettingsGroup(TAppSettings& settings) const = 0;
    // The page its findings are shown on.
    virtual TFindingCategory Category() const = 0;
    // Whether the settings enable it (a run with no explicit choice runs the enabled ones).
    virtual bool Enabled(const TAppSettings& settings) const = 0;

    // The run's hooks, in the order they are called. Start: once, before the first file;
    // false when the check cannot run (it added the reason to findings).
    virtual bool Start(TCheckRun& /*run*/, TFindingList& /*findings*/) { return true; }
    // Which files it reads: forms, the sources and headers, and resource scripts.
    virtual bool ReadsForms() const { return false; }
    virtual bool ReadsSources(const TAppSettings& /*settings*/) const { return false; }
    virtual bool ReadsResourceScripts(const TAppSettings& /*settings*/) const { return false; }
    // Whether it judges an inherited form merged with its ancestor and frames (the run then
    // notes a missing ancestor once per form).
    virtual bool MergesForms() const { return false; }
    // Judges the decodings of legacy files by the run's settings, when it has a way to; empty
    // otherwise. Asked after Start of every check, in the run or not (inRun: it was started),
    // so that a file reads with one code page whichever checks run.
    virtual TDecodingScore DecodingScore(const TCheckRun& /*run*/, bool /*inRun*/) { return {}; }
    // One form file that was read and parsed (form.Root is set).
    virtual void CheckForm(TCheckRun& /*run*/, const std::string& /*path*/,
                           const TFormFile& /*form*/, TFindingList& /*findings*/) {}
    // One source or header as text; kind tells its language.
    virtual void CheckSource(TCheckRun& /*run*/, const std::string& /*path*/, TFileKind /*kind*/,
                             std::string_view /*text*/, TFindingList& /*findings*/) {}
    // One resource script: its text as UTF-8 and what was read of it (its dialogs and menus
    // as a form's tree).
    virtual void CheckResourceScript(TCheckRun& /*run*/, const std::string& /*path*/,
                                     std::string_view /*text*/, const TResourceScript& /*script*/,
                                     TFindingList& /*findings*/) {}
    // After each file of the list, whether the check read it or not.
    virtual void FileDone(const std::string& /*path*/, TFindingList& /*findings*/) {}
    // Once, after the last file.
    virtual void Finish(TFindingList& /*findings*/) {}
};

// A check whose settings are the group TSettings (a TSettingsGroupOf in the check's folder).
template <typename TSettings> class TCheckWithSettings : public TCheck {
public:
    const char* SettingsGroup() const override { return TSettings::Name; }
    void MakeSettingsGroup(TAppSettings& settings) const override {
        settings.AddGroup<TSettings>();
    }
    bool Enabled(const TAppSettings& settings) const override {
        return settings.Group<TSettings>().enabled;
    }
};

} // namespace orvane
