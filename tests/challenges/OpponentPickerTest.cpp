// The challenge hub's opponent picker: the friends who play from the Java side's answer, then six
// bots; ticking one to three; pages of six; the pictures; and next, which hands the picks on and
// opens the difficulty selector.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "challenges/BotGenerator.h"
#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengesInviteFriendsScroller.h"
#include "engine/Http.h"
#include "engine/testing/HttpStub.h"

namespace challengehub {
namespace {

using Picker = ChallengesInviteFriendsScroller;

// Runs the hub's opponent picker against a faked Java answer and an HTTP stub. open() brings up
// the hub, feeds the friends to Ostrel and steps one frame, after which the list is built and
// cells can be tapped. Taps go by index into element: 0 to 5 are the cells, 6 is next, 7 and 8
// turn the page forward and back. The picks then pass to ChallengeEngine and PlayerProfile, where
// the tests read them. Pictures arrive over HTTP, so a test that looks at them has to keep
// stepping until the replies are in.
class OpponentPicker : public HubTest {
protected:
    void SetUp() override {
        // The base prepares the player's profile and the hub's state, which must be in place
        // before a hub is opened.
        HubTest::SetUp();
        stub.serveFolder(TOLVARO_BUILD_RESOURCES);
        // An empty list is still saved and read back, so the hub starts with no challenges.
        writeRecords({});
    }

    // The Java side's answer with friends who play, named F0, F1 ..., ids 100, 101 ...
    static std::string friendsJson(int n, const std::function<std::string(int)>& picture) {
        // For i = 1 the entry has fname F1 and nid 101. The picture text goes in unescaped, so it
        // must hold no quotes; n = 0 gives an empty data array.
        std::string json = R"({"responseStatus":"SUCCESS","data":[)";
        for (int i = 0; i < n; ++i) {
            if (i) json += ",";
            json += R"({"fname":"F)" + std::to_string(i) + R"(","lname":"L","nid":")" + std::to_string(100 + i) +
                    R"(","imageUrl":")" + picture(i) + R"("})";
        }
        return json + "]}";
    }

    // The hub on the challenge tab with the picker's list built from `friends` who play.
    Picker* open(int friends, const std::function<std::string(int)>& picture = {}) {
        ChallengeHomeScreen* hub = openHub();
        if (!hub) return nullptr;
        // Opening the hub is what asks for the friends, and it does so once, before the answer
        // below is fed in.
        EXPECT_EQ(h.java()->callsOf("getInAppFbFriends").size(), 1u);
        // Without a picture function every friend gets an address the stub has no file for, so the
        // cells keep their placeholders.
        Ostrel::onFBInAppFriendData(friendsJson(
            friends, picture ? picture : [this](int) { return stub.url("missing.png"); }));
        h.step();
        return hub->friendsScroller.get();
    }

    // Hidden cells are skipped, so the size of the result is the number of opponents on the page.
    std::vector<std::string> labels(Picker* p) const {
        std::vector<std::string> out;
        for (int k = 0; k < Picker::kCells; ++k)
            if (p->picNode[k]->visible()) out.push_back(p->label[k]->text());
        return out;
    }
    // Covers all six cells, hidden ones included, so the result always has six entries.
    std::vector<bool> ticks(Picker* p) const {
        std::vector<bool> out;
        for (int k = 0; k < Picker::kCells; ++k) out.push_back(p->tick[k]->visible());
        return out;
    }
    void tapArea(Picker* p, int area) { tapOn(p->element[area].get()); }
    // A page change, until its entry sequence is over.
    void turn(Picker* p, int arrowArea) {
        // The flag must be up right after the tap; an arrow that did nothing fails here and not
        // later in the test.
        tapArea(p, arrowArea);
        EXPECT_TRUE(p->isAnimating);
        h.advance(0.6);
        EXPECT_FALSE(p->isAnimating);
    }
    // Steps frames, letting replies arrive, until pred() holds (at most about five seconds).
    template <class P>
    bool deliverUntil(P pred) {
        for (int i = 0; i < 250; ++i) {
            // Tested before waiting, so a condition that already holds costs no frame.
            if (pred()) return true;
            engine::Http::shared().waitIdle(20);
            h.step();
        }
        // Looks once more, as the last round's step may have delivered the reply.
        return pred();
    }
    void deliverAll() {
        // Stops when no request is pending, or after 500 rounds of 20 ms, about ten seconds. A
        // reply the stub still holds back would use up the whole wait, so release it first.
        for (int i = 0; i < 500 && engine::Http::shared().pending() > 0; ++i) {
            engine::Http::shared().waitIdle(20);
            h.step();
        }
    }

    engine::testing::HttpStub stub;
};

