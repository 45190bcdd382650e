// The form checks of a whole form: a form with an ancestor or frames is checked as the merged
// form, each finding pointing into the form's own file and naming the ancestor or frame file
// of an object that lives there.
#pragma once

#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "engine/FormResolver.h"
#include "findings/Findings.h"

#include <functional>
#include <string>

namespace orvane {

// Checks the form at path (read by resolver, with a Root). Problems its ancestor or frame
// already has on its own are left to that form's file; a missing ancestor or frame gives one
// RuleAncestorNotFound Info.
void CheckWholeFormTabOrder(TFormResolver& resolver, const std::string& path,
                            const TTabOrderOptions& options, TFindingList& findings);

// The TabOrder findings of each container of the form at path that CheckWholeFormTabOrder
// reports, with the container they are about (in the merged form when the form has an ancestor
// or frames): visit sees each container that has findings, before they go to the form's file.
// The Info about a missing ancestor goes to findings.
void ForEachTabOrderContainer(
    TFormResolver& resolver, const std::string& path, const TTabOrderOptions& options,
    TFindingList& findings,
    const std::function<void(const TDfmObject& container, const TTabOrderOptions& options,
                             const TFindingList& found)>& visit);

// The access keys and shortcuts of the form at path, judged the same way; the Info about a
// missing ancestor only when noteMissing (the TabOrder check of the run gives it otherwise).
void CheckWholeFormAccessKeys(TFormResolver& resolver, const std::string& path,
                              const TAccessKeyOptions& options, bool noteMissing,
                              TFindingList& findings);

} // namespace orvane
