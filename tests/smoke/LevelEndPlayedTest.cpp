// Shipped levels played by the headless driver until one is won and one is lost: each ends on
// the result screen with nothing missing, and the settings file then holds what the level map
// reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/FakeJavaSide.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/ObjectiveRules.h"
#include "ingame/InGameUI.h"
#include "ingame/PostGameScreen.h"
#include "platform/LeanPlumVariable.h"

namespace {

struct Stored {
    int progress, preGame, matches, wins, levelBeingPlayed;
    bool atEdge;
    std::string optObj;
};

// The settings as the level map finds them: written out and read back from the file.
Stored readBack(const engine::testing::Harness& h) {
    engine::Settings& st = engine::Settings::shared();
    EXPECT_TRUE(st.flush());
    st.clearMemory();
    st.setFile(h.settingsFile());
    return {st.intOf("CurrentProgress", 1),
            st.intOf("PreGameScreenToOpen", 1),
            st.intOf("matchID", 0),
            st.intOf("NoOfWins", 0),
            st.intOf("LevelBeingPlayed", 0),
            st.boolOf("CurrenProgressAtEdge", false),
            st.textOf("OptObj")};
}

}  // namespace

TEST(LevelEndPlayedTest, AWonAndALostLevelEndOnTheResultScreenAndStoreWhatTheMapReads) {
    engine::testing::Harness h;  // strict: any picture, sound or sequence missing fails
    ChallengeEngine::isChallengeMode = false;
    int tickets = 5;
    h.java()->on(LeanPlumVariable::kActivityClass, "getLifesCount", "()I",
                 [&](const auto&) { return engine::JavaResult::ofInt(tickets); });
    h.java()->on(LeanPlumVariable::kActivityClass, "consumeLife", "()V", [&](const auto&) {
        --tickets;
        return engine::JavaResult::ofVoid();
    });
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    HeadlessLevelDriver driver;

    bool sawWin = false, sawLoss = false;
    int matches = 0;
    // Levels inside an area and without a tutorial, each played as the player's progress level:
    // the driver's longest chains win level 3 and lose level 36.
    for (int level : {3, 36}) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine::Settings::shared().setInt("CurrentProgress", level);
        const int ticketsBefore = tickets;
        ASSERT_TRUE(driver.start(level));
        int runsOfTheBalls = 0;  // the runs of every ball bowled, added up here
        const HeadlessLevelDriver::Result r =
            driver.play([&](const HeadlessLevelDriver::Ball& b) { runsOfTheBalls += b.value > 0 ? b.value : 0; });
        ASSERT_TRUE(r.finished);
        ++matches;
        // The whole result sequence plays out.
        h.advance(12);
        PostGameScreen* screen = InGameUI::current() ? InGameUI::current()->postGameScreen.get() : nullptr;
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->parent(), InGameUI::current());
        EXPECT_EQ(screen->node2->visible(), r.won);
        EXPECT_EQ(screen->node1->visible(), !r.won);
        EXPECT_TRUE(screen->nextButtonMenu->visible());
        EXPECT_TRUE(screen->replayButtonMenu->visible());
        const Stored s = readBack(h);
        EXPECT_EQ(s.matches, matches);
        if (r.won) {
            sawWin = true;
            EXPECT_GE(screen->starCount(), 1);
            // The win panel says the runs scored against the "to win" the score board started from.
            ASSERT_TRUE(screen->runsText);
            EXPECT_TRUE(screen->runsText->visibleInTree());
            EXPECT_EQ(screen->runsText->text(),
                      std::to_string(runsOfTheBalls) + " runs scored, " + std::to_string(r.target + 1) + " to win");
            EXPECT_EQ(s.progress, level + 1);
            EXPECT_EQ(s.preGame, level + 1);
            EXPECT_EQ(s.levelBeingPlayed, level);
            EXPECT_FALSE(s.atEdge);
            EXPECT_EQ(s.wins, 1);
            EXPECT_EQ(optObjDigit(s.optObj, level, 3), 1);  // the win's star is kept
            EXPECT_EQ(tickets, ticketsBefore);
            EXPECT_EQ(LevelFileStarter::getInstance()->getAreaNumberBasedOnCurrentLevel(), (level + 1 - 1) / 10 + 1);
        } else {
            sawLoss = true;
            EXPECT_EQ(s.progress, level);
            EXPECT_EQ(optObjDigit(s.optObj, level, 3), 0);
            EXPECT_EQ(tickets, ticketsBefore - 1);
        }
        driver.leave();
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawLoss);
}
