// The unsolvable-board test as a pure rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/BoardSolvability.h"

namespace {

// One string per row: digits 1-7 balls of that colour, 'J' joker, 'W' rainbow, 'K' blocker,
// 'B' wicket bomb, 'T' time bomb, 'v' void, '.' empty.
SolveGrid gridOf(const std::vector<std::string>& rows) {
    SolveGrid g;
    for (const std::string& r : rows) {
        std::vector<SolveCell> line;
        for (char ch : r) {
            SolveCell c;
            if (ch >= '1' && ch <= '7')
                c = {SolveKind::Plain, ch - '0'};
            else if (ch == 'J')
                c = {SolveKind::Wild, 0};
            else if (ch == 'W')
                c = {SolveKind::RainBow, 0};
            else if (ch == 'K')
                c = {SolveKind::Blocker, 0};
            else if (ch == 'B')
                c = {SolveKind::WicketBomb, 0};
            else if (ch == 'T')
                c = {SolveKind::TimeBomb, 0};
            else if (ch == 'v')
                c = {SolveKind::Void, 0};
            line.push_back(c);
        }
        g.push_back(line);
    }
    return g;
}

// No two like balls touch: colour (3 row + col) % 7 + 1.
std::vector<std::string> noTwoTouch() {
    std::vector<std::string> rows;
    for (int r = 0; r < 8; ++r) {
        std::string line;
        for (int c = 0; c < 8; ++c) line += char('1' + (3 * r + c) % 7);
        rows.push_back(line);
    }
    return rows;
}

}  // namespace

TEST(SolvabilityRulesTest, NoTwoLikeBallsTouching) {
    SolveGrid g = gridOf(noTwoTouch());
    const SolveResult r = findUnsolvable(g);
    EXPECT_TRUE(r.unsolvable);
    // the three neighbours of the top-left tile
    EXPECT_EQ(r.repairCells, (std::vector<GridCell>{{0, 1}, {1, 0}, {1, 1}}));
}

TEST(SolvabilityRulesTest, Chains) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool unsolvable;
        std::vector<GridCell> candidate;
    };
    const Case cases[] = {
        {"ThreeInARow", {"111", "234", "567"}, false, {{0, 0}, {0, 1}, {0, 2}}},
        {"Diagonal", {"123", "415", "671"}, false, {{0, 0}, {1, 1}, {2, 2}}},
        {"OnlyTwoLike", {"112", "345", "671"}, true, {}},
        // a blocker, a void or a bomb between like balls breaks the chain; a bomb is no start
        {"BlockerBetween", {"1K1", "234", "567"}, true, {}},
        {"VoidBetween", {"1v1", "234", "567"}, true, {}},
        {"BombIsNoStart", {"B11", "234", "567"}, true, {}},
        // a rainbow is answered for any colour
        {"RainbowAnswersAnyColour", {"11W", "234", "567"}, false, {{0, 0}, {0, 1}, {0, 2}}},
        // a rainbow takes the colour of the ball that follows it
        {"BallRainbowOtherBall", {"1W2", "345", "671"}, false, {{0, 0}, {0, 1}, {0, 2}}},
        // bombs stop the finger: they are neither wild nor a colour
        {"JokerBesideWicketBombs", {"JBB", "123", "456"}, true, {}},
        {"JokerBesideTimeBombs", {"JTT", "123", "456"}, true, {}},
        {"TimeBombBetween", {"1T1", "234", "567"}, true, {}},
        // a chain begun on a joker takes the colour of the ball after it
        {"JokerStartThenTwoLike", {"J22", "345", "671"}, false, {{0, 0}, {0, 1}, {0, 2}}},
        {"JokerStartThenTwoColours", {"J23", "456", "712"}, true, {}},
        // a short row has no cell where the first row has one
        {"ShortRow", {"11", "1"}, false, {{0, 0}, {0, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SolveGrid g = gridOf(c.rows);
        const SolveResult r = findUnsolvable(g);
        EXPECT_EQ(r.unsolvable, c.unsolvable) << c.name;
        if (!c.unsolvable) {
            EXPECT_EQ(r.candidate, c.candidate) << c.name;
        }
    }
}

TEST(SolvabilityRulesTest, JokerAnsweredForRedKeepsRed) {
    SolveGrid g = gridOf({"1J1", "234", "567"});
    const SolveResult r = findUnsolvable(g);
    EXPECT_FALSE(r.unsolvable);
    EXPECT_EQ(g[0][1].color, 1);
}

TEST(SolvabilityRulesTest, RepairNeverTakesAVoid) {
    // the top-left ball's neighbours in visiting order: (0,1) void, (1,0), (1,1), nothing more
    SolveGrid g = gridOf({"1v", "23"});
    const SolveResult r = findUnsolvable(g);
    EXPECT_TRUE(r.unsolvable);
    EXPECT_EQ(r.repairCells, (std::vector<GridCell>{{1, 0}, {1, 1}}));
}
