// The challenge hub from the home hub's CHALLENGE button: a friend's new challenge accepted from
// the pending list, played, won, and the won pop-up dismissed back to the hub; and the hub's own
// won, lost and received pop-ups opened from the list's cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "HubFixture.h"
#include "challenges/ChallengeLostPopUp.h"
#include "challenges/ChallengeOpeners.h"
#include "challenges/ChallengeRecievedPopUp.h"
#include "challenges/ChallengeWonPopUp.h"
#include "engine/Settings.h"
#include "gameplay/LevelState.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/InGameUI.h"
#include "shell/HomeScreen.h"
#include "shell/ShellOpeners.h"

namespace challengehub {
namespace {

// Plays the roads between the two hubs with the openers of both registered, so a pressed button
// leads to the real next screen and a test can follow it through the scenes. The hub's statics
// outlive a single test, which is why they are reset on both sides of each one.
class HubRoad : public HubTest {
protected:
    // The base set-up comes first, then the statics are reset, and only then are this fixture's
    // own values written, so that the reset cannot undo them.
    void SetUp() override {
        HubTest::SetUp();
        hubtest::resetHubStatics();
        Ostrel::qorid = "q1";
        java.fb = true;
        java.network = true;
        java.challenges = true;
        // Each answer has to match the return type in its signature: "()I" takes an int and "()J"
        // a long, which is why the interval alone uses ofLong.
        java.java->answer(hubtest::kActivity, "isBonusGifts", "()I", engine::JavaResult::ofInt(0));
        java.java->answer(hubtest::kActivity, "dayofBonus", "()I", engine::JavaResult::ofInt(1));
        java.java->answer(hubtest::kActivity, "getTimeIntervalForBonus", "()J", engine::JavaResult::ofLong(3600000));
        engine::Settings::shared().setBool("challengeFtue", false);
        registerChallengeOpeners();
        registerShellOpeners();
    }
    void TearDown() override {
        hubtest::resetHubStatics();
        HubTest::TearDown();
    }

    // Finds the first direct child of the current in-game UI that is a P; deeper nodes are not
    // searched. It gives nullptr both when no in-game UI exists and when no child matches, so
    // callers assert on the result before using it.
    template <class P>
    P* onHud() const {
        InGameUI* hud = InGameUI::current();
        if (!hud) return nullptr;
        for (engine::Node* c : hud->children())
            if (auto* p = dynamic_cast<P*>(c)) return p;
        return nullptr;
    }
};

TEST_F(HubRoad, ANewChallengeIsAcceptedPlayedWonAndDismissedBackToTheHubWithoutItsRecord) {
    // The fifth value is the record's age in seconds. At 600 the challenge is ten minutes old,
    // well inside the 48 hours after which it would count as lost.
    writeRecords({{NEW, "Nia", "fb9", "http://127.0.0.1:9/nia.png", 600, 1}});
    engine::Scene* home = HomeScreen::homeScreenScene();
    h.runScene(home);
    h.step();
    ASSERT_TRUE(h.press("challengeClicked"));
    h.advance(0.6);
    ChallengeHomeScreen* hub = hubtest::runningLayer<ChallengeHomeScreen>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->tabState, 1);
    ASSERT_EQ(hub->notificationScreen->cells.size(), 1u);

    ASSERT_TRUE(h.press("blueButtonClicked"));
    EXPECT_FALSE(ChallengeHomeScreen::ChallengeMenuState);
    ChallengeRecievedPopUp* received = hub->m_challengeRecievedPopUp.get();
    ASSERT_TRUE(received && received->isOpen);
    EXPECT_EQ(received->friendName->text(), "Nia");
    EXPECT_EQ(received->runs->text(), "41");
    h.advance(0.5);
    // While the pop-up shows, the cells and the hub's buttons take nothing.
    ASSERT_TRUE(h.press("notificationClicked"));
    // The single entry comes from the press on the home hub. Had the tab button been obeyed,
    // "NotificationClicked" would follow it here.
    EXPECT_EQ(java.eventCounters(), (std::vector<std::string>{"challengeClicked"}));

    ASSERT_TRUE(h.press("acceptClicked"));
    // The mode is set within the press itself, while the board is looked for only after time has
    // passed.
    EXPECT_EQ(challenges->mode, ACCEPT_CHALLENGE);
    h.advance(0.3);
    PuzzleLayer* board = PuzzleLayer::current();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->levelState->isChallengeGame, 1);
    h.advance(3);

    // The innings ends won, as the board ends it.
    ScoreManager* score = ScoreManager::getInstance();
    // No ball is played: the score and the game-over flag are written by hand, and they must be in
    // place before the board's end flow is called. The 41 runs equal the number the received
    // pop-up showed.
    score->runs = 41;
    score->ballsBowled = 10;
    score->isWon = true;
    board->levelState->isGameOver = true;
    board->startGameOverWithAcceptChallengeFlow();
    ChallengeWonPopUp* won = onHud<ChallengeWonPopUp>();
    ASSERT_NE(won, nullptr);
    h.advance(1.5);
    // The pop-up is a child of the in-game UI at once, but it is expected to be open only after
    // the 1.5 seconds above.
    ASSERT_TRUE(won->isOpen);
    ASSERT_TRUE(h.press("dismissClicked"));
    h.advance(1.2);
    // The hub is looked up again instead of going through `hub`, because the board's scene has run
    // in between and the old pointer may no longer be valid.
    ChallengeHomeScreen* back = hubtest::runningLayer<ChallengeHomeScreen>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(challenges->records.empty());
    EXPECT_TRUE(back->notificationScreen->cells.empty());
    EXPECT_EQ(back->tabState, 0);
    // Loading the file again shows that the record was removed on disk too, not just from memory.
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    EXPECT_TRUE(challenges->records.empty());
}

