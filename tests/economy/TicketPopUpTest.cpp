// The tickets pop-up on the hub and on the map: the three panels and their sequences, the
// received tickets accepted, the ask-friends list and its send, the login entry, the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "economy/TicketCounterUI.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "ui/Openers.h"

using engine::testing::Harness;
using namespace friendstest;

namespace {

// Runs the tickets pop-up on a test host that stands for the hub or the map, and follows each
// press to the panel shown, the host calls and the Java calls. A test usually goes through
// openWithRequests(), which brings in the main panel, and askFriends(), which leads to the
// received panel when requests wait and to the ask-friends list otherwise. That list is built from
// friend lists held as statics in Ostrel, at once if they are loaded or after two notifications if
// not. Because of this shared state, resetSocialState() runs before each build and after each
// test.
const std::string kTicketPayload =
    "{\"message\":\"You Have a Ticket To Ride!\",\"title\":\"Tolvaro\",\"object_id\":\"tolvaro_ticket\","
    "\"data\":\"1\",\"action_type\":\"Send\"}";
// Goes to friends who are only invited; friends who already play, and the senders of accepted
// tickets, get kTicketPayload instead.
const std::string kTicketInvitePayload = "{\"message\":\"This is a gift for not accepting this\"}";

class TicketPopUp : public ::testing::Test {
protected:
    // A logged-in hub is the starting point; a test that needs the map or a logged-out player
    // calls build() again, which replaces both host and pop-up.
    void SetUp() override { build(FriendsPopUpHost::Kind::Hub, true); }
    void TearDown() override { resetSocialState(); }

    // The login answer has to be in place before enableButtonBasedOnFbLogin(), which shows either
    // the ask-friends node or the login node. A failed ASSERT in here leaves only this function:
    // from SetUp() that skips the test body, but from a test the body runs on.
    void build(FriendsPopUpHost::Kind kind, bool loggedIn) {
        resetSocialState();
        answerJava(h.java(), loggedIn);
        host = TestHost::make(kind);
        popUp = TicketCounterUI::createGiftPopUp();
        ASSERT_TRUE(popUp);
        showOnHost(h, host.get(), popUp.get(), 4000);
        popUp->enableButtonBasedOnFbLogin();
    }

    // What the host does when the received requests arrive, then the main panel in.
    void openWithRequests(std::vector<giftReceivedUser> requests) {
        // The requests are stored first because the two calls that build the received rows read
        // them from this static. The recorded calls are cleared last, so a test sees only what its
        // own presses cause.
        Ostrel::m_fbTicketUser = std::move(requests);
        popUp->playAnimation("TicketCounter_In");
        popUp->createFriendsForReceivedGiftsPopUp();
        popUp->setUpScrollViewForRecievedGifts();
        h.step(30);
        host->calls.clear();
        h.java()->clearCalls();
    }

    // "askfriendsClicked": the main panel out (0.3 s), 0.1 s, then the next panel.
    void askFriends() {
        ASSERT_TRUE(h.press("askfriendsClicked"));
        // The next panel starts after 0.3 + 0.1 = 0.4 s, so 0.5 s is enough to have it open. A
        // shorter wait would leave openPanel on its old value.
        h.advance(0.5);
    }

    // Reads the file itself, so the check covers what was written to disk and not a copy in
    // memory.
    std::string cacheText() const {
        std::string text;
        engine::Files::shared().readText(engine::Files::shared().writableFolder() + "ticketsCache", text);
        return text;
    }

    // Gives the names in row order, so comparing the result also checks the sorting of the list.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& row : popUp->sendRows.rows) out.push_back(row->name->text());
        return out;
    }

    // Declared before the two Refs so that the pop-up and the host are released while the harness
    // still exists.
    Harness h;
    engine::Ref<TestHost> host;
    engine::Ref<TicketCounterUI> popUp;
};

TEST_F(TicketPopUp, LoadsParkedWithEveryPanelAndTheLoginEntryItNeeds) {
    EXPECT_FALSE(popUp->isOpen);
    EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::None);
    // 2 stands for the received list and is also the starting value; the ask-friends list sets 1.
    EXPECT_EQ(popUp->listKind, 2);
    EXPECT_FALSE(popUp->ticketCounerUI->visible());
    EXPECT_FLOAT_EQ(popUp->askFriendsPopUp->scale(), 0.5f * 2);
    EXPECT_TRUE(popUp->askFriendsNode->visible());
    EXPECT_FALSE(popUp->fbLoginNode->visible());
    // Animations are started by name, so each name used by the pop-up has to exist in the loaded
    // layout.
    for (const char* name : {"Normal", "TicketCounter_In", "TicketCounter_Out", "TicketCounter_Quit",
                             "RecievedTickets_In", "RecievedTickets_Quit", "AskFriends_In", "AskFriends_Quit"})
        EXPECT_TRUE(popUp->animationManager->has(name)) << name;

    build(FriendsPopUpHost::Kind::LevelMap, false);
    EXPECT_FALSE(popUp->askFriendsNode->visible());
    EXPECT_TRUE(popUp->fbLoginNode->visible());
}

