// The hub's buttons through real touches on the virtual clock: PLAY and its 2 s wait, the back
// key and the quit pop-up, the music, CHALLENGE and ACHIEVEMENTS, the pop-up openers, the gifts
// button and the answers of the social logins.
#include <gtest/gtest.h>

#include <algorithm>

#include "HubFixture.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengesFBLogin.h"
#include "challenges/ChallengesInvite.h"
#include "challenges/ChallengesOfflineNotif.h"
#include "challenges/ChallengesUpdate.h"
#include "challenges/PlayerProfile.h"
#include "economy/BuyScreen.h"
#include "economy/DailyReward.h"
#include "economy/FriendsMFS.h"
#include "economy/SettingsScreen.h"
#include "economy/TicketCounterUI.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "ingame/GamePlay.h"
#include "shell/GameQuit.h"
#include "ui/LoadingScreen.h"

using hubtest::HubJava;

namespace {

// Drives a real hub scene with touches, back keys and simulated Java answers, then judges it by
// what it leaves behind: recorded Java calls, the sound log, stored settings and the running
// layer. The fixture owns the harness and the Java double, and each test sets the Java answers it
// needs before opening the hub. Time moves only through the harness, so waits and fades are
// checked just before and just after they end. The Java calls and sound events pile up during a
// test, so checks either clear them or compare with an earlier count.
constexpr const char* kClick = "Sound/ui_sounds/ui_generic_click_1.wav";
constexpr const char* kIntro = "Sound/ost_mainmenu_bhopu.ogg";
constexpr const char* kTheme = "Sound/ost_mainmenu_theme_loop.ogg";

// Member order matters here: java is built from h.java(), so h has to be declared first, and it is
// then also destroyed last. The hub pointer is a plain observer of a layer that its scene holds.
class HubFlows : public ::testing::Test {
protected:
    // Statics outlive a test, so they are reset on both sides of it. No reward waits by default,
    // because a waiting one slides in with the hub and takes its menus.
    void SetUp() override {
        hubtest::resetHubStatics();
        rewardWaits(false);
    }
    void TearDown() override { hubtest::resetHubStatics(); }

    // Call it before open(), since the hub brings the reward pop-up in while it opens. A later
    // call replaces the answers set in SetUp.
    void rewardWaits(bool waits) {
        java.java->answer(hubtest::kActivity, "isBonusGifts", "()I", engine::JavaResult::ofInt(waits ? 1 : 0));
        java.java->answer(hubtest::kActivity, "dayofBonus", "()I", engine::JavaResult::ofInt(1));
        java.java->answer(hubtest::kActivity, "getTimeIntervalForBonus", "()J", engine::JavaResult::ofLong(3600000));
    }
    // Builds a fresh hub, makes its scene the running one and steps one frame. The hub has to be
    // the scene's first child; with no child or another type there, the result is null. A second
    // call in the same test replaces the pointer, so pointers taken from the earlier hub must not
    // be used afterwards.
    HomeScreen* open() {
        engine::Scene* scene = HomeScreen::homeScreenScene();
        h.runScene(scene);
        h.step();
        hub = scene->children().empty() ? nullptr : dynamic_cast<HomeScreen*>(scene->children()[0]);
        return hub;
    }
    // Counts over the whole sound log, which is not cleared between presses. A test that presses
    // more than once has to compare with a count taken earlier.
    size_t clicks() const {
        size_t n = 0;
        for (const auto& e : h.sound()->events())
            if (e.what == "playEffect" && e.file == kClick) ++n;
        return n;
    }
    // Returns the started tracks in playing order, so index 0 is the first one of the test.
    std::vector<engine::AudioLog::Event> music() const {
        std::vector<engine::AudioLog::Event> out;
        for (const auto& e : h.sound()->events())
            if (e.what == "playMusic") out.push_back(e);
        return out;
    }
    template <class T>
    T* running() const {
        return hubtest::runningLayer<T>();
    }
    // Compares the layer itself and not just its type, so a newly built hub in another scene would
    // not pass.
    bool stillOnHub() const { return hub && running<HomeScreen>() == hub; }
    size_t count(const std::vector<std::string>& v, const std::string& s) const {
        return size_t(std::count(v.begin(), v.end(), s));
    }

