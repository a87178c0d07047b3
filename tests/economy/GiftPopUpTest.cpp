// The gifts pop-up on a hub: the send list built from both friend lists, the marks and the send,
// the daily cache, the received gifts and their claim, and the panel sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "economy/FriendsMFS.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"

using engine::testing::Harness;
using namespace friendstest;

namespace {

// A seed whose first roll lands in [lo, hi] (the gift table's rows).
long seedRolling(int lo, int hi) {
    // The search has no upper end, so the range must hold at least one value from 0 to 99. The
    // roll repeats the draw the claim is expected to make, and the trial uses that roll up: a
    // caller has to pass the result to srand48 again, right before the claim.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        const long roll = lrand48() % 100;
        if (roll >= lo && roll <= hi) return seed;
    }
}

// Starting at noon keeps the few seconds the tests advance inside the same day, and adding 86400
// gives noon of day 62.
constexpr time_t kMarch1st2028 = 1835524800;
// Used both for gifts sent from the list and for the answer to senders after a claim. Invitees get
// the shorter text below instead.
const std::string kGiftPayload =
    "{\"frictionless\":1,\"message\":\"You have got a Gift Now!\",\"title\":\"Tolvaro\","
    "\"object_id\":\"tolvaro_powerup_gift\",\"data\":\"1\",\"action_type\":\"Send\"}";
const std::string kGiftInvitePayload = "{\"frictionless\":1,\"message\":\"This is a gift for not accepting this\"}";

class GiftPopUp : public ::testing::Test {
protected:
    // The friend lists are emptied and the login answer is in place before the pop-up is created,
    // so nothing from an earlier test can reach it. When creation fails, the fatal assertion makes
    // googletest skip the test body, which is why the tests use popUp without checking it.
    void SetUp() override {
        engine::Clock::shared().useVirtual(kMarch1st2028);  // noon, a leap year: day 61
        resetSocialState();
        answerJava(h.java(), true);
        host = TestHost::make(FriendsPopUpHost::Kind::Hub);
        popUp = FriendsMFS::createGiftPopUp();
        ASSERT_TRUE(popUp);
        showOnHost(h, host.get(), popUp.get());
    }
    void TearDown() override { resetSocialState(); }

    // Opens the send panel with these friends, the lists arriving in the given order.
    void open(std::vector<friendInAppPerson> players, std::vector<friendInvitePerson> invitees,
              bool inAppFirst = true) {
        // floodList comes first because it starts a new round: it asks the Java side for the
        // lists, and the notifications after it build the rows anew. Both lists are filled before
        // either notification is posted, so the handlers find them complete in whichever order
        // they run.
        popUp->floodList();
        Ostrel::inAppFbFriends = std::move(players);
        Ostrel::inviteFbFriends = std::move(invitees);
        post(inAppFirst ? "FBINAPPFRIENDS_DATA_JSON" : "FBALLFRIENDS_DATA_JSON");
        post(inAppFirst ? "FBALLFRIENDS_DATA_JSON" : "FBINAPPFRIENDS_DATA_JSON");
        // The frames let the overlay and the opening sequence run, so that the panel is showing
        // before a test presses its buttons.
        h.step(30);
    }

    // The names come from the row labels in list order. A label shows the first name only, so
    // "Asha" and not "Asha Player".
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& row : popUp->sendRows.rows) out.push_back(row->name->text());
        return out;
    }

    // The path is put together by hand instead of through friendlists::cachePath, so the tests
    // also fix the name and place of the file.
    std::string cacheText() const {
        std::string text;
        engine::Files::shared().readText(engine::Files::shared().writableFolder() + "GiftFriendsCache", text);
        return text;
    }

    // Members are destroyed in reverse order, so the pop-up and the host are released while the
    // harness still exists. Keep it declared first.
    Harness h;
    engine::Ref<TestHost> host;
    engine::Ref<FriendsMFS> popUp;
};

TEST_F(GiftPopUp, LoadsParkedScaledAndCentred) {
    EXPECT_EQ(popUp->animationManager->running(), "");
    EXPECT_FALSE(popUp->sendGiftPopUp->visible());
    // Kind 1 goes with the send panel and 2 with the received panel, as the panel switches further
    // down show.
    EXPECT_EQ(popUp->panelKind, 1);
    EXPECT_FLOAT_EQ(popUp->sendGiftPopUp->scale(), 0.5f * 2);  // design scale of 640 x 960
    EXPECT_FLOAT_EQ(popUp->giftsPopUpBgBase->scale(), 1.f);    // bound, never scaled
    EXPECT_EQ(popUp->position(), engine::Point(0, 0));
    // Sequences are looked up by name, so the odd spellings, such as the double d, are part of the
    // contract with the layout.
    for (const char* name : {"Normal", "SendGift_In", "SendGift_Out", "SendGift_Out_Quit", "RecievedGift_In",
                             "RecieveddGift_Out", "RecieveddGift_Out_Quit", "Gift_In"})
        EXPECT_TRUE(popUp->animationManager->has(name)) << name;
}

