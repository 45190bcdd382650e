// Which findings the findings pages and orvane-cli show: the hiding rules written once.
#pragma once

#include "findings/Findings.h"

#include <string>
#include <unordered_set>

namespace orvane {

class TAppSettings;
class TGeneralSettings;

class THidingRules {
public:
    // The ignored paths and ignored words of settings as they are now (settings must outlive
    // the rules), and whether Info findings are shown.
    THidingRules(const TAppSettings& settings, bool showInfo);

    // False for a finding in an ignored path, a spelling finding for an ignored word (in any
    // case), and an Info finding while Info is hidden.
    bool IsShown(const TFinding& finding) const;

private:
    const TGeneralSettings& FGeneral;
    std::unordered_set<std::string> FIgnoredWords; // case-folded
    bool FShowInfo;
};

} // namespace orvane
