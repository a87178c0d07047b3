// The challenge hub and its pending list: the tap-forwarding scroll views, the tab chosen on
// entry, the hub's buttons and back key, the list's cells and how a build settles the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "HubFixture.h"
#include "challenges/ChallengesInviteFriendsScroller.h"
#include "challenges/NotificationScrollView.h"
#include "challenges/SentChallenges.h"
#include "challenges/StatsScreen.h"
#include "challenges/TapScrollView.h"
#include "engine/Files.h"
#include "engine/Menu.h"
#include "engine/Notifications.h"
#include "platform/NotificationNames.h"
#include "ui/Openers.h"

namespace challengehub {
namespace {

using engine::Point;

// ---- the scroll views ----

// A list view of 200 x 200 points at (100, 100) onto content twice as tall, with one button at
// the view's middle that counts its presses.
template <class View>
struct OneButtonList {
    // Builds the scene and runs it. The button's callback holds `this`, so the object must stay
    // where it was built; the tests keep it as a local and never copy it.
    explicit OneButtonList(engine::testing::Harness& h) {
        view = View::create();
        view->setViewSize({200, 200});
        engine::Layer* content = engine::Layer::make();
        content->setAnchor({0, 0});
        view->setContainer(content);
        view->setContentSize({200, 400});
        view->setBounce(false);
        // At offset 0 the content's origin lies on the view's corner, so the button at (100, 100)
        // in the content is at (200, 200) on screen, the point the tests touch.
        view->setContentOffset({0, 0});
        view->setPosition(100, 100);
        menu = engine::Menu::make();
        engine::MenuItem* item = engine::MenuItem::make("GameUI/ChallengeHub/close_btn.png", "", "",
                                                        [this](engine::Counted*) { ++presses; });
        item->setPosition(100, 100);
        menu->addItem(item);
        content->add(menu.get());
        // The view forwards taps only to menus it has been given, so being a child of the content
        // is not enough; the menu has to be entered in the list as well.
        view->menuList1.emplace_back(menu.get());
        engine::Scene* scene = engine::Scene::make();
        scene->add(view.get());
        h.runScene(scene);
        h.step();
    }
    engine::Ref<View> view;
    engine::Ref<engine::Menu> menu;
    int presses = 0;
};

TEST_F(HubTest, APlainTapScrollViewTapsOnlyWhenTheTouchEndsUnderTwoPointsFromItsStart) {
    OneButtonList<TapScrollView> list(h);
    const Point middle{200, 200};
    struct Case {
        std::vector<Point> path;
        bool taps;
    };
    // The distance is measured in a straight line between the first and last points. A move of 1.5
    // on both axes is about 2.12 points and therefore no tap, although each axis alone stays under
    // 2. The path through 260 ends 1 point from its start and still taps, however far it strayed.
    const Case cases[] = {
        {{middle, middle}, true},
        {{middle, {200, 201.9f}}, true},
        {{middle, {200, 202}}, false},  // exactly 2.0 points is a drag
        {{middle, {201.5f, 201.5f}}, false},
        {{middle, {200, 260}, {200, 201}}, true},  // only the two ends count
        {{middle, {200, 150}}, false},
    };
    for (const Case& c : cases) {
        // The counter runs on through all cases, so each one compares against its own starting
        // value. The offset is put back because an earlier drag may have moved the button away
        // from the middle.
        const int before = list.presses;
        list.view->setContentOffset({0, 0});
        h.drag(c.path);
        EXPECT_EQ(list.presses - before, c.taps ? 1 : 0) << "ending at " << c.path.back().x << "," << c.path.back().y;
    }
    // The last drag scrolled the content with the finger.
    EXPECT_FLOAT_EQ(list.view->contentOffset().y, -50);
}

TEST(NotificationScrollViewThreshold, IsTheWholePartOfTenTimesTheDesignScale) {
    // 1.37 is the telling value: ten times it is 13.7, which is cut to 13 where rounding would
    // give 14.
    const std::pair<float, float> cases[] = {{1.0f, 10}, {1.37f, 13}, {1.5f, 15}, {2.1f, 21}, {2.0f, 20}};
    for (const auto& [scale, threshold] : cases)
        EXPECT_EQ(NotificationScrollView::tapThreshold(scale), threshold) << scale;
}

// At this scale the threshold is 13, the whole part of 13.7. A move of 12.9 points is below it and
// taps; one of exactly 13 is not and leaves the count at 1.
TEST_F(HubTest, AtDesignScale137TheListTapsBelowThirteenPointsAndNotAtThirteen) {
    GameSharedData::getSharedInstance()->designScale = 1.37f;
    OneButtonList<NotificationScrollView> list(h);
    engine::Ref<ChallengeScreen> owner(ChallengeScreen::create());
    // This view forwards a tap only when it has an owner. An otherwise unused list screen is
    // enough for that, and the local reference keeps it alive while the view points to it.
    list.view->owner = owner.get();
    h.drag({{200, 200}, {200, 212.9f}});
    EXPECT_EQ(list.presses, 1);
    h.drag({{200, 200}, {200, 213}});
    EXPECT_EQ(list.presses, 1);
    // Without an owner (the empty list) nothing is forwarded, but the touch is still taken.
    list.view->owner = nullptr;
    // This touch ends where it began, so with an owner it would surely have counted. The missing
    // owner is the only reason the count stays at 1.
    h.tap({200, 200});
    EXPECT_EQ(list.presses, 1);
}

// ---- the hub ----

TEST_F(HubTest, TheTabOnEntryFollowsWhetherRecordsArePending) {
    struct Case {
        size_t records;
        int tab;
    };
    // One record is the smallest number that turns the entry to the list; three shows that a
    // larger number changes nothing more.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 1}}) {
        std::vector<Rec> recs;
        for (size_t i = 0; i < c.records; ++i) recs.push_back({NEW, "Ana", "fbA", "http://127.0.0.1:9/a.png"});
        // The records have to be written before the hub is opened, because the tab is chosen on
        // entry.
        writeRecords(recs);
        ChallengeHomeScreen* hub = openHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->tabState, c.tab) << c.records;
        EXPECT_EQ(hub->notificIcon->visible(), c.tab == 1);
        EXPECT_EQ(hub->notificBg->visible(), c.tab == 1);
        EXPECT_EQ(hub->notificationScreen->visible(), c.tab == 1);
        EXPECT_EQ(hub->friendsScroller->visible(), c.tab == 0);
        // The button of the tab that is showing is the one switched off, so the two are never
        // enabled together: on tab 1 the challenge button works, on tab 0 the notification button.
        EXPECT_EQ(hub->challengeTabItem->enabled(), c.tab == 1);
        EXPECT_EQ(hub->notificationTabItem->enabled(), c.tab == 0);
        // Every build of the list sends the player's progression, with the new challenges met.
        const auto progression = counters("user_progression");
        ASSERT_FALSE(progression.empty());
        // The entries of earlier rounds stay in the log, so the last one belongs to this build.
        // Its index 6 holds the number of new challenges met, here the same as the number of
        // records.
        EXPECT_EQ(progression.back().at(6), std::to_string(c.records));
    }
}

