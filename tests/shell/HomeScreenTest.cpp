// The home hub built from its layout: its members and pop-ups, its scaling, its menus, the
// daily-reward and welcome branches, the entry of each visit and the lives timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "HubFixture.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengesFBLogin.h"
#include "challenges/ChallengesOfflineNotif.h"
#include "challenges/ChallengesUpdate.h"
#include "challenges/PlayerProfile.h"
#include "economy/BuyScreen.h"
#include "economy/DailyReward.h"
#include "economy/FriendsMFS.h"
#include "economy/SettingsScreen.h"
#include "economy/TicketCounterUI.h"
#include "economy/ZeltoPopUp.h"
#include "engine/Clock.h"
#include "engine/Layer.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "shell/FbLoading.h"
#include "shell/GameQuit.h"
#include "ui/LoadingScreen.h"

using hubtest::HubJava;

namespace {

class Hub : public ::testing::Test {
protected:
    void SetUp() override { hubtest::resetHubStatics(); }
    void TearDown() override { hubtest::resetHubStatics(); }

    // A hub in its own scene, on stage, one frame on.
    HomeScreen* open() {
        engine::Scene* scene = HomeScreen::homeScreenScene();
        h.runScene(scene);
        h.step();
        return scene->children().empty() ? nullptr : dynamic_cast<HomeScreen*>(scene->children()[0]);
    }

    engine::testing::Harness h;
    HubJava java{h.java()};
};

// The daily reward waits while the Java side reports a bonus.
void rewardWaits(HubJava& java, bool waits) {
    java.java->answer(hubtest::kActivity, "isBonusGifts", "()I", engine::JavaResult::ofInt(waits ? 1 : 0));
    java.java->answer(hubtest::kActivity, "dayofBonus", "()I", engine::JavaResult::ofInt(2));
    java.java->answer(hubtest::kActivity, "getTimeIntervalForBonus", "()J", engine::JavaResult::ofLong(3600000));
}

std::vector<engine::Menu*> sevenMenus(HomeScreen* hub) {
    return {hub->ticketMenu.get(), hub->careerMenu.get(),      hub->challengesMenu.get(), hub->socialMenu.get(),
            hub->marketMenu.get(), hub->achievementMenu.get(), hub->settingsMenu.get()};
}

}  // namespace

