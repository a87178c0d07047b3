#pragma once
// The home hub: the scene the start-up fades to and the one the level map, the store and the
// challenge screens come back to. Built from "GameUI/HomeScreenUI.ccbi"; while it is built it
// makes, once, every pop-up it can show (gifts, settings, store, tickets, quit, the wait
// overlay, daily reward, the welcome pop-up, three challenge pop-ups and the loading overlay),
// which stay its children for its whole life and are shown and hidden with their sequences.
//
// Every visit builds a new hub (homeScreenScene); its creation brings the challenge records and
// the opponents up to date, runs the once-per-launch work of the first hub of a launch, and
// starts the lives timer and the back key. PLAY waits 2 s behind the loading overlay and then
// starts level 1 on the first launch, the level map afterwards.
#include <string>

#include "economy/FriendsPopUpHost.h"
#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "engine/SequencePlayer.h"
#include "engine/Sprite.h"
#include "engine/Weak.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "shell/LifeTimerRules.h"
#include "ui/HubHost.h"
#include "ui/PopUpHost.h"
#include "ui/Screen.h"

class BuyScreen;
class ChallengesFBLogin;
class ChallengesOfflineNotif;
class ChallengesUpdate;
class DailyReward;
class FbLoading;
class FriendsMFS;
class GameQuit;
class LoadingScreen;
class SettingsScreen;
class TicketCounterUI;
class ZeltoPopUp;
namespace engine {
class Scene;
}

