// A whole move on the frame clock: collapse, ball step, fall, refill, turn spawn, wicket-bomb
// count and end of turn at their exact frames (60 frames a second), and the game-over flow of
// a ball that ends the innings.
#include <gtest/gtest.h>

#include "PipelineFixture.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeOpeners.h"
#include "gameplay/GemManager.h"

using boardtest::BoardScene;
using engine::testing::Harness;
using pipelinetest::Move;

TEST(PipelineMoveTest, EveryStepOfAMoveAtItsFrame) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard("       B"));
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    ScoreManager* score = ScoreManager::getInstance();
    const int ballsBefore = score->ballsBowled;
    engine::Ref<Gem> above(s.tile(2, 0));  // falls one row when the chain's cells empty
    engine::Ref<Gem> chained(s.tile(3, 1));
    WicketBomb* bomb = pipelinetest::bombAt(s, 7, 7);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(bomb->turnsLeft, 3);

    m.playRedChain();
    // t = 0: the collapse hit the chain and emptied its cells; the board takes no new chain
    EXPECT_EQ(s.board->collapsesStarted, 1);
    EXPECT_EQ(chained->hitsLeft, 0);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(s.tile(3, c), nullptr) << c;
    EXPECT_FALSE(s.board->isReady());
    EXPECT_TRUE(s.board->isResolvingMove());
    EXPECT_EQ(score->ballsBowled, ballsBefore);

    // 0.5 s: the ball is bowled, the chain leaves the board and the tiles above start to fall
    EXPECT_EQ(m.frameWhen([&] { return score->ballsBowled == ballsBefore + 1; }), 30);
    EXPECT_EQ(chained->parent(), nullptr);
    EXPECT_FALSE(s.board->chain.drawn());
    EXPECT_EQ(s.tile(3, 0), above.get());
    EXPECT_EQ(above->row, 3);
    Gem* fresh = s.tile(0, 0);  // the refill's first new tile, above the board
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, above.get());
    EXPECT_EQ(fresh->position().y, s.board->cellSize);

    // the new tile of row 0 lands after 0.8 s, the fallen one of row 3 after 0.75 + 0.15 s
    EXPECT_EQ(m.frameWhen([&] { return fresh->runningActions() == 0; }), 30 + 48);
    EXPECT_EQ(m.frameWhen([&] { return above->runningActions() == 0; }), 30 + 54);
    EXPECT_EQ(above->position(), engine::Point(0, -3 * s.board->cellSize));
    EXPECT_EQ(fresh->position(), engine::Point(0, 0));

    // 2.7 s the turn spawn, 2.9 s the bomb counts down, 3.25 s the board is ready again
    EXPECT_EQ(m.frameWhen([&] { return s.board->turnCount == 1; }), 162);
    EXPECT_EQ(bomb->turnsLeft, 3);
    EXPECT_EQ(m.frameWhen([&] { return bomb->turnsLeft == 2; }), 174);
    EXPECT_FALSE(s.board->isReady());
    EXPECT_EQ(m.frameWhen([&] { return s.board->isReady(); }), 195);
    EXPECT_FALSE(s.board->isResolvingMove());
    // the next bowling power is drawn from the clock and the generator starts again from the
    // level's seed (a solvable board draws nothing in its check)
    LevelManager* lm = LevelManager::getInstance();
    EXPECT_GE(score->bowlingPower, lm->bowlingPowerRange[0]);
    EXPECT_LE(score->bowlingPower, lm->bowlingPowerRange[1]);
    EXPECT_EQ(pipelinetest::drawsSince(lm->seed), 0);
    EXPECT_TRUE(s.hud->isPowerUpButtonIn());
    // an ordinary refill brings no extra turn
    h.advance(2);
    EXPECT_EQ(s.board->turnCount, 1);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_NE(s.tile(r, c), nullptr) << r << "," << c;
}

TEST(PipelineMoveTest, PausingTheBoardHoldsThePipeline) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard());
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    m.playRedChain();
    m.stepTo(10);
    s.board->pause();
    h.advance(5);
    EXPECT_EQ(s.board->turnCount, 0);
    EXPECT_FALSE(s.board->isReady());
    s.board->resume();
    // the 20 frames still to go to the ball step, then the 132 to the turn spawn
    const int resumed = m.frame();
    EXPECT_EQ(m.frameWhen([&] { return s.board->turnCount == 1; }) - resumed, 20 + 132);
}