TEST_F(Hub, IsBuiltFromItsLayoutWithEveryPopUpInItsPlace) {
    rewardWaits(java, false);
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(h.alerts().empty()) << "every member and callback is in the layout";
    for (const auto& m : HomeScreen::members) EXPECT_NE(h.find(m.name), nullptr) << m.name;
    EXPECT_NE(hub->m_bgNode, nullptr);
    EXPECT_NE(hub->challengeNotifIcon, nullptr);
    EXPECT_EQ(hub->userObject(), nullptr);
    ASSERT_NE(hub->m_animationManager, nullptr);
    EXPECT_EQ(hub->m_animationManager->running(), "") << "the hub's own layout runs no sequence";

    // After the layout's own nodes: the loading overlay, gifts, settings, store, tickets, quit,
    // the wait overlay, the daily reward, the three challenge pop-ups and the music node, all at
    // z 0 and without a tag but the last.
    const auto& kids = hub->children();
    ASSERT_GE(kids.size(), 12u);
    const size_t first = kids.size() - 12;
    EXPECT_EQ(kids[first], hub->m_loadingScreen());
    EXPECT_EQ(kids[first + 1], static_cast<engine::Node*>(hub->m_giftPopUp()));
    EXPECT_EQ(kids[first + 2], static_cast<engine::Node*>(hub->m_settingsScreen()));
    EXPECT_EQ(kids[first + 3], static_cast<engine::Node*>(hub->m_buyScreen()));
    EXPECT_EQ(kids[first + 4], static_cast<engine::Node*>(hub->m_ticketPopUp()));
    EXPECT_EQ(kids[first + 5], static_cast<engine::Node*>(hub->m_quitPopUp()));
    EXPECT_NE(dynamic_cast<FbLoading*>(kids[first + 6]), nullptr);
    EXPECT_EQ(kids[first + 7], static_cast<engine::Node*>(hub->m_dailyReward()));
    EXPECT_EQ(kids[first + 8], static_cast<engine::Node*>(hub->m_challengeFbLogin()));
    EXPECT_EQ(kids[first + 9], static_cast<engine::Node*>(hub->m_challengeOfflineNotif()));
    EXPECT_EQ(kids[first + 10], static_cast<engine::Node*>(hub->m_challengeUpdate()));
    EXPECT_EQ(kids[first + 11]->tag(), HomeScreen::kMusicNodeTag);
    for (size_t i = first; i < kids.size(); ++i) {
        EXPECT_EQ(kids[i]->z(), 0);
        if (i + 1 < kids.size()) {
            EXPECT_EQ(kids[i]->tag(), -1);
        }
    }
    EXPECT_EQ(hub->m_zeltoPopUp(), nullptr);
    EXPECT_FALSE(hub->m_loadingScreen()->visible());

    // The managers the hub keeps are the pop-ups' own.
    EXPECT_EQ(hub->m_settingsAnimationManager(), hub->m_settingsScreen()->animationManager.get());
    EXPECT_EQ(hub->m_buyAnimationManager(), hub->m_buyScreen()->animationManager.get());
    EXPECT_EQ(hub->m_giftAnimationManager(), hub->m_giftPopUp()->animationManager.get());
    EXPECT_EQ(hub->m_ticketAnimationManager(), hub->m_ticketPopUp()->animationManager.get());
    EXPECT_EQ(hub->m_quitAnimationManager(), hub->m_quitPopUp()->animationManager.get());
    EXPECT_EQ(hub->m_dailyRewardAnimationManager(), hub->m_dailyReward()->animationManager.get());
    EXPECT_EQ(hub->m_fbLoadingAnimationManager(), dynamic_cast<FbLoading*>(kids[first + 6])->animationManager.get());
    EXPECT_EQ(hub->m_fbLoadingAnimationManager()->running(), "");  // "Normal" was a 0 s sequence
    for (engine::SequencePlayer* m :
         {hub->m_challengeFbLoginAnimationManager(), hub->m_challengeOfflineAnimationManager(),
          hub->m_challengeUpdateAnimationManager(), hub->m_loadingAnimationManager()})
        EXPECT_NE(m, nullptr);
    EXPECT_FALSE(hub->m_challengeFbLogin()->offlineNode->visible());
    EXPECT_FALSE(hub->m_challengeOfflineNotif()->offlineNode->visible());
    EXPECT_FALSE(hub->m_challengeUpdate()->updateNode->visible());

    // The quit pop-up stands in the middle of the window.
    EXPECT_EQ(hub->m_quitPopUp()->position(), engine::Point(320, 480));
    // The idle animations play in their nodes.
    ASSERT_NE(hub->m_ballAnimation, nullptr);
    EXPECT_EQ(hub->m_ballAnimation->parent(), hub->ballAnimNode.get());
    EXPECT_EQ(hub->m_ballAnimation->section(), "Idle");
    EXPECT_TRUE(hub->m_ballAnimation->looping());
    ASSERT_NE(hub->m_batsmanAnimation, nullptr);
    EXPECT_EQ(hub->m_batsmanAnimation->parent(), hub->batsManAnimNode.get());
    EXPECT_TRUE(hub->m_batsmanAnimation->playing());
    // No challenge records: no marker.
    EXPECT_FALSE(hub->challengeNotifIcon->visible());
    EXPECT_FALSE(hub->activeGlow->visible());
}

TEST_F(Hub, ScalesEachMemberByItsFactor) {
    const float design = GameSharedData::getSharedInstance()->designScale;
    const float max = GameSharedData::getSharedInstance()->maxScale;
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    // The layout gives the background and the pictures 0.5, the nodes 1.
    EXPECT_FLOAT_EQ(hub->m_bgNode->scale(), 0.5f * max);
    EXPECT_FLOAT_EQ(hub->ballAnimNode->scale(), design * 0.85f);
    EXPECT_FLOAT_EQ(hub->batsManAnimNode->scale(), design * 0.85f);
    for (engine::Node* n :
         {hub->m_settingsNode.get(), hub->m_achievementNode.get(), hub->m_marketNode.get(), hub->m_socialNode.get(),
          hub->m_challengeNode.get(), hub->m_ticketsNode.get(), hub->m_careerNode.get(), hub->dailyRewardBtnNode.get()})
        EXPECT_FLOAT_EQ(n->scale(), design) << n->name();
    // The texts are written at twice their size and drawn at half (so the scaled hub shows them sharp).
    EXPECT_FLOAT_EQ(hub->versionNumber->scale(), 0.5f * design);
    EXPECT_FLOAT_EQ(hub->m_btnBg->scale(), 0.5f * design);
    EXPECT_FLOAT_EQ(hub->logo->scale(), 0.5f * design);
    // Not scaled: the menus; the labels inside the nodes at half.
    EXPECT_FLOAT_EQ(hub->careerMenu->scale(), 1.0f);
    EXPECT_FLOAT_EQ(hub->lifeCount->scale(), 0.5f);
}

