// Access-key and shortcut analysis of a parsed form file: Alt+letter keys that two controls
// of one window share, label keys that lead nowhere, keys shared within one menu level and
// shortcuts that two commands of a form share.
#pragma once

#include "base/FileKinds.h"
#include "checks/forms/FocusClasses.h"
#include "dfm/DfmParser.h"
#include "findings/Findings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

extern const TRule RuleAccessKeyDuplicate;
extern const TRule RuleAccessKeyDead;
extern const TRule RuleMenuAccessKeyDuplicate;
extern const TRule RuleShortcutDuplicate;
extern const TRule RuleFocusControlElsewhere;

// Finds an action that a control names with its module ("DataModule1.actSave" names module
// "DataModule1" and action "actSave"); null when there is none.
using TActionFinder =
    std::function<const TDfmObject*(std::string_view module, std::string_view action)>;

struct TAccessKeyOptions {
    bool CheckDuplicates = true;
    bool CheckDeadKeys = true;
    bool CheckMenus = true;
    bool CheckShortcuts = true;
    // A label whose FocusControl does not lie next to it while another control does.
    bool CheckFocusControlPlace = true;
    // FireMonkey controls show their caption in Text, and tab controls hold pages.
    TFormFramework Framework = ffVcl;
    // The team's own classes that take the focus or not (which controls a label may lead to).
    TFocusClassLists FocusClasses;
    // Actions of other modules of the run (data modules); none when not set.
    TActionFinder FindAction;
};

// The property holding what a control or command shows: Caption, or Text on FireMonkey.
const char* CaptionName(TFormFramework framework);

// The action that a control's Action property links it to: one of form's own actions (local
// finds them by name), or for a name with another module ("DataModule1.actSave") the one
// others finds; null when there is none.
const TDfmObject* LinkedAction(const TDfmObject& control, const TDfmObject& form,
                               const std::function<const TDfmObject*(std::string_view)>& local,
                               const TActionFinder& others);

// The same with form's action lists searched for the name, and no other module.
const TDfmObject* LinkedAction(const TDfmObject& control, const TDfmObject& form);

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

// How the duplicate access keys of a form are fixed: each move gives Obj the key Key by putting
// the "&" of its caption property before the character at index To (in code points) of its
// value; Stuck holds the controls and menu items that had to move but whose caption has no
// free letter (or that cannot be changed).
struct TAccessKeyMove {
    const TDfmObject* Obj;
    const TDfmProp* Caption;
    size_t To;
    char32_t Key;
};
struct TAccessKeyFixes {
    std::vector<TAccessKeyMove> Moves;
    std::vector<const TDfmObject*> Stuck;
};

// Picks the clashes of keys to fix by the finding CheckAccessKeys reports for each: its rule,
// the object whose line it carries and its context.
using TKeyClashFilter =
    std::function<bool(const TRule& rule, const TDfmObject& reported, const std::string& context)>;

// For every duplicate access key of the forms of the tree (controls seen together, items of a
// menu level), the control later in tab order (the later menu item) takes the first letter of
// its own caption, vowels last, that no caption seen with it (or of its menu level) uses; with
// more than two, every one but the first moves. Only objects for which Movable answers true
// change: when the later one cannot, the latest one that can moves instead. Only, when given,
// limits the fixes to the clashes it accepts.
TAccessKeyFixes PlanAccessKeyFixes(const TDfmObject& Root, const TAccessKeyOptions& Options,
                                   const std::function<bool(const TDfmObject&)>& Movable,
                                   const TKeyClashFilter& Only = {});

} // namespace orvane