// The second pass runs on the same pop-up with the notifications swapped. The recorded calls are
// cleared before each pass, so every count below stands for one opening.
TEST_F(GiftPopUp, BothListsInEitherOrderBuildTheListOnceFriendsWhoPlayFirst) {
    for (bool inAppFirst : {true, false}) {
        SCOPED_TRACE(inAppFirst);
        h.java()->clearCalls();
        host->calls.clear();
        open({player("Asha", "11"), player("Ravi", "12")}, {invitee("Meera", "tok1")}, inAppFirst);
        EXPECT_EQ(h.java()->callsOf("getAllFbFriends").size(), 1u);
        EXPECT_EQ(h.java()->callsOf("getInAppFbFriends").size(), 1u);
        EXPECT_EQ(h.java()->callsOf("checkForFbGifts").size(), 1u);
        EXPECT_EQ(names(), (std::vector<std::string>{"Asha", "Ravi", "Meera"}));
        EXPECT_EQ(popUp->sendList.playCount, 2);
        EXPECT_EQ(popUp->sendGiftCount->text(), "3");
        // The counter is static and shared by all rows. It gives 3 in the second pass too, not 6,
        // so a rebuild has to start it afresh.
        EXPECT_EQ(FriendElements::selectionCounter, 3);
        EXPECT_TRUE(popUp->sendButtonMenuItem->enabled());
        EXPECT_TRUE(popUp->sendGiftPopUp->visible());
        EXPECT_EQ(host->calls, (std::vector<std::string>{"FbLoading In", "FbLoading Out"}));

        // A later notification finds the list built.
        FriendElements* first = popUp->sendRows.rows.front().get();
        post("FBALLFRIENDS_DATA_JSON");
        post("FBINAPPFRIENDS_DATA_JSON");
        // The same row object is still there, so a late notification can't throw away marks the
        // player has already changed.
        EXPECT_EQ(popUp->sendRows.rows.front().get(), first);
        EXPECT_EQ(host->count("FbLoading Out"), 1u);
    }
}

// All five rows start marked, and taking off rows 1 and 4 leaves 3. The marked friends are split
// by kind: invitees are addressed by token with the invite text, players by id in one
// comma-separated call. Only the players sent to go into the cache, so Ravi and both invitees can
// be listed again that day.
TEST_F(GiftPopUp, SendGoesToExactlyTheMarkedFriendsAndIsCachedForToday) {
    open({player("Asha", "11"), player("Ravi", "12"), player("Kiran", "13")},
         {invitee("Meera", "tok1"), invitee("Dev", "tok2")});
    tapTick(h, popUp->sendRows.rowAt(1));  // Ravi off
    tapTick(h, popUp->sendRows.rowAt(4));  // Dev off
    EXPECT_EQ(popUp->sendGiftCount->text(), "3");

    // The calls made while opening are dropped, so the ones checked below belong to the send
    // alone.
    h.java()->clearCalls();
    ASSERT_TRUE(h.press("sendButtonClicked"));
    EXPECT_EQ(popUp->animationManager->running(), "SendGift_Out_Quit");
    EXPECT_EQ(toasts(h.java()), (std::vector<std::string>{"Gifts sent successfully"}));
    EXPECT_EQ(host->count("enableMenu"), 1u);
    const auto sent = textArgs(h.java(), "sendFbRequest");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"tok1", kGiftInvitePayload}));
    EXPECT_EQ(sent[1], (std::vector<std::string>{"11,13", kGiftPayload}));
    EXPECT_EQ(textArgs(h.java(), "logEvent"), (std::vector<std::vector<std::string>>{{"Gifts_Sent"}}));
    EXPECT_EQ(cacheText(),
              "{\"CachedFriends\":[{\"fname\":\"Asha\",\"lname\":\"Player\",\"imageurl\":\"\",\"gender\":null,"
              "\"nid\":\"11\"},{\"fname\":\"Kiran\",\"lname\":\"Player\",\"imageurl\":\"\",\"gender\":null,"
              "\"nid\":\"13\"}]}");
    EXPECT_EQ(engine::Settings::shared().intOf("sendGiftDate", -1), 61);

    // The same day the two are not listed again; the invitees all are.
    open({player("Asha", "11"), player("Ravi", "12"), player("Kiran", "13")},
         {invitee("Meera", "tok1"), invitee("Dev", "tok2")});
    // Ids 11 and 13 are in today's cache, which leaves one player ahead of the two invitees.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ravi", "Meera", "Dev"}));
    EXPECT_EQ(popUp->sendList.playCount, 1);

    // Sending to Ravi keeps the earlier two in the cache (the gifted list starts from it).
    ASSERT_TRUE(h.press("sendClicked"));
    EXPECT_TRUE(popUp->sendGiftPopUp->visible());  // "sendClicked" stays open
    // The file now holds the earlier two and Ravi. If each send wrote only its own friends, Asha
    // and Kiran would be offered again on the same day. The ids are searched for singly, so their
    // order is left open.
    EXPECT_NE(cacheText().find("\"nid\":\"11\""), std::string::npos);
    EXPECT_NE(cacheText().find("\"nid\":\"12\""), std::string::npos);
    EXPECT_NE(cacheText().find("\"nid\":\"13\""), std::string::npos);

    // The next day everybody is back.
    engine::Clock::shared().useVirtual(kMarch1st2028 + 86400);
    // The clock is on day 62 and the stored day is 61, so the cache is ignored as a whole although
    // the file still lists all three.
    open({player("Asha", "11"), player("Ravi", "12"), player("Kiran", "13")}, {});
    EXPECT_EQ(names(), (std::vector<std::string>{"Asha", "Ravi", "Kiran"}));
}