    engine::testing::Harness h;
    HubJava java{h.java()};
    HomeScreen* hub = nullptr;
};

}  // namespace

// A fresh profile has no IsLevelLoadedFirstTime setting, and that sends PLAY straight to level 1.
TEST_F(HubFlows, TheFirstPlayStartsLevelOneTwoSecondsAfterThePress) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h.press("careerClicked"));
    EXPECT_EQ(java.eventCounters(), std::vector<std::string>{"careerClicked"});
    LoadingScreen* loading = hub->m_loadingScreen();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->visible());
    EXPECT_TRUE(loading->isShowing);
    EXPECT_TRUE(hub->m_playClicked);
    EXPECT_EQ(clicks(), 0u) << "PLAY clicks when its step runs, not at the press";

    // The press ended one frame ago; the step runs 120 frames after it.
    h.step(118);
    // One frame since the press plus these 118 makes 119, one short of the 120 that 2 s take at 60
    // frames a second. The next single step completes the wait.
    EXPECT_EQ(clicks(), 0u);
    EXPECT_FALSE(engine::Stage::shared().inTransition());
    h.step();
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(engine::Stage::shared().inTransition());
    // The hub lets go of its animation manager as soon as it starts to leave, while the fade still
    // shows it.
    EXPECT_EQ(hub->m_animationManager, nullptr);
    // The fallback is true, so reading false proves that the setting was really written.
    EXPECT_FALSE(engine::Settings::shared().boolOf("IsLevelLoadedFirstTime", true));
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 1);
    bool released = false;
    for (const auto& e : h.sound()->events()) released = released || (e.what == "stopMusic" && e.value == 1);
    EXPECT_TRUE(released) << "the hub's music is stopped and its data let go";
    // A 0.2 s fade: the level's scene is in by its middle and the fade over at its end.
    h.step(6);
    EXPECT_NE(running<GamePlay>(), nullptr);
    h.step(6);
    EXPECT_FALSE(engine::Stage::shared().inTransition());
    EXPECT_FALSE(ChallengeEngine::isChallengeMode);
}

// Here the first-play setting is already cleared, which turns PLAY towards the map, and there are
// lives to play with. With lives left, a press during the wait must not restart it.
TEST_F(HubFlows, LaterPlaysGoToTheMapAndWaitingPressesChangeNothing) {
    engine::Settings::shared().setBool("IsLevelLoadedFirstTime", false);
    java.lives = 6;
    ASSERT_NE(open(), nullptr);
    java.java->clearCalls();
    ASSERT_TRUE(h.press("careerClicked"));
    h.advance(1.0);
    ASSERT_TRUE(h.press("careerClicked"));  // while waiting: only the counters
    EXPECT_EQ(java.eventCounters(), (std::vector<std::string>{"careerClicked", "careerClicked"}));
    EXPECT_EQ(java.events(), (std::vector<std::string>{"Tickets_Full", "Tickets_Full"}));
    EXPECT_TRUE(java.toasts().empty());
    // The first press's wait still ends 2 s after it.
    h.advance(0.95);
    // About 1.95 s have passed since the first press but only about 0.95 s since the second. A
    // wait restarted by the second press would still have a second to go, so a running transition
    // shows that the first one was kept.
    EXPECT_TRUE(engine::Stage::shared().inTransition());
    EXPECT_TRUE(GameSharedData::getSharedInstance()->openCurrentLevelOnMap);
    EXPECT_TRUE(h.logged("HomeScreen: the level map is not built yet; an empty scene"));
    h.advance(0.25);
    EXPECT_EQ(running<HomeScreen>(), nullptr);
    EXPECT_EQ(running<GamePlay>(), nullptr);
    EXPECT_TRUE(engine::Settings::shared().boolOf("IsLevelLoadedFirstTime", true) == false);
}