TEST_F(TicketPopUp, PacksBuyTheirProductAndNoOther) {
    popUp->playAnimation("TicketCounter_In");
    h.step(30);
    std::vector<std::string> bought;
    // Tags 1 to 3 are the packs, and 0 and 4 lie just outside on either side: five clicks must
    // give three purchases.
    for (int tag : {1, 2, 3, 0, 4}) {
        engine::Ref<engine::Node> button(engine::Node::make());
        button->setTag(tag);
        popUp->tktClicked(button.get());
    }
    for (const auto& args : textArgs(h.java(), "buyJni")) bought.push_back(args.at(0));
    EXPECT_EQ(bought, (std::vector<std::string>{"SKU_MAN_013", "SKU_MAN_014", "SKU_MAN_015"}));
    // Through the screen: the second pack button.
    h.java()->clearCalls();
    // Taps the centre of the item with tag 2, so the touch has to find the button and the button
    // has to carry the right tag. The calls above skipped both.
    for (engine::Node* n : popUp->ticketCounerUI->children())
        if (auto* menu = dynamic_cast<engine::Menu*>(n))
            for (engine::Node* item : menu->children())
                if (item->tag() == 2) h.tap({item->worldBoundingBox().midX(), item->worldBoundingBox().midY()});
    EXPECT_EQ(textArgs(h.java(), "buyJni"), (std::vector<std::vector<std::string>>{{"SKU_MAN_014"}}));
}

TEST_F(TicketPopUp, WithTicketsWaitingAskFriendsOpensTheReceivedPanelAndAcceptingGivesOneLifeEach) {
    // These two values come back as the second and third fields of the logCounter call below.
    Ostrel::qorid = "q-9";
    engine::Settings::shared().setInt("sessID", 3);
    // The Java side's lives: a count the calls change.
    int lives = 4;
    // Both answers work on the same variable, so a count read after addLifes already includes the
    // new lives.
    h.java()->on(kActivity, "getLifesCount", "()I", [&lives](const auto&) { return engine::JavaResult::ofInt(lives); });
    h.java()->on(
        kActivity, "addLifes", "(I)V",
        [&lives](const std::vector<engine::JavaArg>& a) {
            lives += std::get<int32_t>(a.at(0));
            return engine::JavaResult::ofVoid();
        },
        true);
    openWithRequests({request("Asha", "11", "t1"), request("Ravi", "12", "t2")});
    EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::Main);
    EXPECT_TRUE(popUp->isOpen);

    askFriends();
    EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::Received);
    EXPECT_EQ(popUp->listKind, 2);
    EXPECT_EQ(popUp->ticketCount->text(), "2");
    EXPECT_TRUE(popUp->receiveTicketsPopup->visible());
    EXPECT_TRUE(h.java()->callsOf("getAllFbFriends").empty());
    EXPECT_TRUE(host->calls.empty());  // no loading overlay for the received panel
    ASSERT_EQ(popUp->receivedRows.rows.size(), 2u);
    EXPECT_EQ(popUp->receivedRows.rows[0]->name->text(), "Asha");

    ASSERT_TRUE(h.press("acceptAndSendClicked"));
    // Two requests at one life each: 4 + 2 = 6.
    EXPECT_EQ(lives, 6);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"resetLivesTimer lives=6"}));  // the timer sees the new count
    // The sixth field is the number of tickets accepted, here 2.
    EXPECT_EQ(
        textArgs(h.java(), "logCounter"),
        (std::vector<std::vector<std::string>>{{"powerup_source", "q-9", "3", "13", "friends", "2", "", "", "", ""}}));
    // One call serves all senders and takes their user ids, while clearFbData takes the ids of the
    // requests themselves. Mixing the two would leave the requests waiting.
    EXPECT_EQ(textArgs(h.java(), "sendFbRequest"), (std::vector<std::vector<std::string>>{{"11,12", kTicketPayload}}));
    EXPECT_EQ(textArgs(h.java(), "clearFbData"),
              (std::vector<std::vector<std::string>>{{"{\"ids\":[\"t1\",\"t2\"]}"}}));
    EXPECT_TRUE(Ostrel::m_fbTicketUser.empty());
    EXPECT_TRUE(popUp->receivedRows.rows.empty());
    EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::Received);  // it stays open, empty

    // Accepting again: no life, the timer reset, the counter with 0, nothing sent.
    h.java()->clearCalls();
    host->calls.clear();
    popUp->acceptAndSendClicked(nullptr);
    EXPECT_EQ(lives, 6);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"resetLivesTimer lives=6"}));
    // Index 5 is the accepted count again: the counter is logged even when there was nothing to
    // accept.
    EXPECT_EQ(textArgs(h.java(), "logCounter")[0][5], "0");
    EXPECT_TRUE(h.java()->callsOf("sendFbRequest").empty());
}

