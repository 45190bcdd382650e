// Reading orders over the rectangles of one container's controls: bands, recursive cuts into
// blocks along the gaps of the layout, and the test whether an order reads block by block.
#include "checks/forms/ReadingOrder.h"

#include <algorithm>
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

// Whether a part whose boxes reach at most to maxEnd and start at most at maxStart lies before
// (above, or left of) boxes starting at minStart or later: the gap may be short of overlap by
// the tolerance, but the two never share a band.
bool Before(std::int64_t maxEnd, std::int64_t maxStart, std::int64_t minStart,
            std::int64_t tolerance) {
    return maxEnd <= minStart + tolerance && minStart - maxStart > tolerance;
}

// Sorts [first, last) along one axis and returns where it can be cut into blocks.
std::vector<TIter> Cuts(TIter first, TIter last, const std::vector<TLayoutBox>& boxes,
                        bool vertical, std::int64_t tolerance) {
    std::sort(first, last, [&](std::int32_t a, std::int32_t b) {
        return std::make_pair(Start(boxes[a], vertical), a) <
               std::make_pair(Start(boxes[b], vertical), b);
    });
    std::vector<TIter> cuts;
    std::int64_t maxEnd = End(boxes[*first], vertical);
    for (TIter it = first + 1; it != last; ++it) {
        const TLayoutBox& box = boxes[*it];
        if (Before(maxEnd, Start(boxes[*(it - 1)], vertical), Start(box, vertical), tolerance))
            cuts.push_back(it);
        maxEnd = std::max(maxEnd, End(box, vertical));
    }
    return cuts;
}

bool IsIdentity(const TIndexes& order, std::int32_t from) {
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != from + static_cast<std::int32_t>(k)) return false;
    return true;
}

} // namespace

std::vector<std::int32_t> BandOrder(const std::vector<TLayoutBox>& boxes, bool rows,
                                    std::int64_t tolerance) {
    TIndexes order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    SortInBands(order.begin(), order.end(), boxes, rows, tolerance);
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
        const auto columns = Cuts(first, last, boxes, false, tolerance);
        auto cuts = Cuts(first, last, boxes, true, tolerance);
        if (cuts.empty() && columns.empty()) {
            SortInBands(first, last, boxes, true, tolerance);
            continue;
        }
        if (!columns.empty() && (cuts.empty() || columns.size() < cuts.size())) {
            cuts = Cuts(first, last, boxes, false, tolerance);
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
    // [k, last) of the part at hand on both axes.
    std::vector<std::pair<std::int32_t, std::int32_t>> pending{{0, n}};
    std::vector<std::int64_t> minTop(boxes.size() + 1), minLeft(boxes.size() + 1);
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        if (last - first < 2) continue;
        minTop[last] = minLeft[last] = INT64_MAX;
        for (std::int32_t k = last - 1; k >= first; --k) {
            minTop[k] = std::min(minTop[k + 1], boxes[k].Top);
            minLeft[k] = std::min(minLeft[k + 1], boxes[k].Left);
        }
        // Any cut that separates works: the parts of an order that reads block by block read
        // block by block themselves, so the first cut found decides.
        std::int64_t maxBottom = INT64_MIN, maxTop = INT64_MIN, maxRight = INT64_MIN,
                     maxLeft = INT64_MIN;
        std::int32_t cut = -1;
        for (std::int32_t k = first; k + 1 < last && cut < 0; ++k) {
            maxBottom = std::max(maxBottom, boxes[k].Bottom);
            maxTop = std::max(maxTop, boxes[k].Top);
            maxRight = std::max(maxRight, boxes[k].Right);
            maxLeft = std::max(maxLeft, boxes[k].Left);
            if (Before(maxBottom, maxTop, minTop[k + 1], tolerance) ||
                Before(maxRight, maxLeft, minLeft[k + 1], tolerance))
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
        SortInBands(part.begin(), part.end(), boxes, true, tolerance);
        if (!IsIdentity(part, first)) return false;
    }
    return true;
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
            // Only the top border grows by the tolerance: that is where a caption line is, while
            // a control just below or beside a sibling does not lie on it.
            if (!larger(host, box) || cx < host.Left || cx > host.Right ||
                cy < host.Top - tolerance || cy > host.Bottom)
                continue;
            if (hosts[i] < 0 || larger(boxes[static_cast<size_t>(hosts[i])], host))
                hosts[i] = static_cast<std::int32_t>(h);
        }
    }
    return hosts;
}

} // namespace orvane