TEST_F(HubTest, TheListScrollsUnderADragInItsAreaAndTheProfileButtonOpensTheStatsScreen) {
    writeRecords(std::vector<Rec>(8, Rec{NEW, "Ana", "fbA", "http://127.0.0.1:9/a.png", 600}));
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    NotificationScrollView* view = hub->notificationScreen->scrollView.get();
    ASSERT_NE(view, nullptr);
    // The offset a list starts with depends on its content, so the drag is measured against it and
    // not against 0.
    const float before = view->contentOffset().y;
    const engine::Rect frame = view->worldBoundingBox();
    // Two steps of 40 points upwards make 80 in all, and the content follows the finger by exactly
    // that much.
    h.drag({{frame.midX(), frame.midY()}, {frame.midX(), frame.midY() + 40}, {frame.midX(), frame.midY() + 80}});
    EXPECT_FLOAT_EQ(view->contentOffset().y, before + 80);
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState) << "a drag opens nothing";

    hub->profileButtonClicked(nullptr);  // not through the hub's routing: only the event
    EXPECT_EQ(java.eventCounters(), std::vector<std::string>{"profileClicked"});
    EXPECT_EQ(hubtest::runningLayer<ChallengeHomeScreen>(), hub);
    ASSERT_TRUE(h.press("profileButtonClicked"));
    h.advance(0.6);
    EXPECT_NE(hubtest::runningLayer<StatsScreen>(), nullptr);
    // One entry came from the direct call and one from the routed press: both log the event, but
    // only the routed one changes the screen.
    EXPECT_EQ(java.eventCounters().size(), 2u);
}

