// The result screen's buttons, pressed through the touch router: replay, next, the map buttons
// and the back key; the first accepted press is final.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelEndFixture.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelMapFlags.h"
#include "ingame/GamePlay.h"
#include "ui/Openers.h"

using engine::testing::Harness;
using levelend::LevelEnd;

namespace {

// Counts whole lines that match exactly, spaces at the ends included, so a longer line that merely
// contains the text adds nothing.
int logCount(const Harness& h, const std::string& line) {
    const auto lines = h.logLines();
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l == line; }));
}

// Null when no scene runs, when the scene has no direct child with the level's tag, or when that
// child is not a GamePlay. The tests use null to mean that the level has been left.
GamePlay* runningLevel() {
    engine::Node* scene = engine::Stage::shared().running();
    return scene ? dynamic_cast<GamePlay*>(scene->childByTag(GamePlay::kSceneTag)) : nullptr;
}

// The map flag is a process-wide flag: each test starts with the map's own default.
struct MapFlag {
    MapFlag() { LevelMapFlags::showPreGameScreen = true; }
    // Runs even when a failed ASSERT returns early, so a flag set to false by a press can't leak
    // into the next test.
    ~MapFlag() { LevelMapFlags::showPreGameScreen = true; }
};

}  // namespace

TEST(PostGameButtonsTest, NextLeavesForTheMapOnceWhateverIsPressedAfterIt) {
    Harness h;
    MapFlag flag;
    levelend::Tickets tickets(h, 3);
    int mapsOpened = 0;
    // This reference keeps the map alive after the opener has handed it out, so its parent can
    // still be checked at the end.
    engine::Ref<engine::Layer> map(engine::Layer::make());
    ui::Openers::add(ui::opener::LevelMap, [&](engine::Node*) -> engine::Node* {
        ++mapsOpened;
        return map.get();
    });
    LevelEnd level(h, 5);
    level.win(true, true);
    level.at(9.1);  // the buttons are in
    h.clearLog();
    // A press reports true even when it has no effect, so these three lines only show that the
    // presses went through. That the first one won is shown by the single log line and the single
    // opened map further down.
    ASSERT_TRUE(h.press("nextClicked"));
    ASSERT_TRUE(h.press("nextClicked"));
    ASSERT_TRUE(h.press("replayClicked"));
    level.at(9.1 + 0.5);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_EQ(mapsOpened, 1);
    // Waits well past the first departure, so a second one queued by the later presses would show
    // up as mapsOpened 2.
    h.advance(2);
    EXPECT_EQ(mapsOpened, 1);
    EXPECT_EQ(logCount(h, "++ Next button clicked "), 1);
    EXPECT_EQ(runningLevel(), nullptr);
    ASSERT_NE(map->parent(), nullptr);
    EXPECT_EQ(map->parent(), engine::Stage::shared().running());
    EXPECT_EQ(tickets.count, 3);
    // Plain next: the map opens the start pop-up of the next level.
    EXPECT_TRUE(LevelMapFlags::showPreGameScreen);
}

TEST(PostGameButtonsTest, ReplayWithATicketStartsTheLevelAgainAndUsesNone) {
    Harness h;
    levelend::Tickets tickets(h, 1);
    LevelEnd level(h, 3);
    level.win(false, false);
    EXPECT_EQ(tickets.count, 1);
    level.at(7.6);
    ASSERT_TRUE(h.press("replayClicked"));
    // A plain scene at once, without a fade.
    h.step();
    // With the old level seen to be gone here, the wait below can only end on a newly built one.
    EXPECT_EQ(runningLevel(), nullptr);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_FALSE(engine::Stage::shared().inTransition());
    // 0.5 s later the level again, through a 0.5 s fade.
    ASSERT_TRUE(h.stepUntil([] { return runningLevel() != nullptr; }, 2.0));
    // Longer than the fade, so the checks below look at the new level once it stands alone.
    h.advance(1);
    ASSERT_NE(PuzzleLayer::current(), nullptr);
    EXPECT_FALSE(PuzzleLayer::current()->isGameOverStarted);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 3);
    EXPECT_EQ(InGameUI::current()->postGameScreen, nullptr);
    EXPECT_EQ(tickets.count, 1);
}

