/*
 * Builds the home hub and routes its back key. homeScreenScene calls loadHomeScreen, which reads
 * the layout, then makes the pop-ups from the popUps table, then adds the idle clips and the
 * music. The place functions put a new pop-up in its starting state; the daily reward's one may
 * also open a pop-up at once. Pop-ups and their sequence players are looked up by type, so the hub
 * keeps no pointers of its own to them. Work that can answer late, such as a login, reaches the
 * hub through weak handles.
 */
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
#include "ui/ClickSound.h"
#include "ui/LoadingScreen.h"

namespace {

constexpr const char* kIntroMusic = "Sound/ost_mainmenu_bhopu.ogg";
constexpr const char* kThemeMusic = "Sound/ost_mainmenu_theme_loop.ogg";
constexpr float kThemeDelay = 5.0f;
// The ball and batsman nodes take 85% of the design scale: a scale of 2.0 multiplies theirs by
// 1.7.
constexpr float kAnimNodeShare = 0.85f;

// Multiplies the scale the layout gave instead of replacing it, so a node must pass through here
// once per build. A node the layout did not bind is skipped.
void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

}  // namespace

// Static, so a raised cap outlives the hub that raised it. placeDailyReward may set it to 8, and
// the lives timer reads it on every frame.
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

// The keys are the names the layout asks for and need not match the method: "googlePlusClicked"
// runs fbClicked, the gifts button.
const ui::Callbacks<HomeScreen> HomeScreen::callbacks = {
    {"buyTicketClicked", &HomeScreen::buyTicketClicked},     {"settingsClicked", &HomeScreen::settingsClicked},
    {"googlePlusClicked", &HomeScreen::fbClicked},           {"achievementsClicked", &HomeScreen::achievementsClicked},
    {"marketClicked", &HomeScreen::marketClicked},           {"careerClicked", &HomeScreen::careerClicked},
    {"dailyRewardClicked", &HomeScreen::dailyRewardClicked}, {"challengeClicked", &HomeScreen::challengeClicked},
};

namespace {

// The hub's steps once a pop-up is on it.
void placeTickets(HomeScreen&, TicketCounterUI& tickets) { tickets.enableButtonBasedOnFbLogin(); }

// Places the pop-up at half the window's size, 640 and 360 in a 1280 by 720 window, and parks it.
// It opens later, from closeActionHandling.
void placeQuit(HomeScreen&, GameQuit& quit) {
    const engine::Size window = engine::Stage::shared().winSize();
    quit.setPosition(window.width / 2, window.height / 2);
    if (quit.animationManager) quit.animationManager->run("Normal");
}

// Goes through the hub's lookup by type, so the overlay must already be among the hub's pop-ups
// when this step runs; otherwise no player is found and nothing plays.
void placeFbLoading(HomeScreen& hub, FbLoading&) { hub.playAnimationForFbLoading("Normal"); }

// Brings the reward's state up to date, parks it, then decides what the player sees first: the
// welcome pop-up, the reward, or the bare hub. The processing has to come before isRewardCollected
// is tested at the end.
void placeDailyReward(HomeScreen& hub, DailyReward& reward) {
    reward.processDailyReward();
    reward.setDailyBonusBasedOnState();
    reward.startCounterUpdateScheduler();
    reward.playAnimation("Normal");
    // Runs on every build of such an install, because the raised cap lives only in memory and a
    // new process starts again at 5.
    if (LeanPlumVariable::isInstalledFromZelto()) {
        HomeScreen::maxLifes = 8;
        engine::Settings& settings = engine::Settings::shared();
        // A missing key reads as true, so the welcome pop-up shows on the first build only; the
        // flush stores that at once. The early return leaves the daily reward parked on that
        // build, even if it is uncollected, so that the two do not open together.
        if (settings.boolOf("isFirstTime", true)) {
            hub.openPopUp<ZeltoPopUp>();
            settings.setBool("isFirstTime", false);
            settings.flush();
            return;
        }
    }
    if (reward.isRewardCollected) {
        reward.playAnimation("Normal");
    } else {
        // An uncollected reward slides in as soon as the hub is built. The sequence is played
        // directly and not through openPopUp, so the menus are switched off here by hand.
        reward.playAnimation("In");
        hub.disableMenu();
    }
}

void placeChallengeFbLogin(HomeScreen& hub, ChallengesFBLogin& login) {
    // The login answer can arrive after the player has left this hub. The weak handle then gives
    // null and the answer is dropped, where a plain reference would dangle.
    engine::Weak<HomeScreen> weak(&hub);
    login.onLoginAnswer = [weak] {
        if (HomeScreen* h = weak.get()) h->onFBLoginFromChallenge();
    };
    if (login.animationManager) login.animationManager->run("Normal");
}

void placeChallengeOfflineNotif(HomeScreen&, ChallengesOfflineNotif& offline) { offline.playAnimation("Normal"); }

void placeChallengesUpdate(HomeScreen&, ChallengesUpdate& update) {
    if (update.animationManager) update.animationManager->run("Normal");
}

void hideLoading(HomeScreen&, LoadingScreen& loading) { loading.setVisible(false); }

}  // namespace

