// Gravity targets over holes and voids, and the refill scan order, as pure rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/GravityRules.h"

namespace {

// One string per row, row 0 first: 't' tile, '.' hole, 'v' void.
FallGrid gridOf(const std::vector<std::string>& rows) {
    FallGrid g;
    for (const std::string& r : rows) {
        std::vector<FallCell> line;
        for (char ch : r) line.push_back(ch == '.' ? FallCell::Hole : ch == 'v' ? FallCell::Void : FallCell::Tile);
        g.push_back(line);
    }
    return g;
}

std::string picture(const FallGrid& g) {
    std::string s;
    for (const auto& line : g) {
        for (FallCell c : line) s += c == FallCell::Hole ? '.' : c == FallCell::Void ? 'v' : 't';
        s += '/';
    }
    return s;
}

struct FallCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<FallMove> moves;
    std::vector<std::string> after;
};

class GravityCaseTest : public ::testing::TestWithParam<FallCase> {};

}  // namespace

TEST_P(GravityCaseTest, TilesLandWhereTheRuleSays) {
    const FallCase& c = GetParam();
    const FallGrid before = gridOf(c.before);
    const std::vector<FallMove> moves = gravityTargets(before);
    EXPECT_EQ(moves, c.moves);
    EXPECT_EQ(picture(afterFall(before, moves)), picture(gridOf(c.after)));
}

// A single column of eight cells unless the case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, GravityCaseTest,
    ::testing::Values(
        FallCase{
            "NoHoleNoMove", {"t", "t", "v", "t", "t", "t", "t", "t"}, {}, {"t", "t", "v", "t", "t", "t", "t", "t"}},
        // the tile of row 3 passes the void of row 4 and lands in the hole of row 5; every tile
        // above moves one cell, and row 0 is left for the refill
        FallCase{"VoidInRow4HoleInRow5",
                 {"t", "t", "t", "t", "v", ".", "t", "t"},
                 {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 5}},
                 {".", "t", "t", "t", "v", "t", "t", "t"}},
        // a tile standing right above a void with two holes below it lands below the void
        FallCase{"TileAboveVoidWithHolesBelow",
                 {"t", "t", "t", "t", "v", ".", ".", "t"},
                 {{0, 0, 2}, {1, 0, 3}, {2, 0, 5}, {3, 0, 6}},
                 {".", ".", "t", "t", "v", "t", "t", "t"}},
        // holes above and below a void: the tile never falls below the lowest hole
        FallCase{"HolesOnBothSidesOfAVoid",
                 {"t", ".", "v", ".", "t", "t", "t", "t"},
                 {{0, 0, 3}},
                 {".", ".", "v", "t", "t", "t", "t", "t"}},
        FallCase{
            "VoidsNeverMove", {"v", ".", "t", "t", "t", "t", "t", "t"}, {}, {"v", ".", "t", "t", "t", "t", "t", "t"}},
        // several columns: the moves come in row-major order of the cells they leave
        FallCase{
            "MovesInRowMajorOrder", {"ttt", "t.t", ".tt"}, {{0, 0, 1}, {0, 1, 1}, {1, 0, 2}}, {"..t", "ttt", "ttt"}}),
    [](const ::testing::TestParamInfo<FallCase>& i) { return std::string(i.param.name); });

TEST(RefillOrderTest, TopDownOrBottomUpThenLeftToRightAndTheFirstCarriesTheFollowUp) {
    const FallGrid holes = gridOf({"t..t", "tt.t", ".ttt", "tt.t"});
    const std::vector<GridCell> down = refillCells(holes, false);
    const std::vector<GridCell> up = refillCells(holes, true);
    EXPECT_EQ(down, (std::vector<GridCell>{{0, 1}, {0, 2}, {1, 2}, {2, 0}, {3, 2}}));
    EXPECT_EQ(up, (std::vector<GridCell>{{3, 2}, {2, 0}, {1, 2}, {0, 1}, {0, 2}}));
    // the follow-up rides on the leftmost hole of the highest row with a hole (normal levels)
    // or of the lowest such row (tutorial levels)
    EXPECT_EQ(down.front(), (GridCell{0, 1}));
    EXPECT_EQ(up.front(), (GridCell{3, 2}));
    EXPECT_TRUE(refillCells(gridOf({"tv", "tt"}), false).empty());
}
