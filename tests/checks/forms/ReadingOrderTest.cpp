// Reading orders over rectangles: bands, blocks cut along gaps (which cut wins), the block test
// of a given order, and which sibling a control lies on.
#include "checks/forms/ReadingOrder.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A box of the given place and size.
TLayoutBox Box(std::int64_t left, std::int64_t top, std::int64_t width = 100,
               std::int64_t height = 20) {
    // The box stores edges, so right and bottom are computed here. Two boxes that touch share an
    // edge value, as the stacked panels below do.
    return {left, top, left + width, top + height};
}

using TOrder = std::vector<std::int32_t>;

} // namespace

// The results are indexes into the given boxes, in reading order. The flag chooses between rows
// (true) and columns (false).
TEST(ReadingOrderTest, BandOrder) {
    // Tops 0, 6, 12: the band is anchored at its first box, so the third starts a new one.
    const std::vector<TLayoutBox> boxes{Box(30, 0), Box(20, 6), Box(10, 12)};
    // 12 is within 8 of the second top but not of the first, which is the one that counts. Inside
    // the first band the left edge decides, so 20 comes before 30.
    EXPECT_EQ(BandOrder(boxes, true, 8), (TOrder{1, 0, 2}));
    // By columns the lefts 10, 20 and 30 are each more than 8 apart, so every box is a band of its
    // own.
    EXPECT_EQ(BandOrder(boxes, false, 8), (TOrder{2, 1, 0}));
    // Equal places keep the given order.
    EXPECT_EQ(BandOrder({Box(5, 5), Box(5, 5)}, true, 8), (TOrder{0, 1}));
}