// The last tile of a chain of the special-tile length becomes a proximity cleaner in its cell
// before anything falls; with a hole below, it then falls like any tile.
TEST(PipelineMoveTest, LongChainLeavesACleanerInItsLastCell) {
    Harness h;
    pipelinetest::pinnedLevel({"", "", "", "   b", "  bb"});
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    s.board->specialTileChainLength = 3;
    s.drawPath({{4, 2}, {4, 3}, {3, 3}});
    m.liftAt(3, 3);
    EXPECT_TRUE(s.board->isSpecialTileDue);
    m.stepTo(30);
    Gem* cleaner = s.tile(4, 3);
    ASSERT_NE(cleaner, nullptr);
    EXPECT_EQ(cleaner->tileType, SPECIALTILE);
    EXPECT_EQ(cleaner->row, 4);
    EXPECT_EQ(cleaner->rowBeforeFall, 3);
    EXPECT_NE(s.tile(3, 3), nullptr);
    EXPECT_NE(s.tile(3, 3)->tileType, SPECIALTILE);
}

namespace {

struct FlowCase {
    const char* name;
    int isChallengeGame;
    int mode;
    const char* flow;
};

class GameOverFlowTest : public ::testing::TestWithParam<FlowCase> {};

}  // namespace

// The last ball loses the innings: the board still clears and refills, no turn follows, and the
// flow of this game starts 0.9 + 2.1 s after the ball step.
TEST_P(GameOverFlowTest, StartsThreeSecondsAfterTheLastBall) {
    const FlowCase& c = GetParam();
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard());
    LevelManager::getInstance()->balls = 1;
    registerChallengeOpeners();  // a challenge flow ends in its pop-up on the HUD
    BoardScene s(h);
    s.game->isChallengeGame = c.isChallengeGame;
    ChallengeEngine::getInstance()->mode = c.mode;
    Move m(h, s);
    m.settle();
    m.playRedChain();
    m.stepTo(31);
    EXPECT_TRUE(s.game->isGameOver);
    EXPECT_NE(s.tile(0, 0), nullptr);  // refilled all the same
    m.stepTo(209);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 0);
    m.stepTo(210);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 1);
    EXPECT_EQ(s.board->lastGameOverFlow, c.flow);
    EXPECT_TRUE(s.board->isGameOverStarted);
    h.advance(3);
    EXPECT_EQ(s.board->turnCount, 0);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 1);
    ChallengeEngine::getInstance()->mode = 0;
}

INSTANTIATE_TEST_SUITE_P(Flows, GameOverFlowTest,
                         ::testing::Values(FlowCase{"Level", 0, 3, "startGameOverFlow"},
                                           FlowCase{"NewChallenge", 1, 0, "startGameOverWithFriendSelectionFlow"},
                                           FlowCase{"Answer", 1, 3, "startGameOverWithAcceptChallengeFlow"},
                                           FlowCase{"Rematch", 1, 4, "startGameOverInReplyMode"}),
                         [](const ::testing::TestParamInfo<FlowCase>& i) { return std::string(i.param.name); });

namespace {

// Empties a cell as a collapse would.
void emptyCell(BoardScene& s, int row, int col) {
    Gem* g = s.tile(row, col);
    ASSERT_NE(g, nullptr);
    g->removeFromParent();
    dynamic_cast<engine::List*>(s.board->grid->at(size_t(row)))->replaceAt(size_t(col), engine::Str::make("empty"));
}

}  // namespace

// Holes at the bottom of column 0 and of column 1, whose top cell is a void: after the fall the
// holes to refill are (0, 0) and (1, 1). A normal level refills from the top, so (0, 0) lands
// first (0.8 s) and carries the follow-up; a tutorial level refills from the bottom, so (1, 1)
// does (0.85 s). After an explosion the follow-up runs the extra turn 0.1 + 0.1 s after that
// landing; on the tutorial level the streamed entry of 9 or less becomes a joker in it.
TEST(PipelineMoveTest, FirstNewTileOfTheRefillCarriesTheFollowUp) {
    for (const bool tutorial : {false, true}) {
        Harness h;
        pipelinetest::pinnedLevel({" X"});
        BoardScene s(h);
        Move m(h, s);
        m.settle();
        LevelManager* lm = LevelManager::getInstance();
        lm->isTutorialLevel = tutorial;
        lm->allStreams = {{5}};
        lm->streamPositions[0] = 0;
        emptyCell(s, 7, 0);
        emptyCell(s, 7, 1);
        s.board->wicketBombExploded = true;
        m.mark();
        s.board->addNewGemsToTheTop();
        EXPECT_EQ(m.frameWhen([&] { return s.board->turnCount == 1; }), tutorial ? 63 : 60) << tutorial;
        ASSERT_NE(s.tile(0, 0), nullptr);
        ASSERT_NE(s.tile(1, 1), nullptr);
        EXPECT_EQ(s.tile(0, 1)->tileType, TVOID);
        EXPECT_EQ(s.tile(0, 0)->tileType == JOKER, tutorial) << tutorial;
        lm->isTutorialLevel = false;
        lm->allStreams.clear();
    }
}