TEST_F(GiftPopUp, SendingToNobodyStillWritesAnEmptyCache) {
    open({player("Asha", "11")}, {});
    // Every row is marked after opening, so this press takes the marks off.
    ASSERT_TRUE(h.press("selectAllClicked"));
    EXPECT_EQ(popUp->sendGiftCount->text(), "0");
    EXPECT_FALSE(popUp->sendButtonMenu->enabled());
    h.java()->clearCalls();
    // The send menu is disabled at zero marks, so the handler is called directly. It skips the
    // request and the log event but still writes the cache and stores the day.
    popUp->sendClicked(nullptr);
    EXPECT_TRUE(h.java()->callsOf("sendFbRequest").empty());
    EXPECT_TRUE(h.java()->callsOf("logEvent").empty());
    EXPECT_EQ(cacheText(), "{\"CachedFriends\":[]}");
    EXPECT_EQ(engine::Settings::shared().intOf("sendGiftDate", -1), 61);
}

// The hub gets its menus back at the press, while the panel is still sliding out; the panel itself
// is hidden only once the sequence has run.
TEST_F(GiftPopUp, CloseGivesTheHubItsMenusBack) {
    open({player("Asha", "11")}, {});
    ASSERT_TRUE(h.press("closeButtonClicked"));
    EXPECT_EQ(popUp->animationManager->running(), "SendGift_Out_Quit");
    EXPECT_EQ(host->count("enableMenu"), 1u);
    EXPECT_TRUE(h.java()->callsOf("sendFbRequest").empty());
    h.step(30);
    EXPECT_FALSE(popUp->sendGiftPopUp->visible());
}

// Pressing the button changes the panel kind at once, but the received panel waits behind the
// loading overlay for the notification. The rows are built while the notification is being
// handled, and the overlay and the opening sequence follow within the next two frames.
TEST_F(GiftPopUp, ReceivedPanelOpensWhenTheRequestsHaveArrived) {
    open({player("Asha", "11")}, {});
    ASSERT_TRUE(h.press("recievedGiftsButton"));
    EXPECT_EQ(popUp->animationManager->running(), "SendGift_Out");
    EXPECT_EQ(popUp->panelKind, 2);
    EXPECT_EQ(host->calls.back(), "FbLoading In");
    h.step(60);  // nothing arrived: the overlay stays
    EXPECT_EQ(host->calls.back(), "FbLoading In");

    // The requests must be in place before the post, because the handler reads them from there.
    Ostrel::m_fbGiftUser = {request("Asha", "11", "r1"), request("Ravi", "12", "r2")};
    post("FB_REQUEST_DATA_GOT");
    EXPECT_EQ(popUp->receivedRows.rows.size(), 2u);
    EXPECT_EQ(popUp->receivedRows.rows[1]->name->text(), "Ravi");
    EXPECT_EQ(popUp->receivedRows.rows[1]->owner, nullptr);
    h.step(2);
    EXPECT_EQ(host->calls.back(), "FbLoading Out");
    EXPECT_EQ(popUp->animationManager->running(), "RecievedGift_In");
    EXPECT_TRUE(toasts(h.java()).empty());

    ASSERT_TRUE(h.press("sendGiftsButton"));
    EXPECT_EQ(popUp->animationManager->running(), "RecieveddGift_Out");
    EXPECT_EQ(popUp->panelKind, 1);
}