TEST_F(Hub, MenusGoOffAndOnTogetherButTheDailyRewardButtonStays) {
    rewardWaits(java, false);
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_TRUE(m->enabled());
    hub->disableMenu();
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_FALSE(m->enabled());
    EXPECT_TRUE(hub->dailyRewardButton->enabled());
    hub->enableMenu();
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_TRUE(m->enabled());

    hub->setDailBonusActive(true);
    EXPECT_FALSE(hub->activeGlow->visible());
    hub->setTicketCount(0);
    EXPECT_EQ(hub->lifeCount->text(), "0");
    hub->setTicketCount(-2);
    EXPECT_EQ(hub->lifeCount->text(), "-2");
    // A pop-up finds the hub as its host.
    EXPECT_EQ(ui::HubHost::of(hub), static_cast<ui::HubHost*>(hub));
    EXPECT_EQ(FriendsPopUpHost::of(hub->m_ticketPopUp()), static_cast<FriendsPopUpHost*>(hub));
}

TEST_F(Hub, AWaitingRewardSlidesInAndTakesTheMenus) {
    rewardWaits(java, true);
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->m_dailyReward()->isRewardCollected);
    EXPECT_TRUE(hub->m_dailyReward()->isShown);
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_FALSE(m->enabled());
    EXPECT_EQ(HomeScreen::maxLifes, 5);
}

TEST_F(Hub, TheMessagingAppInstallGetsCapEightAndTheWelcomeOnlyOnce) {
    rewardWaits(java, true);
    java.zelto = true;
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(HomeScreen::maxLifes, 8);
    ZeltoPopUp* welcome = hub->m_zeltoPopUp();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->parent(), hub);
    EXPECT_TRUE(welcome->isOpen);
    EXPECT_FALSE(engine::Settings::shared().boolOf("isFirstTime", true));
    // On the welcome's build the reward waits but stays in "Normal", and the menus stay on.
    EXPECT_FALSE(hub->m_dailyReward()->isShown);
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_TRUE(m->enabled());

    HomeScreen::maxLifes = 5;
    HomeScreen* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(HomeScreen::maxLifes, 8);
    EXPECT_EQ(second->m_zeltoPopUp(), nullptr);
    EXPECT_TRUE(second->m_dailyReward()->isShown);
}