// The opposite of the case with lives: each press cancels the pending step and schedules it anew.
// The first-play setting is untouched, so level 1 starts even with no lives.
TEST_F(HubFlows, WithoutLivesEveryPressIsToldAndRestartsTheWait) {
    java.lives = 0;
    Ostrel::qorid = "q1";
    ASSERT_NE(open(), nullptr);
    java.java->clearCalls();
    ASSERT_TRUE(h.press("careerClicked"));
    h.advance(1.0);
    ASSERT_TRUE(h.press("careerClicked"));
    EXPECT_EQ(java.toasts(), (std::vector<std::string>{"No Tickets..... ", "No Tickets..... "}));
    EXPECT_EQ(count(java.eventCounters(), "tickets_over"), 2u);
    EXPECT_EQ(count(java.events(), "Tickets_Over"), 2u);
    // The step runs 2 s after the last press, once, and still starts level 1.
    h.advance(1.9);
    // About 2.9 s after the first press nothing has started, so its wait was really replaced. The
    // 0.15 s that follow bring the second press to about 2.05 s.
    EXPECT_FALSE(engine::Stage::shared().inTransition());
    h.advance(0.15);
    EXPECT_TRUE(engine::Stage::shared().inTransition());
    // Two presses but one click: the step that plays it ran once, so the replaced wait left
    // nothing behind.
    EXPECT_EQ(clicks(), 1u);
    h.advance(0.2);
    EXPECT_NE(running<GamePlay>(), nullptr);
}

// The player is logged in, so a challenge press would normally leave for the challenge screens;
// the pending PLAY is what holds it back.
TEST_F(HubFlows, ChallengeDuringThePlayWaitOnlyCountsAndThePlayStillRuns) {
    java.fb = true;
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h.press("careerClicked"));
    h.advance(0.5);
    // The handler is called directly, so the result does not depend on whether the button can
    // still be touched under the loading overlay.
    hub->challengeClicked(nullptr);
    EXPECT_EQ(java.eventCounters(), (std::vector<std::string>{"careerClicked", "challengeClicked"}));
    EXPECT_FALSE(ChallengeEngine::isChallengeMode);
    EXPECT_FALSE(engine::Stage::shared().inTransition());
    // This is about 2.1 s after PLAY. Had the challenge press restarted the wait, it would end
    // near 2.5 s and no transition would be running yet.
    h.advance(1.6);
    EXPECT_TRUE(engine::Stage::shared().inTransition());
    h.advance(0.2);
    EXPECT_NE(running<GamePlay>(), nullptr);
}

TEST_F(HubFlows, MusicStartsWithTheIntroAndLoopsTheThemeFiveSecondsLater) {
    ASSERT_NE(open(), nullptr);
    engine::Node* musicNode = hub->childByTag(HomeScreen::kMusicNodeTag);
    ASSERT_NE(musicNode, nullptr);
    EXPECT_TRUE(musicNode->children().empty());
    auto played = music();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].file, kIntro);
    EXPECT_FALSE(played[0].loop);
    // The checks stand on both sides of the 5 s mark: about 4.9 s with one track, then about 5.05
    // s with two.
    h.advance(4.9);
    EXPECT_EQ(music().size(), 1u);
    h.advance(0.15);
    played = music();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1].file, kTheme);
    EXPECT_TRUE(played[1].loop);
}

// Another scene takes over at 2 s and the clock runs on to 7 s, well past the moment the theme was
// due. The pending start must therefore end with the hub, or menu music would play over the next
// scene.
TEST_F(HubFlows, LeavingWithinFiveSecondsNeverStartsTheTheme) {
    ASSERT_NE(open(), nullptr);
    h.advance(2.0);
    h.runScene(engine::Scene::make());
    h.advance(5.0);
    for (const auto& e : music()) EXPECT_NE(e.file, kTheme);
}

