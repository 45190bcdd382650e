// Planning and applying the fixes of form files: which containers and captions change, the line
// edits that change them, and the guarded writes.
#include "engine/FormFixer.h"

#include "base/FileIO.h"
#include "base/FileKinds.h"
#include "base/Paths.h"
#include "base/TextUtils.h"
#include "base/UnifiedDiff.h"
#include "checks/forms/AccessKeys.h"
#include "checks/forms/AccessKeysCheck.h"
#include "checks/forms/TabOrder.h"
#include "checks/forms/TabOrderCheck.h"
#include "checks/forms/WholeForm.h"
#include "dfm/DfmEdit.h"
#include "engine/FindingText.h"
#include "input/FormResolver.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

namespace fs = std::filesystem;

namespace orvane {

// Plans fixes of tab orders and access keys as edits of the form files' text, and writes them in a
// separate step. PlanFixes works in rounds: each resolves the forms anew, runs PlanTabOrder or
// PlanAccessKeys on an editor over a file's current bytes, and keeps the result in TPlanning for
// the next round. The disk is only read until ApplyFixes takes the finished plan and compares each
// file with the bytes the plan began from. What cannot be fixed or written becomes a note under
// one of the rules defined here.
const TRule RuleBinaryFormNotFixed{
    "ORV3009",
    "BinaryFormNotFixed",
    fcFile,
    fsInfo,
    "A binary form file was not changed by a fix.",
    "Orvane rewrites only text form files. Open the form in the IDE, choose Text DFM and save it, "
    "then run the fix again."};
const TRule RuleFixNotPossible{
    "ORV3010",
    "FixNotPossible",
    fcFile,
    fsWarning,
    "A finding could not be fixed.",
    "The details say why: an object the form's file does not hold (it comes from the ancestor "
    "or a frame; fix that form or open it in the IDE), a caption with no free letter, lines "
    "laid out otherwise than the IDE writes them, or a file outside the opened folder."};
const TRule RuleFixNotWritten{
    "ORV3011",
    "FixNotWritten",
    fcFile,
    fsError,
    "A fixed form file was not written.",
    "The file changed since it was read, is read-only, or could not be written; it was left as "
    "it was. Check it and run the fix again."};

namespace {

// The objects of a form's own file by the line of their header.
std::unordered_map<std::int32_t, const TDfmObject*> ObjectsByLine(const TDfmObject& root) {
    std::unordered_map<std::int32_t, const TDfmObject*> objects;
    ForEachObject(root, [&](const TDfmObject& obj) {
        // The root is left out, so an object that maps to nothing here is either the root or not
        // held by this file. If two objects share a line, emplace keeps the first.
        if (&obj != &root) objects.emplace(obj.Line, &obj);
    });
    return objects;
}

std::string ContextOf(const TDfmObject& obj) {
    return obj.Name + ": " + obj.ClassName;
}

// Read-only as the user set it: no write permission for anyone (the Windows attribute maps to
// this), whoever runs the program.
bool IsReadOnly(const std::string& path) {
    std::error_code ec;
    const fs::perms perms = fs::status(ToPath(path), ec).permissions();
    // A failed status query counts as not read-only, which leaves it to the write itself to report
    // the error.
    return !ec && (perms & (fs::perms::owner_write | fs::perms::group_write |
                            fs::perms::others_write)) == fs::perms::none;
}

// What one round of planning found beyond its edits.
struct TRound {
    // PlanFixes starts each round with a fresh TRound, so the notes and the count of the last
    // round are the ones that reach the plan. A problem met again in every round is thus reported
    // once.
    TFindingList Notes;
    int Left = 0;
    bool Changed = false;
};

// The fixes planned so far: each changed file's bytes as first read and as edited, the
// containers (or captions) fixed in each and the keys they were given, by file.
struct TPlanning {
    // Original is set once per file and Current is replaced by each round that edits it. Fixed is
    // a set of names, so a container or caption changed in two rounds counts as one fix.
    std::unordered_map<std::string, std::string> Original;
    std::unordered_map<std::string, std::string> Current;
    std::unordered_map<std::string, std::set<std::string>> Fixed;
    std::unordered_map<std::string, std::map<std::string, char32_t>> Keys;
};

// Whether a finding the planning meets is the one scope is about (every one without a rule);
// line is where the finding points in the merged form of root.
bool InScope(const TFixScope& scope, const TRule& rule, const TDfmObject& root, std::int32_t line,
             const std::string& context) {
    // Rules are compared by address, as each is one global object. Context and line must match
    // too, so that another finding of the same rule in the form stays out of scope.
    return scope.Rule == nullptr || (&rule == scope.Rule && context == scope.Context &&
                                     LineInFormFile(root, line) == scope.Line);
}

// The TabOrder fixes of one form file: every container whose own findings include a
// visual-order or duplicate one gets rising values in its fixed order: 0, 1, 2, ... when the
// file holds all its controls; else the controls the file does not hold (they come from the
// ancestor or a frame) keep their values and the others rise around them. A container is
// changed whole or not at all.
void PlanTabOrder(TFormResolver& resolver, const std::string& path, const TTabOrderOptions& options,
                  const TFixScope& scope, TDfmEditor& editor, TRound& round,
                  std::set<std::string>& fixed) {
    const TDfmObject& root = *resolver.Form(path).Root;
    const auto own = ObjectsByLine(root);
    ForEachTabOrderContainer(
        resolver, path, options,
        [&](const TDfmObject& container, const TTabOrderOptions& whole, const TFindingList& found) {
            int count = 0;
            bool visual = false, wanted = false;
            for (int i = 0; i < found.Count(); ++i) {
                const TFinding& f = found[i];
                if (!FixedBy(*f.Rule, fxTabOrder)) continue;
                ++count;
                visual = visual || f.Rule == &RuleTabOrderVisualOrder;
                wanted = wanted || InScope(scope, *f.Rule, root, f.Line, f.Context);
            }
            // One finding in scope is enough to renumber the whole container, since a single value
            // cannot be changed without regard to its neighbours. count still holds all its
            // fixable findings, for Left if the attempt fails.
            if (count == 0 || !wanted) return;
            const auto order = FixedTabOrder(container, whole, visual);
            std::vector<const TDfmObject*> inFile;
            for (const TDfmObject* obj : order) {
                const auto at = own.find(obj->Line);
                // A null entry marks a control that this file does not hold, whose value therefore
                // cannot be edited here. The edits below need the object from the file's own tree,
                // not the one from the container, which may be merged.
                inFile.push_back(obj->Line > 0 && at != own.end() ? at->second : nullptr);
            }
            const bool allInFile = std::find(inFile.begin(), inFile.end(), nullptr) == inFile.end();
            // The edits go to a copy, which replaces editor only when every control succeeded. A
            // failure halfway drops the copy and keeps the fixes of earlier containers.
            TDfmEditor trial = editor;
            std::string why;
            std::int32_t previous = -1;
            for (size_t k = 0; k < order.size() && why.empty(); ++k) {
                const TDfmObject& obj = *order[k];
                const std::int32_t current = obj.GetIntProp("TabOrder", -1);
                if (inFile[k] == nullptr) {
                    // A control from elsewhere is a fixed point that the values before it must
                    // stay below. For own X, inherited P with TabOrder 3 and own Y, X gets 0, P
                    // keeps 3 and Y gets 4. If P had 0, it would not rise above X and the
                    // container is given up; so is one where P has no TabOrder, which reads as -1.
                    if (current <= previous)
                        why = obj.Name +
                              " is not in this file (it comes from the ancestor or a frame)";
                    previous = current;
                    continue;
                }
                const auto value = allInFile ? static_cast<std::int32_t>(k) : previous + 1;
                previous = value;
                // A control that already has its value is not edited, so its lines need not have
                // the expected layout and do not show up in the diff.
                if (obj.FindProp("TabOrder") != nullptr && current == value) continue;
                if (!trial.SetTabOrder(*inFile[k], value))
                    why = "the lines of " + obj.Name + " are not laid out as the IDE writes them";
            }
            if (!why.empty()) {
                round.Left += count;
                round.Notes.Add(RuleFixNotPossible, path, std::max(container.Line, 0),
                                ContextOf(container), "TabOrder not fixed: " + why);
                return;
            }
            editor = std::move(trial);
            fixed.insert(ContextOf(container));
        });
}

// The access-key fixes of one form file: the keys moved in captions the file holds; a key that
// has to move but cannot is left with a note.
void PlanAccessKeys(TFormResolver& resolver, const std::string& path,
                    const TAccessKeyOptions& options, const TFixScope& scope, TDfmEditor& editor,
                    TRound& round, std::set<std::string>& fixed,
                    std::map<std::string, char32_t>& keys) {
    const TFormFile& form = resolver.Form(path);
    const bool whole = TFormResolver::NeedsOtherForms(*form.Root);
    // Keys can clash with captions that come from an ancestor or a frame, so a form that needs
    // other forms is planned on its merged tree. The edits still go through own, which is built
    // from the form's own tree.
    const TDfmObject& root = whole ? *resolver.Merged(path).Root : *form.Root;
    const auto own = ObjectsByLine(*form.Root);
    const auto inFile = [&](const TDfmObject& obj) -> const TDfmObject* {
        const auto at = own.find(obj.Line);
        return obj.Line > 0 && at != own.end() ? at->second : nullptr;
    };
    // The first callback tells which objects this file can change, the second which findings are
    // wanted. The loop over Moves dereferences inFile without a test and so relies on moves being
    // planned only for objects the first one accepts.
    const TAccessKeyFixes fixes = PlanAccessKeyFixes(
        root, options, [&](const TDfmObject& obj) { return inFile(obj) != nullptr; },
        [&](const TRule& rule, const TDfmObject& reported, const std::string& context) {
            return InScope(scope, rule, root, reported.Line, context);
        });
    const auto leave = [&](const TDfmObject& obj, const std::string& why) {
        ++round.Left;
        round.Notes.Add(RuleFixNotPossible, path, std::max(obj.Line, 0), ContextOf(obj),
                        "Access key of " + obj.Name + " not changed: " + why);
    };
    for (const TAccessKeyMove& move : fixes.Moves) {
        const TDfmObject& target = *inFile(*move.Obj);
        const TDfmProp* prop = target.FindProp(move.Caption->Name);
        // The file may hold the object but not its caption, or hold another text than the merged
        // form shows. The move was planned for the merged caption, so it is made only when both
        // texts are equal.
        if (prop == nullptr || prop->Value != move.Caption->Value)
            leave(*move.Obj, "its caption comes from the ancestor or a frame");
        else if (!editor.MoveAccessKey(*prop, move.To))
            leave(*move.Obj, "its caption is not written on one line as the IDE writes it");
        else {
            fixed.insert(target.Name + "." + prop->Name);
            // The name has the form Button1.Caption; PlanFixes later cuts it at the first dot to
            // get the object's name back.
            keys[target.Name + "." + prop->Name] = move.Key;
        }
    }
    for (const TDfmObject* obj : fixes.Stuck)
        leave(*obj, inFile(*obj) ? "no letter of its caption is free"
                                 : "it comes from the ancestor or a frame");
}

// The findings of kind that a form has, for a form that cannot be changed.
int FindingsOfKind(TFormResolver& resolver, const std::string& path, TFixKind kind,
                   const TAppSettings& settings) {
    // Runs the same whole-form check that reports the findings, into a list of its own, and counts
    // those that FixedBy accepts for kind.
    TFindingList found;
    if (kind == fxTabOrder) {
        CheckWholeFormTabOrder(resolver, path, TabOrderOptionsOf(settings, path), found);
    } else {
        CheckWholeFormAccessKeys(resolver, path, AccessKeyOptionsOf(settings, path, resolver),
                                 found);
    }
    int count = 0;
    for (int i = 0; i < found.Count(); ++i)
        count += FixedBy(*found[i].Rule, kind);
    return count;
}

} // namespace

TFixScope TFixScope::OfFile(const std::string& path) {
    TFixScope scope;
    scope.Path = path;
    return scope;
}

TFixScope TFixScope::OfFinding(const TFinding& finding) {
    return {finding.FileName, finding.Rule, finding.Line, finding.Context};
}

bool FixesFormFile(std::string_view path) {
    return FileKindOf(path) == TFileKind::Form;
}

bool FixedBy(const TRule& rule, TFixKind kind) {
    // Every kind other than fxTabOrder is taken as access keys, here and in PlanFixes, so a new
    // kind needs its own branch in each of these places.
    if (kind == fxTabOrder)
        return &rule == &RuleTabOrderDuplicate || &rule == &RuleTabOrderVisualOrder;
    return &rule == &RuleAccessKeyDuplicate || &rule == &RuleMenuAccessKeyDuplicate;
}

TFixPlan PlanFixes(const TFileList& files, TFixKind kind, const TAppSettings& settings,
                   const std::string& root, const TFixScope& scope) {
    if (scope.Rule != nullptr && !FixedBy(*scope.Rule, kind)) return {};
    const TGeneralSettings& general = settings.general;
    // The delimiter makes the later prefix test match whole folder names: with root C:/Proj, a
    // file in C:/Proj2 does not count as inside.
    const std::string base = IncludeTrailingPathDelimiter(root);
    // Rounds until nothing changes: a fix in an ancestor or frame changes the merged forms of
    // the forms built on it, which the next round sees.
    constexpr int kMaxRounds = 3;
    TPlanning planning;
    TRound round;
    for (int r = 0; r < kMaxRounds && (r == 0 || round.Changed); ++r) {
        round = TRound();
        // A new resolver per round, given the edited bytes before any form is asked for, makes
        // merged forms reflect earlier fixes. Edits planned during a round are not passed to it,
        // so forms built on them see the change one round later.
        TFormResolver resolver(files.Items(), {.Codepage = general.fallbackCodepage,
                                               .ReadBinary = general.readBinaryForms,
                                               .DetectEncoding = general.detectEncoding,
                                               .Score = {}});
        for (const auto& [path, bytes] : planning.Current)
            resolver.UseBytes(path, bytes);
        for (const std::string& path : files) {
            if (general.IsIgnored(path) || !FixesFormFile(path) ||
                (!scope.Path.empty() && path != scope.Path))
                continue;
            // The try covers one file, so one that cannot be read gets a note and the others are
            // still planned. Results are stored at the end of the block, after the steps most
            // likely to throw.
            try {
                const auto held = planning.Current.find(path);
                // A file edited in an earlier round continues from that text; reading the disk
                // again would lose the first edits, as nothing has been written yet.
                const std::string bytes =
                    held != planning.Current.end() ? held->second : ReadFileBytes(path);
                const TFormFile& form = resolver.Form(path);
                if (IsBinaryDfm(bytes)) {
                    const int left = form.Root ? FindingsOfKind(resolver, path, kind, settings) : 0;
                    // Without a parsed root the findings cannot be counted and left is 0, but a
                    // skipped form still gets its note.
                    if (left > 0 || form.Skipped) {
                        round.Left += left;
                        round.Notes.Add(RuleBinaryFormNotFixed, path, 0, "dfm",
                                        "Binary form not changed: save it as text to let Orvane "
                                        "fix it");
                    }
                    continue;
                }
                if (!form.Root) continue; // the check reports why it cannot be read
                TDfmEditor editor(bytes);
                std::set<std::string> fixed;
                std::map<std::string, char32_t> keys;
                if (kind == fxTabOrder)
                    PlanTabOrder(resolver, path, TabOrderOptionsOf(settings, path), scope, editor,
                                 round, fixed);
                else
                    PlanAccessKeys(resolver, path, AccessKeyOptionsOf(settings, path, resolver),
                                   scope, editor, round, fixed, keys);
                if (!editor.Changed()) continue;
                // RelativeName returns the path unchanged when it does not start with base. The
                // edits of such a file are dropped before they reach planning, so it is never
                // written, and its fixes count as left.
                if (RelativeName(base, path) == path) {
                    round.Left += static_cast<int>(fixed.size());
                    round.Notes.Add(RuleFixNotPossible, path, 0, "file",
                                    "Not changed: the file is outside the opened folder");
                    continue;
                }
                // try_emplace keeps the bytes of the first round. In later rounds bytes is already
                // edited text, and storing that would make ApplyFixes find a difference from the
                // file on disk and refuse to write.
                planning.Original.try_emplace(path, bytes);
                planning.Current[path] = editor.Text();
                planning.Fixed[path].insert(fixed.begin(), fixed.end());
                planning.Keys[path].insert(keys.begin(), keys.end());
                round.Changed = true;
            } catch (const std::exception& e) {
                round.Notes.Add(RuleFixNotWritten, path, 0, "file",
                                std::string("Cannot fix file: ") + e.what());
            }
        }
    }
    TFixPlan plan;
    plan.Notes = std::move(round.Notes);
    plan.Left = round.Left;
    // Going through files rather than the unordered map gives the plan the order of the file list.
    for (const std::string& path : files) {
        const auto edited = planning.Current.find(path);
        if (edited == planning.Current.end()) continue;
        TFileFix fix;
        fix.Path = path;
        fix.Before = planning.Original[path];
        fix.After = edited->second;
        // Later rounds may bring a file back to its first text; such a file needs no write and is
        // left out.
        if (fix.After == fix.Before) continue;
        fix.Diff = UnifiedDiff(RelativeName(base, path), fix.Before, fix.After);
        // Counts containers or captions changed, not findings: a container with three findings is
        // one fix here, though it would add three to Left if it could not be fixed.
        fix.Fixes = static_cast<int>(planning.Fixed[path].size());
        for (const auto& [caption, key] : planning.Keys[path])
            fix.Keys.emplace_back(caption.substr(0, caption.find('.')), key);
        plan.Fixes += fix.Fixes;
        plan.Files.push_back(std::move(fix));
    }
    return plan;
}

int ApplyFixes(TFixPlan& plan) {
    int written = 0;
    for (TFileFix& fix : plan.Files) {
        std::string reason;
        try {
            // The plan's text was made from Before, so writing it over a file edited since then
            // would lose that edit. For the same reason a plan is applied once: after a write the
            // file differs from Before, and a second call would count it as not written.
            if (ReadFileBytes(fix.Path) != fix.Before)
                reason = "the file changed since it was read";
            else if (IsReadOnly(fix.Path))
                reason = "the file is read-only";
            else if (const std::error_code ec = ReplaceFileAtomically(fix.Path, fix.After))
                reason = ec.message();
        } catch (const std::exception& e) {
            reason = e.what();
        }
        if (reason.empty()) {
            fix.Written = true;
            ++written;
            continue;
        }
        // Moves the file's fixes from done to left, so the totals describe what is on disk. With 5
        // planned fixes and a failed file that holds 2, Fixes becomes 3 and Left grows by 2. The
        // loop goes on to the other files.
        plan.Fixes -= fix.Fixes;
        plan.Left += fix.Fixes;
        plan.Notes.Add(RuleFixNotWritten, fix.Path, 0, "file", "Not written: " + reason);
    }
    return written;
}

} // namespace orvane
