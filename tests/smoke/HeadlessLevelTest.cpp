// Whole levels from the shipped data, played by the headless driver through injected touches
// on the frame clock, from the drop-in until the innings ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Counted.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/TileType.h"
#include "gameplay/WicketBomb.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"

using Ball = HeadlessLevelDriver::Ball;

namespace {

struct Played {
    HeadlessLevelDriver::Result result;
    std::vector<Ball> balls;
};

Played playLevel(HeadlessLevelDriver& driver, int level) {
    Played p;
    EXPECT_TRUE(driver.start(level)) << "level " << level;
    // A fresh board and innings, whatever level was played before.
    PuzzleLayer* board = PuzzleLayer::current();
    EXPECT_NE(board, nullptr);
    if (!board) return p;
    EXPECT_EQ(board->turnCount, 0);
    EXPECT_FALSE(board->isGameOverStarted);
    EXPECT_FALSE(driver.game()->isGameOver);
    EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, LevelManager::getInstance()->balls);
    EXPECT_EQ(ScoreManager::getInstance()->runs, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_NE(board->getGemWithRowAndCol(r, c), nullptr);
    p.result = driver.play([&p](const Ball& b) { p.balls.push_back(b); });
    return p;
}

// The end state every finished innings must show, whatever the draws were.
void expectSoundEnd(const Played& p, int level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelManager* lm = LevelManager::getInstance();
    const ScoreManager* score = ScoreManager::getInstance();
    ASSERT_TRUE(p.result.finished);
    ASSERT_FALSE(p.balls.empty());
    EXPECT_EQ(p.result.target, lm->runsToScore);
    EXPECT_EQ(p.result.runs, score->runs);
    // Balls are numbered in order and every chain ball is a chain of three or more.
    for (size_t i = 0; i < p.balls.size(); ++i) {
        EXPECT_EQ(p.balls[i].number, int(i) + 1);
        if (p.balls[i].chain != 0) {
            EXPECT_GE(p.balls[i].chain, 3);
        }
    }
    const Ball& last = p.balls.back();
    EXPECT_EQ(last.runs, p.result.runs);
    if (p.result.won) {
        EXPECT_GT(p.result.runs, p.result.target);
        EXPECT_GE(last.wickets, 1);
    } else {
        EXPECT_LE(p.result.runs, p.result.target);
        EXPECT_TRUE(last.wickets <= 0 || last.balls <= 0) << "lost with wickets and balls left";
    }
    EXPECT_EQ(int(p.balls.size()), lm->balls - last.balls);
    EXPECT_TRUE(PuzzleLayer::current()->isGameOverStarted);
    EXPECT_EQ(PuzzleLayer::current()->gameOverFlowsStarted, 1);
    EXPECT_EQ(PuzzleLayer::current()->lastGameOverFlow, "startGameOverFlow");
}

}  // namespace

TEST(HeadlessLevelTest, ALevelPlaysToItsEndAndASecondOneAfterTheCleanUp) {
    engine::testing::Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;

    const Played first = playLevel(driver, 3);
    expectSoundEnd(first, 3);
    driver.leave();
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_EQ(InGameUI::current(), nullptr);
    const size_t liveAfterFirst = engine::Counted::live();

    const Played second = playLevel(driver, 5);
    expectSoundEnd(second, 5);
    driver.leave();
    EXPECT_LE(engine::Counted::live(), liveAfterFirst + 2) << "the second level left objects behind";

    // A late level of two wickets, with a wicket bomb on its board.
    const Played third = playLevel(driver, 39);
    expectSoundEnd(third, 39);
    driver.leave();
}

// Level 1 is a tutorial level: its board opens only through the tutorial script, whose "play"
// actions the driver's chains resolve one by one.
TEST(HeadlessLevelTest, TheFirstTutorialLevelPlaysThroughItsScript) {
    engine::testing::Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    const Played played = playLevel(driver, 1);
    expectSoundEnd(played, 1);
    const LevelManager* lm = LevelManager::getInstance();
    ASSERT_TRUE(lm->isTutorialLevel);
    ASSERT_EQ(lm->tutorialId, 1);
    int chains = 0;
    for (const Ball& b : played.balls)
        if (b.chain != 0) ++chains;
    EXPECT_EQ(lm->actionIndex, std::min(chains, int(lm->actionSequence.size())));
    EXPECT_EQ(engine::Settings::shared().intOf("tut1", -1), 0);
    driver.leave();
}

// Two explosions after one chain, the second in the extra turn the first brings: each costs a
// ball and a wicket and has its own line, the second ending the innings of two wickets.
TEST(HeadlessLevelTest, EveryBallAnExplosionCostsHasItsLine) {
    engine::testing::Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    ASSERT_TRUE(driver.start(39));
    ASSERT_EQ(LevelManager::getInstance()->wickets, 2);
    Played p;
    p.result = driver.play([&p](const Ball& b) {
        p.balls.push_back(b);
        if (p.balls.size() != 1) return;
        // Right after the first ball: two still balls of the bottom rows become bombs that go
        // off at this turn's count (1) and at the extra turn's count (2).
        PuzzleLayer* board = PuzzleLayer::current();
        int turns = 1;
        for (int r = 7; r >= 0 && turns <= 2; --r) {
            for (int c = 0; c < 8 && turns <= 2; ++c) {
                Gem* g = board->getGemWithRowAndCol(r, c);
                if (!g || g->runningActions() != 0 || g->tileType < TRED || g->tileType > TGREEN) continue;
                auto* bomb = dynamic_cast<WicketBomb*>(board->morphGemFromTo(g, board->getWicketBomb()));
                ASSERT_NE(bomb, nullptr);
                bomb->turnsLeft = turns++;
            }
        }
        ASSERT_EQ(turns, 3);
    });
    expectSoundEnd(p, 39);
    ASSERT_EQ(p.balls.size(), 3u);
    EXPECT_GE(p.balls[0].chain, 3);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(p.balls[i].chain, 0) << i;
        EXPECT_LT(p.balls[i].value, 0) << i;
        EXPECT_EQ(p.balls[i].wickets, 2 - int(i)) << i;
    }
    EXPECT_FALSE(p.result.won);
    driver.leave();
}

TEST(HeadlessLevelTest, LinesReadAsTheMainJobPrintsThem) {
    Ball b;
    b.number = 3;
    b.chain = 7;
    b.power = 5;
    b.outcome = "4 Runs";
    b.value = 4;
    b.runs = 11;
    b.wickets = 2;
    b.balls = 6;
    EXPECT_EQ(HeadlessLevelDriver::describe(b),
              "ball 3: chain 7, power 5, outcome \"4 Runs\" (4), runs 11, wickets 2, balls 6");
    HeadlessLevelDriver::Result r;
    r.won = false;
    r.runs = 8;
    r.target = 44;
    EXPECT_EQ(HeadlessLevelDriver::describe(r), "result: lost, runs 8, target 44");
}