TEST_F(Hub, TheFirstHubOfALaunchCountsTheLaunchAndReportsTheWallet) {
    Ostrel::qorid = "q7";
    engine::Settings& settings = engine::Settings::shared();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(settings.intOf("HomeScr_sess", 0), 1);
    EXPECT_EQ(settings.intOf("sessID", -1), 0);
    EXPECT_EQ(java.events(), (std::vector<std::string>{"Home_Screen_Gen", "HomeScreen"}));
    EXPECT_EQ(java.callCount("doGooglePlusLogin"), 1u);
    EXPECT_EQ(java.callCount("setUserData"), 1u);
    std::vector<std::vector<std::string>> wallet, gameplay;
    for (const auto& row : java.counters()) {
        if (row[0] == "user_wallet") wallet.push_back(row);
        if (row[0] == "user_gameplay") gameplay.push_back(row);
    }
    ASSERT_EQ(wallet.size(), 12u);
    for (size_t i = 0; i < wallet.size(); ++i) {
        ASSERT_EQ(wallet[i].size(), 10u);
        EXPECT_EQ(wallet[i][1], "q7");
        EXPECT_EQ(wallet[i][2], "q7 | 0 | 1");
        EXPECT_EQ(wallet[i][3], std::to_string(i + 1));
        EXPECT_TRUE(wallet[i][5] == "LOCKED" || wallet[i][5] == "UNLOCKED");
        EXPECT_EQ(wallet[i][9], "");
    }
    ASSERT_EQ(gameplay.size(), 1u);
    EXPECT_EQ(gameplay[0][2], "q7 | 0 | 1");
    EXPECT_EQ(gameplay[0][3], "-1");  // the launch before the first
    EXPECT_EQ(gameplay[0][5], "1");   // area
    EXPECT_EQ(gameplay[0][6], "1");   // "CurrentProgress"
    EXPECT_EQ(gameplay[0][8], "");

    // A second hub in the same launch skips the block.
    java.java->clearCalls();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(settings.intOf("sessID", -1), 0);
    EXPECT_TRUE(java.events().empty());
    EXPECT_TRUE(java.counters().empty());
    EXPECT_EQ(java.callCount("doGooglePlusLogin"), 0u);

    // A new launch (the splash zeroes the flag): the next launch number.
    settings.setInt("HomeScr_sess", 0);
    java.google = true;
    java.java->clearCalls();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(settings.intOf("sessID", -1), 1);
    EXPECT_EQ(java.events(), std::vector<std::string>{"Home_Screen_Gen"});
    EXPECT_EQ(java.callCount("doGooglePlusLogin"), 0u) << "already signed in";
    bool sawLaunchOne = false;
    for (const auto& row : java.counters())
        if (row[0] == "user_gameplay") {
            EXPECT_EQ(row[2], "q7 | 1 | 1");
            EXPECT_EQ(row[3], "0");
            sawLaunchOne = true;
        }
    EXPECT_TRUE(sawLaunchOne);
}

TEST_F(Hub, WithoutAQorIdTheLaunchStillCountsButNothingIsReported) {
    Ostrel::fbid = "fb1";
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(engine::Settings::shared().intOf("sessID", -1), 0);
    EXPECT_TRUE(java.counters().empty());
    EXPECT_EQ(java.callCount("setUserData"), 0u);
    // With both ids every hub sends who the player is.
    Ostrel::qorid = "q1";
    java.java->clearCalls();
    ASSERT_NE(open(), nullptr);
    const auto rows = java.counters();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "user_info");
    EXPECT_EQ(rows[0][2], "fb1");
}

TEST_F(Hub, EachVisitClearsChallengeModeAndUpdatesTheOpponentsFromTheRecords) {
    java.java->answer(
        hubtest::kActivity, "getAllNotifications", "()Ljava/lang/String;",
        engine::JavaResult::ofText(R"([{"sendername":"Bots 4","fbimgurl":"Bots/3.png","playerlevel":"6","mapid":"1"},)"
                                   R"({"sendername":"Ana","senderfbid":"fb9","fbimgurl":"http://a","mapid":"12",)"
                                   R"("playerlevel":"99999999999999999999"},)"
                                   R"({"sendername":"Ravi","senderfbid":"fb3","playerlevel":"-4","mapid":"21"},)"
                                   R"({"sendername":"Mo","senderfbid":"fb5","playerlevel":"x","mapid":"30"},)"
                                   R"({"sendername":"Lee","senderfbid":"fb8","fbimgurl":"https://p/Bots/1.png",)"
                                   R"("playerlevel":"4","mapid":"1"}])"));
    ChallengeEngine::isChallengeMode = true;
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(ChallengeEngine::isChallengeMode);
    EXPECT_TRUE(hub->challengeNotifIcon->visible());
    PlayerProfile* profile = PlayerProfile::getInstance();
    ASSERT_EQ(profile->opponents.size(), 5u);
    EXPECT_TRUE(profile->opponents.at("Bots 4").bot);
    // A friend's picture address that holds "Bots" is still a friend's, keyed by the id.
    EXPECT_FALSE(profile->opponents.at("fb8").bot);
    EXPECT_EQ(profile->opponents.at("fb8").level, 4);
    EXPECT_EQ(profile->opponents.at("Bots 4").level, 6);
    // Levels from another phone are kept within the levels a player can have.
    EXPECT_EQ(profile->opponents.at("fb9").level, PlayerInfo::kMaxLevel);
    EXPECT_EQ(profile->opponents.at("fb9").name, "Ana");
    EXPECT_EQ(profile->opponents.at("fb3").level, PlayerInfo::kMinLevel);
    EXPECT_EQ(profile->opponents.at("fb5").level, PlayerInfo::kMinLevel);
}