TEST_F(HubFlows, BackClosesTheFirstOpenPopUpThenOpensTheQuitPopUpOnce) {
    rewardWaits(true);
    ASSERT_NE(open(), nullptr);
    DailyReward* reward = hub->m_dailyReward();
    ASSERT_TRUE(reward->isOpen);  // it slid in with the hub
    // The open reward pop-up holds the menus, so they are given back by hand; otherwise the
    // settings button could not be pressed while the reward is still up.
    hub->enableMenu();
    ASSERT_TRUE(h.press("settingsClicked"));
    SettingsScreen* settings = hub->m_settingsScreen();
    ASSERT_TRUE(settings->isOpen);
    GameQuit* quit = hub->m_quitPopUp();

    // Each back key closes one pop-up. Settings goes first and the reward stays, and the quit
    // pop-up comes only when neither is open.
    h.back();
    h.step();
    EXPECT_FALSE(settings->isOpen);
    EXPECT_TRUE(reward->isOpen);
    EXPECT_FALSE(quit->isOpen);
    h.back();
    h.step();
    EXPECT_FALSE(reward->isOpen);
    EXPECT_FALSE(quit->isOpen);
    h.back();
    h.step();
    EXPECT_TRUE(quit->isOpen);
    EXPECT_EQ(hub->m_quitAnimationManager()->running(), "In");
    // Lets the slide-in finish, so the manager runs nothing. If the next back key opened the
    // pop-up again, a running In would show it.
    h.advance(2.0);
    EXPECT_EQ(hub->m_quitAnimationManager()->running(), "");
    h.back();  // already open: nothing
    h.step();
    EXPECT_EQ(hub->m_quitAnimationManager()->running(), "");
    EXPECT_TRUE(quit->isOpen);

    // "No" answers it: closed and slid out, and the back key opens it again.
    ASSERT_TRUE(h.press("noClicked"));
    EXPECT_FALSE(quit->isOpen);
    EXPECT_EQ(hub->m_quitAnimationManager()->running(), "Out");
    h.advance(1.0);
    h.back();
    h.step();
    EXPECT_TRUE(quit->isOpen);
}

TEST_F(HubFlows, BackIsIgnoredOnceTheLoadingOverlayShowsAndDoesNotSeeTheGiftsPopUp) {
    ASSERT_NE(open(), nullptr);
    // The gifts pop-up open: the back key does not consult it.
    hub->m_giftPopUp()->playAnimation("SendGift_In");
    h.back();
    h.step();
    // The quit pop-up opens on the first back key, although a gifts pop-up is showing. Had the
    // gifts pop-up been asked, the key would have been spent on closing it.
    EXPECT_TRUE(hub->m_quitPopUp()->isOpen);
    hub->m_quitPopUp()->noClicked(nullptr);
    hub->m_giftPopUp()->playAnimation("Normal");
    h.advance(1.0);

    ASSERT_TRUE(h.press("settingsClicked"));
    // Settings took the menus when it opened. They are handed back so that PLAY can be pressed
    // with settings still open, which gives the ignored back key something it would otherwise
    // close.
    hub->enableMenu();
    ASSERT_TRUE(h.press("careerClicked"));
    h.back();
    h.step();
    EXPECT_TRUE(hub->m_settingsScreen()->isOpen);
    EXPECT_FALSE(hub->m_quitPopUp()->isOpen);
}

