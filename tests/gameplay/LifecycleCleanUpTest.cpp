// Leaving a level in the middle of a move: after performCleanUp nothing of the board runs again,
// however far the clock goes (the ball step, the turn spawn, the wicket-bomb count and
// explosion, the game-over wait, the tiles' moves, the 0.2 s tick), and once the scene is gone
// the objects of the level are gone too.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Audio.h"
#include "engine/Counted.h"
#include "engine/Notifications.h"
#include "engine/Touch.h"
#include "gameplay/ScoreManager.h"

using boardtest::BoardScene;
using engine::testing::Harness;

namespace {

struct LeaveCase {
    const char* name;
    double after;   // seconds after the lift when the level is left
    bool bomb;      // a wicket bomb that explodes at the first count (2.9 s)
    bool lastBall;  // the chain is the innings' last ball: the game-over wait is pending
};

class LeaveMidMove : public ::testing::TestWithParam<LeaveCase> {};

// The level's state that any pending step would change.
struct Snapshot {
    int ballsLeft, wicketsLeft, runs, turnCount, flows;
    size_t sounds;
    bool ready, resolving;
    bool operator==(const Snapshot& o) const {
        return ballsLeft == o.ballsLeft && wicketsLeft == o.wicketsLeft && runs == o.runs && turnCount == o.turnCount &&
               flows == o.flows && sounds == o.sounds && ready == o.ready && resolving == o.resolving;
    }
};

Snapshot snap(Harness& h, PuzzleLayer* board) {
    const ScoreManager* sm = ScoreManager::getInstance();
    return {sm->ballsLeft,
            sm->wicketsLeft,
            sm->runs,
            board->turnCount,
            board->gameOverFlowsStarted,
            h.sound()->events().size(),
            board->isReady(),
            board->isResolvingMove()};
}

// Builds the board, plays one chain and leaves `c.after` seconds after the lift; the board
// stays in the running scene while the clock runs on, as during a leaving fade.
void playAndLeave(Harness& h, const LeaveCase& c) {
    boardtest::loadLevel(36);
    LevelManager* lm = LevelManager::getInstance();
    lm->gridInit = boardtest::layoutFromRows({"rrrbv", "bvwnB"});
    lm->wicketBombTurnsToTrigger = c.bomb ? 1 : 5;
    BoardScene s(h);
    s.finishIntro();
    h.advance(2.6);
    if (c.lastBall) ScoreManager::getInstance()->ballsLeft = 1;
    s.drawPath({{0, 0}, {0, 1}, {0, 2}});
    s.lift(0, 2);
    h.advance(c.after);

    PuzzleLayer* board = s.board;
    board->performCleanUp();
    EXPECT_EQ(board->grid.get(), nullptr);
    EXPECT_FALSE(board->isScheduled("updateAnimations"));
    EXPECT_FALSE(engine::TouchRouter::shared().has(board));
    EXPECT_EQ(engine::Notifications::shared().observerCount("event_come_to_background"), 0u);
    for (engine::Node* n : board->boardNode->children()) EXPECT_EQ(dynamic_cast<Gem*>(n), nullptr);

    const Snapshot before = snap(h, board);
    h.advance(30.0);
    EXPECT_EQ(snap(h, board), before) << "a step of the left level ran";
    EXPECT_FALSE(h.logged("++PuzzleLayer::startGameOverFlow"));
    // Touches and the back key reach nothing of the left board.
    h.tap(s.at(1, 1));
    h.back();
    EXPECT_NE(board->getGameState(), GAME_STATE_PAUSED);

    // The caller's part: the level left (board out of the scene, singletons dropped), the scene replaced.
    GamePlay::leaveLevel();
    h.runScene(engine::Scene::make());
    h.step(2);
}

}  // namespace

TEST_P(LeaveMidMove, NothingRunsAgainAndTheLevelIsFreed) {
    const LeaveCase& c = GetParam();
    Harness h;
    // One whole round first, so that caches the engine keeps for the process are warm.
    playAndLeave(h, c);
    const size_t live = engine::Counted::live();
    playAndLeave(h, c);
    EXPECT_LE(engine::Counted::live(), live + 2) << "objects of the left level are still alive";
}

INSTANTIATE_TEST_SUITE_P(Moments, LeaveMidMove,
                         ::testing::Values(LeaveCase{"BallStepPending", 0.1, false, false},
                                           LeaveCase{"TilesFallingTurnSpawnPending", 0.9, false, false},
                                           LeaveCase{"WicketCountPending", 2.75, false, false},
                                           LeaveCase{"ExplosionStepsPending", 3.6, true, false},
                                           LeaveCase{"GameOverWaitPending", 1.5, false, true}),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

TEST(LifecycleCleanUpTest, AFreshBoardAfterTheCleanUpPlaysAMove) {
    Harness h;
    playAndLeave(h, LeaveCase{"first", 0.1, false, false});
    boardtest::loadLevel(36);
    LevelManager::getInstance()->gridInit = boardtest::layoutFromRows({"rrrbv", "bvwnb"});
    BoardScene s(h);
    s.finishIntro();
    h.advance(2.6);
    const int balls = ScoreManager::getInstance()->ballsLeft;
    s.drawPath({{0, 0}, {0, 1}, {0, 2}});
    s.lift(0, 2);
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isReady() && !s.board->isResolvingMove(); }, 5.0));
    EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, balls - 1);
    EXPECT_EQ(s.board->turnCount, 1);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_NE(s.tile(r, c), nullptr) << r << "," << c;
}
