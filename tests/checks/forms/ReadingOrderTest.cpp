// Reading orders over rectangles: bands, blocks cut along gaps (which cut wins), the block test
// of a given order, and which sibling a control lies on.
#include "checks/forms/ReadingOrder.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A box of the given place and size.
TLayoutBox Box(std::int64_t left, std::int64_t top, std::int64_t width = 100,
               std::int64_t height = 20) {
    return {left, top, left + width, top + height};
}

using TOrder = std::vector<std::int32_t>;

} // namespace

TEST(ReadingOrderTest, BandOrder) {
    // Tops 0, 6, 12: the band is anchored at its first box, so the third starts a new one.
    const std::vector<TLayoutBox> boxes{Box(30, 0), Box(20, 6), Box(10, 12)};
    EXPECT_EQ(BandOrder(boxes, true, 8), (TOrder{1, 0, 2}));
    EXPECT_EQ(BandOrder(boxes, false, 8), (TOrder{2, 1, 0}));
    // Equal places keep the given order.
    EXPECT_EQ(BandOrder({Box(5, 5), Box(5, 5)}, true, 8), (TOrder{0, 1}));
}

TEST(ReadingOrderTest, BlockOrder) {
    struct Case {
        const char* name;
        std::vector<TLayoutBox> boxes;
        TOrder want;
    };
    const Case cases[] = {
        {"two columns of three rows: column by column",
         {Box(0, 0), Box(200, 0), Box(0, 30), Box(200, 30), Box(0, 60), Box(200, 60)},
         {0, 2, 4, 1, 3, 5}},
        {"2x2: a tie reads rows", {Box(200, 30), Box(0, 0), Box(200, 0), Box(0, 30)}, {1, 2, 3, 0}},
        {"a block of fields above a row of buttons",
         {Box(150, 100, 75, 25), Box(0, 0), Box(0, 30), Box(240, 100, 75, 25)},
         {1, 2, 0, 3}},
        {"overlapping boxes cannot be cut: rows",
         {Box(50, 5, 100, 40), Box(0, 0, 100, 40)},
         {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BlockOrder(c.boxes, 8), c.want);
    }
}

TEST(ReadingOrderTest, FollowsBlocks) {
    struct Case {
        const char* name;
        std::vector<TLayoutBox> boxes; // in the order under test
        bool want;
    };
    const Case cases[] = {
        {"column, then column", {Box(0, 0), Box(0, 30), Box(200, 0), Box(200, 30)}, true},
        {"rows", {Box(0, 0), Box(200, 0), Box(0, 30), Box(200, 30)}, true},
        {"a swapped pair in a column", {Box(0, 0), Box(0, 60), Box(0, 30)}, false},
        {"right before left in a row", {Box(200, 0), Box(0, 0)}, false},
        {"a field after the buttons below it",
         {Box(0, 0), Box(150, 100, 75, 25), Box(240, 100, 75, 25), Box(0, 30)},
         false},
        {"an uncut block read against rows", {Box(50, 5, 100, 40), Box(0, 0, 100, 40)}, false},
        {"tops within the tolerance never split a row",
         {Box(100, 5, 50, 2), Box(0, 12, 50, 2)},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FollowsBlocks(c.boxes, 8), c.want);
    }
}

TEST(ReadingOrderTest, HostsOf) {
    const TLayoutBox group = Box(10, 56, 300, 100);
    struct Case {
        const char* name;
        TLayoutBox box;
        std::int32_t want; // host of the box, which comes second after the group box
    };
    const Case cases[] = {
        {"on the caption line", Box(18, 55, 120, 17), 0},
        {"inside", Box(100, 100, 22, 22), 0},
        {"just above the top border, within the tolerance", Box(18, 42, 120, 17), 0},
        {"just below the bottom", Box(18, 150, 120, 17), -1},
        {"beside it", Box(320, 100, 50, 20), -1},
        {"as tall as the group box", Box(100, 56, 50, 100), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HostsOf({group, c.box}, 8), (TOrder{-1, c.want}));
    }
    // The smallest of two nested hosts.
    EXPECT_EQ(HostsOf({Box(0, 0, 500, 500), group, Box(100, 100, 22, 22)}, 8), (TOrder{-1, 0, 1}));
}