TEST_F(TicketPopUp, WithoutTicketsAskFriendsBuildsTheListFromTheListsAlreadyLoaded) {
    // With both lists filled beforehand, neither is fetched from Java, yet the loading overlay
    // still goes in and out once.
    Ostrel::inAppFbFriends = {player("Asha", "11"), player("Ravi", "12")};
    Ostrel::inviteFbFriends = {invitee("Meera", "tok1")};
    openWithRequests({});
    askFriends();
    EXPECT_TRUE(h.java()->callsOf("getAllFbFriends").empty());
    EXPECT_TRUE(h.java()->callsOf("getInAppFbFriends").empty());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"FbLoading In", "FbLoading Out"}));
    EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::AskFriends);
    EXPECT_EQ(popUp->listKind, 1);
    // Friends who play come first, then those to invite.
    EXPECT_EQ(names(), (std::vector<std::string>{"Asha", "Ravi", "Meera"}));
    // Each row starts ticked, so the number to send equals the number of rows: 2 + 1 = 3.
    EXPECT_EQ(popUp->m_ticketText->text(), "3");
    // This label belongs to the received panel and counts requests, not the friends listed here.
    EXPECT_EQ(popUp->ticketCount->text(), "0");
    EXPECT_EQ(FriendElements::selectionCounter, 3);
}

TEST_F(TicketPopUp, WithNoListsLoadedBothAreAskedForAndTheListWaitsForTheSecond) {
    openWithRequests({});
    askFriends();
    EXPECT_EQ(h.java()->callsOf("getAllFbFriends").size(), 1u);
    EXPECT_EQ(h.java()->callsOf("getInAppFbFriends").size(), 1u);
    // The list is stored before the notification is posted, because the notification only says
    // that the data is there.
    Ostrel::inviteFbFriends = {invitee("Meera", "tok1")};
    post("FBALLFRIENDS_DATA_JSON");
    // One list of two is not enough: no rows are built and the overlay stays in.
    EXPECT_TRUE(popUp->sendRows.rows.empty());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"FbLoading In"}));
    Ostrel::inAppFbFriends = {player("Asha", "11")};
    post("FBINAPPFRIENDS_DATA_JSON");
    // The invited friend arrived first but is still listed last, so the order does not depend on
    // which answer comes first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Asha", "Meera"}));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"FbLoading In", "FbLoading Out"}));

    // Closing the panel stops the observing.
    ASSERT_TRUE(h.press("askfriendsCloseButtonClicked"));
    popUp->closeButtonRecievedClicked(nullptr);
    // An observer left behind would let a later notification reach a closed panel.
    EXPECT_EQ(engine::Notifications::shared().observerCount("FBALLFRIENDS_DATA_JSON"), 0u);
    EXPECT_EQ(engine::Notifications::shared().observerCount("FBINAPPFRIENDS_DATA_JSON"), 0u);
}

