// The form checks of a whole form, the shared ground of the checks in this folder: a form with
// an ancestor or frames is checked as the merged form, each finding pointing into the form's
// own file and naming the ancestor or frame file of an object that lives there.
#pragma once

#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "findings/Findings.h"
#include "input/FormResolver.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

class TFormsSettings;

// The team's focus classes of the forms settings, as both form checks take them.
TFocusClassLists FocusClassListsOf(const TFormsSettings& settings);

// The line that a finding about the object at line of a merged form (root: the merged tree or
// the form's own) carries in the form's file: its own line, or the form's line for an object
// that comes from another file.
std::int32_t LineInFormFile(const TDfmObject& root, std::int32_t line);

// Checks the form at path (read by resolver, with a Root). Problems its ancestor or frame
// already has on its own are left to that form's file; a missing ancestor or frame is noted
// by the run (RuleAncestorNotFound), not here.
void CheckWholeFormTabOrder(TFormResolver& resolver, const std::string& path,
                            const TTabOrderOptions& options, TFindingList& findings);

// The TabOrder findings of each container of the form at path that CheckWholeFormTabOrder
// reports, with the container they are about (in the merged form when the form has an ancestor
// or frames): visit sees each container that has findings, before they go to the form's file.
void ForEachTabOrderContainer(
    TFormResolver& resolver, const std::string& path, const TTabOrderOptions& options,
    const std::function<void(const TDfmObject& container, const TTabOrderOptions& options,
                             const TFindingList& found)>& visit);

// The access keys and shortcuts of the form at path, judged the same way.
void CheckWholeFormAccessKeys(TFormResolver& resolver, const std::string& path,
                              const TAccessKeyOptions& options, TFindingList& findings);

} // namespace orvane
