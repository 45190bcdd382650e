// The hiding rules of the findings pages and orvane-cli.
#include "engine/HidingRules.h"

#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "settings/Settings.h"

namespace orvane {

// Hides findings by path, ignored word and severity; the words are folded once here, so a later
// change to them needs new rules, while the path rules are read through the reference at each
// call.
THidingRules::THidingRules(const TAppSettings& settings, bool showInfo)
    : FGeneral(settings.general), FShowInfo(showInfo) {
    for (const std::string& word : settings.Group<TSpellSettings>().ignoreWords)
        FIgnoredWords.insert(FoldCase(word));
}

bool THidingRules::IsShown(const TFinding& finding) const {
    if (!finding.FileName.empty() && FGeneral.IsIgnored(finding.FileName)) return false;
    // The word is folded as the stored ones were, or the lookup would miss.
    if (finding.Category == fcSpelling && !finding.Word.empty() && !FIgnoredWords.empty() &&
        FIgnoredWords.count(FoldCase(finding.Word)) > 0)
        return false;
    return FShowInfo || finding.Severity != fsInfo;
}

} // namespace orvane