TEST_F(GiftPopUp, NoGiftsReceivedIsToldAndChangesNothing) {
    open({player("Asha", "11")}, {});
    post("FB_REQUEST_DATA_GOT");
    EXPECT_TRUE(h.logged("No Gifts"));
    // The sequence is played directly, because with the button the panel would have to be waited
    // for.
    popUp->playAnimation("RecievedGift_In");
    h.step(30);
    ASSERT_TRUE(h.press("acceptAndSendClicked"));
    // The calls are not cleared in this test, so these are all the toasts since set-up.
    EXPECT_EQ(toasts(h.java()), (std::vector<std::string>{"No gifts received", "No gifts received"}));
    EXPECT_TRUE(h.java()->callsOf("sendFbRequest").empty());
    EXPECT_TRUE(h.java()->callsOf("logEvent").empty());
    ASSERT_TRUE(h.press("closeButtonRecievedClicked"));
    EXPECT_EQ(popUp->animationManager->running(), "RecieveddGift_Out_Quit");
    EXPECT_EQ(host->count("enableMenu"), 1u);
}

// The claim works in two steps. The press rolls one item, credits it once per request, logs it and
// starts "Gift_In". The answers to the senders and the clearing of the requests follow only after
// that sequence.
TEST_F(GiftPopUp, ClaimGrantsOneGiftOfTheRequestCountAndAnswersEverySenderOnce) {
    Ostrel::qorid = "q-7";
    engine::Settings::shared().setInt("sessID", 4);
    Inventory::setItemState(Inventory::ITEM_TWO_JOKERS, 1);
    // Inventory and analytics are shared and may already hold a count, so the test compares
    // differences.
    const int jokersBefore = Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS);
    const unsigned claimedBefore = Analytics::sharedAnalytics()->getValue(GIFTS_CLAIMED);
    open({player("Asha", "11")}, {});
    Ostrel::m_fbGiftUser = {request("Asha", "11", "r1"), request("Ravi", "12", "r2"), request("Kiran", "13", "r3")};
    post("FB_REQUEST_DATA_GOT");
    ASSERT_TRUE(h.press("recievedGiftsButton"));
    h.step(30);
    ASSERT_TRUE(popUp->recievedGiftPopUp->visible());
    ASSERT_FALSE(popUp->sendGiftPopUp->visible());

    srand48(seedRolling(8, 26));  // "+2 Joker"
    h.java()->clearCalls();
    ASSERT_TRUE(h.press("acceptAndSendClicked"));
    EXPECT_EQ(popUp->wonItem, 1);
    EXPECT_EQ(popUp->claimedCount, 3);
    // Three requests give 3 jokers. The "+2" checked below is only the text on the card and does
    // not multiply the credit to 6.
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokersBefore + 3);
    EXPECT_EQ(Analytics::sharedAnalytics()->getValue(GIFTS_CLAIMED), claimedBefore + 3);
    EXPECT_EQ(textArgs(h.java(), "logEvent"), (std::vector<std::vector<std::string>>{{"Gifts_Claimed"}}));
    EXPECT_EQ(
        textArgs(h.java(), "logCounter"),
        (std::vector<std::vector<std::string>>{{"powerup_source", "q-7", "4", "1", "friends", "3", "", "", "", ""}}));
    EXPECT_EQ(popUp->m_recievedGiftCount->text(), "3");
    ASSERT_NE(engine::FrameCache::shared().find("card1.png"), nullptr);
    EXPECT_EQ(popUp->m_CardRecieved->frame(), engine::FrameCache::shared().find("card1.png"));
    EXPECT_EQ(popUp->cardAmount->text(), "+2");  // the joker card's Amount in PowerUp.plist
    EXPECT_EQ(popUp->animationManager->running(), "Gift_In");
    // The credit is on disk at once.
    Inventory::setItemCount(Inventory::ITEM_TWO_JOKERS, 0);
    // The count in memory was set to 0 just before, so the three extra jokers can come only from
    // the stored inventory.
    ASSERT_TRUE(Inventory::load());
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokersBefore + 3);

    // Nothing is answered before the sequence ends (2 s) and 0.3 s more.
    h.advance(2.0);
    EXPECT_TRUE(h.java()->callsOf("sendFbRequest").empty());
    // The total is now 2.35 s, past the 2.3 s at which the answer is due and still short of the
    // hub's run at 3 s.
    h.advance(0.35);
    const auto sent = textArgs(h.java(), "sendFbRequest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"11,12,13", kGiftPayload}));
    // Senders are answered by their own ids, but clearing goes by request ids.
    EXPECT_EQ(textArgs(h.java(), "clearFbData"),
              (std::vector<std::vector<std::string>>{{"{\"ids\":[\"r1\",\"r2\",\"r3\"]}"}}));
    // The emptied list is what keeps the later run from answering the same senders twice.
    EXPECT_TRUE(Ostrel::m_fbGiftUser.empty());
    EXPECT_TRUE(popUp->receivedRows.rows.empty());
    EXPECT_EQ(popUp->receivedRows.scrollView, nullptr);

    // The hub's 3 s run comes second and finds nothing to answer.
    h.advance(1.5);
    EXPECT_EQ(h.java()->callsOf("sendFbRequest").size(), 1u);
    EXPECT_EQ(h.java()->callsOf("clearFbData").size(), 1u);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), jokersBefore + 3);

    // A later sequence does not fire the send-back registered for "Gift_In".
    Ostrel::m_fbGiftUser = {request("Dev", "14", "r4")};
    // A fresh request is waiting, so a send-back fired by mistake would have something to send and
    // would show up in the count.
    popUp->playAnimation("RecieveddGift_Out_Quit");
    h.advance(1.0);
    EXPECT_EQ(h.java()->callsOf("sendFbRequest").size(), 1u);
    EXPECT_EQ(Ostrel::m_fbGiftUser.size(), 1u);
}

