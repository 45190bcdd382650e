// The fixers: the suggested TabOrder written into every container that has a visual-order or
// duplicate TabOrder finding, and duplicate access keys moved to free letters. A fix is planned
// first (the new bytes of each file and their diff, nothing written), then applied: each file
// is replaced in one step, only when it still holds the bytes that were read.
#pragma once

#include "findings/Findings.h"
#include "input/FileCollection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

extern const TRule RuleBinaryFormNotFixed;
extern const TRule RuleFixNotPossible;
extern const TRule RuleFixNotWritten;

class TAppSettings;

enum TFixKind : int { fxTabOrder = 0, fxAccessKeys = 1 };

// The planned change of one form file.
struct TFileFix {
    std::string Path;
    std::string Before; // the bytes read
    std::string After;  // the bytes to write
    std::string Diff;   // unified diff, the file named relative to the opened folder
    int Fixes = 0;      // containers (or access keys) this file's edits fix
    // The access keys its edits give, with the object whose caption takes each.
    std::vector<std::pair<std::string, char32_t>> Keys;
    bool Written = false; // set by ApplyFixes
};

struct TFixPlan {
    std::vector<TFileFix> Files;
    // Files and findings left as they are, and why: binary forms (Info), findings that cannot be
    // fixed (Warning), files that cannot be read, changed or written (Error).
    TFindingList Notes;
    int Fixes = 0; // containers (or access keys) fixed by the plan
    int Left = 0;  // findings of the kind that the plan leaves
};

// What a plan covers: every form file of the list (no Path), one of them, or one finding of
// it: the container of a TabOrder finding, the keys that clash in an access-key finding.
struct TFixScope {
    std::string Path;
    const TRule* Rule = nullptr; // with Path: the finding's rule, line and context
    std::int32_t Line = 0;
    std::string Context;

    static TFixScope OfFile(const std::string& path);
    static TFixScope OfFinding(const TFinding& finding);
};

// Whether the fixers change the form file at path: VCL forms; FireMonkey forms are left as
// they are (their places come from the layout, not from the file).
bool FixesFormFile(std::string_view path);

// Plans the fixes of kind over the VCL form files of files that are not ignored (all of them,
// or those of scope; FireMonkey forms are left as they are), with the checks' settings; the
// other files of the list are read as the ancestors and frames of those. Only files inside root
// (the opened folder, or the project's folder) are changed.
TFixPlan PlanFixes(const TFileList& files, TFixKind kind, const TAppSettings& settings,
                   const std::string& root, const TFixScope& scope = {});

// Writes the files of the plan, each in one step keeping its permissions. A file that no longer
// holds the bytes read, a read-only file and one that cannot be written are left as they are,
// each with an Error in plan.Notes. Returns the number of files written.
int ApplyFixes(TFixPlan& plan);

// The rules a fix of kind removes (their findings are what --fix counts as left).
bool FixedBy(const TRule& rule, TFixKind kind);

} // namespace orvane