// The conditions are asked in a fixed order: challenge mode, then network, then login. With all
// three missing, as in the second row, the player sees just the update pop-up and no toast.
TEST_F(HubFlows, ChallengeShowsThePopUpOfTheFirstMissingConditionOrGoesOn) {
    struct Case {
        const char* what;
        bool challenges, network, fb;
        const char* shown;  // the pop-up that opens, or null: the challenge screens
        bool toast;         // "Internet is not active"
    };
    const Case table[] = {
        {"mode off", false, true, true, "update", false},
        {"mode off and offline", false, false, false, "update", false},
        {"offline", true, false, true, "offline", true},
        {"offline and logged out", true, false, false, "offline", true},
        {"logged out", true, true, false, "login", false},
        {"logged in", true, true, true, nullptr, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        java.challenges = c.challenges;
        java.network = c.network;
        java.fb = c.fb;
        // Every row gets a new hub, so a pop-up left visible by the row before cannot satisfy or
        // spoil this one.
        ASSERT_NE(open(), nullptr);
        java.java->clearCalls();
        ChallengeEngine::isChallengeMode = false;
        const size_t before = clicks();
        ASSERT_TRUE(h.press("challengeClicked"));
        EXPECT_EQ(java.eventCounters(), std::vector<std::string>{"challengeClicked"});
        // The mode is switched on by the press itself, even when a pop-up then refuses to go on.
        EXPECT_TRUE(ChallengeEngine::isChallengeMode);
        EXPECT_TRUE(PlayerProfile::getInstance()->userInfo);
        EXPECT_EQ(clicks(), before + 1);
        // A null pointer must not be turned into a std::string. The replacement equals none of the
        // three names, so the logged-in row demands that all three pop-ups stay hidden.
        const std::string shown = c.shown ? c.shown : "";
        EXPECT_EQ(hub->m_challengeUpdate()->updateNode->visible(), shown == "update");
        EXPECT_EQ(hub->m_challengeOfflineNotif()->offlineNode->visible(), shown == "offline");
        EXPECT_EQ(hub->m_challengeFbLogin()->offlineNode->visible(), shown == "login");
        EXPECT_EQ(java.toasts(),
                  c.toast ? std::vector<std::string>{"Internet is not active"} : std::vector<std::string>{});
        if (c.shown) {
            h.advance(1);
            EXPECT_TRUE(stillOnHub());
        } else {
            h.advance(1);
            EXPECT_NE(running<ChallengesInvite>(), nullptr) << "the first visit: the first-time screen";
        }
    }
}

TEST_F(HubFlows, ALoggedInPlayerGoesToTheFirstTimeScreenThenTheChallengeHub) {
    java.fb = true;
    engine::Settings::shared().setText("myName", "Asha");
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h.press("challengeClicked"));
    // The profile is filled from the stored settings at the press. No picture was stored, so its
    // address is empty.
    EXPECT_EQ(PlayerProfile::getInstance()->playerName, "Asha");
    EXPECT_EQ(PlayerProfile::getInstance()->playerImageUrl, "");
    EXPECT_EQ(hub->m_animationManager, nullptr);
    h.advance(0.5);
    EXPECT_NE(running<ChallengesInvite>(), nullptr);
    EXPECT_TRUE(ChallengeEngine::isChallengeMode);

    // With challengeFtue false the same press skips the first-time screen. Opening a new hub also
    // switches the challenge mode off again, as the next check shows.
    engine::Settings::shared().setBool("challengeFtue", false);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(ChallengeEngine::isChallengeMode);
    ASSERT_TRUE(h.press("challengeClicked"));
    // The scenes change 0.25 s into the fade, so 0.2 s is still too early and 0.3 s is past it.
    h.advance(0.2);
    EXPECT_EQ(running<ChallengeHomeScreen>(), nullptr) << "a 0.5 s fade swaps at its middle";
    h.advance(0.1);
    EXPECT_NE(running<ChallengeHomeScreen>(), nullptr);
}