TEST_F(HubTest, TheTabButtonsSwitchTabsAndTakeNothingWhileAPopUpShows) {
    writeRecords({});
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(h.press("notificationClicked"));
    EXPECT_EQ(hub->tabState, 1);
    EXPECT_FALSE(hub->notificationTabItem->enabled());
    EXPECT_TRUE(hub->challengeTabItem->enabled());
    // The logged name begins with a capital, unlike the name the press is made by.
    EXPECT_EQ(java.eventCounters(), std::vector<std::string>{"NotificationClicked"});
    ASSERT_TRUE(h.press("challengeClicked"));
    EXPECT_EQ(hub->tabState, 0);
    EXPECT_EQ(java.eventCounters().size(), 1u) << "the challenge tab logs nothing";

    // The flag alone stands for an open pop-up here. While it is false the presses still reach the
    // buttons, but the tab stays at 0 and no sign-in is started.
    ChallengeHomeScreen::ChallengeMenuState = false;
    ASSERT_TRUE(h.press("notificationClicked"));
    EXPECT_EQ(hub->tabState, 0);
    ASSERT_TRUE(h.press("leaderBoardsClicked"));
    EXPECT_EQ(java.callCount("doGooglePlusLogin"), 0u);
}

TEST_F(HubTest, HomeFiresAtTheTouchEndWhereverTheFingerIsAndTheBackKeyLeavesOnce) {
    int homes = 0;
    // Replaces the home screen's opener with one that counts its calls and hands back an empty
    // scene, so leaving the hub can be counted without building the real home screen.
    ui::Openers::add(ui::opener::HomeScreen, [&homes](engine::Node*) -> engine::Node* {
        ++homes;
        return engine::Scene::make();
    });
    writeRecords({});
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    const engine::Rect home = hub->homeTouchBox->worldBoundingBox();
    // The touch begins in the middle of the home box and ends far away from it. An ordinary menu
    // item would drop such a touch; home is expected to fire all the same.
    h.drag({{home.midX(), home.midY()}, {320, 600}});
    EXPECT_EQ(homes, 1);
    // Fired without the hub's routing (no mark), home does nothing.
    hub->homeButtonClicked(nullptr);
    EXPECT_EQ(homes, 1);
    // Lets the change to the empty scene finish before the hub is opened a second time.
    h.advance(1);

    ChallengeHomeScreen* again = openHub();
    ASSERT_NE(again, nullptr);
    // Two back keys with no time between them, as from a quick double press. Only the first may
    // leave, which brings the count from 1 to 2 and not to 3.
    h.back();
    h.back();
    EXPECT_EQ(homes, 2);
}

