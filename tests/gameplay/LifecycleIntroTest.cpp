// The intro after the drop-in, on a real board: the score board at the last landing, play
// (state 2, power-up button) 2.0 s later, the first repair check 2.5 s later.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "ingame/FtuePopUpNew.h"
#include "ingame/ScoreBoard.h"

using boardtest::BoardScene;
using engine::testing::Harness;

namespace {

// Seven colours laid so that no two like balls touch, even diagonally: no chain is possible.
std::vector<std::string> unsolvableRows() {
    const std::string colours = "rvbnwpg";
    std::vector<std::string> rows;
    for (int r = 0; r < 8; ++r) {
        std::string row;
        for (int c = 0; c < 8; ++c) row += colours[size_t((c + 3 * r) % 7)];
        rows.push_back(row);
    }
    return rows;
}

int colourAt(const BoardScene& s, int row, int col) {
    Gem* g = s.tile(row, col);
    return g ? g->tileType : -1;
}

bool repaired(const BoardScene& s) {
    const int c = colourAt(s, 0, 1);
    return c == colourAt(s, 1, 0) && c == colourAt(s, 1, 1);
}

size_t effectsPlayed(Harness& h, const std::string& file) {
    size_t n = 0;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect" && e.file == file) ++n;
    return n;
}

}  // namespace

TEST(LifecycleIntroTest, ScoreBoardThenPlayThenRepairCheckAtTheirTimes) {
    Harness h;
    boardtest::loadLevel(36);
    LevelManager::getInstance()->gridInit = boardtest::layoutFromRows(unsolvableRows());
    BoardScene s(h);
    ScoreBoard* scoreBoard = ScoreBoard::create();
    scoreBoard->setVisible(false);
    s.hud->add(scoreBoard);
    s.hud->scoreBoard = scoreBoard;
    s.board->setGameState(GAME_STATE_INTRO);  // as the level scene does when it adds the board

    EXPECT_EQ(s.board->getGameState(), GAME_STATE_INTRO);
    ASSERT_FALSE(repaired(s));
    const char* initSound = "Sound/ui_sounds/ui_scoreboard_initialize.wav";

    // Nothing of the intro before the last tile has landed.
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isIntroDone(); }, 5.0));
    EXPECT_EQ(s.board->introTilesLeft, 0);
    EXPECT_FALSE(scoreBoard->visible());
    EXPECT_EQ(effectsPlayed(h, initSound), 0u);

    // The frame after the landing: the score board is up and its sound played; play has not begun.
    h.step();
    EXPECT_TRUE(scoreBoard->visible());
    EXPECT_EQ(effectsPlayed(h, initSound), 1u);
    EXPECT_EQ(s.board->getGameState(), GAME_STATE_INTRO);
    EXPECT_FALSE(s.hud->isPowerUpButtonIn());

    h.advance(1.9);
    EXPECT_EQ(s.board->getGameState(), GAME_STATE_INTRO);
    h.advance(0.15);
    EXPECT_EQ(s.board->getGameState(), GAME_STATE_PLAYING);
    EXPECT_TRUE(s.hud->isPowerUpButtonIn());
    EXPECT_FALSE(repaired(s)) << "the repair check runs 2.5 s after the landing, not with play";

    h.advance(0.45);
    EXPECT_TRUE(repaired(s));
    EXPECT_TRUE(h.logged("No more matches possible"));
}

TEST(LifecycleIntroTest, ChallengeModeStartsPlayWithoutThePowerUpButton) {
    Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    ChallengeEngine::isChallengeMode = true;
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isIntroDone(); }, 5.0));
    h.advance(2.1);
    EXPECT_EQ(s.board->getGameState(), GAME_STATE_PLAYING);
    EXPECT_FALSE(s.hud->isPowerUpButtonIn());
    ChallengeEngine::isChallengeMode = false;
}

// On a tutorial level the first action follows the repair check on the same frame, 2.5 s after
// the last landing: the toast's repair first, then the action (its pointing hand over its cells).
TEST(LifecycleIntroTest, TutorialLevelShowsItsFirstActionAfterTheRepairCheck) {
    Harness h;
    boardtest::loadLevel(1);
    LevelManager* lm = LevelManager::getInstance();
    ASSERT_TRUE(lm->isTutorialLevel);
    lm->gridInit = boardtest::layoutFromRows(unsolvableRows());
    BoardScene s(h);
    s.hud->gamePlay = s.game;
    // Without its pop-up the HUD logs each message it is asked to show.
    s.hud->ftuePopUp = nullptr;
    s.board->setGameState(GAME_STATE_INTRO);
    ASSERT_TRUE(h.stepUntil([&] { return s.board->isIntroDone(); }, 5.0));
    h.step();  // the score board's frame
    h.advance(2.45);
    EXPECT_FALSE(repaired(s));
    EXPECT_EQ(lm->currentAction.actiontype, "");
    EXPECT_FALSE(s.board->isTinted);
    h.advance(0.05);
    EXPECT_TRUE(repaired(s));
    EXPECT_EQ(lm->currentAction.actiontype, "tap") << "the first tutorial's welcome";
    EXPECT_TRUE(s.board->isTinted);
    const std::vector<std::string> lines = h.logLines();
    const auto repair = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("No more matches possible") != std::string::npos;
    });
    const auto message = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Tutorial message") != std::string::npos;
    });
    ASSERT_NE(repair, lines.end());
    ASSERT_NE(message, lines.end());
    EXPECT_LT(repair - lines.begin(), message - lines.begin()) << "the action was shown before the repair check";
}