TEST_F(OpponentPicker, TheFriendsWhoPlayComeFirstThenSixBots) {
    Picker* p = open(2);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->opponentList.size(), 8u);
    EXPECT_EQ(p->opponentList[0].fname, "F0");
    EXPECT_EQ(p->opponentList[1].nid, "101");
    // Two friends fill indices 0 and 1, and the bots follow at 2 to 7.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(p->opponentList[i].isBot, i >= 2 ? 1 : 0) << i;
    const std::vector<std::string> page0 = labels(p);
    ASSERT_EQ(page0.size(), 6u);
    EXPECT_EQ(page0[0], "F0");
    EXPECT_EQ(page0[2], p->opponentList[2].fname);
    EXPECT_EQ(p->pic[2]->pictureName(), p->opponentList[2].imageUrl) << "a bot shows its own picture";
    EXPECT_EQ(p->pic[0]->pictureName(), "Bots/0.png") << "a friend shows the placeholder until the picture comes";
    EXPECT_TRUE(p->m_rightArrow->visible());
    EXPECT_FALSE(p->m_leftArrow->visible());
    EXPECT_FALSE(p->nextButton->enabled());

    // Page 1 holds the last two; going back shows all six again.
    turn(p, 7);
    // Cell k of page 1 shows opponent 6 + k, so eight opponents leave two cells in use.
    EXPECT_EQ(labels(p), (std::vector<std::string>{p->opponentList[6].fname, p->opponentList[7].fname}));
    EXPECT_FALSE(p->m_rightArrow->visible());
    EXPECT_TRUE(p->m_leftArrow->visible());
    turn(p, 8);
    EXPECT_EQ(labels(p), page0);
    EXPECT_FALSE(p->m_leftArrow->visible());
}

TEST_F(OpponentPicker, WithoutAnAnswerInTwoSecondsTheListIsTheSixBotsAndALateAnswerChangesNothing) {
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    Picker* p = hub->friendsScroller.get();
    tapArea(p, 0);
    EXPECT_TRUE(p->selectedIndices.empty()) << "nothing can be chosen before the list is built";
    // Just past the two seconds that the picker waits for an answer.
    h.advance(2.1);
    ASSERT_TRUE(p->isListReady);
    EXPECT_EQ(p->opponentList.size(), 6u);
    // Six opponents fill exactly one page, so neither arrow has anywhere to go.
    EXPECT_FALSE(p->m_rightArrow->visible());
    EXPECT_FALSE(p->m_leftArrow->visible());
    Ostrel::onFBInAppFriendData(friendsJson(3, [](int) { return std::string(); }));
    h.step();
    EXPECT_EQ(p->opponentList.size(), 6u);
}

TEST_F(OpponentPicker, UpToThreeAreTickedAFourthBringsTheToastAndTicksSurvivePaging) {
    Picker* p = open(7);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->opponentList.size(), 13u);
    tapArea(p, 0);
    EXPECT_TRUE(p->nextButton->enabled());
    tapArea(p, 0);
    EXPECT_FALSE(p->nextButton->enabled()) << "unticking the last one disables next";
    for (int area : {2, 0, 4}) tapArea(p, area);
    // The order is that of the taps, not of the list.
    EXPECT_EQ(p->selectedIndices, (std::vector<int>{2, 0, 4}));
    tapArea(p, 5);
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"Cannot select more that 3"});
    EXPECT_EQ(p->selectedIndices, (std::vector<int>{2, 0, 4}));
    tapArea(p, 0);  // a chosen one can still be unticked
    tapArea(p, 5);
    // Unticking 0 closes the gap and the new pick goes to the end: 2, 0, 4 becomes 2, 4 and then
    // 2, 4, 5.
    EXPECT_EQ(p->selectedIndices, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(ticks(p), (std::vector<bool>{false, false, true, false, true, true}));

    // Thirteen opponents: the right arrow stays on pages 0 and 1 and goes on page 2.
    turn(p, 7);
    EXPECT_TRUE(p->m_rightArrow->visible());
    // Picks are list indices, not cells: page 1 shows opponents 6 to 11, and none of those is
    // chosen.
    EXPECT_EQ(ticks(p), (std::vector<bool>(6, false)));
    turn(p, 7);
    EXPECT_FALSE(p->m_rightArrow->visible());
    // Two full pages take twelve of the thirteen.
    EXPECT_EQ(labels(p).size(), 1u);
    turn(p, 8);
    turn(p, 8);
    EXPECT_EQ(ticks(p), (std::vector<bool>{false, false, true, false, true, true}));
}

