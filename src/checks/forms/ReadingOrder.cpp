// Reading orders over the rectangles of one container's controls: bands, recursive cuts into
// blocks along the gaps of the layout, and the test whether an order reads block by block.
#include "checks/forms/ReadingOrder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <utility>

namespace orvane {

namespace {

using TIndexes = std::vector<std::int32_t>;
using TIter = TIndexes::iterator;

std::int64_t Start(const TLayoutBox& box, bool vertical) {
    return vertical ? box.Top : box.Left;
}
std::int64_t End(const TLayoutBox& box, bool vertical) {
    return vertical ? box.Bottom : box.Right;
}

// Sorts the indexes [first, last) into bands of rows (or columns).
void SortInBands(TIter first, TIter last, const std::vector<TLayoutBox>& boxes, bool rows,
                 std::int64_t tolerance) {
    if (last - first < 2) return;
    std::sort(first, last, [&](std::int32_t a, std::int32_t b) {
        return std::make_pair(Start(boxes[a], rows), a) < std::make_pair(Start(boxes[b], rows), b);
    });
    std::vector<std::pair<std::int32_t, std::int32_t>> banded; // band, index
    banded.reserve(static_cast<size_t>(last - first));
    std::int32_t band = 0;
    std::int64_t anchor = Start(boxes[*first], rows);
    for (TIter it = first; it != last; ++it) {
        // Measured from the band's first box, so a slow drift starts a new band.
        if (Start(boxes[*it], rows) - anchor > tolerance) {
            ++band;
            anchor = Start(boxes[*it], rows);
        }
        banded.emplace_back(band, *it);
    }
    std::sort(banded.begin(), banded.end(), [&](const auto& a, const auto& b) {
        return std::make_tuple(a.first, Start(boxes[a.second], !rows), a.second) <
               std::make_tuple(b.first, Start(boxes[b.second], !rows), b.second);
    });
    for (const auto& [bandOf, index] : banded)
        *first++ = index;
}

// Sorts the indexes [first, last) into the rows of the reading order (see RowOrder).
void SortInRows(TIter first, TIter last, const std::vector<TLayoutBox>& boxes,
                std::int64_t tolerance) {
    if (last - first < 2) return;
    std::sort(first, last, [&](std::int32_t a, std::int32_t b) {
        return std::make_pair(boxes[a].Top, a) < std::make_pair(boxes[b].Top, b);
    });
    std::vector<std::pair<std::int32_t, std::int32_t>> banded; // row, index
    banded.reserve(static_cast<size_t>(last - first));
    std::int32_t row = 0;
    std::int64_t anchor = boxes[*first].Top;
    std::int64_t bottom = INT64_MAX; // the smallest bottom of the row's boxes that have a height
    for (TIter it = first; it != last; ++it) {
        const TLayoutBox& box = boxes[*it];
        const bool flat = box.Bottom <= box.Top;
        // The boxes come by their tops, so one starting above the row's smallest bottom
        // overlaps every box of the row.
        if (it != first && (box.Top - anchor > tolerance || (!flat && box.Top >= bottom))) {
            ++row;
            anchor = box.Top;
            bottom = INT64_MAX;
        }
        if (!flat) bottom = std::min(bottom, box.Bottom);
        banded.emplace_back(row, *it);
    }
    std::sort(banded.begin(), banded.end(), [&](const auto& a, const auto& b) {
        return std::make_tuple(a.first, boxes[a.second].Left, a.second) <
               std::make_tuple(b.first, boxes[b.second].Left, b.second);
    });
    for (const auto& [rowOf, index] : banded)
        *first++ = index;
}

// Whether a part whose boxes reach at most to maxEnd and start at most at maxStart lies before
// (above, or left of) boxes starting at minStart or later, given the size of the part's box
// reaching furthest and of the first box after it. A gap or a shared border parts them, or an
// overlap within the tolerance and at most a quarter of both sizes (a button one pixel taller
// than its row does not join it to the next row, while a larger tolerance never cuts through
// real overlaps); never a place where they would share a row: boxes without size share one
// when their starts lie within the tolerance.
bool Before(std::int64_t maxEnd, std::int64_t maxStart, std::int64_t minStart,
            std::int64_t beforeSize, std::int64_t afterSize, std::int64_t tolerance) {
    if (beforeSize <= 0 || afterSize <= 0)
        return maxEnd <= minStart && minStart - maxStart > tolerance;
    const std::int64_t slack =
        std::max<std::int64_t>(0, std::min({tolerance, beforeSize / 4, afterSize / 4}));
    return maxEnd <= minStart + slack && minStart > maxStart;
}

// Sorts [first, last) along one axis and returns where it can be cut into blocks.
std::vector<TIter> Cuts(TIter first, TIter last, const std::vector<TLayoutBox>& boxes,
                        bool vertical, std::int64_t tolerance) {
    std::sort(first, last, [&](std::int32_t a, std::int32_t b) {
        return std::make_pair(Start(boxes[a], vertical), a) <
               std::make_pair(Start(boxes[b], vertical), b);
    });
    const auto size = [&](std::int32_t k) {
        return End(boxes[k], vertical) - Start(boxes[k], vertical);
    };
    std::vector<TIter> cuts;
    std::int64_t maxEnd = End(boxes[*first], vertical);
    std::int64_t endSize = size(*first); // of the box reaching to maxEnd
    for (TIter it = first + 1; it != last; ++it) {
        const TLayoutBox& box = boxes[*it];
        if (Before(maxEnd, Start(boxes[*(it - 1)], vertical), Start(box, vertical), endSize,
                   size(*it), tolerance))
            cuts.push_back(it);
        if (End(box, vertical) > maxEnd) {
            maxEnd = End(box, vertical);
            endSize = size(*it);
        }
    }
    return cuts;
}

// Two boxes side by side on one line of a row: most of the lower one lies beside the other (a
// button beside a tall list, an edit beside a slightly taller button). Only a box without height
// lines up by its top, within the tolerance; for the others the tolerance plays no part, so a
// larger one never merges column blocks into rows.
bool Aligned(const TLayoutBox& a, const TLayoutBox& b, std::int64_t tolerance) {
    const std::int64_t lower = std::min(a.Bottom - a.Top, b.Bottom - b.Top);
    if (lower <= 0) return std::abs(a.Top - b.Top) <= tolerance;
    const std::int64_t overlap = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
    return 2 * overlap >= lower;
}

// Two boxes that overlap vertically by more than Before lets rows overlap: a button one pixel
// lower than the row above is not beside its controls.
bool Beside(const TLayoutBox& a, const TLayoutBox& b, std::int64_t tolerance) {
    const std::int64_t slack = std::max<std::int64_t>(
        0, std::min({tolerance, (a.Bottom - a.Top) / 4, (b.Bottom - b.Top) / 4}));
    return std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top) > slack;
}

// Beyond this many boxes in one block, the pairwise test for column blocks would cost too much;
// such blocks are read in rows.
constexpr std::ptrdiff_t kMaxColumnTest = 200;

// Whether the boxes of indexes, which a vertical gap parts into blocks side by side, are column
// blocks: stacks of two or more boxes each, parted by gaps at least half as wide as the
// narrower of the two blocks beside each (a field block beside an options block, where the
// second block's labels stand in the gap; an edit's browse button or the next check box of a
// grid stands close); or blocks whose boxes do not line up: a box overlaps boxes of another
// block vertically without lining up with any of them. A row that lacks a box in one block (an
// edit without a browse button) does not count.
bool ColumnBlocks(TIndexes indexes, const std::vector<TLayoutBox>& boxes, std::int64_t tolerance) {
    const auto cuts = Cuts(indexes.begin(), indexes.end(), boxes, false, tolerance);
    if (cuts.empty()) return false;
    std::vector<size_t> blockOf(indexes.size());
    size_t block = 0;
    for (size_t k = 0, c = 0; k < indexes.size(); ++k) {
        if (c < cuts.size() && indexes.begin() + static_cast<std::ptrdiff_t>(k) == cuts[c]) {
            ++block;
            ++c;
        }
        blockOf[k] = block;
    }
    struct TExtent {
        std::int64_t Left = INT64_MAX, Right = INT64_MIN;
        size_t Count = 0;
    };
    std::vector<TExtent> extents(block + 1);
    for (size_t k = 0; k < indexes.size(); ++k) {
        TExtent& extent = extents[blockOf[k]];
        extent.Left = std::min(extent.Left, boxes[static_cast<size_t>(indexes[k])].Left);
        extent.Right = std::max(extent.Right, boxes[static_cast<size_t>(indexes[k])].Right);
        ++extent.Count;
    }
    bool apart = true;
    for (size_t b = 0; b < block && apart; ++b) {
        const std::int64_t gap = extents[b + 1].Left - extents[b].Right;
        const std::int64_t narrower = std::min(extents[b].Right - extents[b].Left,
                                               extents[b + 1].Right - extents[b + 1].Left);
        apart = extents[b].Count >= 2 && extents[b + 1].Count >= 2 && 2 * gap >= narrower;
    }
    if (apart) return true;
    for (size_t x = 0; x < indexes.size(); ++x) {
        const TLayoutBox& box = boxes[static_cast<size_t>(indexes[x])];
        for (size_t b = 0; b <= block; ++b) {
            if (b == blockOf[x]) continue;
            bool beside = false, aligned = false;
            for (size_t y = 0; y < indexes.size() && !aligned; ++y) {
                if (blockOf[y] != b) continue;
                const TLayoutBox& other = boxes[static_cast<size_t>(indexes[y])];
                beside = beside || Beside(box, other, tolerance);
                aligned = Aligned(box, other, tolerance);
            }
            if (beside && !aligned) return true;
        }
    }
    return false;
}

bool IsIdentity(const TIndexes& order, std::int32_t from) {
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != from + static_cast<std::int32_t>(k)) return false;
    return true;
}

