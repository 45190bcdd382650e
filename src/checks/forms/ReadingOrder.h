// Reading orders of the controls of one container: bands of rows or columns, blocks cut where a
// gap runs through the layout, and controls that sit on a sibling and belong right before it.
#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// A control's rectangle; Right and Bottom are Left + Width and Top + Height.
struct TLayoutBox {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
};

// Every function takes the boxes in the current (TabOrder) order; an index into that vector names
// a box, and a lower index wins every tie.

// Rows (top to bottom, then left to right) or columns (left to right, then top to bottom). A
// band is anchored at its first box: a box at most tolerance past the anchor joins it.
std::vector<std::int32_t> BandOrder(const std::vector<TLayoutBox>& boxes, bool rows,
                                    std::int64_t tolerance);

// The suggested reading order: the boxes are cut into blocks where a gap runs through them,
// recursively; blocks above one another are read top to bottom, side by side left to right. Of
// the two ways to cut, the one giving fewer blocks wins (columns of fields are read column by
// column), rows on a tie; a block that cannot be cut is read in rows.
std::vector<std::int32_t> BlockOrder(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

// True when the current order (0, 1, 2, ...) reads the layout block by block: it can be cut into
// a first part lying above or left of the rest, recursively, down to single boxes or to blocks
// that cannot be cut, read in rows.
bool FollowsBlocks(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

// For each box, the index of the smallest box both taller and wider that its centre lies on
// (border included, the top border grown by tolerance), such as a group box under a check box
// on its caption line; -1 for none.
std::vector<std::int32_t> HostsOf(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

} // namespace orvane
