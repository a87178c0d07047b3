// The back key and going to the background: the decision table, then the real key and the real
// background notification on a board in play.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/Audio.h"
#include "gameplay/LifecycleRules.h"
#include "gameplay/ScoreManager.h"
#include "ui/LoadingScreen.h"

using boardtest::BoardScene;
using engine::testing::Harness;

namespace {

// One row of the decision table: the state at the moment of the key press and the action it must
// give. The name becomes the suffix of the generated test, so it has to be unique and hold only
// letters, digits and underscores.
struct KeyCase {
    const char* name;
    BackKeyState state;
    BackKeyAction action;
};

// The five flags go in by position, so a swapped pair still compiles and tests another case. A
// false buttonIn is how the rows say that the power-up panel is open.
BackKeyState keyState(bool challenge, bool overlay, bool buttonIn, bool over, bool post) {
    BackKeyState s;
    s.challengeMode = challenge;
    s.loadingOverlayShown = overlay;
    s.powerUpButtonIn = buttonIn;
    s.gameOver = over;
    s.postGameOver = post;
    return s;
}

class BackKeyTable : public ::testing::TestWithParam<KeyCase> {};

const char* kClick = "Sound/ui_sounds/ui_generic_click_1.wav";

// Goes through the whole list of recorded sounds, so the result is a running total: still 1 after
// a second key press means that the second press made no click.
size_t clicks(Harness& h) {
    size_t n = 0;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect" && e.file == kClick) ++n;
    return n;
}

// The level has to be loaded before BoardScene is constructed. Returning the harness lets the load
// run inside PlayingBoard's initializer for s, ahead of that constructor.
Harness& withLevel36(Harness& h) {
    boardtest::loadLevel(36);
    return h;
}

// A board of level 36 in play (state 2) on the harness.
struct PlayingBoard {
    explicit PlayingBoard(Harness& h) : s(withLevel36(h)) {
        s.finishIntro();
        // Play begins 2.0 s after the last landing, so 2.1 s is just past it and still short of
        // the repair check at 2.5 s.
        h.advance(2.1);
    }
    // Asks for both the game state and the stopped node, since either could change without the
    // other.
    bool paused() const { return s.board->getGameState() == GAME_STATE_PAUSED && s.board->paused(); }
    BoardScene s;
};

}  // namespace

TEST_P(BackKeyTable, DecidesInTheOrderOfTheRules) { EXPECT_EQ(backKeyAction(GetParam().state), GetParam().action); }

// The rows with several flags set fix the order of the rules. Challenge mode and the loading
// overlay win over an open panel or a result screen, and an open panel wins over game over:
// PanelOpenAfterGameOver has over set and still gives ClosePanel.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKeyTable,
    ::testing::Values(
        KeyCase{"Playing", keyState(false, false, true, false, false), BackKeyAction::PauseLevel},
        KeyCase{"ChallengeGame", keyState(true, false, true, false, false), BackKeyAction::None},
        KeyCase{"ChallengeGameWithPanelOpen", keyState(true, false, false, false, false), BackKeyAction::None},
        KeyCase{"LoadingOverlay", keyState(false, true, true, false, false), BackKeyAction::None},
        KeyCase{"LoadingOverlayOnResultScreen", keyState(false, true, true, true, true), BackKeyAction::None},
        KeyCase{"PanelOpen", keyState(false, false, false, false, false), BackKeyAction::ClosePanel},
        KeyCase{"PanelOpenAfterGameOver", keyState(false, false, false, true, false), BackKeyAction::ClosePanel},
        KeyCase{"GameOverBeforeResultScreen", keyState(false, false, true, true, false), BackKeyAction::None},
        KeyCase{"ResultScreenUp", keyState(false, false, true, true, true), BackKeyAction::ResultNext}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// The refusals each change one argument of the first, accepted call, so each shows that its
// argument is enough to prevent the pause. The intro counts as running too.
TEST(BackgroundRule, PausesOnlyARunningNormalGame) {
    EXPECT_TRUE(pausesOnBackground(false, GAME_STATE_PLAYING, false));
    EXPECT_TRUE(pausesOnBackground(false, GAME_STATE_INTRO, false));
    EXPECT_FALSE(pausesOnBackground(true, GAME_STATE_PLAYING, false));
    EXPECT_FALSE(pausesOnBackground(false, GAME_STATE_PAUSED, false));
    EXPECT_FALSE(pausesOnBackground(false, GAME_STATE_PLAYING, true));
}

TEST(LifecycleBackKeyTest, BackKeyPausesAPlayingBoardAndDoesNothingWhilePaused) {
    Harness h;
    PlayingBoard p(h);
    ASSERT_EQ(p.s.board->getGameState(), GAME_STATE_PLAYING);
    h.back();
    EXPECT_TRUE(p.paused());
    EXPECT_TRUE(p.s.hud->paused());
    EXPECT_EQ(clicks(h), 1u);
    // Paused: the board's own handling refuses, so no second pause.
    h.back();
    h.step();
    // The state would read paused even after a second pause, so the click total is what shows that
    // there was only one.
    EXPECT_EQ(clicks(h), 1u);
    EXPECT_EQ(p.s.board->getGameState(), GAME_STATE_PAUSED);
}

TEST(LifecycleBackKeyTest, BackKeyIsIgnoredInTheCasesOfTheTable) {
    // The lambdas below capture nothing, which is what lets them convert to this plain function
    // pointer.
    struct Setup {
        const char* name;
        void (*apply)(BoardScene&);
    };
    const Setup setups[] = {
        {"challenge", [](BoardScene&) { ChallengeEngine::isChallengeMode = true; }},
        {"loading overlay", [](BoardScene& s) { s.game->playAnimationForLoadingScreen(); }},
        {"panel open", [](BoardScene& s) { s.hud->setPowerUpButtonIn(false); }},
        {"game over, no result screen", [](BoardScene& s) { s.game->isGameOver = true; }},
        {"game over, result screen up",
         [](BoardScene& s) {
             s.game->isGameOver = true;
             s.board->setPostGameOver();
         }},
    };
    // The table gives ClosePanel and ResultNext for two of these setups. What is checked here is
    // narrower: whatever the key does, it neither pauses the board nor plays the click.
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.name);
        Harness h;
        PlayingBoard p(h);
        setup.apply(p.s);
        h.back();
        h.step();
        EXPECT_FALSE(p.paused());
        EXPECT_EQ(clicks(h), 0u);
        // The flag is static and outlives the harness, so it is cleared before the next round. The
        // checks above are EXPECT, which carry on after a failure; a failing ASSERT would return
        // and leave the flag set for later tests.
        ChallengeEngine::isChallengeMode = false;
    }
}

