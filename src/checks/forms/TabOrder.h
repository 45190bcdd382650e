// TabOrder analysis of a parsed form file: per container, duplicate values, gaps in the
// numbering and disagreement with the visual order of the controls, read either plainly in rows
// or columns or as a keyboard user meets the form (only controls that can take the focus, the
// tab cycle of a form wrapping around, reading order by blocks).
#pragma once

#include "base/FileKinds.h"
#include "checks/forms/FocusClasses.h"
#include "dfm/DfmParser.h"
#include "findings/Findings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

extern const TRule RuleTabOrderDuplicate;
extern const TRule RuleTabOrderGap;
extern const TRule RuleTabOrderVisualOrder;
extern const TRule RuleTabOrderInitialFocus;

struct TTabOrderOptions {
    bool CheckDuplicates = true;
    bool CheckGaps = false;
    bool CheckVisualOrder = true;
    // Off: every control with a TabOrder counts at its Left/Top, Mode 2 is read as rows and any
    // other Mode but 0 as columns, gaps are counted as written.
    bool KeyboardModel = true;
    // 0: rows (top to bottom, left to right); 1: columns (left to right, top to bottom); 2 (or
    // any other value): reading order, accepting rows, columns or blocks.
    std::int32_t Mode = 2;
    // Pixels at 96 dpi a control may lie past the first of its row/column; with the keyboard
    // model a form's PixelsPerInch scales it.
    std::int32_t Tolerance = 8;
    // The form's ancestor or a frame was not found: an inherited control without a position
    // of its own leaves the visual-order test, and inherited or inline containers (whose
    // missing members would look like gaps) get no gap test.
    bool AncestorMissing = false;
    // FireMonkey forms are laid out before their places are compared.
    TFormFramework Framework = ffVcl;
    // The team's own classes that take the focus or not (keyboard model).
    TFocusClassLists FocusClasses;
};

// The controls of one container that the visual-order test compares (those that can take
// focus), in their current TabOrder and in the order their layout suggests.
struct TTabOrderPaths {
    std::vector<const TDfmObject*> Current;
    std::vector<const TDfmObject*> Suggested;
};
TTabOrderPaths TabOrderPaths(const TDfmObject& Container, const TTabOrderOptions& Options);

// The controls of a container that store a TabOrder, in the order to number them 0, 1, 2, ...
// to fix its findings: the current order (duplicates kept in file order), and, when reorder is
// set, the controls of the visual-order test in their suggested order, each taking the place of
// one of them; the others keep their places.
std::vector<const TDfmObject*> FixedTabOrder(const TDfmObject& Container,
                                             const TTabOrderOptions& Options, bool Reorder);

// Checks every object of the tree (root, nested objects, collection items) as a container,
// in pre-order, adding fcTabOrder findings. Top-level objects are the forms (or frames).
void CheckTabOrder(const TDfmObject& Root, const std::string& FileName,
                   const TTabOrderOptions& Options, TFindingList& Findings);

// The three tests over the direct children of one object, placed in its tree as the walk would
// see it (the form it belongs to, whether its tab cycle wraps).
void CheckContainer(const TDfmObject& Container, const std::string& FileName,
                    const TTabOrderOptions& Options, TFindingList& Findings);

} // namespace orvane
