// The planning player: what it expects a chain to score against the bowling power's range, the
// long group it keeps where the greedy player spends it at once, the chains it draws always ones
// the board's rule draws, and a whole level played by it to its end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "ChainSearch.h"
#include "HeadlessLevelDriver.h"
#include "PlanningPlayer.h"
#include "challenges/ChallengeEngine.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelManager.h"

namespace {

// The game's scoring as the shipped constants give it: powers 3 to 6, six buckets of the
// chain's percentage over the power, their outcome weights, the outcome values and the joker's
// six chances.
PlanningPlayer::Rules shippedRules() {
    PlanningPlayer::Rules r;
    r.powerMin = 3;
    r.powerMax = 6;
    r.buckets = {{-100, -25}, {-25, 0}, {0, 25}, {25, 50}, {50, 100}, {100, 10000}};
    r.outcomeCounts = {{40, 20, 5, 0, 0, 0, 35},  {30, 30, 12, 3, 5, 0, 20},  {20, 30, 20, 5, 12, 3, 10},
                       {10, 25, 22, 8, 20, 8, 7}, {5, 15, 20, 10, 28, 17, 5}, {0, 5, 10, 10, 35, 38, 2}};
    r.outcomes = {{0, "Dot Ball"}, {1, "1 Run"},  {2, "2 Runs"}, {3, "3 Runs"},
                  {4, "4 Runs"},   {6, "6 Runs"}, {-1, "out"}};
    r.jokerTable = {{20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}};
    return r;
}

PlanningPlayer::Situation early() {
    PlanningPlayer::Situation s;
    s.runs = 0;
    s.target = 23;
    s.ballsLeft = 14;
    s.wicketsLeft = 3;
    return s;
}

// Rows of the board around a group: no two neighbours share a colour ((col + 3 row) mod 7).
std::vector<std::string> noChainRows() {
    std::vector<std::string> rows(8, std::string(8, '1'));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) rows[size_t(r)][size_t(c)] = char('1' + (c + 3 * r) % 7);
    return rows;
}

bool allOf(const ChainSearch::Cells& board, const ChainSearch::Path& path, int type) {
    for (const GridCell& c : path)
        if (board[size_t(c.row)][size_t(c.col)].tileType != type) return false;
    return true;
}

}  // namespace

TEST(PlanningPlayerTest, ExpectsWhatAChainScoresAcrossThePowersRange) {
    const PlanningPlayer p(shippedRules());
    // Twelve balls are twice the highest power: the top bucket at every power.
    EXPECT_NEAR(p.expectedRuns(12, 0), (5 * 1 + 10 * 2 + 10 * 3 + 35 * 4 + 38 * 6) / 100.0, 1e-9);
    EXPECT_NEAR(p.outChance(12, 0), 0.02, 1e-9);
    EXPECT_NEAR(p.expectedRuns(20, 0), p.expectedRuns(12, 0), 1e-9) << "longer wins nothing more";
    // Three balls: 0 % at power 3 (bucket 3), -25 % at 4 (bucket 2), -40 % and -50 % (bucket 1).
    EXPECT_NEAR(p.expectedRuns(3, 0), (1.51 + 0.83 + 0.30 + 0.30) / 4, 1e-9);
    EXPECT_NEAR(p.outChance(3, 0), (0.10 + 0.20 + 0.35 + 0.35) / 4, 1e-9);
    // A joker ball is a six or out; sure with two jokers or more than eight balls.
    EXPECT_NEAR(p.expectedRuns(3, 1), 6 * 0.2, 1e-9);
    EXPECT_NEAR(p.outChance(5, 1), 0.6, 1e-9);
    EXPECT_NEAR(p.expectedRuns(9, 1), 6, 1e-9);
    EXPECT_NEAR(p.outChance(3, 2), 0, 1e-9);
}