// The overlay object exists from the start, so the rule has to look at its visibility and not at
// whether the pointer is set.
TEST(LifecycleBackKeyTest, AHiddenLoadingOverlayDoesNotBlockTheKey) {
    Harness h;
    PlayingBoard p(h);
    ASSERT_NE(p.s.game->loadingScreen, nullptr);
    EXPECT_FALSE(p.s.game->loadingScreen->visible());
    h.back();
    EXPECT_TRUE(p.paused());
}

TEST(LifecycleBackgroundTest, GoingToTheBackgroundPausesTheBoardOnce) {
    Harness h;
    PlayingBoard p(h);
    h.background();
    h.foreground();
    EXPECT_TRUE(p.paused());
    EXPECT_EQ(clicks(h), 1u);
    // Already paused: going away again opens nothing more.
    h.background();
    h.foreground();
    EXPECT_EQ(clicks(h), 1u);
}

TEST(LifecycleBackgroundTest, NoPauseInChallengeModeOrOnceTheGameIsEnding) {
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "challenge" : "ending");
        Harness h;
        PlayingBoard p(h);
        if (c == 0)
            ChallengeEngine::isChallengeMode = true;
        else
            p.s.board->isGameOverStarted = true;
        h.background();
        h.foreground();
        h.step();
        EXPECT_FALSE(p.paused());
        // The state is still playing, so it was the flag set above that held the pause back.
        EXPECT_EQ(p.s.board->getGameState(), GAME_STATE_PLAYING);
        ChallengeEngine::isChallengeMode = false;
    }
}

// The pause holds the move pipeline: a chain lifted just before the pause is not scored
// until the board runs again.
TEST(LifecycleBackgroundTest, PausedBoardHoldsThePendingBallStep) {
    Harness h;
    boardtest::loadLevel(36);
    LevelManager::getInstance()->gridInit = boardtest::layoutFromRows({"rrrb", "bvvw"});
    BoardScene s(h);
    s.finishIntro();
    // 2.6 s takes the board past the repair check at 2.5 s, so that check cannot fall into the
    // move under test.
    h.advance(2.6);
    const int ballsLeft = ScoreManager::getInstance()->ballsLeft;
    s.drawPath({{0, 0}, {0, 1}, {0, 2}});
    s.lift(0, 2);
    // The clock does not advance between the lift and this call, so the ball step is still pending
    // when the pause comes.
    h.background();
    h.foreground();
    // Five seconds is well over the one second that is enough after resume, so an unchanged count
    // means the step was held and not merely late.
    h.advance(5.0);
    EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, ballsLeft);
    s.board->resume();
    h.advance(1.0);
    EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, ballsLeft - 1);
}
