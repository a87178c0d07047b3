#include "shell/HomeScreen.h"

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengesFBLogin.h"
#include "challenges/ChallengesOfflineNotif.h"
#include "challenges/ChallengesUpdate.h"
#include "economy/BuyScreen.h"
#include "economy/DailyReward.h"
#include "economy/FriendsMFS.h"
#include "economy/SettingsScreen.h"
#include "economy/TicketCounterUI.h"
#include "economy/ZeltoPopUp.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "gameplay/GameSharedData.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "shell/FbLoading.h"
#include "shell/GameQuit.h"
#include "shell/HomeScreenLoader.h"
#include "ui/ClickSound.h"
#include "ui/LoadingScreen.h"

namespace {

constexpr const char* kIntroMusic = "Sound/ost_mainmenu_bhopu.ogg";
constexpr const char* kThemeMusic = "Sound/ost_mainmenu_theme_loop.ogg";
constexpr float kThemeDelay = 5.0f;
constexpr float kAnimNodeShare = 0.85f;

void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

}  // namespace

int HomeScreen::maxLifes = 5;

// In the order the layout's members are compared.
const ui::Members<HomeScreen> HomeScreen::members = {
    {"m_btnBg", &HomeScreen::m_btnBg},
    {"m_settingsNode", &HomeScreen::m_settingsNode},
    {"m_achievementNode", &HomeScreen::m_achievementNode},
    {"m_marketNode", &HomeScreen::m_marketNode},
    {"m_socialNode", &HomeScreen::m_socialNode},
    {"m_challengeNode", &HomeScreen::m_challengeNode},
    {"m_ticketsNode", &HomeScreen::m_ticketsNode},
    {"m_careerNode", &HomeScreen::m_careerNode},
    {"m_bgNode", &HomeScreen::m_bgNode},
    {"versionNumber", &HomeScreen::versionNumber},
    {"ballAnimNode", &HomeScreen::ballAnimNode},
    {"batsManAnimNode", &HomeScreen::batsManAnimNode},
    {"ticketMenu", &HomeScreen::ticketMenu},
    {"careerMenu", &HomeScreen::careerMenu},
    {"challengesMenu", &HomeScreen::challengesMenu},
    {"socialMenu", &HomeScreen::socialMenu},
    {"marketMenu", &HomeScreen::marketMenu},
    {"achievementMenu", &HomeScreen::achievementMenu},
    {"settingsMenu", &HomeScreen::settingsMenu},
    {"timerText", &HomeScreen::timerText},
    {"lifeCount", &HomeScreen::lifeCount},
    {"logo", &HomeScreen::logo},
    {"dailyRewardButton", &HomeScreen::dailyRewardButton},
    {"dailyRewardBtnNode", &HomeScreen::dailyRewardBtnNode},
    {"activeGlow", &HomeScreen::activeGlow},
    {"challengeNotifIcon", &HomeScreen::challengeNotifIcon},
};

const ui::Callbacks<HomeScreen> HomeScreen::callbacks = {
    {"buyTicketClicked", &HomeScreen::buyTicketClicked},     {"settingsClicked", &HomeScreen::settingsClicked},
    {"googlePlusClicked", &HomeScreen::fbClicked},           {"achievementsClicked", &HomeScreen::achievementsClicked},
    {"marketClicked", &HomeScreen::marketClicked},           {"careerClicked", &HomeScreen::careerClicked},
    {"dailyRewardClicked", &HomeScreen::dailyRewardClicked}, {"challengeClicked", &HomeScreen::challengeClicked},
};

engine::Scene* HomeScreen::homeScreenScene() {
    engine::Scene* scene = engine::Scene::make();
    if (HomeScreen* hub = loadHomeScreen()) scene->add(hub);
    return scene;
}

HomeScreen* HomeScreen::loadHomeScreen() {
    Ostrel::removeLoading();
    // Creating the root runs the visit's entry (init); the members and callbacks are bound
    // after it, then the scaling adds the loading overlay.
    HomeScreen* hub = ui::loadLayout<HomeScreen>("GameUI/HomeScreenUI.ccbi");
    if (!hub) return nullptr;
    hub->m_animationManager = hub->animationManager;
    hub->createGiftScreen();
    hub->createSettingsScreen();
    hub->createBuyScreen();
    hub->createTicketPopUp();
    hub->createQuitConfirmation();
    hub->addAnimation();
    hub->createFbLoading();
    hub->createDailyReward();
    hub->createChallengeFbLogin();
    hub->createChallengeOfflineNotif();
    hub->createChallengesUpdate();
    hub->add(engine::Node::make(), 0, kMusicNodeTag);
    hub->startSoundLoop();
    return hub;
}