TEST_F(HubTest, LeaderboardsSignInFirstAndInvitationsGoToTheFriendsChosenInTheJavaPicker) {
    writeRecords({});
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(h.press("leaderBoardsClicked"));
    // The press asks for the sign-in; the leaderboard event is logged beside it, as the list of
    // events below shows.
    EXPECT_EQ(java.callCount("doGooglePlusLogin"), 1u);
    ASSERT_TRUE(h.press("addFriendsClicked"));
    EXPECT_EQ(java.callCount("invitableFacebookFriendPicker"), 1u);
    EXPECT_EQ(java.eventCounters(), (std::vector<std::string>{"leaderboardsClicked", "invite_button_clicked"}));

    // The notification is posted with nothing but its name, so the picker's answer has to be in
    // this static before the post.
    Ostrel::pickerAllFbFriendsJson =
        R"({"responseStatus":"SUCCESS","data":[{"fname":"A","fbRequestToken":"t1","imageUrl":"https://p/a.png"},)"
        R"({"fname":"B","fbRequestToken":"t2"},{"fname":"C","fbRequestToken":"t3","token":["x"]}]})";
    engine::Notifications::shared().post(notification::FbPickerAllFriends);
    const auto sent = h.java()->callsOf("sendFbRequest");
    ASSERT_EQ(sent.size(), 1u);
    // The three chosen friends go out in one request, their tokens joined by commas in the order
    // of the answer. B and C have no picture and are invited just the same.
    EXPECT_EQ(std::get<std::string>(sent[0].args.at(0)), "t1,t2,t3");
    EXPECT_EQ(std::get<std::string>(sent[0].args.at(1)),
              "{ \"frictionless\":1,\"message\":\"This is a gift for not accepting this\"}");
    ASSERT_EQ(Ostrel::m_selectedFromFriendPicker.size(), 3u);
    EXPECT_EQ(Ostrel::m_selectedFromFriendPicker[0].imageUrl, "https://p/a.png") << "https is kept";
    // The "token" array is read into its own field and is not mixed with "fbRequestToken", which
    // supplied the "t3" in the request.
    EXPECT_EQ(Ostrel::m_selectedFromFriendPicker[2].token, std::vector<std::string>{"x"});

    // Three ways for an answer to hold no friends: text that does not parse, a status other than
    // success, and a success without its data. Each ends in a toast and sends nothing, so the
    // toasts come to one success and three refusals.
    for (const char* answer :
         {"not json", R"({"responseStatus":"FAILED","data":[]})", R"({"responseStatus":"SUCCESS"})"}) {
        Ostrel::pickerAllFbFriendsJson = answer;
        engine::Notifications::shared().post(notification::FbPickerAllFriends);
    }
    EXPECT_EQ(h.java()->callsOf("sendFbRequest").size(), 1u);
    EXPECT_EQ(java.toasts(), (std::vector<std::string>{"Invite requests successful", "No friend selected",
                                                       "No friend selected", "No friend selected"}));
}

// ---- the pending list ----

// One record of each kind, as the tests below use them.
std::vector<Rec> oneOfEachKind() {
    // An hour in seconds, the unit of a record's age. Half of it leaves 48 - 0.5 = 47.50 hours,
    // while 48 times it is exactly at the limit and already expired.
    const long long hours = 3600;
    return {
        {NEW, "Ana", "fbA", "http://127.0.0.1:9/ana.png", hours / 2},                      // 47.50 hours left
        {RESPOND_WIN, "Ben", "fbB", "http://127.0.0.1:9/ben.png", hours, 1, 7, 2, true},   // a won answer
        {RESPOND_LOSE, "Bots 2", "", "Bots/2.png", hours, 1, 4, 1, true},                  // a bot's lost answer
        {NEW, "Cat", "fbC", "http://127.0.0.1:9/cat.png", 48 * hours},                     // expired
        {RESPOND_WIN, "Dan", "fbD", "http://127.0.0.1:9/dan.png", hours, 1, 9, 3, false},  // nothing sent to Dan
        {NEW, "Wicket Wally", "", "Bots/1.png", 49 * hours},                               // a bot's, expired
    };
}

// Names a cell's action button by comparing the visible menu with the cell's own three. Anything
// else, no menu included, gives "none".
std::string actionOf(FriendElementsChallenge* cell) {
    engine::Menu* m = cell->visibleActionMenu();
    if (m == cell->greenMenu.get()) return "green";
    if (m == cell->redMenu.get()) return "red";
    if (m == cell->blueMenu.get()) return "blue";
    return "none";
}