// The parts of a block cut into strips (rows: strips above one another; else columns side by
// side), as cut points of [first, last), which comes sorted along that axis with stripCuts its
// strips: each strip on its own, except that a run of strips that a gap across them still cuts
// is one part where it reads the other way: rows that a vertical gap parts into column blocks,
// or columns that a horizontal gap parts into rows whose controls line up (two rows of fields
// beside a button as tall as both). An empty result when the whole block is one such run.
std::vector<TIter> StripParts(TIter first, TIter last, const std::vector<TIter>& stripCuts,
                              bool rows, const std::vector<TLayoutBox>& boxes,
                              std::int64_t tolerance) {
    std::vector<TIter> bounds{first};
    bounds.insert(bounds.end(), stripCuts.begin(), stripCuts.end());
    bounds.push_back(last);
    const size_t strips = bounds.size() - 1;
    const auto crossCut = [&](size_t from, size_t to) { // strips [from, to)
        TIndexes part(bounds[from], bounds[to]);
        return !Cuts(part.begin(), part.end(), boxes, !rows, tolerance).empty();
    };
    std::vector<TIter> parts;
    for (size_t i = 0; i < strips;) {
        size_t j = i + 1; // the run of strips [i, j) that keeps a gap across them
        while (j < strips && crossCut(i, j + 1))
            ++j;
        size_t next = i + 1;
        if (j > i + 1 && ColumnBlocks(TIndexes(bounds[i], bounds[j]), boxes, tolerance) == rows) {
            if (i == 0 && j == strips) return {};
            next = j;
        }
        if (next < strips) parts.push_back(bounds[next]);
        i = next;
    }
    return parts;
}

} // namespace