// An entry gives the maker, what happens to the hub's menus, when the pop-up is made and the step
// that places it. Order matters to steps that use the hub: placeDailyReward runs before the
// entries below it are made, except the welcome pop-up, which it asks for itself through
// openPopUp.
const ui::PopUps<HomeScreen> HomeScreen::popUps = {
    {&LoadingScreen::getLoadingScreen, ui::Menus::Stay, ui::Made::AtBuild, hideLoading},
    {&FriendsMFS::createGiftPopUp, ui::Menus::Off},
    {&SettingsScreen::loadSettingsScreen, ui::Menus::Off},
    {&BuyScreen::loadBuyScreen, ui::Menus::Off},
    {&TicketCounterUI::createGiftPopUp, ui::Menus::Off, ui::Made::AtBuild, placeTickets},
    {&GameQuit::loadQuitConfirmation, ui::Menus::Stay, ui::Made::AtBuild, placeQuit},
    {&FbLoading::getFbLoadingScreen, ui::Menus::Stay, ui::Made::AtBuild, placeFbLoading},
    {&DailyReward::loadDailyReward, ui::Menus::Off, ui::Made::AtBuild, placeDailyReward},
    {&ZeltoPopUp::getZeltoPopUp, ui::Menus::Stay, ui::Made::OnFirstUse},
    {&ChallengesFBLogin::getChallengesFBLogin, ui::Menus::Stay, ui::Made::AtBuild, placeChallengeFbLogin},
    {&ChallengesOfflineNotif::getChallengesOfflineNotif, ui::Menus::Stay, ui::Made::AtBuild,
     placeChallengeOfflineNotif},
    {&ChallengesUpdate::getChallengeUpdatePopUp, ui::Menus::Stay, ui::Made::AtBuild, placeChallengesUpdate},
};

engine::Scene* HomeScreen::homeScreenScene() {
    engine::Scene* scene = engine::Scene::make();
    // If the layout cannot be read the caller still gets a scene, an empty one, and not null.
    if (HomeScreen* hub = loadHomeScreen()) scene->add(hub);
    return scene;
}

HomeScreen* HomeScreen::loadHomeScreen() {
    // Takes the Java side's overlay away before anything is built, so it goes even when the layout
    // then fails to load.
    Ostrel::removeLoading();
    // Creating the root runs the visit's entry (init); the members and callbacks are bound
    // after it, then the scaling adds the loading overlay.
    HomeScreen* hub = ui::loadLayout<HomeScreen>("GameUI/HomeScreenUI.ccbi");
    if (!hub) return nullptr;
    hub->m_animationManager = hub->animationManager;
    // The pop-ups in the table's order; the idle animations play in the layout's own nodes.
    hub->buildPopUps();
    hub->addAnimation();
    // startSoundLoop finds this node by its tag and starts no music without it, so it has to be
    // added first.
    hub->add(engine::Node::make(), 0, kMusicNodeTag);
    hub->startSoundLoop();
    return hub;
}