TEST_F(HubRoad, TheWonAndLostCellsOpenTheHubsPopUpsAndTheirDismissDropsThatRecord) {
    // Cells stand in the order of the records, so indexes 0, 1 and 2 are Ben, Bots 2 and Ana until
    // one is dropped.
    writeRecords({{RESPOND_WIN, "Ben", "fbB", "http://127.0.0.1:9/b.png", 3600},
                  {RESPOND_LOSE, "Bots 2", "", "Bots/2.png", 3600},
                  {NEW, "Ana", "fbA", "http://127.0.0.1:9/a.png", 600}});
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // The list object stays the same through the whole test, but its cells are rebuilt after a
    // drop. Each step therefore reads the cell from `list->cells` again instead of keeping a
    // pointer to it.
    ChallengeScreen* list = hub->notificationScreen.get();

    // Lost: the back key puts it away; the hub stays.
    tapOn(itemOf(list->cells[1]->redMenu.get()));
    ChallengeLostPopUp* lost = hub->m_challengeLostPopUp.get();
    ASSERT_TRUE(lost->isOpen);
    EXPECT_EQ(lost->opponentName->text(), "Bots 2");
    EXPECT_EQ(challenges->currentIndex, 1);
    EXPECT_FALSE(list->cells[0]->greenMenu->enabled()) << "the cells are off while it shows";
    // A tap on another cell does nothing while the pop-up shows.
    tapOn(itemOf(list->cells[0]->greenMenu.get()));
    EXPECT_FALSE(hub->m_challengeWonPopUp->isOpen);
    // Unlike dismiss, the back key keeps the record: all three are still there, so the dismissal
    // of Ben's below leaves two.
    h.back();
    EXPECT_FALSE(lost->isOpen);
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState);
    EXPECT_TRUE(list->cells[0]->greenMenu->enabled());
    EXPECT_EQ(hubtest::runningLayer<ChallengeHomeScreen>(), hub);
    h.advance(0.5);

    // Won: dismiss drops exactly that record and the list is rebuilt.
    tapOn(itemOf(list->cells[0]->greenMenu.get()));
    ChallengeWonPopUp* won = hub->m_challengeWonPopUp.get();
    ASSERT_TRUE(won->isOpen);
    EXPECT_EQ(won->recordIndex, 0);
    h.advance(0.5);
    ASSERT_TRUE(h.press("dismissClicked"));
    EXPECT_FALSE(won->isOpen);
    ASSERT_EQ(challenges->records.size(), 2u);
    // With index 0 gone, Bots 2 moves from 1 to 0, and the next tap has to use the new index.
    EXPECT_EQ(challenges->getValueInGCM(0, push::SenderName), "Bots 2");
    ASSERT_EQ(list->cells.size(), 2u);
    h.advance(0.5);

    // Lost again, now first: dismiss drops it and puts the pop-up back on top of the hub.
    tapOn(itemOf(list->cells[0]->redMenu.get()));
    ASSERT_TRUE(lost->isOpen);
    h.advance(0.5);
    ASSERT_TRUE(h.press("dismissClicked"));
    EXPECT_FALSE(lost->isOpen);
    const auto& kids = hub->children();
    // Gives a node's place among the hub's children. Later children are drawn on top, so the
    // greater index is the one in front.
    const auto at = [&kids](engine::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_GT(at(lost), at(hub->m_challengeWonPopUp.get())) << "drawn over the won pop-up";
    ASSERT_EQ(challenges->records.size(), 1u);
    EXPECT_EQ(challenges->getValueInGCM(0, push::SenderName), "Ana");
    h.advance(0.5);

    // Received: decline drops the last record.
    tapOn(itemOf(list->cells[0]->blueMenu.get()));
    // Ana began at index 2 and is now the only cell, after the drops from three records to two and
    // then to one.
    ASSERT_TRUE(hub->m_challengeRecievedPopUp->isOpen);
    h.advance(0.5);
    ASSERT_TRUE(h.press("declineClicked"));
    EXPECT_TRUE(challenges->records.empty());
    EXPECT_TRUE(list->cells.empty());
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState);
}

TEST_F(HubRoad, TheBackKeyPutsAwayTheOpenPopUpFirstAndThenLeavesForTheHomeHub) {
    writeRecords({{RESPOND_LOSE, "Bots 2", "", "Bots/2.png", 3600}});
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    tapOn(itemOf(hub->notificationScreen->cells[0]->redMenu.get()));
    ASSERT_TRUE(hub->m_challengeLostPopUp->isOpen);
    h.back();
    EXPECT_FALSE(hub->m_challengeLostPopUp->isOpen);
    h.advance(0.6);
    // The same 0.6 seconds are enough for the second back key to reach the home hub, so a wrong
    // scene change after the first one would have shown by now.
    EXPECT_EQ(hubtest::runningLayer<ChallengeHomeScreen>(), hub);
    h.back();
    h.advance(0.6);
    EXPECT_NE(hubtest::runningLayer<HomeScreen>(), nullptr);
    EXPECT_EQ(challenges->records.size(), 1u) << "the record stays for the next visit";
}

}  // namespace
}  // namespace challengehub