// Signed out and offline, every press shows the toast and asks for the sign-in again, but the
// observer is added once. A second observer would open the achievements twice for one answer.
TEST_F(HubFlows, AchievementsOpenAtOnceOrAfterTheGoogleSignIn) {
    Ostrel::qorid = "q1";
    java.network = false;
    ASSERT_NE(open(), nullptr);
    java.java->clearCalls();
    ASSERT_TRUE(h.press("achievementsClicked"));
    ASSERT_TRUE(h.press("achievementsClicked"));
    EXPECT_EQ(java.toasts(), (std::vector<std::string>{"Please check your internet connection!",
                                                       "Please check your internet connection!"}));
    EXPECT_EQ(java.callCount("doGooglePlusLogin"), 2u);
    EXPECT_EQ(engine::Notifications::shared().observerCount("GPUSERDATA_JSON"), 1u);
    for (const auto& row : java.counters()) EXPECT_EQ(row[3], "Guest");

    // The answer, signed in: the achievements screen, also after PLAY.
    ASSERT_TRUE(h.press("careerClicked"));
    // The double reports the sign-in before the answer is delivered. The pending PLAY does not
    // block this path, as it does a press on the button.
    java.google = true;
    java.java->answer(hubtest::kActivity, "displayAchievements", "()V", engine::JavaResult::ofVoid());
    Ostrel::onGPlusUserData("{}");
    EXPECT_EQ(java.callCount("displayAchievements"), 1u);
    Ostrel::onGPlusUserData("{}");  // the observer stays
    EXPECT_EQ(java.callCount("displayAchievements"), 2u);

    // After PLAY a press only shows the toast.
    java.java->clearCalls();
    hub->achievementsClicked(nullptr);
    EXPECT_EQ(java.toasts().size(), 1u);
    EXPECT_EQ(java.callCount("displayAchievements"), 0u);
}

// The pop-ups run one after another in a single hub, with a second of clock after each close so
// that the slide-out is over before the next press.
TEST_F(HubFlows, ThePopUpButtonsOpenTheirPopUpsAndTakeTheMenus) {
    ASSERT_NE(open(), nullptr);
    // No reward waits: the daily-reward button does nothing.
    ASSERT_TRUE(h.press("dailyRewardClicked"));
    EXPECT_FALSE(hub->m_dailyReward()->isShown);
    EXPECT_TRUE(hub->careerMenu->enabled());

    ASSERT_TRUE(h.press("settingsClicked"));
    EXPECT_TRUE(hub->m_settingsScreen()->isOpen);
    EXPECT_FALSE(hub->settingsMenu->enabled());
    // One click for two presses: the daily-reward button stayed silent because no reward waits.
    EXPECT_EQ(clicks(), 1u);
    hub->m_settingsScreen()->closeActionHandling();
    EXPECT_TRUE(hub->settingsMenu->enabled()) << "a closing pop-up gives the menus back";
    h.advance(1.0);

    ASSERT_TRUE(h.press("marketClicked"));
    EXPECT_TRUE(hub->m_buyScreen()->isOpen);
    EXPECT_TRUE(hub->m_buyScreen()->isSwipeEnabled);
    EXPECT_EQ(count(java.events(), "Buy_Screen_Open"), 1u);
    EXPECT_FALSE(hub->marketMenu->enabled());
    hub->m_buyScreen()->closeActionHandling();
    h.advance(1.0);

    // Tickets without a Facebook login: refused with a toast, the menus back.
    ASSERT_TRUE(h.press("buyTicketClicked"));
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"Fb is not logged in"});
    EXPECT_TRUE(hub->ticketMenu->enabled());
    EXPECT_FALSE(hub->m_ticketPopUp()->isOpen);

    // After PLAY: settings, store and tickets do nothing.
    ASSERT_TRUE(h.press("careerClicked"));
    // PLAY's own click comes 2 s later, and no time passes between this count and the check. A
    // click heard here could come only from one of the three blocked handlers.
    const size_t before = clicks();
    hub->settingsClicked(nullptr);
    hub->marketClicked(nullptr);
    hub->buyTicketClicked(nullptr);
    EXPECT_FALSE(hub->m_settingsScreen()->isOpen);
    EXPECT_FALSE(hub->m_buyScreen()->isOpen);
    EXPECT_EQ(clicks(), before);
    // Still the one toast from the refused tickets, so the blocked ticket button did not even
    // reach its login check.
    EXPECT_EQ(java.toasts().size(), 1u);
}