TEST(PostGameButtonsTest, ReplayWithoutATicketGoesToTheMapWithoutItsStartPopUp) {
    Harness h;
    MapFlag flag;
    levelend::Tickets tickets(h, 1);
    LevelEnd level(h, 3);
    level.lose(9, 2, 0);  // the last ticket goes
    EXPECT_EQ(tickets.count, 0);
    level.at(1.0);
    // Emptied after the loss, so a Tickets_Over found below can only come from the replay press.
    h.java()->clearCalls();
    h.clearLog();
    ASSERT_TRUE(h.press("replayClicked"));
    EXPECT_FALSE(LevelMapFlags::showPreGameScreen);
    bool ticketsOver = false;
    for (const auto& c : h.java()->callsOf("logEvent"))
        ticketsOver = ticketsOver || std::get<std::string>(c.args.at(0)) == "Tickets_Over";
    EXPECT_TRUE(ticketsOver);
    h.advance(0.2);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    // No map opener is registered in this test, so this line is the sign that the map was asked
    // for.
    EXPECT_TRUE(h.logged("No level map to go back to: an empty scene instead"));
    h.advance(1.2);
    EXPECT_EQ(runningLevel(), nullptr);
}

TEST(PostGameButtonsTest, MapButtonsOfTheTaggedKindLeaveWithoutTheStartPopUp) {
    struct Case {
        const char* callback;
        bool won;
    };
    for (const Case& c : {Case{"backClicked", false}, Case{"mapClickedGameWin", true}}) {
        SCOPED_TRACE(c.callback);
        Harness h;
        MapFlag flag;
        levelend::Tickets tickets(h, 3);
        LevelEnd level(h, 3);
        if (c.won)
            level.win(false, false);
        else
            level.lose(9, 2, 1);
        level.at(8);
        ASSERT_TRUE(h.press(c.callback));
        // The flag drops with the press itself, while the level still stands.
        EXPECT_FALSE(LevelMapFlags::showPreGameScreen);
        // Brackets the wait: the level is still there after 0.9 s and gone by 1.1 s.
        h.advance(0.9);
        EXPECT_NE(PuzzleLayer::current(), nullptr);
        h.advance(0.2);
        EXPECT_EQ(PuzzleLayer::current(), nullptr);
    }
}

TEST(PostGameButtonsTest, CloseLeavesThroughTheHomeButton) {
    Harness h;
    levelend::Tickets tickets(h, 3);
    LevelEnd level(h, 3);
    level.lose(9, 2, 1);
    level.at(1.0);
    h.clearLog();
    ASSERT_TRUE(h.press("closeButtonClicked"));
    // Gone as soon as the press returns, without the wait of the tagged map buttons.
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_TRUE(h.logged("No level map to go back to: an empty scene instead"));
    EXPECT_FALSE(h.sound()->musicPlaying());
    h.advance(0.5);
    EXPECT_EQ(runningLevel(), nullptr);
    // The loss took one of the three tickets; closing takes no other.
    EXPECT_EQ(tickets.count, 2);
}

TEST(PostGameButtonsTest, TheBackKeyMeansNextOnceTheLossIsShown) {
    Harness h;
    levelend::Tickets tickets(h, 3);
    LevelEnd level(h, 3);
    level.lose(9, 2, 1);
    level.at(0.75);
    // The premise of the test: the key is pressed only once the board counts the loss as shown.
    ASSERT_TRUE(level.board->isPostGameOver);
    h.back();
    h.advance(0.6);
    EXPECT_EQ(PuzzleLayer::current(), nullptr);
    EXPECT_TRUE(h.logged("No level map to go back to: an empty scene instead"));
}