class HomeScreen : public engine::Layer,
                   public ui::Screen<HomeScreen>,
                   public engine::ClipListener,
                   public ClosePopUpBehaviour,
                   public ui::HubHost,
                   public FriendsPopUpHost,
                   public ui::PopUpHost<HomeScreen> {
public:
    // The hub's own layout runs no sequence when it is read.
    static constexpr ui::LayoutInfo layout{"HomeScreen", "HomeScreen", ui::Scale::Design, nullptr};
    static const ui::Members<HomeScreen> members;
    static const ui::Callbacks<HomeScreen> callbacks;
    // The hub's pop-ups, made with the hub in this order (the welcome pop-up only when shown).
    static const ui::PopUps<HomeScreen> popUps;

    // The cap of the lives the hub and the map show: 5, or 8 after an install through the
    // maker's messaging app (set on every build of such an install).
    static int maxLifes;

    static HomeScreen* create() { return engine::create<HomeScreen>(); }
    // A new scene holding a new hub.
    static engine::Scene* homeScreenScene();
    // Reads the layout, scales it, makes the pop-ups, the idle animations and the music node,
    // and starts the music.
    static HomeScreen* loadHomeScreen();

    // The visit's entry: records, opponents, the first hub of a launch, the timer, the back key.
    bool init() override;
    ~HomeScreen() override;
    void update(float dt) override;
    void onBackKey() override;
    // Nothing is open: the quit pop-up slides in (once).
    void closeActionHandling() override;

    void setScaleBasedOnDesignResolution(float scale);
    // The seven button menus (the daily-reward button is not among them).
    void enableMenu() override;
    void disableMenu() override;
    // Hides the daily-reward glow, whatever `active` says.
    void setDailBonusActive(bool active) override;
    void setTicketCount(int count) override;
    // Runs a sequence ("Normal", "In", "Out") on the wait overlay.
    void playAnimationForFbLoading(const std::string& name) override;
    Kind popUpHostKind() const override { return Kind::Hub; }
    // Received tickets were accepted: the next timer pass refills with a grant.
    void resetLivesTimer() override;

    // The lives timer, once a frame.
    void allTheThingsRelatedToLifeTimer();

    // The idle ball and batsman.
    void addAnimation();
    // The intro, then 5 s later the looping theme, on the tag-10 node.
    void startSoundLoop();
    void playSplashIntro();
    void playMainMenu();

    // Buttons.
    void careerClicked(engine::Counted* sender);
    void playButtonCallBack();
    void challengeClicked(engine::Counted* sender);
    void achievementsClicked(engine::Counted* sender);
    void dailyRewardClicked(engine::Counted* sender);
    void settingsClicked(engine::Counted* sender);
    void marketClicked(engine::Counted* sender);
    void buyTicketClicked(engine::Counted* sender);
    void fbClicked(engine::Counted* sender);

    // Observers (the hub is their target; they stay for its life).
    void receivedGiftsDataFilled();
    void onFBLogin();
    void onFBLoginFromChallenge();
    void onQorLogin();
    void onGplusLogin();

    // The tag of the node that runs the music.
    static constexpr int kMusicNodeTag = 10;

    engine::Ref<engine::SequencePlayer> m_animationManager;
    // The pop-ups' own sequence players.
    engine::SequencePlayer* m_settingsAnimationManager() const;
    engine::SequencePlayer* m_giftAnimationManager() const;
    engine::SequencePlayer* m_buyAnimationManager() const;
    engine::SequencePlayer* m_ticketAnimationManager() const;
    engine::SequencePlayer* m_loadingAnimationManager() const;
    engine::SequencePlayer* m_quitAnimationManager() const;
    engine::SequencePlayer* m_fbLoadingAnimationManager() const;
    engine::SequencePlayer* m_dailyRewardAnimationManager() const;
    engine::SequencePlayer* m_challengeFbLoginAnimationManager() const;
    engine::SequencePlayer* m_challengeOfflineAnimationManager() const;
    engine::SequencePlayer* m_challengeUpdateAnimationManager() const;

    // Layout members.
    engine::Ref<engine::Node> ballAnimNode;
    engine::Ref<engine::Node> batsManAnimNode;
    engine::Ref<engine::Node> m_bgNode;
    engine::Ref<engine::Node> m_btnBg;
    engine::Ref<engine::Node> m_settingsNode;
    engine::Ref<engine::Node> m_achievementNode;
    engine::Ref<engine::Node> m_marketNode;
    engine::Ref<engine::Node> m_socialNode;
    engine::Ref<engine::Node> m_challengeNode;
    engine::Ref<engine::Node> m_ticketsNode;
    engine::Ref<engine::Label> lifeCount;
    engine::Ref<engine::Label> timerText;

    // The lives timer.
    LifeTimerFields lifeTimer;
    int& m_minsToNextLife = lifeTimer.minsToNextLife;
    int& m_lastMinute = lifeTimer.lastMinute;
    int& m_secsToNextMinute = lifeTimer.secsToNextMinute;
    int& m_shownLives = lifeTimer.shownLives;
    bool& m_lifeTimerFirstPass = lifeTimer.firstPass;

    engine::Ref<engine::Node> m_careerNode;

    // The pop-ups (children of the hub; null until made).
    SettingsScreen* m_settingsScreen() const;
    BuyScreen* m_buyScreen() const;
    FriendsMFS* m_giftPopUp() const;
    TicketCounterUI* m_ticketPopUp() const;
    GameQuit* m_quitPopUp() const;
    DailyReward* m_dailyReward() const;
    ZeltoPopUp* m_zeltoPopUp() const;  // only when it was shown on this build
    ChallengesOfflineNotif* m_challengeOfflineNotif() const;
    ChallengesFBLogin* m_challengeFbLogin() const;
    ChallengesUpdate* m_challengeUpdate() const;
    LoadingScreen* m_loadingScreen() const;

    engine::Ref<engine::Menu> ticketMenu;
    engine::Ref<engine::Menu> careerMenu;
    engine::Ref<engine::Menu> challengesMenu;
    engine::Ref<engine::Menu> socialMenu;
    engine::Ref<engine::Menu> marketMenu;
    engine::Ref<engine::Menu> achievementMenu;
    engine::Ref<engine::Menu> settingsMenu;
    engine::Ref<engine::Menu> dailyRewardButton;
    engine::Ref<engine::Node> logo;
    engine::Ref<engine::Label> versionNumber;
    engine::Ref<engine::Node> dailyRewardBtnNode;
    engine::Ref<engine::Sprite> activeGlow;
    engine::Ref<engine::Node> challengeNotifIcon;

    engine::Ref<engine::ClipPlayer> m_ballAnimation;
    engine::Ref<engine::ClipPlayer> m_batsmanAnimation;

    bool m_playClicked = false;
    bool m_observingRequestData = false;
    bool m_requestDataLoaded = false;

private:
    void setMenusEnabled(bool on);
    // The once-per-launch work of the first hub of a launch.
    void firstVisitOfLaunch();
    void updateOpponents();
    void observe(const char* name, void (HomeScreen::*handler)());
    void clickSound();
    // "Loading.Please wait...", or the internet check when offline.
    void networkToast();
};

// Makes the home hub for the layout reader (registered as "HomeScreen").
using HomeScreenLoader = engine::LoaderOf<HomeScreen>;