std::vector<std::int32_t> BandOrder(const std::vector<TLayoutBox>& boxes, bool rows,
                                    std::int64_t tolerance) {
    TIndexes order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    SortInBands(order.begin(), order.end(), boxes, rows, tolerance);
    return order;
}

std::vector<std::int32_t> RowOrder(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance) {
    TIndexes order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    SortInRows(order.begin(), order.end(), boxes, tolerance);
    return order;
}

std::vector<std::int32_t> BlockOrder(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance) {
    TIndexes order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // Blocks still to be cut, as ranges of order; each is cut in place and its parts pushed so
    // that the first part is taken next.
    std::vector<std::pair<TIter, TIter>> pending{{order.begin(), order.end()}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        if (last - first < 2) continue;
        const bool columns = !Cuts(first, last, boxes, false, tolerance).empty();
        std::vector<TIter> cuts = Cuts(first, last, boxes, true, tolerance);
        if (cuts.empty() && !columns) {
            SortInRows(first, last, boxes, tolerance);
            continue;
        }
        // Strips are read one by one, except runs of rows made of column blocks and runs of
        // columns whose controls line up in rows.
        const bool testRuns = last - first <= kMaxColumnTest;
        if (!cuts.empty() && testRuns) cuts = StripParts(first, last, cuts, true, boxes, tolerance);
        if (cuts.empty()) {
            cuts = Cuts(first, last, boxes, false, tolerance);
            if (testRuns) cuts = StripParts(first, last, cuts, false, boxes, tolerance);
            if (cuts.empty()) {
                SortInRows(first, last, boxes, tolerance);
                continue;
            }
        }
        TIter end = last;
        for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
            pending.emplace_back(*it, end);
            end = *it;
        }
        pending.emplace_back(first, end);
    }
    return order;
}