TEST_F(HubTest, TheListShowsOneCellPerRecordAndSettlesEachResultExactlyOnce) {
    writeRecords(oneOfEachKind());
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ChallengeScreen* list = hub->notificationScreen.get();
    ASSERT_EQ(list->cells.size(), 6u);
    // The values are gathered first and compared as whole lists, so a mismatch prints the row for
    // every cell at once.
    std::vector<std::string> actions, names, status;
    for (const auto& c : list->cells) {
        actions.push_back(actionOf(c.get()));
        names.push_back(c->friendName->text());
        status.push_back(c->statusText->text());
        EXPECT_TRUE(c->closeMenu->visible());
    }
    // Cat and Wicket Wally were written as new but have expired, so they show red like a lost
    // answer. Dan's stays green although it matches nothing sent: the match decides the careers,
    // not the button.
    EXPECT_EQ(actions, (std::vector<std::string>{"blue", "green", "red", "red", "green", "red"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Ana", "Ben", "Bots 2", "Cat", "Dan", "Wicket Wally"}));
    EXPECT_EQ(status[0], "Challenge expires in 47.50 hours ");
    for (size_t i = 1; i < status.size(); ++i) EXPECT_EQ(status[i], "") << i;
    EXPECT_EQ(list->cells[2]->pic1->pictureName(), "Bots/2.png");
    EXPECT_EQ(list->cells[5]->pic1->pictureName(), "Bots/1.png");
    // Menu lists: every cell's action button, then every close button.
    ASSERT_EQ(list->scrollView->menuList1.size(), 6u);
    ASSERT_EQ(list->scrollView->menuList2.size(), 6u);
    EXPECT_EQ(list->scrollView->menuList2[3].get(), list->cells[3]->closeMenu.get());

    // The careers, as the files hold them: a win against Ben; losses to the bot that answered, to
    // Cat (expired) and to Wicket Wally (expired, a bot known by its name). Dan's answer answers
    // nothing sent from here.
    auto countsInFiles = [this] {
        PlayerProfile* p = PlayerProfile::getInstance();
        // Both loads read the files again, so the counts are what was saved and not what memory
        // happens to hold. A player without a profile shows as "none" and an opponent without an
        // entry as "-".
        p->loadTheOppMap();
        std::unique_ptr<PlayerInfo> me = p->loadUserProfile();
        std::string out = me ? std::to_string(me->totmat) + "/" + std::to_string(me->matwon) : "none";
        for (const char* id : {"fbB", "Bots 2", "fbC", "Wicket Wally", "fbD"}) {
            const PlayerInfo* o = p->getOpponentInfo(id);
            out +=
                std::string(" ") + id + "=" + (o ? std::to_string(o->matwon) + ":" + std::to_string(o->matlost) : "-");
        }
        return out;
    };
    // The first pair is matches played and won: Ben, Bots 2, Cat and Wicket Wally make 4, with
    // only Ben's a win. The others are each opponent's own wins and losses, seen from their side,
    // so the win against Ben is 0:1 for him. Dan adds to neither and gets no entry.
    const std::string expected = "4/1 fbB=0:1 Bots 2=1:0 fbC=1:0 Wicket Wally=1:0 fbD=-";
    EXPECT_EQ(countsInFiles(), expected);
    EXPECT_TRUE(challenges->sentChallenges.entries().empty()) << "both matched answers were taken";

    // The records file: expired challenges are lost, every record is settled.
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    ASSERT_EQ(challenges->records.size(), 6u);
    std::string types;
    for (int i = 0; i < 6; ++i) {
        types += challenges->getValueInGCM(i, push::ChallengeType);
        // The mark is kept in the file with the record, so a result already counted can be told
        // from one still to be counted even after a reload.
        EXPECT_EQ(challenges->getValueInGCM(i, push::IsDirty), "true") << i;
    }
    // One digit per record in order: 2 is a new challenge, 0 a won answer and 1 a lost one. Ana
    // keeps her 2, while Cat and Wicket Wally have gone from 2 to 1 by expiring.
    EXPECT_EQ(types, "201101");

    // The counter of every build, after the expired ones were lost; the new challenges met
    // count as pending, expired ones included.
    const auto progression = counters("user_progression");
    ASSERT_EQ(progression.size(), 1u);
    // Index 3 is compared with itself, so any value passes there. The 3 at index 6 counts Ana, Cat
    // and Wicket Wally, the records that were new when the build met them.
    EXPECT_EQ(progression[0],
              (std::vector<std::string>{"user_progression", "q1", "1", progression[0][3], "2", "0", "3", "", "", ""}));

    // A second build, and a rebuild after the unmatched answer is closed, change no career.
    ChallengeScreen* second = ChallengeScreen::createGiftPopUp();
    ASSERT_NE(second, nullptr);
    // The second build goes over the same six records. Were results not marked as settled, the
    // four matches would be counted twice.
    EXPECT_EQ(countsInFiles(), expected);
    // Index 4 is Dan's record. It is dropped and the list rebuilt from the remaining five, which
    // gives the careers one more chance to change wrongly.
    list->refreshList(4);
    EXPECT_EQ(countsInFiles(), expected);
    EXPECT_EQ(list->cells.size(), 5u);
    EXPECT_EQ(challenges->records.size(), 5u);
}

TEST_F(HubTest, AFriendsNewChallengeExpiresAtFortyEightHoursAndAStampFarAheadHasExpired) {
    struct Case {
        long long age;
        int type;
        std::string status;
    };
    // 47 hours and 1800 seconds leave 0.50 hours; exactly 48 hours leave none, and the record
    // turns into a lost answer with no status text. A negative age is a stamp in the future: half
    // an hour ahead is treated as just sent, so it shows 48.00 and not 48.50, while three hours
    // ahead counts as expired.
    const Case cases[] = {
        {47 * 3600 + 1800, NEW, "Challenge expires in 0.50 hours "},
        {48 * 3600, RESPOND_LOSE, ""},
        {-1800, NEW, "Challenge expires in 48.00 hours "},  // a fast clock: just sent
        {-3 * 3600, RESPOND_LOSE, ""},
    };
    for (const Case& c : cases) {
        writeRecords({{NEW, "Ana", "fbA", "http://127.0.0.1:9/a.png", c.age}});
        // Builds the list without the hub around it, which is enough here because the build itself
        // settles the records.
        engine::Ref<ChallengeScreen> list(ChallengeScreen::createGiftPopUp());
        ASSERT_EQ(list->cells.size(), 1u);
        EXPECT_EQ(challenges->getValueInGCM(0, push::ChallengeType), std::to_string(c.type)) << c.age;
        EXPECT_EQ(list->cells[0]->statusText->text(), c.status) << c.age;
    }
}

TEST_F(HubTest, ARecordsPictureIsABotsOnlyForTheAppsOwnBotPicturesAndIsFetchedOnlyOverHttp) {
    std::vector<std::string> opened;
    engine::Files::shared().setWatcher([&opened](const std::string& name) { opened.push_back(name); });
    // Each name resembles a bot picture without being one the app has: a path that climbs out of
    // the folder, a file address, an absolute path, a number outside the set, and a scheme other
    // than http.
    const std::vector<std::string> pictures = {"Bots/../settings.xml", "file:///Bots/1.png", "/Bots/1.png",
                                               "Bots/7.png", "ftp://127.0.0.1:9/Bots/1.png"};
    std::vector<Rec> recs;
    for (const std::string& p : pictures) recs.push_back({NEW, "X", "fbX", p, 600});
    writeRecords(recs);
    engine::Ref<ChallengeScreen> list(ChallengeScreen::createGiftPopUp());
    // The watcher writes into the local vector, so it has to be removed before that goes out of
    // scope. It also keeps later file reads out of the result.
    engine::Files::shared().setWatcher(nullptr);
    ASSERT_EQ(list->cells.size(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(list->cells[i]->pic1->pictureName(), "GameUI/ChallengeHub/friend_placeholder.png") << pictures[i];
        // The placeholder alone would not show that nothing was tried, so this checks that no
        // fetch was asked for, and the count below that no file of that name was opened.
        EXPECT_FALSE(list->cells[i]->pictureRequested) << pictures[i];
        EXPECT_NE(list->cells[i]->statusText->text(), "") << "shown as a friend's: " << pictures[i];
        EXPECT_EQ(std::count(opened.begin(), opened.end(), pictures[i]), 0) << pictures[i];
    }
}

TEST_F(HubTest, ClosingACellDropsItsRecordAndANewOneLogsTheDecline) {
    writeRecords({{RESPOND_WIN, "Ben", "fbB", "http://127.0.0.1:9/b.png", 3600},
                  {NEW, "Ana", "fbA", "http://127.0.0.1:9/a.png", 600}});
    // Read before the close, because the record is gone afterwards and the logged decline has to
    // carry its stamp.
    const std::string stamp = challenges->getValueInGCM(1, push::Timestamp);
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ChallengeScreen* list = hub->notificationScreen.get();
    ASSERT_EQ(list->cells.size(), 2u);
    tapOn(itemOf(list->cells[1]->closeMenu.get()));
    EXPECT_EQ(
        counters("challenge_accept"),
        (std::vector<std::vector<std::string>>{{"challenge_accept", "q1", stamp, "decline", "", "", "", "", "", ""}}));
    ASSERT_EQ(challenges->records.size(), 1u);
    EXPECT_EQ(challenges->getValueInGCM(0, push::SenderName), "Ben");
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    EXPECT_EQ(challenges->records.size(), 1u) << "the file is rewritten";
    // Ben's record is still pending, so the icon stays; it goes out only with the last one.
    EXPECT_TRUE(hub->notificIcon->visible());

    ASSERT_EQ(list->cells.size(), 1u);
    // The first close rebuilt the list, so this is a new cell for Ben's record and not the one
    // that stood at index 0 before.
    tapOn(itemOf(list->cells[0]->closeMenu.get()));
    EXPECT_EQ(counters("challenge_accept").size(), 1u) << "closing an answer logs nothing";
    EXPECT_TRUE(challenges->records.empty());
    EXPECT_TRUE(list->cells.empty());
    EXPECT_FALSE(hub->notificIcon->visible());
}

TEST_F(HubTest, ATapOnACloseButtonOverTheActionButtonFiresOnlyTheCloseAndADragFiresNothing) {
    writeRecords(
        {{NEW, "Ana", "fbA", "http://127.0.0.1:9/a.png", 600}, {NEW, "Bea", "fbB", "http://127.0.0.1:9/b.png", 600}});
    ChallengeHomeScreen* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ChallengeScreen* list = hub->notificationScreen.get();
    ASSERT_EQ(list->cells.size(), 2u);
    // The layout keeps the two apart; put the close button across the play button's corner.
    engine::Node* closeItem = itemOf(list->cells[0]->closeMenu.get());
    engine::Node* playItem = itemOf(list->cells[0]->blueMenu.get());
    // The offset is small enough for the two buttons to overlap and large enough for each to keep
    // an area of its own.
    closeItem->setPosition(playItem->position().x + 60, playItem->position().y + 25);
    const engine::Rect close = closeItem->worldBoundingBox();
    const engine::Rect play = playItem->worldBoundingBox();
    // The greater of the two left edges and the greater of the two lower edges meet at the
    // overlap's lower left corner. Two points further in lies inside both buttons, which the next
    // check confirms before the tap relies on it.
    const float x = std::max(close.minX(), play.minX()) + 2, y = std::max(close.minY(), play.minY()) + 2;
    ASSERT_TRUE(close.contains({x, y}) && play.contains({x, y}));

    // A drag that starts on the play button opens nothing.
    h.drag({{play.midX(), play.midY()}, {play.midX(), play.midY() + 30}});
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState);
    EXPECT_EQ(challenges->records.size(), 2u);

    // Both buttons lie under this point. If the play button fired too, a pop-up would open and the
    // menu state would turn false; only Ana's record going shows that the close alone was taken.
    h.tap({x, y});
    EXPECT_TRUE(ChallengeHomeScreen::ChallengeMenuState) << "no pop-up was opened";
    ASSERT_EQ(challenges->records.size(), 1u);
    EXPECT_EQ(challenges->getValueInGCM(0, push::SenderName), "Bea");
}

TEST_F(HubTest, TheHubWithPendingCellsOnScreen) {
    // A mix for the picture: a friend's and a bot's new challenge, a friend's won answer and a
    // bot's lost one, so that cells with each action button are on screen.
    writeRecords({{NEW, "Ana Lopez", "fbA", "http://127.0.0.1:9/a.png", 3600},
                  {RESPOND_WIN, "Ben", "fbB", "http://127.0.0.1:9/b.png", 3600},
                  {RESPOND_LOSE, "Wicket Wally", "", "Bots/1.png", 3600},
                  {NEW, "Bots 2", "", "Bots/2.png", 7200}});
    ASSERT_NE(openHub(), nullptr);
    h.advance(0.5);
    // Only a result that is not empty is asked for; what the picture shows is not compared with
    // anything.
    EXPECT_FALSE(h.screenshot("challenge_hub_pending.png").empty());
}

}  // namespace
}  // namespace challengehub
