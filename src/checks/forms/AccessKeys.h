// Access-key and shortcut analysis of a parsed form file: Alt+letter keys that two controls
// of one window share, label keys that lead nowhere, keys shared within one menu level and
// shortcuts that two commands of a form share.
#pragma once

#include "dfm/DfmParser.h"
#include "findings/Findings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

extern const TRule RuleAccessKeyDuplicate;
extern const TRule RuleAccessKeyDead;
extern const TRule RuleMenuAccessKeyDuplicate;
extern const TRule RuleShortcutDuplicate;

struct TAccessKeyOptions {
    bool CheckDuplicates = true;
    bool CheckDeadKeys = true;
    bool CheckMenus = true;
    bool CheckShortcuts = true;
};

// The access key of a decoded caption: the character after the last single "&" ("&&" is a
// literal ampersand), lower-cased; 0 when there is none or it is blank.
char32_t AccessKeyOf(std::string_view caption);

// A ShortCut value as its keys, e.g. "Ctrl+Shift+O"; empty when the value names no key.
std::string ShortcutText(std::int32_t shortcut);

// Checks every form of the tree (the root's top-level objects) on its own. Reported, when
// given, receives for each finding added the object whose line it carries, so that a merged
// form can tell the findings its ancestor raises itself.
void CheckAccessKeys(const TDfmObject& Root, const std::string& FileName,
                     const TAccessKeyOptions& Options, TFindingList& Findings,
                     std::vector<const TDfmObject*>* Reported = nullptr);

} // namespace orvane