TEST_F(TicketPopUp, SendAsksFriendsWhoPlayInvitesTheOthersAndHidesThemForTheDay) {
    Ostrel::inAppFbFriends = {player("Asha", "11"), player("Ravi", "12"), player("Kiran", "13")};
    Ostrel::inviteFbFriends = {invitee("Meera", "tok1"), invitee("Dev", "")};
    openWithRequests({});
    askFriends();
    tapTick(h, popUp->sendRows.rowAt(1));  // Ravi off
    // Five rows are ticked at the start; with Ravi off, four remain.
    EXPECT_EQ(popUp->m_ticketText->text(), "4");
    ASSERT_TRUE(h.press("askClicked"));
    // The invitation goes out before the ticket request. Ravi's id 12 is missing from the second
    // call because his row was unticked, and Dev is ticked but gets no id into the first.
    EXPECT_EQ(textArgs(h.java(), "sendFbRequest"),
              (std::vector<std::vector<std::string>>{{"tok1", kTicketInvitePayload}, {"11,13", kTicketPayload}}));
    EXPECT_EQ(popUp->animationManager->running(), "AskFriends_Quit");
    EXPECT_EQ(popUp->openPanel, TicketCounterUI::Panel::None);
    EXPECT_EQ(host->count("enableMenu"), 1u);
    EXPECT_TRUE(popUp->sendRows.rows.empty());
    // The list was built again before it closed: the two are hidden today.
    EXPECT_EQ(popUp->sendList.playCount, 1);
    EXPECT_EQ(popUp->sendList.entries.front().fname, "Ravi");

    // A second send the same day: the cache holds that send only.
    h.step(30);
    popUp->playAnimation("TicketCounter_In");
    h.step(30);
    askFriends();
    // Invited friends are not hidden after a send, so Meera and Dev are back although they were
    // ticked the first time.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ravi", "Meera", "Dev"}));
    popUp->sendClicked(nullptr);
    // The file is replaced, not extended: after the second send it names Ravi alone, and so Asha
    // and Kiran become available again. The text is compared whole, so the order of the keys
    // counts too.
    EXPECT_EQ(cacheText(),
              "{\"CachedFriends\":[{\"fname\":\"Ravi\",\"lname\":\"Player\",\"imageurl\":\"\",\"gender\":null,"
              "\"nid\":\"12\"}]}");
    EXPECT_EQ(popUp->sendList.playCount, 2);  // Asha and Kiran are listed again
}

TEST_F(TicketPopUp, BackKeyClosesTheOpenPanelOnly) {
    Ostrel::inAppFbFriends = {player("Asha", "11")};
    openWithRequests({});
    askFriends();
    ASSERT_EQ(popUp->openPanel, TicketCounterUI::Panel::AskFriends);
    // Drops the overlay calls made while opening, so the list below holds only what the back key
    // causes.
    host->calls.clear();
    popUp->closeActionHandling();
    EXPECT_EQ(popUp->animationManager->running(), "AskFriends_Quit");
    EXPECT_FALSE(popUp->isOpen);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"enableMenu"}));
    h.step(30);
    // Once the closing animation has run, the main panel is hidden as well: the back key does not
    // lead back to it.
    EXPECT_FALSE(popUp->askFriendsPopUp->visible());
    EXPECT_FALSE(popUp->ticketCounerUI->visible());
}

TEST_F(TicketPopUp, OnTheMapEveryCloseClearsTheOpenFlagAndNeverTouchesTheHubMenus) {
    struct Close {
        const char* name;
        TicketCounterUI::Panel panel;
        std::function<void(TicketCounterUI*)> close;
    };
    // Each way out is paired with the panel it belongs to; the back key is tried from the
    // ask-friends panel.
    const std::vector<Close> closes = {
        {"main close", TicketCounterUI::Panel::Main, [](TicketCounterUI* p) { p->tktCloseButtonClicked(nullptr); }},
        {"received close", TicketCounterUI::Panel::Received,
         [](TicketCounterUI* p) { p->closeButtonRecievedClicked(nullptr); }},
        {"ask-friends close", TicketCounterUI::Panel::AskFriends,
         [](TicketCounterUI* p) { p->askfriendsCloseButtonClicked(nullptr); }},
        {"back key", TicketCounterUI::Panel::AskFriends, [](TicketCounterUI* p) { p->closeActionHandling(); }},
    };
    for (const Close& c : closes) {
        SCOPED_TRACE(c.name);
        // A fresh pop-up for each case, so a flag cleared by one close cannot make the next one
        // pass.
        build(FriendsPopUpHost::Kind::LevelMap, true);
        Ostrel::inAppFbFriends = {player("Asha", "11")};
        // The request decides which panel askFriends() reaches: one waiting request opens the
        // received panel, none opens the ask-friends list.
        openWithRequests(c.panel == TicketCounterUI::Panel::Received
                             ? std::vector<giftReceivedUser>{request("Asha", "11", "t1")}
                             : std::vector<giftReceivedUser>{});
        if (c.panel != TicketCounterUI::Panel::Main) askFriends();
        ASSERT_EQ(popUp->openPanel, c.panel);
        host->calls.clear();
        c.close(popUp.get());
        // At least once, because a close may clear the flag more than once; the hub's enableMenu,
        // on the other hand, must not be called at all.
        EXPECT_GE(host->count("clearTicketPopUpOpen"), 1u);
        EXPECT_EQ(host->count("enableMenu"), 0u);
        EXPECT_FALSE(popUp->isOpen);
    }
}

