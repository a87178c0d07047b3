/*
 * Takes the player from a difficulty press to a running challenge level. The press handlers turn
 * the difficulty into a level number, and chooseLevel raises isBusy, settles the opponent of a
 * first-time player, shows the versus screen and stores the level in ChallengeEngine; a timed
 * action then has loadLevelBasedOnProgression start it. isBusy is the gate between the handlers:
 * they check it before anything else, and it comes down again only when the level could not start.
 * The "challengeFtue" setting links the two ways out, as a difficulty press clears it and the back
 * button reads it.
 */
#include "challenges/ChallengeDiffSelector.h"

#include <cstdlib>

#include "challenges/BotGenerator.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengesInvite.h"
#include "challenges/PlayerProfile.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "ingame/GamePlay.h"
#include "platform/Inventory.h"
#include "platform/Ostrel.h"

const ui::Members<ChallengeDiffSelector> ChallengeDiffSelector::members = {
    {"bgProfileHome", &ChallengeDiffSelector::bgProfileHome}, {"btnNode", &ChallengeDiffSelector::btnNode},
    {"easyNode", &ChallengeDiffSelector::easyNode},           {"mediumNode", &ChallengeDiffSelector::mediumNode},
    {"hardNode", &ChallengeDiffSelector::hardNode},           {"diffLabel", &ChallengeDiffSelector::diffLabel},
};
const ui::Callbacks<ChallengeDiffSelector> ChallengeDiffSelector::callbacks = {
    {"easyClicked", &ChallengeDiffSelector::easyClicked},
    {"mediumClicked", &ChallengeDiffSelector::mediumClicked},
    {"hardClicked", &ChallengeDiffSelector::hardClicked},
    {"backButtonClicked", &ChallengeDiffSelector::backButtonClicked},
    {"leaderBoardsButton", &ChallengeDiffSelector::leaderBoardsClicked},
};

namespace {

constexpr const char* kFtueKey = "challengeFtue";

void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

}  // namespace

bool ChallengeDiffSelector::init() {
    if (!engine::Layer::init()) return false;
    setBackKeyEnabled(true);
    return true;
}

ChallengeDiffSelector* ChallengeDiffSelector::getChallengeDiffSelector(int opponents) {
    ChallengeDiffSelector* selector = ui::loadLayout<ChallengeDiffSelector>(kLayoutFile);
    if (!selector) return nullptr;
    selector->animationManager = nullptr;  // the selector plays no sequence of its own
    selector->setScaleBasedOnDesignResolution(GameSharedData::getSharedInstance()->designScale);
    selector->opponentCount = opponents;
    return selector;
}

void ChallengeDiffSelector::setScaleBasedOnDesignResolution(float scale) {
    scaleBy(bgProfileHome.get(), GameSharedData::getSharedInstance()->maxScale);
    for (engine::Node* n :
         {btnNode.get(), easyNode.get(), mediumNode.get(), hardNode.get(), static_cast<engine::Node*>(diffLabel.get())})
        scaleBy(n, scale);
}

void ChallengeDiffSelector::easyClicked(engine::Counted*) {
    if (isBusy) return;
    chooseLevel(1);
}

void ChallengeDiffSelector::mediumClicked(engine::Counted*) {
    if (isBusy) return;
    // The remainder is 0 to 9, so a draw of 57 gives 7 and level 18.
    chooseLevel(11 + int(lrand48() % 10));
}

void ChallengeDiffSelector::hardClicked(engine::Counted*) {
    if (isBusy) return;
    chooseLevel(21 + int(lrand48() % 10));
}

void ChallengeDiffSelector::chooseLevel(int level) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->mode = FRIEND_SELECTION;
    isBusy = true;
    checkIfFtue();
    // Made after the first-time bot was chosen, so it already shows that bot.
    loadingScreen = ChallengeLoading::getChallengeLoading();
    if (loadingScreen) {
        add(loadingScreen.get(), 10);
        loadingScreen->runSequence(ChallengeLoading::versusSequence(opponentCount));
    }
    // Stored now and read back when the wait ends, so nothing may change levelIndex in between.
    challenges->levelIndex = level;
    run(engine::Action::chain(
        {engine::Action::wait(kVersusSeconds), engine::Action::call(this, [this] { loadLevelBasedOnProgression(); })}));
}

void ChallengeDiffSelector::checkIfFtue() {
    engine::Settings& settings = engine::Settings::shared();
    if (!settings.boolOf(kFtueKey, true)) return;
    PlayerProfile* profile = PlayerProfile::getInstance();
    BotGenerator* bots = BotGenerator::getInstance();
    // A player without userInfo counts as level 1. The front of the list has the player's own
    // level, since fillBotList runs lowerLevelPlayerGenerator first.
    bots->fillBotList(profile->userInfo ? int(profile->userInfo->level) : 1);
    if (!bots->botList.empty()) {
        const friendInAppPerson bot = bots->botList.front();
        ChallengeEngine* challenges = ChallengeEngine::getInstance();
        // Replaces the bots picked so far, so this single bot is the one left in botIds, with its
        // name as its id.
        challenges->botIds.clear();
        challenges->botIds.push_back(bot.fname);
        profile->addOpponentProfile(bot.fname, bot.imageUrl, bot.fname);
        profile->saveTheOppMap();
    }
    bots->performCleanUp();
    // Cleared even when no bot was made, and flushed at once. A later press, also one after a
    // failed start, returns early above and keeps the bot chosen here.
    settings.setBool(kFtueKey, false);
    settings.flush();
}

void ChallengeDiffSelector::loadLevelBasedOnProgression() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // Points levelFile at the list for this level, which has to be in place before the game
    // starts.
    challenges->setDifficultyBasedOnLevel(challenges->levelIndex);
    if (GamePlay::startLevel(6, GamePlay::Road::challengeGame(std::nullopt, true))) return;
    // Nothing started: the selector is the player's again.
    engine::warn("The challenge level %d can't be started: the difficulty can be picked again",
                 int(challenges->levelIndex));
    if (loadingScreen) loadingScreen->removeFromParent();
    loadingScreen = nullptr;
    isBusy = false;
}

void ChallengeDiffSelector::backButtonClicked(engine::Counted*) {
    if (isBusy) return;
    isBusy = true;
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_generic_click_1.wav");
    engine::Node* next = nullptr;
    // Reads true until a difficulty press clears it in checkIfFtue, so after a failed start the
    // back button leads to the hub.
    if (engine::Settings::shared().boolOf(kFtueKey, true)) {
        next = ChallengesInvite::getChallengesInvite();
    } else {
        stopAllActions();
        next = ChallengeHomeScreen::getChallengeHomeScreen();
    }
    engine::Scene* scene = engine::Scene::make();
    if (next) scene->add(next);
    engine::Stage::shared().replaceWithFade(scene, kBackFadeSeconds);
}

void ChallengeDiffSelector::leaderBoardsClicked(engine::Counted*) {
    if (isBusy) return;
    if (!Ostrel::isLoggedInGoogle()) Ostrel::doGooglePlusLogin();
    Ostrel::displayAllLeaderboards();
}

void ChallengeDiffSelector::onBackKey() { backButtonClicked(nullptr); }