// Logged in, the first press asks for the received requests and the pop-up waits for the answer.
// The menus stay taken meanwhile, so the repeated press goes straight to the handler.
TEST_F(HubFlows, TicketsWaitForTheReceivedRequestsOnceAThenOpenAtOnce) {
    java.fb = true;
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h.press("buyTicketClicked"));
    EXPECT_EQ(java.callCount("checkForFbGifts"), 1u);
    EXPECT_TRUE(hub->m_observingRequestData);
    EXPECT_FALSE(hub->ticketMenu->enabled());
    hub->buyTicketClicked(nullptr);  // asked again, observed once
    EXPECT_EQ(java.callCount("checkForFbGifts"), 2u);

    // This one answer does three things: it opens the pop-up, marks the requests as loaded and
    // ends the observation. The loaded mark is what lets later presses skip the question.
    Ostrel::onFbRequestData("[]");
    TicketCounterUI* tickets = hub->m_ticketPopUp();
    EXPECT_TRUE(tickets->isOpen);
    EXPECT_TRUE(hub->m_requestDataLoaded);
    EXPECT_FALSE(hub->m_observingRequestData);
    tickets->closeActionHandling();
    h.advance(1.0);

    // Later presses open it at once; later answers find no hub observer.
    java.java->clearCalls();
    hub->enableMenu();
    ASSERT_TRUE(h.press("buyTicketClicked"));
    EXPECT_EQ(java.callCount("checkForFbGifts"), 0u);
    EXPECT_TRUE(tickets->isOpen);
    tickets->closeActionHandling();
    h.advance(1.0);
    Ostrel::onFbRequestData("[]");
    // The pop-up was closed before this second answer, so an observer left behind would show
    // itself by opening it again.
    EXPECT_FALSE(tickets->isOpen);
}

// The press alone gives no click and leaves the menus enabled; both change when the gift flow
// really opens. The toast about a successful login appears for every answer, even a failed one, so
// it says nothing about the outcome.
TEST_F(HubFlows, TheGiftsButtonLogsInFirstAndTheAnswerOpensTheGiftFlow) {
    Ostrel::qorid = "q1";
    ASSERT_NE(open(), nullptr);
    java.java->clearCalls();
    ASSERT_TRUE(h.press("googlePlusClicked"));
    EXPECT_EQ(java.toasts(), std::vector<std::string>{"Loading.Please wait..."});
    EXPECT_EQ(java.callCount("doFacebookLogin"), 1u);
    EXPECT_EQ(clicks(), 0u);
    EXPECT_TRUE(hub->socialMenu->enabled());
    ASSERT_EQ(java.counters().size(), 1u);
    EXPECT_EQ(java.counters()[0][3], "Guest");

    // A failed and a malformed answer: the toast only.
    for (const char* answer : {R"({"responseStatus":"FAILED"})", "{", R"({"data":{}})"}) {
        SCOPED_TRACE(answer);
        java.java->clearCalls();
        Ostrel::onFbUserData(answer);
        EXPECT_EQ(java.toasts(), std::vector<std::string>{"FB Login Successful"});
        EXPECT_EQ(java.callCount("getAllFbFriends"), 0u);
    }
    // A good answer with the login now reported: the gift flow opens.
    java.fb = true;
    java.java->clearCalls();
    Ostrel::onFbUserData(R"({"responseStatus":"SUCCESS","data":{"nid":"77","accessToken":"SECRET-TOKEN"}})");
    EXPECT_EQ(java.toasts(), (std::vector<std::string>{"FB Login Successful", "Loading.Please wait..."}));
    EXPECT_EQ(java.callCount("getAllFbFriends"), 1u);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(hub->socialMenu->enabled());
    EXPECT_EQ(java.counters().back()[3], "FB");
    // The answer carries an access token, and none of the lines logged during the whole test may
    // contain it.
    for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("SECRET-TOKEN"), std::string::npos) << line;
}