HomeScreen::~HomeScreen() {
    // The observers of the login answers and of the received requests end with the hub.
    engine::Notifications::shared().forgetAll(this);
    // The store is a child of the hub and can still be looked up here. Its delegate is removed
    // before the hub's own members and bases are torn down.
    if (BuyScreen* store = m_buyScreen()) store->removeDelegate();
    m_ballAnimation = nullptr;
    m_batsmanAnimation = nullptr;
    engine::TextureCache::shared().dropUnused();
}

void HomeScreen::setScaleBasedOnDesignResolution(float scale) {
    GameSharedData* shared = GameSharedData::getSharedInstance();
    // The background takes the shared maxScale; the `scale` argument is for the nodes below.
    scaleBy(m_bgNode.get(), shared->maxScale);
    scaleBy(ballAnimNode.get(), scale * kAnimNodeShare);
    scaleBy(batsManAnimNode.get(), scale * kAnimNodeShare);
    // The braced list needs one element type, hence the cast of the version label. The ball and
    // batsman nodes are left out because they were scaled above, and a second pass would multiply
    // them twice.
    for (engine::Node* n : {m_btnBg.get(), m_settingsNode.get(), m_achievementNode.get(), m_marketNode.get(),
                            m_socialNode.get(), m_challengeNode.get(), m_ticketsNode.get(), m_careerNode.get(),
                            logo.get(), static_cast<engine::Node*>(versionNumber.get()), dailyRewardBtnNode.get()})
        scaleBy(n, scale);
    // The icon shows when there is at least one challenge record. init has loaded the records by
    // now, since it runs when the layout's root is created, before the scaling.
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
    if (engine::SequencePlayer* overlay = m_fbLoadingAnimationManager()) overlay->run(name);
}

// Both names are references into lifeTimer, so the next frame's lifeTimerPass sees no minutes left
// and a pass that is not the first.
void HomeScreen::resetLivesTimer() {
    m_minsToNextLife = 0;
    m_lifeTimerFirstPass = false;
}

// These look the player up by the pop-up's type at every call. A pop-up that has not been made has
// none, so test the result before running a sequence.
engine::SequencePlayer* HomeScreen::m_settingsAnimationManager() const { return popUpPlayer<SettingsScreen>(); }
engine::SequencePlayer* HomeScreen::m_giftAnimationManager() const { return popUpPlayer<FriendsMFS>(); }
engine::SequencePlayer* HomeScreen::m_buyAnimationManager() const { return popUpPlayer<BuyScreen>(); }
engine::SequencePlayer* HomeScreen::m_ticketAnimationManager() const { return popUpPlayer<TicketCounterUI>(); }
engine::SequencePlayer* HomeScreen::m_loadingAnimationManager() const { return popUpPlayer<LoadingScreen>(); }
engine::SequencePlayer* HomeScreen::m_quitAnimationManager() const { return popUpPlayer<GameQuit>(); }
engine::SequencePlayer* HomeScreen::m_fbLoadingAnimationManager() const { return popUpPlayer<FbLoading>(); }
engine::SequencePlayer* HomeScreen::m_dailyRewardAnimationManager() const { return popUpPlayer<DailyReward>(); }
engine::SequencePlayer* HomeScreen::m_challengeFbLoginAnimationManager() const {
    return popUpPlayer<ChallengesFBLogin>();
}
engine::SequencePlayer* HomeScreen::m_challengeOfflineAnimationManager() const {
    return popUpPlayer<ChallengesOfflineNotif>();
}
engine::SequencePlayer* HomeScreen::m_challengeUpdateAnimationManager() const {
    return popUpPlayer<ChallengesUpdate>();
}
// The same lookup for the pop-ups themselves. The result is null until the pop-up is made, which
// for ZeltoPopUp may be never on a given hub.
SettingsScreen* HomeScreen::m_settingsScreen() const { return popUp<SettingsScreen>(); }
BuyScreen* HomeScreen::m_buyScreen() const { return popUp<BuyScreen>(); }
FriendsMFS* HomeScreen::m_giftPopUp() const { return popUp<FriendsMFS>(); }
TicketCounterUI* HomeScreen::m_ticketPopUp() const { return popUp<TicketCounterUI>(); }
GameQuit* HomeScreen::m_quitPopUp() const { return popUp<GameQuit>(); }
DailyReward* HomeScreen::m_dailyReward() const { return popUp<DailyReward>(); }
ZeltoPopUp* HomeScreen::m_zeltoPopUp() const { return popUp<ZeltoPopUp>(); }
ChallengesOfflineNotif* HomeScreen::m_challengeOfflineNotif() const { return popUp<ChallengesOfflineNotif>(); }
ChallengesFBLogin* HomeScreen::m_challengeFbLogin() const { return popUp<ChallengesFBLogin>(); }
ChallengesUpdate* HomeScreen::m_challengeUpdate() const { return popUp<ChallengesUpdate>(); }
LoadingScreen* HomeScreen::m_loadingScreen() const { return popUp<LoadingScreen>(); }