HomeScreen::~HomeScreen() {
    // The observers of the login answers and of the received requests end with the hub.
    engine::Notifications::shared().forgetAll(this);
    if (BuyScreen* store = m_buyScreen.get()) store->removeDelegate();
    m_ballAnimation = nullptr;
    m_batsmanAnimation = nullptr;
    engine::TextureCache::shared().dropUnused();
}

void HomeScreen::setScaleBasedOnDesignResolution(float scale) {
    GameSharedData* shared = GameSharedData::getSharedInstance();
    scaleBy(m_bgNode.get(), shared->maxScale);
    scaleBy(ballAnimNode.get(), scale * kAnimNodeShare);
    scaleBy(batsManAnimNode.get(), scale * kAnimNodeShare);
    for (engine::Node* n : {m_btnBg.get(), m_settingsNode.get(), m_achievementNode.get(), m_marketNode.get(),
                            m_socialNode.get(), m_challengeNode.get(), m_ticketsNode.get(), m_careerNode.get(),
                            logo.get(), static_cast<engine::Node*>(versionNumber.get()), dailyRewardBtnNode.get()})
        scaleBy(n, scale);
    if (LoadingScreen* loading = LoadingScreen::getLoadingScreen()) {
        m_loadingScreen = loading;
        m_loadingAnimationManager = loading->animationManager;
        loading->setVisible(false);
        add(loading);
    }
    if (challengeNotifIcon) challengeNotifIcon->setVisible(!ChallengeEngine::getInstance()->records.empty());
}

void HomeScreen::setMenusEnabled(bool on) {
    for (engine::Menu* m : {ticketMenu.get(), careerMenu.get(), challengesMenu.get(), socialMenu.get(),
                            marketMenu.get(), achievementMenu.get(), settingsMenu.get()})
        if (m) m->setEnabled(on);
}

void HomeScreen::enableMenu() { setMenusEnabled(true); }

void HomeScreen::disableMenu() { setMenusEnabled(false); }

void HomeScreen::setDailBonusActive(bool) {
    if (activeGlow) activeGlow->setVisible(false);
}

void HomeScreen::setTicketCount(int count) {
    if (lifeCount) lifeCount->setText(std::to_string(count));
}

void HomeScreen::playAnimationForFbLoading(const std::string& name) {
    if (m_fbLoadingAnimationManager) m_fbLoadingAnimationManager->run(name);
}

void HomeScreen::resetLivesTimer() {
    m_minsToNextLife = 0;
    m_lifeTimerFirstPass = false;
}

void HomeScreen::createGiftScreen() {
    FriendsMFS* gifts = FriendsMFS::createGiftPopUp();
    if (!gifts) return;
    m_giftPopUp = gifts;
    m_giftAnimationManager = gifts->animationManager;
    add(gifts);
}

void HomeScreen::createSettingsScreen() {
    SettingsScreen* settings = SettingsScreen::loadSettingsScreen();
    if (!settings) return;
    m_settingsScreen = settings;
    m_settingsAnimationManager = settings->animationManager;
    add(settings);
}

void HomeScreen::createBuyScreen() {
    BuyScreen* store = BuyScreen::loadBuyScreen();
    if (!store) return;
    m_buyScreen = store;
    m_buyAnimationManager = store->animationManager;
    add(store);
}

void HomeScreen::createTicketPopUp() {
    TicketCounterUI* tickets = TicketCounterUI::createGiftPopUp();
    if (!tickets) return;
    m_ticketPopUp = tickets;
    m_ticketAnimationManager = tickets->animationManager;
    add(tickets);
    tickets->enableButtonBasedOnFbLogin();
}

void HomeScreen::createQuitConfirmation() {
    GameQuit* quit = GameQuit::loadQuitConfirmation();
    if (!quit) return;
    m_quitPopUp = quit;
    m_quitAnimationManager = quit->animationManager;
    const engine::Size window = engine::Stage::shared().winSize();
    quit->setPosition(window.width / 2, window.height / 2);
    add(quit);
    if (m_quitAnimationManager) m_quitAnimationManager->run("Normal");
}

void HomeScreen::createFbLoading() {
    FbLoading* overlay = FbLoading::getFbLoadingScreen();
    if (!overlay) return;
    add(overlay);
    m_fbLoadingAnimationManager = overlay->animationManager;
    playAnimationForFbLoading("Normal");
}