bool FollowsBlocks(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance) {
    const auto n = static_cast<std::int32_t>(boxes.size());
    // Parts still to be tested, as ranges of the order, and the smallest start of every suffix
    // [k, last) of the part at hand on both axes,
    std::vector<std::pair<std::int32_t, std::int32_t>> pending{{0, n}};
    // with the size of the box that starts there.
    std::vector<std::int64_t> minTop(boxes.size() + 1), minLeft(boxes.size() + 1);
    std::vector<std::int64_t> topSize(boxes.size() + 1), leftSize(boxes.size() + 1);
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        if (last - first < 2) continue;
        minTop[last] = minLeft[last] = INT64_MAX;
        for (std::int32_t k = last - 1; k >= first; --k) {
            const TLayoutBox& box = boxes[k];
            const bool top = box.Top <= minTop[k + 1], left = box.Left <= minLeft[k + 1];
            minTop[k] = top ? box.Top : minTop[k + 1];
            topSize[k] = top ? box.Bottom - box.Top : topSize[k + 1];
            minLeft[k] = left ? box.Left : minLeft[k + 1];
            leftSize[k] = left ? box.Right - box.Left : leftSize[k + 1];
        }
        // Any cut that separates works: the parts of an order that reads block by block read
        // block by block themselves, so the first cut found decides.
        std::int64_t maxBottom = INT64_MIN, maxTop = INT64_MIN, maxRight = INT64_MIN,
                     maxLeft = INT64_MIN, bottomSize = 0, rightSize = 0;
        std::int32_t cut = -1;
        for (std::int32_t k = first; k + 1 < last && cut < 0; ++k) {
            const TLayoutBox& box = boxes[k];
            if (box.Bottom > maxBottom) {
                maxBottom = box.Bottom;
                bottomSize = box.Bottom - box.Top;
            }
            if (box.Right > maxRight) {
                maxRight = box.Right;
                rightSize = box.Right - box.Left;
            }
            maxTop = std::max(maxTop, box.Top);
            maxLeft = std::max(maxLeft, box.Left);
            if (Before(maxBottom, maxTop, minTop[k + 1], bottomSize, topSize[k + 1], tolerance) ||
                Before(maxRight, maxLeft, minLeft[k + 1], rightSize, leftSize[k + 1], tolerance))
                cut = k + 1;
        }
        if (cut >= 0) {
            pending.emplace_back(first, cut);
            pending.emplace_back(cut, last);
            continue;
        }
        // A block that cannot be cut is read in rows, as BlockOrder reads it: its controls
        // overlap on both axes, so columns would not be told apart.
        TIndexes part(static_cast<size_t>(last - first));
        std::iota(part.begin(), part.end(), first);
        SortInRows(part.begin(), part.end(), boxes, tolerance);
        if (!IsIdentity(part, first)) return false;
    }
    return true;
}

bool OnCaptionLine(const TLayoutBox& box, const TLayoutBox& host, std::int64_t tolerance) {
    const std::int64_t height = box.Bottom - box.Top;
    if (height <= 0) return box.Top >= host.Top - tolerance && box.Top <= host.Top + tolerance;
    return box.Top <= host.Top + height / 2 && box.Bottom > host.Top;
}

std::vector<std::int32_t> HostsOf(const std::vector<TLayoutBox>& boxes, std::int64_t tolerance) {
    // A host is taller and wider; controls of one size stacked at one place are alternatives
    // shown one at a time, not one lying on the other.
    const auto larger = [](const TLayoutBox& host, const TLayoutBox& box) {
        return host.Right - host.Left > box.Right - box.Left &&
               host.Bottom - host.Top > box.Bottom - box.Top;
    };
    std::vector<std::int32_t> hosts(boxes.size(), -1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TLayoutBox& box = boxes[i];
        const std::int64_t cx = box.Left + (box.Right - box.Left) / 2;
        const std::int64_t cy = box.Top + (box.Bottom - box.Top) / 2;
        for (size_t h = 0; h < boxes.size(); ++h) {
            const TLayoutBox& host = boxes[h];
            // Beside the box's centre lying on the host, a box may sit on its caption line;
            // one just below or beside a sibling does not lie on it.
            // A box lies on a host at least twice as tall; one about as tall stands in its row
            // (an edit in the caption of a check box: "Disconnect if idle for [60] minutes").
            if (!larger(host, box) || host.Bottom - host.Top < 2 * (box.Bottom - box.Top) ||
                cx < host.Left || cx > host.Right ||
                ((cy < host.Top || cy > host.Bottom) && !OnCaptionLine(box, host, tolerance)))
                continue;
            if (hosts[i] < 0 || larger(boxes[static_cast<size_t>(hosts[i])], host))
                hosts[i] = static_cast<std::int32_t>(h);
        }
    }
    return hosts;
}

} // namespace orvane