// The first usable answer fills the settings and the profile, and the Qor login follows it. Values
// already stored win over later answers.
TEST_F(HubFlows, TheChallengeLoginKeepsTheFirstNameAndPictureThenStartsTheQorLogin) {
    ASSERT_NE(open(), nullptr);
    ChallengesFBLogin* login = hub->m_challengeFbLogin();
    login->fbLoginClicked(nullptr);
    EXPECT_EQ(java.callCount("doFacebookLogin"), 1u);
    PlayerProfile* profile = PlayerProfile::getInstance();
    engine::Settings& settings = engine::Settings::shared();

    Ostrel::onFbUserData(R"({"responseStatus":"SUCCESS","data":{"fname":"Asha","imageUrl":"http://p/a.png"}})");
    EXPECT_EQ(settings.textOf("myName", ""), "Asha");
    EXPECT_EQ(settings.textOf("imageurl", ""), "http://p/a.png");
    EXPECT_EQ(profile->playerName, "Asha");
    EXPECT_EQ(java.callCount("doQorLogin"), 1u);
    EXPECT_EQ(engine::Notifications::shared().observerCount("USER_DATA_JSON"), 1u);

    // A later answer with another name keeps the stored one; a failed one stores nothing but
    // still starts the Qor login; a malformed one starts nothing.
    Ostrel::onFbUserData(R"({"responseStatus":"SUCCESS","data":{"fname":"Other","imageUrl":7}})");
    // The new name is ignored because one is stored, and the picture, a number here, does not
    // replace the stored address.
    EXPECT_EQ(profile->playerName, "Asha");
    EXPECT_EQ(profile->playerImageUrl, "http://p/a.png");
    Ostrel::onFbUserData(R"({"responseStatus":"FAILED","data":{"fname":"X"}})");
    EXPECT_EQ(settings.textOf("myName", ""), "Asha");
    // Three readable answers, the failed one included, make three Qor logins. The malformed text
    // leaves the count at 3, although the toast appears for all four.
    EXPECT_EQ(java.callCount("doQorLogin"), 3u);
    Ostrel::onFbUserData("not json");
    EXPECT_EQ(java.callCount("doQorLogin"), 3u);
    EXPECT_EQ(count(java.toasts(), "FB Login Successful"), 4u);
    Ostrel::onQorUserData(R"({"responseStatus":"SUCCESS","data":{"qorid":"Q9"}})");
    EXPECT_TRUE(h.logged("HomeScreen: Qor login answered"));
}

// The gift flow and the challenge login wait for the same notification, and the hub registers once
// for it. The order of the two calls below therefore decides which of them gets the answer.
TEST_F(HubFlows, TheFirstLoginObserverOfTheHubAnswersEveryLaterLogin) {
    ASSERT_NE(open(), nullptr);
    hub->fbClicked(nullptr);  // logged out: the gifts observer first
    hub->m_challengeFbLogin()->fbLoginClicked(nullptr);
    EXPECT_EQ(engine::Notifications::shared().observerCount("FBUSERDATA_JSON"), 1u);
    java.fb = true;
    Ostrel::onFbUserData(R"({"responseStatus":"SUCCESS","data":{"fname":"Asha","imageUrl":"u"}})");
    EXPECT_EQ(java.callCount("getAllFbFriends"), 1u) << "the gift flow";
    // The challenge login was asked last but gets nothing: no Qor login starts and no name is
    // stored.
    EXPECT_EQ(java.callCount("doQorLogin"), 0u);
    EXPECT_EQ(engine::Settings::shared().textOf("myName", ""), "");
}
