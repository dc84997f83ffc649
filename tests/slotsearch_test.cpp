// The geometry the four builders share: the board overlap test and the nearest-free-slot
// search.
#include "builders/slotsearch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillon;

namespace {

// One search: the slot corners, a state per slot where only zero counts as free (1 and 2 are both
// passed over as taken), the dropped piece's left and top, and the slot index expected, or -1 when
// none is free.
struct SearchCase {
    const char* what;
    std::vector<SlotCorner> corners;
    std::vector<int16_t> state;
    float left, top;
    int16_t expected;
};

class NearestFreeSlot : public ::testing::TestWithParam<SearchCase> {};

// Four slots on one row, 480 twips apart.
const std::vector<SlotCorner> kRow = {{0, 0}, {480, 0}, {960, 0}, {1440, 0}};

} // namespace

TEST_P(NearestFreeSlot, Finds)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(nearestFreeSlot(c.corners, c.state, c.left, c.top), c.expected) << c.what;
}

// Traced examples: at (1000, 300) the corner (960, 0) of slot 2 is nearest; at 240 slots 0 and 1
// tie, and the tie goes to the higher index; with state {0, 1, 0, 0} at 480 slot 1 is taken, and
// slots 0 and 2 tie at 480 each, so slot 2 wins. State entries past the last corner are not slots,
// so the zeros after four taken slots still give -1. Distance is measured the same way up and down
// as left and right, so (0, 240) ties between slots 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestFreeSlot,
    ::testing::Values(SearchCase{"exactly on a slot", kRow, {0, 0, 0, 0}, 480, 0, 1},
                      SearchCase{"nearest by corner", kRow, {0, 0, 0, 0}, 1000, 300, 2},
                      SearchCase{"halfway: the higher slot", kRow, {0, 0, 0, 0}, 240, 0, 1},
                      SearchCase{"halfway across a taken slot: the higher", kRow, {0, 1, 0, 0}, 480, 0, 2},
                      SearchCase{"taken slots are passed over", kRow, {0, 2, 1, 0}, 900, 0, 3},
                      SearchCase{"only the lowest free", kRow, {0, 1, 1, 1}, 1440, 0, 0},
                      SearchCase{"every slot taken", kRow, {1, 1, 2, 1}, 480, 0, -1},
                      SearchCase{"state longer than the slots", kRow, {1, 1, 1, 1, 0, 0}, 480, 0, -1},
                      SearchCase{"far away still finds one", kRow, {1, 0, 1, 1}, -90000, 90000, 1},
                      SearchCase{"two slots at one corner: the higher", {{0, 0}, {0, 0}}, {0, 0}, 5, 5, 1},
                      SearchCase{"up and down count as left and right", {{0, 0}, {480, 0}, {0, 480}}, {0, 0, 0}, 0, 240, 2}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

namespace {

// A piece's box and whether it should count as lying over the board.
struct OverlapCase {
    const char* what;
    TwipsBox piece;
    bool over;
};

class BoardOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Going by the cases, the fields are left, top, width and height, so the board's right edge is at
// 9735 and its bottom at 8055.
const TwipsBox kBoard{6600, 4920, 3135, 3135};

} // namespace

// Overlap is strict on every edge: left 6120 plus width 480 ends at 6600, exactly the board's left
// edge, and is not over; 6121 is.
TEST_P(BoardOverlap, IsStrictOnEveryEdge)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(overlapsBoard(c.piece, kBoard), c.over) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardOverlap,
    ::testing::Values(OverlapCase{"inside", {7000, 5000, 480, 480}, true},
                      OverlapCase{"touching the left edge", {6120, 5000, 480, 480}, false},
                      OverlapCase{"one twip over the left edge", {6121, 5000, 480, 480}, true},
                      OverlapCase{"touching the right edge", {9735, 5000, 480, 480}, false},
                      OverlapCase{"one twip over the right edge", {9734, 5000, 480, 480}, true},
                      OverlapCase{"touching the top", {7000, 4440, 480, 480}, false},
                      OverlapCase{"one twip over the top", {7000, 4441, 480, 480}, true},
                      OverlapCase{"touching the bottom", {7000, 8055, 480, 480}, false},
                      OverlapCase{"one twip over the bottom", {7000, 8054, 480, 480}, true},
                      OverlapCase{"only a corner over", {9720, 4455, 480, 480}, true},
                      OverlapCase{"level horizontally but below", {7000, 9000, 480, 480}, false},
                      OverlapCase{"larger than the board", {0, 0, 15000, 11000}, true}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

TEST(BoardOverlapRounding, EachSumIsRoundedToSinglePrecisionBeforeItIsCompared)
{
    // 16777215 + 1.5 = 16777216.5, which single precision rounds to 16777216: level with the
    // board's edge, so not over it (in double precision it would be).
    const TwipsBox board{16777216, 0, 100, 100};
    EXPECT_FALSE(overlapsBoard({16777215, 0, 1.5f, 100}, board));
    // 16777215 + 4 gives 16777219, which still rounds to a value above 16777216, so this piece
    // reaches over the edge.
    EXPECT_TRUE(overlapsBoard({16777215, 0, 4, 100}, board));
}
