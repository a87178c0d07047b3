// Friend rows in a send list: made 50 at a time as the player drags to the end, marked and
// unmarked one by one or all at once, with the pop-up's count and send button following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "economy/FriendsMFS.h"
#include "engine/Layer.h"
#include "engine/testing/Harness.h"

using engine::testing::Harness;
using namespace friendstest;

namespace {

class FriendRows : public ::testing::Test {
protected:
    void SetUp() override {
        resetSocialState();
        answerJava(h.java(), true);
        host = TestHost::make(FriendsPopUpHost::Kind::Hub);
        popUp = FriendsMFS::createGiftPopUp();
        ASSERT_TRUE(popUp);
        showOnHost(h, host.get(), popUp.get());
    }
    void TearDown() override { resetSocialState(); }

    void open(int players, int invitees) {
        std::vector<friendInAppPerson> p;
        for (int i = 0; i < players; ++i) p.push_back(player("P" + std::to_string(i), std::to_string(1000 + i)));
        std::vector<friendInvitePerson> v;
        for (int i = 0; i < invitees; ++i) v.push_back(invitee("I" + std::to_string(i), "tok" + std::to_string(i)));
        popUp->floodList();
        Ostrel::inAppFbFriends = p;
        Ostrel::inviteFbFriends = v;
        post("FBINAPPFRIENDS_DATA_JSON");
        post("FBALLFRIENDS_DATA_JSON");
        h.step(30);
    }

    // One drag upwards over the list (the content moves up, later rows come into view).
    void dragUp() {
        const engine::Rect box = popUp->sendRows.scrollView->worldBoundingBox();
        h.drag({{box.midX(), box.minY() + 10}, {box.midX(), box.minY() + 130}, {box.midX(), box.maxY() - 10}});
    }

    // Drags until the number of rows changes (or 40 drags); answers the new number.
    size_t dragUntilMoreRows() {
        const size_t before = popUp->sendRows.rows.size();
        for (int i = 0; i < 40 && popUp->sendRows.rows.size() == before; ++i) dragUp();
        return popUp->sendRows.rows.size();
    }

