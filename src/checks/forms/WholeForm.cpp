// The form checks over merged forms: leaving out what the ancestor or frame reports itself,
// and turning lines of other files into the form's root line.
#include "checks/forms/WholeForm.h"

#include "settings/Settings.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace orvane {

namespace {

// Runs the TabOrder and access key checks on a form as it stands, or on the merged tree when it
// needs other forms. Findings on a merged tree first go into temporary lists, where those that the
// source object raises in its own form as well are dropped. The rest are then re-addressed to the
// form's file, with the origin of foreign objects looked up by line.
bool SameFinding(const TFinding& a, const TFinding& b) {
    // File and line are left out, because an object's line in the merged tree can differ from the
    // one in its source.
    return std::tie(a.Rule, a.Message, a.Details) == std::tie(b.Rule, b.Message, b.Details);
}

// Adds a finding of the merged form to the form's file: one about an object of another file
// takes the form's root line and names that file and line in its details.
void AddMerged(const TFinding& f, const TMergedForm& merged, const std::string& path,
               TFindingList& findings) {
    const TObjectOrigin* origin = merged.OriginOf(f.Line);
    TFinding& added =
        findings.Add(*f.Rule, path, LineInFormFile(*merged.Root, f.Line), f.Context, f.Message);
    added.Word = f.Word;
    added.Details = f.Details;
    // An object of another file keeps its own line there and names that file.
    for (const TFindingObject& object : f.Objects) {
        const TObjectOrigin* from = merged.OriginOf(object.Line);
        added.Objects.push_back(from ? TFindingObject{object.Name, from->Line, from->FileName}
                                     : object);
    }
    // Empty details get no leading line break, and an origin without a positive line is named by
    // its file alone.
    if (origin != nullptr)
        added.Details += (added.Details.empty() ? "" : "\n") + std::string("The object is in ") +
                         origin->FileName +
                         (origin->Line > 0 ? ", line " + std::to_string(origin->Line) : "");
}

} // namespace

TFocusClassLists FocusClassListsOf(const TFormsSettings& settings) {
    return {settings.focusableClasses, settings.unfocusableClasses};
}

std::int32_t LineInFormFile(const TDfmObject& root, std::int32_t line) {
    if (line >= 0) return line;
    return root.Children.empty() ? 0 : std::max(root.Children.front()->Line, 0);
}

void ForEachTabOrderContainer(
    TFormResolver& resolver, const std::string& path, const TTabOrderOptions& options,
    const std::function<void(const TDfmObject& container, const TTabOrderOptions& options,
                             const TFindingList& found)>& visit) {
    const TFormFile& form = resolver.Form(path);
    const bool whole = TFormResolver::NeedsOtherForms(*form.Root);
    // Stays null for a form that needs no others, which also switches off the comparison with
    // sources below.
    const TMergedForm* merged = whole ? &resolver.Merged(path) : nullptr;
    TTabOrderOptions wholeOptions = options;
    // Set on a copy, so the caller's options stay as they were and visit receives the values the
    // check really used.
    wholeOptions.AncestorMissing = merged != nullptr && !merged->Missing.empty();
    ForEachObject(merged ? *merged->Root : *form.Root, [&](const TDfmObject& container) {
        TFindingList found;
        CheckContainer(container, path, wholeOptions, found);
        if (found.Count() == 0) return;
        TFindingList own;
        TFindingList inSource;
        // The container's counterpart in the ancestor or frame is checked with the same options,
        // so a problem that exists there too yields an equal finding. Passing this form's path
        // does no harm, since SameFinding ignores the file name.
        if (merged != nullptr)
            if (const auto source = merged->Sources.find(&container);
                source != merged->Sources.end())
                CheckContainer(*source->second, path, wholeOptions, inSource);
        for (int i = 0; i < found.Count(); ++i) {
            bool known = false;
            for (int j = 0; j < inSource.Count() && !known; ++j)
                known = SameFinding(found[i], inSource[j]);
            if (known) continue;
            const TFinding& f = found[i];
            // Add takes only the basic values, so the word, details and objects have to be carried
            // over separately.
            TFinding& copy = own.Add(*f.Rule, f.FileName, f.Line, f.Context, f.Message);
            copy.Word = f.Word;
            copy.Details = f.Details;
            copy.Objects = f.Objects;
        }
        // A container whose findings all come from its source is not visited.
        if (own.Count() > 0) visit(container, wholeOptions, own);
    });
}

void CheckWholeFormTabOrder(TFormResolver& resolver, const std::string& path,
                            const TTabOrderOptions& options, TFindingList& findings) {
    const TFormFile& form = resolver.Form(path);
    if (!TFormResolver::NeedsOtherForms(*form.Root)) {
        // With nothing merged there are no origins to translate, so findings go straight into the
        // caller's list.
        CheckTabOrder(*form.Root, path, options, findings);
        return;
    }
    const TMergedForm& merged = resolver.Merged(path);
    ForEachTabOrderContainer(
        resolver, path, options,
        [&](const TDfmObject&, const TTabOrderOptions&, const TFindingList& own) {
            for (int i = 0; i < own.Count(); ++i)
                AddMerged(own[i], merged, path, findings);
        });
}

void CheckWholeFormAccessKeys(TFormResolver& resolver, const std::string& path,
                              const TAccessKeyOptions& options, TFindingList& findings) {
    const TFormFile& form = resolver.Form(path);
    if (!TFormResolver::NeedsOtherForms(*form.Root)) {
        CheckAccessKeys(*form.Root, path, options, findings);
        return;
    }
    const TMergedForm& merged = resolver.Merged(path);
    TFindingList found;
    std::vector<const TDfmObject*> at;
    // The list at runs parallel to found: at[i] is the object that found[i] is about, which is
    // needed to look up its source.
    CheckAccessKeys(*merged.Root, path, options, found, &at);
    // What each ancestor or frame form raises itself, checked once per form.
    struct TSourceFindings {
        TFindingList Findings;
        std::vector<const TDfmObject*> At;
    };
    std::unordered_map<const TDfmObject*, TSourceFindings> sources;
    for (int i = 0; i < found.Count(); ++i) {
        bool known = false;
        if (const auto source = merged.Sources.find(at[static_cast<size_t>(i)]);
            source != merged.Sources.end()) {
            // The same finding at the same object: a problem of that form alone.
            const TDfmObject* root = source->second;
            // Access keys are checked over a whole tree rather than per container, so the source
            // has to be judged from its topmost object.
            while (root->Parent != nullptr)
                root = root->Parent;
            // The first finding from a source tree runs the check and stores its result; later
            // findings from that tree reuse it, so three findings from one frame cost one extra
            // check.
            auto [it, added] = sources.try_emplace(root);
            if (added) CheckAccessKeys(*root, path, options, it->second.Findings, &it->second.At);
            // The object itself must match here, because the stored findings cover the whole
            // source tree and an equal message may belong to another control. Details are not
            // compared, so a finding counts as known even if they differ in the merged form.
            for (int j = 0; j < it->second.Findings.Count() && !known; ++j)
                known = it->second.At[static_cast<size_t>(j)] == source->second &&
                        it->second.Findings[j].Rule == found[i].Rule &&
                        it->second.Findings[j].Message == found[i].Message;
        }
        if (!known) AddMerged(found[i], merged, path, findings);
    }
}

} // namespace orvane