TEST_F(Hub, TheLivesTimerCountsDownOnTheLocalClockAndGrantsWhenItEnds) {
    java.lives = 3;
    java.minutes = 2;
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    // The local time of the frame just run, computed here on our own.
    auto local = [] {
        struct tm t {};
        const time_t now = engine::Clock::shared().wallTime();
        localtime_r(&now, &t);
        return t;
    };
    // Two minutes to the next life: one whole minute and what is left of this one, on a clock
    // whose seconds run 00 to 59 (at second 0 that is 02:00).
    struct tm t = local();
    const int left = 60 + 60 - t.tm_sec;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%02d:%02d", left / 60, left % 60);
    EXPECT_EQ(hub->lifeCount->text(), "3");
    EXPECT_EQ(hub->timerText->text(), expected);
    EXPECT_FALSE(hub->m_lifeTimerFirstPass);
    EXPECT_EQ(java.lives, 3) << "the first pass grants nothing";

    // Two minute changes later the count-down has run out; the next pass grants one life.
    h.stepUntil([&] { return hub->m_minsToNextLife == 0; }, 130);
    EXPECT_EQ(java.lives, 3);
    h.step();
    EXPECT_EQ(java.lives, 4);
    EXPECT_EQ(hub->lifeCount->text(), "4");

    // At the cap the text is "FULL" and nothing more is granted, frame after frame.
    java.lives = 5;
    hub->resetLivesTimer();
    h.step(30);
    EXPECT_EQ(hub->timerText->text(), "FULL");
    EXPECT_EQ(java.lives, 5);
}

TEST_F(Hub, AcceptedTicketsAreNeverWrittenOverByTheTimer) {
    java.lives = 2;
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->lifeCount->text(), "2");
    // The tickets pop-up accepted two tickets from friends on the Java side.
    java.lives = 4;
    hub->resetLivesTimer();
    h.step();
    EXPECT_EQ(java.lives, 5);
    EXPECT_EQ(hub->lifeCount->text(), "5");
    EXPECT_EQ(hub->timerText->text(), "FULL");
}

TEST_F(Hub, GoingAwayLetsGoOfThePopUpsTheirManagersAndTheObservers) {
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    std::vector<engine::Weak<engine::SequencePlayer>> managers;
    for (engine::SequencePlayer* m :
         {hub->m_settingsAnimationManager(), hub->m_giftAnimationManager(), hub->m_buyAnimationManager(),
          hub->m_ticketAnimationManager(), hub->m_loadingAnimationManager(), hub->m_quitAnimationManager(),
          hub->m_fbLoadingAnimationManager(), hub->m_dailyRewardAnimationManager(),
          hub->m_challengeFbLoginAnimationManager(), hub->m_challengeOfflineAnimationManager(),
          hub->m_challengeUpdateAnimationManager(), hub->m_animationManager.get()})
        managers.emplace_back(m);
    engine::Weak<HomeScreen> gone(hub);
    hub->achievementsClicked(nullptr);  // observes "GPUSERDATA_JSON"
    hub->fbClicked(nullptr);            // observes "FBUSERDATA_JSON"
    EXPECT_EQ(engine::Notifications::shared().observerCount("GPUSERDATA_JSON"), 1u);

    h.runScene(engine::Scene::make());
    h.step(2);
    EXPECT_EQ(gone.get(), nullptr);
    for (const auto& m : managers) EXPECT_EQ(m.get(), nullptr);
    EXPECT_EQ(engine::Notifications::shared().observerCount("GPUSERDATA_JSON"), 0u);
    EXPECT_EQ(engine::Notifications::shared().observerCount("FBUSERDATA_JSON"), 0u);
    java.google = true;
    Ostrel::onGPlusUserData("{}");  // reaches no hub
    EXPECT_EQ(java.callCount("displayAchievements"), 0u);
}

