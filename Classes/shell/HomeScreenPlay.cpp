// The hub's PLAY, CHALLENGE and ACHIEVEMENTS buttons.
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengesFBLogin.h"
#include "challenges/ChallengesInvite.h"
#include "challenges/ChallengesOfflineNotif.h"
#include "challenges/ChallengesUpdate.h"
#include "challenges/PlayerProfile.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "ingame/GamePlay.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "shell/HomeScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/Openers.h"

namespace {

constexpr float kPlayWait = 2.0f;
constexpr float kPlayFade = 0.2f;
constexpr float kChallengeFade = 0.5f;
// "Tickets_Full" counts lives above this number, whatever the cap.
constexpr int kFullTicketsEvent = 5;

// Everything counted through here lands in the event_log group under the current qorid, which may
// be empty; the callers that must not log without one test it first.
void eventCounter(const char* name) { Ostrel::logCounter("event_log", Ostrel::qorid, name); }

}  // namespace

// Marks the hub as leaving, shows the loading overlay and queues playButtonCallBack. With 1 or
// more lives a second click returns early, so the first wait runs to its end. With 0 lives a
// repeated click gets through, and stopAllActions drops the earlier wait before a new one starts.
void HomeScreen::careerClicked(engine::Counted*) {
    eventCounter("careerClicked");
    // 5 lives log nothing and 6 log the event. The test comes before the m_playClicked check, so a
    // repeated click during the wait logs it again.
    if (LeanPlumVariable::getLifes() > kFullTicketsEvent) LeanPlumVariable::logOnLeanPlum("Tickets_Full");
    if (LeanPlumVariable::getLifes() < 1) {
        // No lives: told, and the map (or level 1) still opens; a level needs a ticket there.
        showToastMsg("No Tickets..... ");
        if (!Ostrel::qorid.empty()) eventCounter("tickets_over");
        LeanPlumVariable::logOnLeanPlum("Tickets_Over");
    } else if (m_playClicked) {
        return;
    }
    // Set before the wait starts, because other hub handlers test it and return. Without it a
    // pop-up could open, or a second scene change begin, while the hub is leaving.
    m_playClicked = true;
    // The flag is static and outlives the hub, and challengeClicked sets it to true, so the career
    // road has to put it back.
    ChallengeEngine::isChallengeMode = false;
    if (LoadingScreen* loading = m_loadingScreen()) {
        loading->setVisible(true);
        loading->playAnimationForBatsManAnim("Idle", true);
        loading->playTextAnim("Idle", true);
    }
    // Only the hub's own actions: the music node is a child and keeps its steps.
    stopAllActions();
    // The chain runs on the hub itself, so a stopAllActions on the hub before the wait ends would
    // cancel the play step.
    run(engine::Action::chain(
        {engine::Action::wait(kPlayWait), engine::Action::call(this, [this] { playButtonCallBack(); })}));
}

void HomeScreen::playButtonCallBack() {
    m_animationManager = nullptr;
    engine::Audio& audio = engine::Audio::shared();
    audio.stopMusic(true);
    clickSound();
    engine::Settings& settings = engine::Settings::shared();
    // A missing setting reads as true, so a new player skips the map and goes straight into level
    // 1.
    if (settings.boolOf("IsLevelLoadedFirstTime", true)) {
        if (engine::Node* music = childByTag(kMusicNodeTag)) music->stopAllActions();
        audio.stopMusic(false);
        GamePlay::startLevel(1, GamePlay::Road::fadeIn(kPlayFade));
        // Stored and flushed as soon as level 1 is started, so the next PLAY takes the map road
        // even if the app is closed during that level.
        settings.setBool("IsLevelLoadedFirstTime", false);
        settings.flush();
        return;
    }
    stopAllActions();
    audio.stopMusic(false);
    // MainMenu::processArea reads this when the map enters, opens the level held in
    // CurrentProgress and clears the flag. It must be set before the scene change.
    GameSharedData::getSharedInstance()->openCurrentLevelOnMap = true;
    engine::Scene* scene = engine::Scene::make();
    engine::Node* map = nullptr;
    // The map answers its layer, already on the player's area.
    if (ui::Openers::has(ui::opener::LevelMap)) map = ui::Openers::open(ui::opener::LevelMap, nullptr);
    if (map)
        scene->add(map);
    else
        engine::log("HomeScreen: the level map is not built yet; an empty scene");
    engine::Stage::shared().replaceWithFade(scene, kPlayFade);
}

// The checks run in a fixed order: challenge mode, network, Facebook login. The first one that
// fails opens its own pop-up and the hub stays; the scene changes when they have passed.
void HomeScreen::challengeClicked(engine::Counted*) {
    eventCounter("challengeClicked");
    // During the PLAY wait the hub is leaving: nothing more, so the play step still runs.
    if (m_playClicked) return;
    ChallengeEngine::isChallengeMode = true;
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    stopAllActions();
    clickSound();
    if (!Ostrel::isChallangeModeOn()) {
        openPopUp<ChallengesUpdate>();
    } else if (!Ostrel::isNetworkConnected()) {
        openPopUp<ChallengesOfflineNotif>();
        Ostrel::showToastWithMsg("Internet is not active");
    } else if (!Ostrel::isLoggedInFB()) {
        openPopUp<ChallengesFBLogin>();
    } else {
        if (Ostrel::isLoggedInFB()) {
            engine::Settings& settings = engine::Settings::shared();
            profile->playerName = settings.textOf("myName", "");
            profile->playerImageUrl = settings.textOf("imageurl", "");
        }
        m_animationManager = nullptr;
        ChallengeEngine::isChallengeMode = true;
        engine::Scene* scene = engine::Scene::make();
        engine::Node* layer = nullptr;
        // Reads as true until false is stored, so a player without the setting gets the invite
        // layer first. This handler does not write it.
        if (engine::Settings::shared().boolOf("challengeFtue", true))
            layer = ChallengesInvite::getChallengesInvite();
        else
            layer = ChallengeHomeScreen::getChallengeHomeScreen();
        if (layer) scene->add(layer);
        engine::Stage::shared().replaceWithFade(scene, kChallengeFade);
    }
}

void HomeScreen::networkToast() {
    Ostrel::showToastWithMsg(Ostrel::isNetworkConnected() ? "Loading.Please wait..."
                                                          : "Please check your internet connection!");
}

// The toast comes before the m_playClicked test, so it shows even during the PLAY wait. A guest is
// sent to the login, and onGplusLogin takes over when GplusUserData is posted.
void HomeScreen::achievementsClicked(engine::Counted*) {
    networkToast();
    if (m_playClicked) return;
    clickSound();
    if (Ostrel::isLoggedInGoogle()) {
        if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "achievements_open", "G+");
        Ostrel::displayAchievements();
    } else {
        if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "achievements_open", "Guest");
        Ostrel::doGooglePlusLogin();
        observe(notification::GplusUserData, &HomeScreen::onGplusLogin);
    }
}
