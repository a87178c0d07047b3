// What the gifts and tickets pop-ups look like open, drawn by the software renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "economy/FriendsMFS.h"
#include "economy/TicketCounterUI.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/testing/Harness.h"

using engine::testing::Harness;
using namespace friendstest;

namespace {

// The friend rows' background (Resources/art/social.json).
const engine::Color4 kRowColour{250, 240, 215, 255};

bool near(engine::Color4 a, engine::Color4 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Each picture starts and ends with no friends, requests or tickets left over from another.
class FriendsPopUpsOnScreen : public ::testing::Test {
protected:
    void TearDown() override { resetSocialState(); }

    // A new gifts or tickets pop-up (`PopUp`) shown at `z` on a host of `kind`, the Java side
    // answering that the player is logged in or not; null when the pop-up does not load.
    template <class PopUp>
    PopUp* open(Harness& h, FriendsPopUpHost::Kind kind, bool loggedIn, int z = 0) {
        resetSocialState();
        answerJava(h.java(), loggedIn);
        TestHost* host = TestHost::make(kind);
        PopUp* popUp = PopUp::createGiftPopUp();
        if (popUp) showOnHost(h, host, popUp, z);
        return popUp;
    }
};

TEST_F(FriendsPopUpsOnScreen, GiftPopUpWithItsFriendRows) {
    Harness h;
    FriendsMFS* popUp = open<FriendsMFS>(h, FriendsPopUpHost::Kind::Hub, true);
    ASSERT_TRUE(popUp);
    popUp->floodList();
    Ostrel::inAppFbFriends = {player("Asha", "11"), player("Ravi", "12"), player("Kiran", "13")};
    Ostrel::inviteFbFriends = {invitee("Meera", "t1"), invitee("Dev", "t2"), invitee("Isha", "t3"),
                               invitee("Arjun", "t4"), invitee("Nila", "t5")};
    post("FBINAPPFRIENDS_DATA_JSON");
    post("FBALLFRIENDS_DATA_JSON");
    tapTick(h, popUp->sendRows.rowAt(1));
    h.step(30);

    const engine::Pixels px = h.draw();
    // Every row is drawn where it lies, inside the list's view.
    const engine::Rect view = popUp->sendRows.scrollView->worldBoundingBox();
    for (int k : {0, 2, 4}) {
        const engine::Rect row = popUp->sendRows.rowAt(k)->worldBoundingBox();
        ASSERT_GE(row.minY(), view.minY());
        EXPECT_TRUE(near(px.atScene({row.minX() + 150, row.midY() + 30}), kRowColour)) << k;
    }
    // The row's tick shows for a marked row and not for the unmarked one.
    const engine::Rect tick0 = popUp->sendRows.rowAt(0)->tick->worldBoundingBox();
    const engine::Rect tick1 = popUp->sendRows.rowAt(1)->tick->worldBoundingBox();
    EXPECT_FALSE(near(px.atScene({tick0.midX(), tick0.midY()}), kRowColour));
    EXPECT_TRUE(popUp->sendRows.rowAt(0)->tick->visibleInTree());
    EXPECT_FALSE(popUp->sendRows.rowAt(1)->tick->visibleInTree());
    (void)tick1;
    // Below the panel the hub is dimmed by the tint.
    const engine::Color4 corner = px.atScene({4, 4});
    EXPECT_LT(corner.r + corner.g + corner.b, 120);
    EXPECT_FALSE(h.screenshot("gift_popup_rows.png").empty());
}

TEST_F(FriendsPopUpsOnScreen, TicketsPopUpMainPanel) {
    Harness h;
    TicketCounterUI* popUp = open<TicketCounterUI>(h, FriendsPopUpHost::Kind::LevelMap, false, 4000);
    ASSERT_TRUE(popUp);
    popUp->enableButtonBasedOnFbLogin();
    popUp->playAnimation("TicketCounter_In");
    h.step(30);

    const engine::Pixels px = h.draw();
    // The login button shows where the ask-friends button would be, in the login colour.
    engine::Node* login = popUp->fbLoginNode->children().front();
    const engine::Rect box = login->worldBoundingBox();
    const engine::Color4 c = px.atScene({box.minX() + 12, box.midY()});
    EXPECT_GT(c.b, c.r) << "the login button is blue";
    EXPECT_FALSE(popUp->askFriendsNode->visibleInTree());
    EXPECT_FALSE(h.screenshot("tickets_popup.png").empty());
}

TEST_F(FriendsPopUpsOnScreen, GiftPopUpReceivedPanel) {
    Harness h;
    FriendsMFS* popUp = open<FriendsMFS>(h, FriendsPopUpHost::Kind::Hub, true);
    ASSERT_TRUE(popUp);
    popUp->floodList();
    Ostrel::m_fbGiftUser = {request("Asha", "11", "r1"), request("Ravi", "12", "r2"), request("Kiran", "13", "r3")};
    Ostrel::inAppFbFriends = {player("Asha", "11")};
    post("FBINAPPFRIENDS_DATA_JSON");
    post("FBALLFRIENDS_DATA_JSON");
    h.step(30);
    post("FB_REQUEST_DATA_GOT");
    ASSERT_TRUE(h.press("recievedGiftsButton"));
    h.step(30);
    ASSERT_TRUE(popUp->recievedGiftPopUp->visibleInTree());
    EXPECT_FALSE(popUp->sendGiftPopUp->visibleInTree());
    EXPECT_EQ(popUp->receivedRows.rows.size(), 3u);
    EXPECT_EQ(popUp->recievedGiftCount->text(), "3");
    EXPECT_FALSE(h.screenshot("gift_popup_received.png").empty());
}

// The tickets pop-up on the hub, logged in, after "Ask friends": with tickets waiting the
// received panel opens, else the list of friends to ask.
TEST_F(FriendsPopUpsOnScreen, TicketsPopUpReceivedAndAskFriendsPanels) {
    for (bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        Harness h;
        TicketCounterUI* popUp = open<TicketCounterUI>(h, FriendsPopUpHost::Kind::Hub, true, 4000);
        ASSERT_TRUE(popUp);
        popUp->enableButtonBasedOnFbLogin();
        Ostrel::inAppFbFriends = {player("Asha", "11"), player("Ravi", "12")};
        Ostrel::inviteFbFriends = {invitee("Meera", "t1"), invitee("Dev", "t2")};
        if (waiting) Ostrel::m_fbTicketUser = {request("Asha", "11", "t1"), request("Ravi", "12", "t2")};
        popUp->playAnimation("TicketCounter_In");
        popUp->createFriendsForReceivedGiftsPopUp();
        popUp->setUpScrollViewForRecievedGifts();
        h.step(30);
        ASSERT_TRUE(h.press("askfriendsClicked"));
        h.advance(1.0);
        if (waiting) {
            EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::Received);
            EXPECT_TRUE(popUp->receiveTicketsPopup->visibleInTree());
            EXPECT_FALSE(h.screenshot("tickets_received.png").empty());
        } else {
            EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::AskFriends);
            EXPECT_TRUE(popUp->askFriendsPopUp->visibleInTree());
            EXPECT_FALSE(h.screenshot("tickets_ask_friends.png").empty());
        }
    }
}

}  // namespace