// A group of twenty reds: the greedy player spends it on one ball, where twelve score as much;
// the planner draws a chain of it no longer than the top bucket needs and keeps the rest.
TEST(PlanningPlayerTest, KeepsTheRestOfALongGroupForTheNextBalls) {
    std::vector<std::string> rows = noChainRows();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            if (r < 2 || c < 4) rows[size_t(r)][size_t(c)] = '1';
    // No other red touches the group.
    rows[2] = "1111" + rows[2].substr(4);
    for (int r = 2; r < 4; ++r)
        for (int c = r == 2 ? 4 : 0; c < 8; ++c)
            if (rows[size_t(r)][size_t(c)] == '1') rows[size_t(r)][size_t(c)] = '7';
    const ChainSearch::Cells board = ChainSearch::parse(rows);

    ChainSearch search(board);
    const ChainSearch::Path greedy = search.longest();
    ASSERT_EQ(greedy.size(), 20u);

    const PlanningPlayer p(shippedRules());
    const ChainSearch::Path plan = p.choose(board, early());
    EXPECT_TRUE(allOf(board, plan, TRED));
    EXPECT_EQ(search.drawnLength(plan), plan.size());
    EXPECT_GE(plan.size(), 8u);
    EXPECT_LE(plan.size(), 12u);

    // On the last ball nothing is kept: the longest scoring chain.
    PlanningPlayer::Situation last = early();
    last.ballsLeft = 1;
    EXPECT_GE(p.choose(board, last).size(), 12u);
}

// Whatever the board, the chain chosen is one the board's rule draws in full.
TEST(PlanningPlayerTest, NeverChoosesAChainTheRuleRefuses) {
    const PlanningPlayer p(shippedRules());
    const std::string others = "JSRBWTV";
    int chosen = 0;
    for (long seed = 1; seed <= 12; ++seed) {
        srand48(seed);
        std::vector<std::string> rows(8, std::string(8, '1'));
        for (auto& row : rows)
            for (char& ch : row)
                ch = lrand48() % 100 < 85 ? char('1' + lrand48() % 5) : others[size_t(lrand48() % long(others.size()))];
        const ChainSearch::Cells board = ChainSearch::parse(rows);
        PlanningPlayer::Situation s = early();
        s.ballsLeft = 1 + int(seed % 5);
        s.wicketsLeft = 1 + int(seed % 2);
        const ChainSearch::Path plan = p.choose(board, s);
        ChainSearch search(board);
        if (plan.empty()) {
            EXPECT_TRUE(search.longest().empty()) << "seed " << seed << ": a chain was there";
            continue;
        }
        ++chosen;
        EXPECT_GE(plan.size(), 3u);
        EXPECT_EQ(search.drawnLength(plan), plan.size()) << "seed " << seed;
    }
    EXPECT_GT(chosen, 6);
}

// A late level of seven colours and two wickets, played by the planner through real touches.
TEST(PlanningPlayerTest, PlaysALevelToItsEnd) {
    engine::testing::Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    driver.setPlayer(HeadlessLevelDriver::Player::Plan);
    ASSERT_TRUE(driver.start(48));
    int balls = 0;
    const HeadlessLevelDriver::Result r = driver.play([&balls](const HeadlessLevelDriver::Ball& b) {
        ++balls;
        if (b.chain != 0) {
            EXPECT_GE(b.chain, 3);
        }
    });
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(r.stalled);
    EXPECT_EQ(r.ballsPlayed, balls);
    EXPECT_EQ(r.target, LevelManager::getInstance()->runsToScore);
    driver.leave();
}

// A wicket bomb about to go off beside a special tile: the chain through the special tile, whose
// blast takes the bomb, saves a wicket; a longer chain elsewhere does not.
TEST(PlanningPlayerTest, TakesTheBombAboutToGoOffWithASpecialTilesBlast) {
    std::vector<std::string> rows = noChainRows();
    rows[0] = "2222222" + rows[0].substr(7);  // seven in a row, far from the bomb
    rows[1][0] = rows[1][1] = rows[1][2] = rows[1][3] = rows[1][4] = rows[1][5] = rows[1][6] = '5';
    rows[5][2] = 'S';
    rows[5][3] = 'W';
    rows[5][1] = rows[4][1] = '6';
    for (int c = 0; c < 8; ++c)
        if (c != 1 && rows[4][size_t(c)] == '6') rows[4][size_t(c)] = '7';
    for (int c = 0; c < 8; ++c)
        if (c != 1 && rows[6][size_t(c)] == '6') rows[6][size_t(c)] = '7';
    ChainSearch::Cells board = ChainSearch::parse(rows);
    board[5][3].turnsLeft = 1;

    PlanningPlayer::Situation s = early();
    s.wicketsLeft = 1;
    const PlanningPlayer p(shippedRules());
    const ChainSearch::Path plan = p.choose(board, s);
    bool throughTheTile = false;
    for (const GridCell& c : plan) throughTheTile = throughTheTile || (c == GridCell{5, 2});
    EXPECT_TRUE(throughTheTile) << plan.size() << " tiles";
    ChainSearch search(board);
    EXPECT_EQ(search.drawnLength(plan), plan.size());
}
