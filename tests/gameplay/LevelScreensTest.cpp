// The level's core without the HUD: the board, the score keeper and the tutorial script talk to
// the level's screens only through LevelScreens, and keep the innings in the level's state record.
#include <gtest/gtest.h>

#include "PipelineFixture.h"
#include "RecordingLevelScreens.h"
#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/LevelState.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"

using gameplay_test::RecordingLevelScreens;

namespace {

// The scene position of a cell's tile at rest.
engine::Point at(PuzzleLayer* board, int row, int col) {
    const float cell = board->cellSize;
    return engine::Point(col * cell, -row * cell) + board->boardNode->position() + board->boardAnchor->position();
}

}  // namespace

TEST(LevelScreensTest, WithoutAHudTheCoreTalksToTheScreensItIsGiven) {
    RecordingLevelScreens screens;  // outlives the harness, which drops the level's slots
    engine::testing::Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard());
    LevelManager::getInstance()->balls = 1;  // the first ball ends the innings
    LevelScreens::setCurrent(&screens);
    ASSERT_EQ(LevelScreens::current(), &screens);

    // The level as a scene builds it, minus the HUD: a fresh state record, the innings, the board.
    LevelState* state = LevelState::start();
    ScoreManager* score = ScoreManager::getInstance();
    score->initScoreWithOutScoreBoard();
    engine::Scene* scene = engine::Scene::make();
    PuzzleLayer* board = PuzzleLayer::getInstance();
    board->setGameState(GAME_STATE_INTRO);
    scene->add(board);
    score->initialiseLevelScore();
    score->initScore();
    h.runScene(scene);
    EXPECT_EQ(board->levelState.get(), state);
    EXPECT_TRUE(screens.has("loadGridTint"));
    EXPECT_EQ(board->gridTint, nullptr) << "these screens have no tint to give";
    EXPECT_TRUE(screens.has("setBallsLeft 1"));

    // The intro: score board, then the power-up button and play.
    ASSERT_TRUE(h.stepUntil([&] { return board->isIntroDone(); }, 3.0));
    ASSERT_TRUE(h.stepUntil([&] { return board->acceptsChain(); }, 3.0));
    const size_t intro = screens.indexOf("setTouch 1");
    const size_t shown = screens.indexOf("showScoreBoard", intro);
    const size_t appear = screens.indexOf("playScoreBoardAnimation ScoreBoardAppear", intro);
    ASSERT_LT(appear, screens.calls.size());
    EXPECT_LT(shown, appear);
    EXPECT_LT(appear, screens.indexOf("powerUpButtonEnter", appear));
    EXPECT_EQ(state->gameState, GAME_STATE_PLAYING);

    // One chain: every touch is handed over first, the batting power follows the chain.
    screens.calls.clear();
    h.drag({at(board, 3, 0), at(board, 3, 0), at(board, 3, 1), at(board, 3, 2)});
    EXPECT_EQ(screens.calls.front(), "handleTouchBegan");
    const size_t power3 = screens.indexOf("setBattingPower 3");
    ASSERT_LT(power3, screens.calls.size());
    EXPECT_LT(screens.indexOf("setBattingPower 1"), screens.indexOf("setBattingPower 2"));
    EXPECT_LT(screens.indexOf("setBattingPower 2"), power3);
    EXPECT_LT(power3, screens.indexOf("handleTouchUp"));
    EXPECT_FALSE(board->acceptsChain());

    // The ball step half a second later: the last ball, so the innings ends in the state record.
    h.advance(0.6);
    EXPECT_TRUE(state->isGameOver);
    EXPECT_TRUE(screens.has("setOutComeLabel Lost"));
    EXPECT_TRUE(screens.has("playAnimation LabelAnimation"));
    bool shot = false;
    for (const std::string& c : screens.calls) shot = shot || c.rfind("playBatsmanShot ", 0) == 0;
    EXPECT_TRUE(shot);
    // The game-over flow runs 3 s after the ball step, on the board.
    ASSERT_TRUE(h.stepUntil([&] { return board->isGameOverStarted; }, 4.0));
    EXPECT_EQ(board->lastGameOverFlow, "startGameOverFlow");
}

TEST(LevelScreensTest, TheEmptySetStandsInUntilScreensAreGivenAndAfterTheyGo) {
    engine::testing::Harness h;
    LevelScreens* none = LevelScreens::current();
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->isPowerUpButtonIn());
    EXPECT_EQ(none->loadGridTint(), nullptr);
    EXPECT_FALSE(none->showTutorialMessage("any", "0", true));
    {
        RecordingLevelScreens screens;
        LevelScreens::setCurrent(&screens);
        EXPECT_EQ(LevelScreens::current(), &screens);
    }
    EXPECT_EQ(LevelScreens::current(), none) << "screens that went took themselves out";
    RecordingLevelScreens screens;
    LevelScreens::setCurrent(&screens);
    engine::Scopes::drop(engine::Scope::Level);
    EXPECT_EQ(LevelScreens::current(), none) << "leaving the level forgets them";
}