TEST(ReadingOrderTest, RowOrder) {
    struct Case {
        const char* name;
        std::vector<TLayoutBox> boxes;
        std::int64_t tolerance;
        TOrder want;
    };
    // Two conditions decide whether boxes share a row. Tops 0 and 10 differ by more than 8, so
    // those boxes stay apart although they overlap in height. Tops 0 and 23 are within 40, but the
    // upper boxes end at 17, and that gap keeps the rows apart. Boxes without height cannot
    // overlap, so for them the tolerance alone decides: 0 and 4 join, 20 does not.
    const Case cases[] = {
        {"an edit beside a button one pixel higher",
         {Box(0, 8, 200, 21), Box(204, 7, 23, 23)},
         8,
         {0, 1}},
        {"tops farther apart than the tolerance: two rows",
         {Box(100, 0, 50, 40), Box(0, 10, 50, 40)},
         8,
         {0, 1}},
        {"rows 23 apart with a gap never join, however large the tolerance",
         {Box(50, 0, 33, 17), Box(0, 23, 33, 17), Box(0, 0, 33, 17)},
         40,
         {2, 0, 1}},
        {"boxes without height join within the tolerance",
         {Box(50, 4, 33, 0), Box(0, 0, 33, 0), Box(0, 20, 33, 0)},
         8,
         {1, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowOrder(c.boxes, c.tolerance), c.want);
    }
}

// The shapes dialogs are made of, each given in the order a keyboard user expects: the
// suggested order is that order, it is accepted, and neither changes with the tolerance.
TEST(ReadingOrderTest, DialogShapes) {
    struct Case {
        const char* name;
        std::vector<TLayoutBox> boxes;
    };
    // The gaps between columns (38 - 33 = 5) and rows (23 - 17 = 6) are nearly equal, so the sizes
    // of the gaps alone hardly tell rows from columns. The boxes are pushed row by row, which
    // makes rows the expected reading.
    const auto grid = [] {
        std::vector<TLayoutBox> boxes; // 3 columns 38 px apart, 4 rows 23 px apart
        for (std::int64_t row = 0; row < 4; ++row)
            for (std::int64_t column = 0; column < 3; ++column)
                boxes.push_back(Box(8 + 38 * column, 8 + 23 * row, 33, 17));
        return boxes;
    };
    // Some shapes allow only one first cut. The check box as wide as the dialog spans 8 to 350, so
    // no vertical line clears it and it must be parted off below, between 177 and 190. The button
    // as tall as both field rows covers 8 to 65, so no horizontal line parts the rows until the
    // button is split off in the gap from 808 to 824.
    const Case cases[] = {
        {"a grid of check boxes", grid()},
        {"rows of an edit and its browse button, one row without a button",
         {Box(90, 8, 200, 21), Box(294, 7, 23, 23), Box(90, 38, 200, 21), Box(294, 37, 23, 23),
          Box(90, 68, 200, 21), Box(90, 98, 200, 21), Box(294, 97, 23, 23)}},
        {"two column blocks: edits under their labels, check boxes beside them",
         {Box(80, 24, 150, 21), Box(80, 68, 150, 21), Box(80, 112, 150, 21), Box(320, 16, 150, 17),
          Box(320, 39, 150, 17), Box(320, 62, 150, 17), Box(320, 85, 150, 17),
          Box(320, 108, 150, 17)}},
        {"a stack of edits with an OK/Cancel/Help column on the right",
         {Box(8, 24, 250, 21), Box(8, 68, 250, 21), Box(8, 112, 250, 21), Box(8, 156, 250, 21),
          Box(275, 8, 75, 25), Box(275, 39, 75, 25), Box(275, 70, 75, 25)}},
        {"the same above a check box as wide as the dialog",
         {Box(8, 24, 250, 21), Box(8, 68, 250, 21), Box(8, 112, 250, 21), Box(8, 156, 250, 21),
          Box(275, 8, 75, 25), Box(275, 39, 75, 25), Box(275, 70, 75, 25), Box(8, 190, 342, 17)}},
        {"a stack of edits above a button row",
         {Box(8, 8, 342, 21), Box(8, 38, 342, 21), Box(8, 68, 342, 21), Box(115, 110, 75, 25),
          Box(195, 110, 75, 25), Box(275, 110, 75, 25)}},
        {"radio buttons in a group, the last with its edit",
         {Box(12, 20, 150, 17), Box(12, 43, 150, 17), Box(12, 66, 60, 17), Box(80, 64, 150, 21)}},
        {"panels aligned top, client and bottom",
         {Box(0, 0, 400, 41), Box(0, 41, 400, 200), Box(0, 241, 400, 41)}},
        {"two rows of fields in groups, beside a button as tall as both",
         {Box(88, 11, 121, 24), Box(290, 11, 55, 24), Box(416, 11, 129, 24), Box(599, 11, 138, 24),
          Box(743, 11, 65, 24), Box(86, 41, 259, 24), Box(368, 45, 97, 17), Box(469, 45, 116, 17),
          Box(608, 45, 185, 17), Box(824, 8, 107, 57)}},
        {"a list with two buttons under it, beside a tab control",
         {Box(8, 8, 88, 235), Box(16, 264, 73, 25), Box(16, 296, 75, 25), Box(104, 8, 372, 336)}},
        {"rows of edits and buttons above a list with its buttons, then OK and Cancel",
         {Box(8, 8, 290, 21), Box(305, 7, 23, 23), Box(8, 38, 290, 21), Box(305, 37, 23, 23),
          Box(8, 68, 290, 130), Box(305, 68, 75, 25), Box(305, 99, 75, 25), Box(305, 130, 75, 25),
          Box(200, 210, 75, 25), Box(280, 210, 75, 25)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case lists its boxes in the expected order, so that order is simply 0, 1, 2 and so
        // on.
        TOrder expected(c.boxes.size());
        for (size_t k = 0; k < expected.size(); ++k)
            expected[k] = static_cast<std::int32_t>(k);
        // Given back to front, so that no tie keeps the expected order by chance.
        const std::vector<TLayoutBox> reversed(c.boxes.rbegin(), c.boxes.rend());
        // Maps an index into reversed back to one into c.boxes. With three boxes it is 2, 1, 0, so
        // a result of 2, 1, 0 from BlockOrder becomes 0, 1, 2.
        TOrder want(expected.rbegin(), expected.rend());
        for (const std::int64_t tolerance : {0, 4, 8, 12, 20, 40}) {
            SCOPED_TRACE(tolerance);
            TOrder got = BlockOrder(reversed, tolerance);
            for (auto& k : got)
                k = want[static_cast<size_t>(k)];
            EXPECT_EQ(got, expected);
            // Takes the boxes unreversed, because here the order of the vector is itself what is
            // being judged.
            EXPECT_TRUE(FollowsBlocks(c.boxes, tolerance));
        }
    }
}

TEST(ReadingOrderTest, BlockOrder) {
    struct Case {
        const char* name;
        std::vector<TLayoutBox> boxes;
        TOrder want;
    };
    // In the first two cases the rows are 10 apart. Columns 100 apart win over them, but columns
    // 20 apart do not, so being the wider gap is not enough. In the fifth case the last button
    // starts at 34 while the buttons above end at 35; that one pixel must not spoil the reading by
    // rows. The last two boxes overlap both ways, so no line parts them, and as their tops are
    // within 8 the left edge decides.
    const Case cases[] = {
        {"two columns of three rows, far apart: column by column",
         {Box(0, 0), Box(200, 0), Box(0, 30), Box(200, 30), Box(0, 60), Box(200, 60)},
         {0, 2, 4, 1, 3, 5}},
        {"the same close together: a grid, read in rows",
         {Box(0, 0), Box(120, 0), Box(0, 30), Box(120, 30), Box(0, 60), Box(120, 60)},
         {0, 1, 2, 3, 4, 5}},
        {"2x2 far apart: columns",
         {Box(200, 30), Box(0, 0), Box(200, 0), Box(0, 30)},
         {1, 3, 2, 0}},
        {"a block of fields above a row of buttons",
         {Box(150, 100, 75, 25), Box(0, 0), Box(0, 30), Box(240, 100, 75, 25)},
         {1, 2, 0, 3}},
        {"a row of buttons and check boxes above a combo box and a button one pixel into it",
         {Box(15, 10, 114, 25), Box(135, 10, 114, 25), Box(255, 10, 98, 25), Box(368, 10, 75, 25),
          Box(456, 16, 57, 17), Box(514, 16, 57, 17), Box(64, 41, 185, 21), Box(255, 34, 75, 25)},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"overlapping boxes cannot be cut: rows",
         {Box(50, 5, 100, 40), Box(0, 0, 100, 40)},
         {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BlockOrder(c.boxes, 8), c.want);
    }
}

// This test is wider than a comparison with BlockOrder: for the same four boxes, both column by
// column and row by row are accepted.
TEST(ReadingOrderTest, FollowsBlocks) {
    struct Case {
        const char* name;
        std::vector<TLayoutBox> boxes; // in the order under test
        bool want;
    };
    // The last two cases differ only in height. At 20 high the boxes with tops 5 and 12 overlap
    // and form one row, so the right one may not come first. At 2 high the upper ends at 7, which
    // leaves a gap up to 12, and top before bottom is right.
    const Case cases[] = {
        {"column, then column", {Box(0, 0), Box(0, 30), Box(200, 0), Box(200, 30)}, true},
        {"rows", {Box(0, 0), Box(200, 0), Box(0, 30), Box(200, 30)}, true},
        {"a swapped pair in a column", {Box(0, 0), Box(0, 60), Box(0, 30)}, false},
        {"right before left in a row", {Box(200, 0), Box(0, 0)}, false},
        {"a field after the buttons below it",
         {Box(0, 0), Box(150, 100, 75, 25), Box(240, 100, 75, 25), Box(0, 30)},
         false},
        {"an uncut block read against rows", {Box(50, 5, 100, 40), Box(0, 0, 100, 40)}, false},
        {"overlapping tops within the tolerance never split a row",
         {Box(100, 5, 50, 20), Box(0, 12, 50, 20)},
         false},
        {"a gap parts rows whose tops lie within the tolerance",
         {Box(100, 5, 50, 2), Box(0, 12, 50, 2)},
         true},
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
    // The group box covers 10 to 310 across and 56 to 156 down. The tolerance helps at the top
    // border only: a box from 42 to 59 overlaps by 3 pixels and is hosted, while one from 150 to
    // 167 overlaps by 6 and is not. A box as tall as the group box is not hosted even though it
    // lies wholly within it.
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
        // The group box goes first, so a hosted box reports index 0. The group box itself must get
        // -1, as nothing holds it.
        EXPECT_EQ(HostsOf({group, c.box}, 8), (TOrder{-1, c.want}));
    }
    // A check box whose caption runs on after an edit about as tall: the edit stands in its row.
    EXPECT_EQ(HostsOf({Box(16, 40, 313, 25), Box(240, 41, 33, 21)}, 8), (TOrder{-1, -1}));
    // The smallest of two nested hosts.
    EXPECT_EQ(HostsOf({Box(0, 0, 500, 500), group, Box(100, 100, 22, 22)}, 8), (TOrder{-1, 0, 1}));
}
