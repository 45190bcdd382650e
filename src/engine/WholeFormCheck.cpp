// TabOrder over merged forms: container by container, leaving out what the ancestor or frame
// reports itself, and turning lines of other files into the form's root line.
#include "engine/WholeFormCheck.h"

#include <algorithm>
#include <tuple>

namespace orvane {

namespace {

// Checks a form directly when it stands alone, otherwise container by container over the
// resolver's merged tree. Each container copied from another file is checked again as its source
// object, and findings that both checks give are dropped. Lines are left out of that match because
// a merged object and its source carry different ones.
bool SameFinding(const TFinding& a, const TFinding& b) {
    return std::tie(a.Rule, a.Message, a.Details) == std::tie(b.Rule, b.Message, b.Details);
}

} // namespace

void CheckWholeFormTabOrder(TFormResolver& resolver, const std::string& path,
                            const TTabOrderOptions& options, TFindingList& findings) {
    const TFormFile& form = resolver.Form(path);
    if (!resolver.Resolving() || !TFormResolver::NeedsOtherForms(*form.Root)) {
        CheckTabOrder(*form.Root, path, options, findings);
        return;
    }
    const TMergedForm& merged = resolver.Merged(path);
    // A copy, so that AncestorMissing can be set without touching the caller's options.
    TTabOrderOptions wholeOptions = options;
    if (!merged.Missing.empty()) {
        wholeOptions.AncestorMissing = true;
        findings.Add(RuleAncestorNotFound, path, 0, "dfm",
                     "Ancestor form of " + merged.Missing + " not found; checked without it");
    }
    const std::int32_t rootLine =
        merged.Root->Children.empty() ? 0 : std::max(merged.Root->Children.front()->Line, 0);
    ForEachObject(*merged.Root, [&](const TDfmObject& container) {
        TFindingList found;
        CheckContainer(container, path, wholeOptions, found);
        TFindingList inSource;
        // Only copied objects have a source; for the form's own, inSource stays empty and nothing
        // is filtered out.
        if (const auto source = merged.Sources.find(&container); source != merged.Sources.end())
            CheckContainer(*source->second, path, wholeOptions, inSource);
        for (int i = 0; i < found.Count(); ++i) {
            const TFinding& f = found[i];
            bool known = false;
            for (int j = 0; j < inSource.Count() && !known; ++j)
                known = SameFinding(f, inSource[j]);
            if (known) continue;
            // An origin means the line belongs to another file, so the finding points at the root
            // line instead.
            const TObjectOrigin* origin = merged.OriginOf(f.Line);
            TFinding& added =
                findings.Add(*f.Rule, path, origin ? rootLine : f.Line, f.Context, f.Message);
            added.Word = f.Word;
            added.Details = f.Details;
            if (origin != nullptr)
                added.Details += (added.Details.empty() ? "" : "\n") +
                                 std::string("The object is in ") + origin->FileName +
                                 (origin->Line > 0 ? ", line " + std::to_string(origin->Line) : "");
        }
    });
}

} // namespace orvane