TEST_F(Hub, Screenshot) {
    java.lives = 3;
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    h.advance(0.5);
    const engine::Pixels px = h.draw();
    h.screenshot("home_screen.png");
    // The PLAY button's green face where its node stands.
    const engine::Color4 play = px.atScene(hub->m_careerNode->toWorld({65, 5}));
    EXPECT_GT(play.g, play.r);
    EXPECT_GT(play.g, play.b);
}

namespace {

// One of the hub's pop-ups opened and closed through the hub with its own sequences: it shows
// and the hub knows it, the hub's menus go off for the ones that take the screen (and stay on for
// the others), and closing gives them back.
template <class T>
void openAndClose(engine::testing::Harness& h, HomeScreen* hub, const char* in, const char* out, bool menusOff,
                  const char* name) {
    SCOPED_TRACE(name);
    hub->enableMenu();
    EXPECT_FALSE(hub->isPopUpOpen<T>());
    T* shown = hub->openPopUp<T>(in);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown, hub->popUp<T>());
    EXPECT_EQ(shown->animationManager->running(), in);
    EXPECT_TRUE(hub->isPopUpOpen<T>());
    const std::vector<engine::Node*> open = hub->openPopUps();
    EXPECT_EQ(std::count(open.begin(), open.end(), static_cast<engine::Node*>(shown)), 1);
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_EQ(m->enabled(), !menusOff);
    h.advance(2.0);
    hub->closePopUp<T>(out);
    EXPECT_EQ(shown->animationManager->running(), out);
    EXPECT_FALSE(hub->isPopUpOpen<T>());
    for (engine::Menu* m : sevenMenus(hub)) EXPECT_TRUE(m->enabled());
    h.advance(2.0);
}

}  // namespace

TEST_F(Hub, OpensAndClosesEachPopUpTurningItsMenusOffAndOnAndItsScopeFreesThemAll) {
    rewardWaits(java, false);
    HomeScreen* hub = open();
    ASSERT_NE(hub, nullptr);
    openAndClose<SettingsScreen>(h, hub, "In", "Out", true, "settings");
    openAndClose<BuyScreen>(h, hub, "In", "Out", true, "store");
    openAndClose<FriendsMFS>(h, hub, "SendGift_In", "SendGift_Out_Quit", true, "gifts");
    openAndClose<TicketCounterUI>(h, hub, "TicketCounter_In", "TicketCounter_Quit", true, "tickets");
    openAndClose<DailyReward>(h, hub, "In", "Out", true, "daily reward");
    openAndClose<GameQuit>(h, hub, "In", "Out", false, "quit");
    openAndClose<FbLoading>(h, hub, "In", "Out", false, "wait overlay");
    openAndClose<ChallengesFBLogin>(h, hub, "In", "Out", false, "challenge login");
    openAndClose<ChallengesOfflineNotif>(h, hub, "In", "Out", false, "challenge offline");
    openAndClose<ChallengesUpdate>(h, hub, "In", "Out", false, "challenge update");
    // The welcome pop-up is made when it is first shown.
    EXPECT_EQ(hub->m_zeltoPopUp(), nullptr);
    openAndClose<ZeltoPopUp>(h, hub, "In", "Out", false, "welcome");
    EXPECT_TRUE(h.alerts().empty());

    std::vector<engine::Weak<engine::Node>> popUps;
    for (engine::Node* p :
         {static_cast<engine::Node*>(hub->m_settingsScreen()), static_cast<engine::Node*>(hub->m_buyScreen()),
          static_cast<engine::Node*>(hub->m_giftPopUp()), static_cast<engine::Node*>(hub->m_ticketPopUp()),
          static_cast<engine::Node*>(hub->m_dailyReward()), static_cast<engine::Node*>(hub->m_quitPopUp()),
          static_cast<engine::Node*>(hub->popUp<FbLoading>()), static_cast<engine::Node*>(hub->m_challengeFbLogin()),
          static_cast<engine::Node*>(hub->m_challengeOfflineNotif()),
          static_cast<engine::Node*>(hub->m_challengeUpdate()), static_cast<engine::Node*>(hub->m_zeltoPopUp()),
          static_cast<engine::Node*>(hub->m_loadingScreen())}) {
        ASSERT_NE(p, nullptr);
        popUps.emplace_back(p);
    }
    h.runScene(engine::Scene::make());
    h.step(2);
    for (const auto& p : popUps) EXPECT_EQ(p.get(), nullptr);
}