TEST_F(OpponentPicker, AFriendAndABotGoToTheEngineAndTheCareersAndNextOpensTheSelectorForTwo) {
    Picker* p = open(1);
    ASSERT_NE(p, nullptr);
    // Name and picture are copied now, as they are compared after next has handed the picks on.
    const std::string bot = p->opponentList[3].fname;
    const std::string botPicture = p->opponentList[3].imageUrl;
    tapArea(p, 3);
    tapArea(p, 0);
    // A leftover entry shows that next replaces the old ids instead of adding to them.
    challenges->fbIds = {"stale"};
    tapArea(p, 6);
    tapArea(p, 6);  // next acts once
    // Friends go in as "FB|" and their nid, bots by name in a list of their own; the careers below
    // use the same two forms as keys.
    EXPECT_EQ(challenges->fbIds, std::vector<std::string>{"FB|100"});
    EXPECT_EQ(challenges->botIds, std::vector<std::string>{bot});
    // Keeps the tapped order, bot first, although the ids are split by kind.
    EXPECT_EQ(challenges->pickedIndices, (std::vector<int>{3, 0}));
    EXPECT_TRUE(BotGenerator::getInstance()->botList.empty());
    profile->loadTheOppMap();
    ASSERT_NE(profile->getOpponentInfo("FB|100"), nullptr);
    EXPECT_EQ(profile->getOpponentInfo("FB|100")->name, "F0");
    ASSERT_NE(profile->getOpponentInfo(bot), nullptr);
    EXPECT_EQ(profile->getOpponentInfo(bot)->fburl, botPicture);
    h.advance(0.6);
    ChallengeDiffSelector* selector = hubtest::runningLayer<ChallengeDiffSelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->opponentCount, 2);
}

TEST_F(OpponentPicker, AFriendsPictureLandsOnItsOwnCellOrNowhereAfterThePageHasTurned) {
    // Seven friends: F0 to F5 on page 0, F6 first on page 1. F0's picture (48 x 48) is held back;
    // F1's and F6's (44 x 44) come at once.
    const std::string late = "GameUI/ChallengeHub/close_btn.png", quick = "GameUI/ChallengeHub/marker.png";
    // Held before the hub opens, because the downloads may start as soon as the list is built.
    stub.hold("/" + late);
    stub.setStatus("/missing.png", 404);
    Picker* p = open(7, [&](int i) {
        if (i == 0) return stub.url(late);
        if (i == 1 || i == 6) return stub.url(quick);
        return stub.url("missing.png");
    });
    ASSERT_NE(p, nullptr);
    // Tells pictures apart by their pixel size: 48 for F0's, 44 for the quick ones and 120 for the
    // placeholder. A sprite without a bitmap shows none of them.
    auto shows = [](engine::Sprite* s, float side) {
        return s->bitmap() && s->bitmap()->pixelSize() == engine::Size(side, side);
    };
    ASSERT_TRUE(deliverUntil([&] { return shows(p->pic[1].get(), 44); })) << "F1's picture on its cell";
    EXPECT_TRUE(shows(p->pic[0].get(), 120)) << "F0 still shows the placeholder";

    turn(p, 7);
    // F6 is opponent 6, so it takes cell 0, the same cell F0 had on page 0.
    ASSERT_EQ(p->label[0]->text(), "F6");
    ASSERT_TRUE(deliverUntil([&] { return shows(p->pic[0].get(), 44); })) << "F6's own picture";
    // Makes sure that F0's request has reached the stub, so there is a reply to release.
    ASSERT_TRUE(stub.waitForRequests("/" + late, 1, 5000));
    stub.release("/" + late);
    // Without this the next check could pass merely because the late reply had not arrived yet.
    deliverAll();
    EXPECT_TRUE(shows(p->pic[0].get(), 44)) << "F0's late picture did not land on F6's cell";
    // Cells 1 to 5 now belong to bots, so F1's 44-pixel picture must also be gone from cell 1.
    for (int k = 1; k < Picker::kCells; ++k) EXPECT_TRUE(shows(p->pic[k].get(), 120)) << k;
}

TEST_F(OpponentPicker, ThePickerOnScreen) {
    Picker* p = open(2);
    ASSERT_NE(p, nullptr);
    tapArea(p, 0);
    tapArea(p, 3);
    // One friend and one bot are ticked for the picture; only its being made is checked, not its
    // pixels.
    EXPECT_FALSE(h.screenshot("challenge_picker.png").empty());
}

}  // namespace
}  // namespace challengehub
