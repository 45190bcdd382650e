// Project configuration files (orvane.json) that a team keeps in its repository: finding them
// from the opened path up to the repository root, merging them over the program's settings,
// and adding entries to the nearest one.
#pragma once

#include "findings/Findings.h"
#include "settings/Settings.h"

#include <string>
#include <vector>

namespace orvane {

// A project configuration file that could not be used; the rest of the run goes on without it.
extern const TRule RuleProjectConfigDamaged;

inline constexpr const char* ProjectConfigName = "orvane.json";

// The folder whose orvane.json files apply to path: path itself when it is a folder,
// otherwise the folder holding the project or source file.
std::string ProjectConfigStartFolder(const std::string& path);

// The existing orvane.json files for path, outermost first: one in the start folder and in each
// parent up to the first folder holding .git, .svn or .hg (a file or a folder), or the root.
std::vector<std::string> FindProjectConfigFiles(const std::string& path);

// The project files that apply to a path, read once and merged as often as needed.
struct TProjectConfig {
    std::vector<std::string> Files; // usable files, outermost first
    std::vector<TJson> Contents;    // parallel to Files
    TFindingList Findings;          // one Warning per damaged file, which was left out
};

// Reads the project files for path; a damaged one becomes a finding and is left out.
TProjectConfig LoadProjectConfig(const std::string& path);

// Merges the files of config into settings, outermost first: a value replaces the one before
// it, ignoreWords are appended to, and the ignoredPaths of each file go to
// general.projectIgnoredPaths as .gitignore rules of its folder (the program's own
// ignoredPaths stay as they are). Window placement and recent lists are never read from a
// project file.
void MergeProjectConfig(const TProjectConfig& config, TAppSettings& settings);

// LoadProjectConfig and MergeProjectConfig in one.
TProjectConfig ApplyProjectConfig(const std::string& path, TAppSettings& settings);

// The file that project-wide additions go to: the nearest existing orvane.json for path, or a
// new one in its start folder.
std::string ProjectConfigTarget(const std::string& path);

// Appends value to the list group.key of the project file fileName (created when missing) unless
// the list already holds it, keeping every other key and the order of keys; the file is replaced
// atomically. Throws std::runtime_error when the file is damaged or cannot be written.
void AddToProjectList(const std::string& fileName, const char* group, const char* key,
                      const std::string& value);

// An ignoredPaths entry for the project file fileName that matches path alone: "/" and the
// path relative to the file's folder (with forward slashes); empty when path does not lie
// below that folder, where the file's rules cannot reach. A trailing delimiter is kept.
std::string ProjectRelativeEntry(const std::string& fileName, const std::string& path);

} // namespace orvane