    Harness h;
    engine::Ref<TestHost> host;
    engine::Ref<FriendsMFS> popUp;
};

TEST_F(FriendRows, ALongListComesInBatchesOfFiftyAsThePlayerDragsToTheEnd) {
    open(70, 50);
    FriendRowList& list = popUp->sendRows;
    ASSERT_EQ(list.rows.size(), 50u);
    EXPECT_EQ(list.placedCount, 50);
    const float h0 = list.rows[0]->boundingBox().size.height;
    EXPECT_FLOAT_EQ(h0, 80.f);  // 40 points at the design scale of 2
    for (int k : {0, 1, 49}) {
        EXPECT_EQ(list.rows[size_t(k)]->listIndex, k);
        EXPECT_EQ(list.rows[size_t(k)]->position(), engine::Point(0, float(120 - k - 1) * h0)) << k;
    }
    EXPECT_EQ(list.scrollView->contentSize(), engine::Size(list.rows[0]->boundingBox().size.width, 120 * h0));
    // The top of the list shows: row 0 at the view's top edge.
    const engine::Rect view = list.scrollView->worldBoundingBox();
    EXPECT_NEAR(list.rows[0]->worldBoundingBox().maxY(), view.maxY(), 0.5);
    EXPECT_FALSE(popUp->scrollviewcontentsize->visible());
    EXPECT_EQ(list.scrollView->parent(), popUp->sendGiftsScrollView.get());
    EXPECT_EQ(list.rows[60 - 11]->name->text(), "P49");

    EXPECT_EQ(dragUntilMoreRows(), 100u);
    EXPECT_EQ(list.rows[99]->name->text(), "I29");
    EXPECT_EQ(list.rows[99]->listIndex, 99);
    // The rows seen so far stay in view.
    EXPECT_LT(list.rows[49]->worldBoundingBox().minY(), view.maxY());
    EXPECT_EQ(dragUntilMoreRows(), 120u);
    EXPECT_EQ(dragUntilMoreRows(), 120u);
    EXPECT_EQ(list.placedCount, 120);
    EXPECT_EQ(popUp->sendGiftCount->text(), "120");  // later batches leave the count alone

    // Select-all with every row made counts the whole list; rows made later stay marked.
    ASSERT_TRUE(h.press("allClicked"));
    EXPECT_EQ(popUp->sendGiftCount->text(), "0");
    ASSERT_TRUE(h.press("allClicked"));
    EXPECT_EQ(popUp->sendGiftCount->text(), "120");
}

TEST_F(FriendRows, SelectAllCountsRowsNotYetMade) {
    open(60, 60);
    ASSERT_EQ(popUp->sendRows.rows.size(), 50u);
    ASSERT_TRUE(h.press("selectAllClicked"));
    EXPECT_FALSE(popUp->tickmark->visible());
    EXPECT_EQ(FriendElements::selectionCounter, 0);
    EXPECT_FALSE(popUp->sendButtonMenuItem->enabled());
    for (const auto& row : popUp->sendRows.rows) EXPECT_FALSE(row->isMarked(0));
    ASSERT_TRUE(h.press("selectAllClicked"));
    EXPECT_TRUE(popUp->tickmark->visible());
    EXPECT_EQ(popUp->sendGiftCount->text(), "120");
    EXPECT_TRUE(popUp->sendButtonMenu->enabled());
}

TEST_F(FriendRows, UnmarkingOneByOneDisablesTheSendButtonAtZero) {
    open(6, 4);
    EXPECT_EQ(popUp->sendGiftCount->text(), "10");
    tapTick(h, popUp->sendRows.rowAt(0));
    EXPECT_EQ(popUp->sendGiftCount->text(), "9");
    EXPECT_FALSE(popUp->sendRows.rowAt(0)->isMarked(0));
    EXPECT_TRUE(popUp->sendButtonMenuItem->enabled());
    for (int k = 1; k < 10; ++k) {
        EXPECT_TRUE(popUp->sendButtonMenuItem->enabled()) << k;
        tapTick(h, popUp->sendRows.rowAt(k));
    }
    EXPECT_EQ(popUp->sendGiftCount->text(), "0");
    EXPECT_FALSE(popUp->sendButtonMenuItem->enabled());
    EXPECT_FALSE(popUp->sendButtonMenu->enabled());
    // Unmarked rows send nothing, marking one again sends to it alone.
    tapTick(h, popUp->sendRows.rowAt(2));
    EXPECT_EQ(popUp->sendGiftCount->text(), "1");
    h.java()->clearCalls();
    popUp->sendClicked(nullptr);
    ASSERT_EQ(textArgs(h.java(), "sendFbRequest").size(), 1u);
    EXPECT_EQ(textArgs(h.java(), "sendFbRequest")[0][0], "1002");
}

TEST_F(FriendRows, AnEmptyListMakesNoScrollViewAndKeepsTheMarker) {
    open(0, 0);
    EXPECT_TRUE(popUp->sendRows.rows.empty());
    EXPECT_EQ(popUp->sendRows.scrollView, nullptr);
    EXPECT_TRUE(popUp->scrollviewcontentsize->visible());
    EXPECT_EQ(popUp->sendGiftCount->text(), "0");
    EXPECT_FALSE(popUp->sendButtonMenuItem->enabled());
}

TEST_F(FriendRows, ARebuildForgetsTheOldRowsAndTheirScrollView) {
    open(70, 0);
    engine::Ref<engine::ScrollView> old(popUp->sendRows.scrollView.get());
    open(3, 0);
    EXPECT_EQ(popUp->sendRows.rows.size(), 3u);
    EXPECT_NE(popUp->sendRows.scrollView.get(), old.get());
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(popUp->sendGiftsScrollView->children().size(), 1u);
}

}  // namespace