TEST_F(TicketPopUp, EightyTicketRequestsShowFiftyRowsUntilDraggedToTheEnd) {
    std::vector<giftReceivedUser> requests;
    for (int i = 0; i < 80; ++i)
        requests.push_back(request("Sender " + std::to_string(i), std::to_string(100 + i), "t" + std::to_string(i)));
    openWithRequests(requests);
    askFriends();
    ASSERT_EQ(popUp->receivedRows.rows.size(), 50u);
    // The label shows the rows placed so far, 50, and not the 80 requests held.
    EXPECT_EQ(popUp->ticketCount->text(), "50");
    engine::ScrollView* view = popUp->receivedRows.scrollView.get();
    ASSERT_NE(view, nullptr);
    const engine::Rect box = view->worldBoundingBox();
    // Repeats the drag until the rest is loaded; the limit of 40 ends the loop if no more rows
    // come, and the check below then fails instead of the test hanging.
    for (int i = 0; i < 40 && popUp->receivedRows.rows.size() < 80; ++i)
        h.drag({{box.midX(), box.minY() + 20}, {box.midX(), box.minY() + 140}, {box.midX(), box.maxY() - 20}});
    EXPECT_EQ(popUp->receivedRows.rows.size(), 80u);
    EXPECT_EQ(popUp->receivedRows.placedCount, 80);
    // Counting from 0, the last of 80 is row 79: the second batch is added behind the first in the
    // same order.
    EXPECT_EQ(popUp->receivedRows.rows[79]->name->text(), "Sender 79");
}

TEST_F(TicketPopUp, LoginEntrySwapsOnASuccessfulLoginOnly) {
    struct Answer {
        const char* json;
        bool swaps;
    };
    // A refusal that carries a token, text that is not JSON, and JSON without a status must all
    // leave the login entry in place; only the status SUCCESS swaps it.
    const std::vector<Answer> answers = {
        {"{\"responseStatus\":\"FAILED\",\"accessToken\":\"secret-token\"}", false},
        {"not json", false},
        {"{\"data\":{}}", false},
        {"{\"responseStatus\":\"SUCCESS\",\"accessToken\":\"secret-token\"}", true},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.json);
        build(FriendsPopUpHost::Kind::Hub, false);
        popUp->playAnimation("TicketCounter_In");
        h.step(30);
        ASSERT_TRUE(popUp->fbLoginNode->visible());
        h.java()->clearCalls();
        ASSERT_TRUE(h.press("fbLoginClicked"));
        EXPECT_EQ(h.java()->callsOf("doFacebookLogin").size(), 1u);
        // Set before the post, since the handler takes the answer from this static and not from
        // the notification.
        Ostrel::fbUserJson = a.json;
        post("FBUSERDATA_JSON");
        EXPECT_EQ(popUp->askFriendsNode->visible(), a.swaps);
        EXPECT_EQ(popUp->fbLoginNode->visible(), !a.swaps);
        // Compares the whole list of toasts: a success must show exactly this one, and the other
        // answers must not.
        EXPECT_EQ(toasts(h.java()) == std::vector<std::string>{"FB Login Successful"}, a.swaps);
        for (const auto& args : textArgs(h.java(), "Log"))
            for (const std::string& t : args) EXPECT_EQ(t.find("secret-token"), std::string::npos);
        // The access token must not appear in the Java log or in the game's own, whether the login
        // worked or not.
        for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("secret-token"), std::string::npos);
    }
    // Logged in already: nothing happens.
    answerJava(h.java(), true);
    h.java()->clearCalls();
    popUp->fbLoginClicked(nullptr);
    EXPECT_TRUE(h.java()->callsOf("doFacebookLogin").empty());
}

TEST_F(TicketPopUp, TheOpenerPutsItOnItsHostAndOpensTheMainPanel) {
    // The opener is looked up by its key, so it has to be registered before open() is called.
    TicketCounterUI::registerOpener();
    // Creates a second pop-up beside the fixture's own, so the checks below use the returned node
    // and not popUp.
    engine::Node* opened = ui::Openers::open(ui::opener::TicketCounterUI, host.get());
    auto* tickets = dynamic_cast<TicketCounterUI*>(opened);
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->parent(), host.get());
    EXPECT_EQ(tickets->z(), 4000);
    EXPECT_EQ(tickets->openPanel, TicketCounterUI::Panel::Main);
    EXPECT_EQ(tickets->animationManager->running(), "TicketCounter_In");
}

}  // namespace
