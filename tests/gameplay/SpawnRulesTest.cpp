// The turn-spawn decision as a pure rule: when a kind's turn comes, the generator draws it
// makes, and the cell it takes.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/SpawnRules.h"
#include "gameplay/TileType.h"

namespace {

// Hands out the given draws in order and counts them.
struct Draws {
    std::vector<long> values;
    size_t used = 0;
    long operator()() { return used < values.size() ? values[used++] : 0; }
};

MorphGrid allMorphable() { return MorphGrid(8, std::vector<bool>(8, true)); }

struct DecisionCase {
    const char* name;
    int turn;
    SpawnSetting setting;
    std::vector<long> draws;
    bool spawns;
    int drawsUsed;
    GridCell cell;
};

class SpawnDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

}  // namespace

TEST_P(SpawnDecisionTest, DrawsAndCell) {
    const DecisionCase& c = GetParam();
    Draws d{c.draws};
    const SpawnDecision s = decideSpawn(c.turn, c.setting, allMorphable(), 8, 8, [&d] { return d(); });
    EXPECT_EQ(s.spawns, c.spawns);
    EXPECT_EQ(s.draws, c.drawsUsed);
    EXPECT_EQ(int(d.used), c.drawsUsed);
    if (c.spawns) {
        EXPECT_EQ(s.cell, c.cell);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnDecisionTest,
                         ::testing::Values(
                             // turn 3 of every 2: not its turn, nothing drawn
                             DecisionCase{"TurnNotComeDrawsNothing", 3, {2, 100}, {5, 9, 9}, false, 0, {}},
                             // the chance draw 150 % 100 = 50 is not below 50: one draw, no spawn
                             DecisionCase{"ChanceMissedDrawsOnce", 4, {2, 50}, {150, 9, 9}, false, 1, {}},
                             DecisionCase{"ChanceZeroNeverSpawns", 1, {1, 0}, {0}, false, 1, {}},
                             // draw 49 is below 50: the row 19 % 8 = 3, then the column 13 % 8 = 5
                             DecisionCase{"SpawnDrawsChanceRowColumn", 4, {2, 50}, {49, 19, 13}, true, 3, {3, 5}},
                             DecisionCase{"ChanceHundredAlwaysSpawns", 1, {1, 100}, {99, 0, 7}, true, 3, {0, 7}},
                             // a setting of 0 turns never comes (and never divides by zero)
                             DecisionCase{"ZeroTurnsNeverComes", 0, {0, 100}, {0, 0, 0}, false, 0, {}}),
                         [](const ::testing::TestParamInfo<DecisionCase>& i) { return std::string(i.param.name); });

TEST(SpawnCellTest, DrawnCellThatMayNotBeTurnedGivesTheFirstPlainCellFromTheTopLeft) {
    MorphGrid g = allMorphable();
    g[0][0] = g[0][1] = false;  // say a blocker and a joker
    g[4][6] = false;
    EXPECT_EQ(spawnCell(g, {4, 6}), (GridCell{0, 2}));
    EXPECT_EQ(spawnCell(g, {4, 5}), (GridCell{4, 5}));
    EXPECT_EQ(fixedCellToMorph(MorphGrid(8, std::vector<bool>(8, false))), (GridCell{0, 0}));
}

TEST(SpawnCellTest, KindsThatASpawnNeverTurns) {
    for (int type : {SPECIALTILE, BLOCKER, WICKETBOMB, JOKER, RAINBOW, TVOID})
        EXPECT_FALSE(isMorphableKind(type)) << type;
    for (int type : {TRED, TGREEN, TIMEBOMB}) EXPECT_TRUE(isMorphableKind(type)) << type;
}
