// TabOrder analysis of a parsed form file: per container, duplicate values, gaps in the
// numbering and disagreement with the visual order of the controls.
#pragma once

#include "dfm/DfmParser.h"
#include "findings/Findings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

extern const TRule RuleTabOrderDuplicate;
extern const TRule RuleTabOrderGap;
extern const TRule RuleTabOrderVisualOrder;

struct TTabOrderOptions {
    bool CheckDuplicates = true;
    bool CheckGaps = true;
    bool CheckVisualOrder = true;
    std::int32_t Mode = 0;      // 0: rows (top to bottom, left to right); else columns
    std::int32_t Tolerance = 8; // pixels a control may lie past the first of its row/column
};

// The controls of one container that the visual-order test compares (those that can take
// focus), in their current TabOrder and in the order their layout suggests.
struct TTabOrderPaths {
    std::vector<const TDfmObject*> Current;
    std::vector<const TDfmObject*> Suggested;
};
TTabOrderPaths TabOrderPaths(const TDfmObject& Container, const TTabOrderOptions& Options);

// Checks every object of the tree (root, nested objects, collection items) as a container,
// in pre-order, adding fcTabOrder findings.
void CheckTabOrder(const TDfmObject& Root, const std::string& FileName,
                   const TTabOrderOptions& Options, TFindingList& Findings);

// The three tests over the direct children of one object.
void CheckContainer(const TDfmObject& Container, const std::string& FileName,
                    const TTabOrderOptions& Options, TFindingList& Findings);

} // namespace orvane