void HomeScreen::createDailyReward() {
    DailyReward* reward = DailyReward::loadDailyReward();
    if (!reward) return;
    m_dailyReward = reward;
    m_dailyRewardAnimationManager = reward->animationManager;
    add(reward);
    reward->processDailyReward();
    reward->setDailyBonusBasedOnState();
    reward->startCounterUpdateScheduler();
    reward->playAnimation("Normal");
    if (LeanPlumVariable::isInstalledFromZelto()) {
        maxLifes = 8;
        engine::Settings& settings = engine::Settings::shared();
        if (settings.boolOf("isFirstTime", true)) {
            if (ZeltoPopUp* welcome = ZeltoPopUp::getZeltoPopUp()) {
                m_zeltoPopUp = welcome;
                add(welcome);
                welcome->playAnimation("In");
            }
            settings.setBool("isFirstTime", false);
            settings.flush();
            return;
        }
    }
    if (reward->isRewardCollected) {
        reward->playAnimation("Normal");
    } else {
        reward->playAnimation("In");
        disableMenu();
    }
}

void HomeScreen::createChallengeFbLogin() {
    ChallengesFBLogin* login = ChallengesFBLogin::getChallengesFBLogin();
    if (!login) return;
    m_challengeFbLogin = login;
    m_challengeFbLoginAnimationManager = login->animationManager;
    engine::Weak<HomeScreen> hub(this);
    login->onLoginAnswer = [hub] {
        if (HomeScreen* h = hub.get()) h->onFBLoginFromChallenge();
    };
    add(login);
    if (m_challengeFbLoginAnimationManager) m_challengeFbLoginAnimationManager->run("Normal");
}

void HomeScreen::createChallengeOfflineNotif() {
    ChallengesOfflineNotif* offline = ChallengesOfflineNotif::getChallengesOfflineNotif();
    if (!offline) return;
    m_challengeOfflineNotif = offline;
    m_challengeOfflineAnimationManager = offline->animationManager;
    add(offline);
    offline->playAnimation("Normal");
}

void HomeScreen::createChallengesUpdate() {
    ChallengesUpdate* update = ChallengesUpdate::getChallengeUpdatePopUp();
    if (!update) return;
    m_challengeUpdate = update;
    m_challengeUpdateAnimationManager = update->animationManager;
    add(update);
    if (m_challengeUpdateAnimationManager) m_challengeUpdateAnimationManager->run("Normal");
}

void HomeScreen::addAnimation() {
    m_ballAnimation = engine::ClipPlayer::make("Animations/HomeScreen/HomeScreenBallAnim.sam", 1, this);
    if (m_ballAnimation && ballAnimNode) {
        ballAnimNode->add(m_ballAnimation.get());
        m_ballAnimation->play("Idle", true);
    }
    m_batsmanAnimation = engine::ClipPlayer::make("Animations/HomeScreen/HomeScreenBatsman.sam", 1, this);
    if (m_batsmanAnimation && batsManAnimNode) {
        batsManAnimNode->add(m_batsmanAnimation.get());
        m_batsmanAnimation->play("Idle", true);
    }
}

void HomeScreen::startSoundLoop() {
    engine::Audio& audio = engine::Audio::shared();
    audio.stopMusic(false);
    audio.stopAllEffects();
    engine::Node* music = childByTag(kMusicNodeTag);
    if (!music) return;
    music->run(engine::Action::chain({engine::Action::call(this, [this] { playSplashIntro(); }),
                                      engine::Action::wait(kThemeDelay),
                                      engine::Action::call(this, [this] { playMainMenu(); })}));
}

void HomeScreen::playSplashIntro() { engine::Audio::shared().playMusic(kIntroMusic, false); }

void HomeScreen::playMainMenu() { engine::Audio::shared().playMusic(kThemeMusic, true); }

void HomeScreen::onBackKey() {
    LoadingScreen* loading = m_loadingScreen.get();
    if (loading && loading->isShowing) return;
    ClosePopUpBehaviour* openOne = nullptr;
    for (ClosePopUpBehaviour* p :
         {static_cast<ClosePopUpBehaviour*>(m_settingsScreen.get()),
          static_cast<ClosePopUpBehaviour*>(m_ticketPopUp.get()), static_cast<ClosePopUpBehaviour*>(m_buyScreen.get()),
          static_cast<ClosePopUpBehaviour*>(m_dailyReward.get()),
          static_cast<ClosePopUpBehaviour*>(m_zeltoPopUp.get())}) {
        if (p && p->isOpen) {
            openOne = p;
            break;
        }
    }
    if (openOne) {
        openOne->closeActionHandling();
        return;
    }
    closeActionHandling();
}

void HomeScreen::closeActionHandling() {
    GameQuit* quit = m_quitPopUp.get();
    if (!quit || quit->isOpen) return;
    quit->isOpen = true;
    if (m_quitAnimationManager) m_quitAnimationManager->run("In");
}

void HomeScreen::clickSound() { ui::playClickSound(); }

void HomeScreen::observe(const char* name, void (HomeScreen::*handler)()) {
    engine::Weak<HomeScreen> hub(this);
    engine::Notifications::shared().observe(this, name, [hub, handler](engine::Counted*) {
        if (HomeScreen* h = hub.get()) (h->*handler)();
    });
}