// A roll from 0 to 7 wins lives, which are added through the Java side, one for each of the two
// requests. The item column of the log, 1 for the jokers above, holds 13 here.
TEST_F(GiftPopUp, ClaimOfLivesAddsThemAndLogsTheTicketsItem) {
    open({player("Asha", "11")}, {});
    Ostrel::m_fbGiftUser = {request("Asha", "11", "r1"), request("Ravi", "12", "r2")};
    post("FB_REQUEST_DATA_GOT");
    srand48(seedRolling(0, 7));
    h.java()->clearCalls();
    popUp->acceptAndSendClicked(nullptr);
    EXPECT_EQ(popUp->wonItem, Inventory::ITEM_TICKETS);
    ASSERT_EQ(h.java()->callsOf("addLifes").size(), 1u);
    // JavaArg is a variant and compares the held type as well as the value, hence the explicit
    // int32_t.
    EXPECT_EQ(h.java()->callsOf("addLifes")[0].args[0], engine::JavaArg(int32_t(2)));
    ASSERT_EQ(textArgs(h.java(), "logCounter").size(), 1u);
    EXPECT_EQ(textArgs(h.java(), "logCounter")[0][3], "13");
    EXPECT_TRUE(h.logged("Check for all the log times"));
    EXPECT_EQ(popUp->m_CardRecieved->pictureName(), "GameUI/Social/gift_card.png");  // the card stays
    EXPECT_EQ(popUp->m_CardRecieved->frame(), nullptr);
}

// The repeats are dropped when the requests arrive, so four requests from two senders give 2 rows,
// 2 rewards and the answer "11,12". The ids of r3 and r4 are remembered apart and cleared with the
// others, or they would stay behind unanswered.
TEST_F(GiftPopUp, ASenderOfSeveralRequestsIsRewardedOnceAndAllItsRequestsAreCleared) {
    open({player("Asha", "11")}, {});
    Ostrel::m_fbGiftUser = {request("Asha", "11", "r1"), request("Ravi", "12", "r2"), request("Asha", "11", "r3"),
                            request("Asha", "11", "r4")};
    post("FB_REQUEST_DATA_GOT");
    ASSERT_EQ(popUp->receivedRows.rows.size(), 2u);
    EXPECT_EQ(popUp->receivedRows.rows[0]->name->text(), "Asha");
    EXPECT_EQ(popUp->receivedRows.rows[1]->name->text(), "Ravi");
    h.java()->clearCalls();
    popUp->acceptAndSendClicked(nullptr);
    EXPECT_EQ(popUp->claimedCount, 2);
    h.advance(2.5);
    const auto sent = textArgs(h.java(), "sendFbRequest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], "11,12");
    EXPECT_EQ(textArgs(h.java(), "clearFbData"),
              (std::vector<std::vector<std::string>>{{"{\"ids\":[\"r1\",\"r2\",\"r3\",\"r4\"]}"}}));
}

}  // namespace