// The two clips are independent: if a clip or its layout node is missing, that animation is left
// out and the other still plays.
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
    // Whatever the previous screen was playing stops first, even when the music node turns out to
    // be missing.
    audio.stopMusic(false);
    audio.stopAllEffects();
    engine::Node* music = childByTag(kMusicNodeTag);
    if (!music) return;
    // The intro starts at once and the theme replaces it after 5 s, whether or not the intro has
    // ended. The lambdas hold the plain hub pointer, so the chain runs on a child of the hub and
    // must not outlive it.
    music->run(engine::Action::chain({engine::Action::call(this, [this] { playSplashIntro(); }),
                                      engine::Action::wait(kThemeDelay),
                                      engine::Action::call(this, [this] { playMainMenu(); })}));
}

void HomeScreen::playSplashIntro() { engine::Audio::shared().playMusic(kIntroMusic, false); }

void HomeScreen::playMainMenu() { engine::Audio::shared().playMusic(kThemeMusic, true); }

void HomeScreen::onBackKey() {
    LoadingScreen* loading = m_loadingScreen();
    // While the loading overlay shows, the key does nothing, so no pop-up opens or closes beneath
    // it.
    if (loading && loading->isShowing) return;
    // The first open pop-up the back key closes, in this order.
    for (ClosePopUpBehaviour* p :
         {static_cast<ClosePopUpBehaviour*>(m_settingsScreen()), static_cast<ClosePopUpBehaviour*>(m_ticketPopUp()),
          static_cast<ClosePopUpBehaviour*>(m_buyScreen()), static_cast<ClosePopUpBehaviour*>(m_dailyReward()),
          static_cast<ClosePopUpBehaviour*>(m_zeltoPopUp())}) {
        if (p && p->isOpen) {
            p->closeActionHandling();
            return;
        }
    }
    closeActionHandling();
}

void HomeScreen::closeActionHandling() {
    GameQuit* quit = m_quitPopUp();
    // With the quit pop-up already open, another press of the back key ends here. Its "no" button
    // clears isOpen, which lets the key open it again.
    if (!quit || quit->isOpen) return;
    quit->isOpen = true;
    openPopUp<GameQuit>();
}

void HomeScreen::clickSound() { ui::playClickSound(); }

// The hub is registered as the target, which is what forgetAll(this) in the destructor goes by,
// while the callback keeps only a weak handle and calls nothing once the hub is gone. The
// notification's argument is dropped, so handlers must read the answer from elsewhere, as the
// Facebook ones do from Ostrel::fbUserJson.
void HomeScreen::observe(const char* name, void (HomeScreen::*handler)()) {
    engine::Weak<HomeScreen> hub(this);
    engine::Notifications::shared().observe(this, name, [hub, handler](engine::Counted*) {
        if (HomeScreen* h = hub.get()) (h->*handler)();
    });
}
