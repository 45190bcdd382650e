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
// band is anchored at its first box: a box at most tolerance past the anchor joins it. The plain
// rules and the row or column modes read the layout this way.
std::vector<std::int32_t> BandOrder(const std::vector<TLayoutBox>& boxes, bool rows,
                                    std::int64_t tolerance);

// Rows of the reading order, top to bottom, each read left to right. A box joins the row of the
// boxes above it when its top lies at most tolerance below the row's first top and it overlaps
// every box of the row vertically (a box without height overlaps all): the tolerance only joins
// what lies within it, and controls parted by a gap never share a row, however large it is.
std::vector<std::int32_t> RowOrder(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

// The suggested reading order: the boxes are cut into blocks where a gap runs through them,
// recursively, rows first: strips above one another are read top to bottom. Side by side blocks
// (columns) are read left to right, one whole block after the other, only where the layout is
// made of column blocks: strips that a gap parts into columns whose controls do not line up in
// rows (a stack of edits beside a column of buttons). A grid, rows of a label's edit and its
// button, and columns that a gap parts into rows whose controls line up (two rows of fields
// beside a button as tall as both) are read in rows; a block that cannot be cut is read in rows.
std::vector<std::int32_t> BlockOrder(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

// True when the current order (0, 1, 2, ...) reads the layout block by block: it can be cut into
// a first part lying above or left of the rest with a gap between them (or an overlap within the
// tolerance and at most a quarter of the boxes' size), recursively, down to single boxes or to
// blocks that cannot be cut, read in rows.
bool FollowsBlocks(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

// Whether box sits on the caption line of host (a check box that enables a group box): it
// reaches over the host's top border and lies at most half its height below it. A box without
// height sits there when its top lies within the tolerance of the border.
bool OnCaptionLine(const TLayoutBox& box, const TLayoutBox& host, std::int64_t tolerance);

// For each box, the index of the smallest box both wider and at least twice as tall that it lies
// on (its centre on it, or on its caption line), such as a group box under a check box on its
// caption line; -1 for none.
std::vector<std::int32_t> HostsOf(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance);

} // namespace orvane
