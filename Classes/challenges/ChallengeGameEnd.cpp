/*
 * Turns a finished challenge game into messages, record changes and a pop-up. The board calls
 * finish with the game's mode; it sends or settles the result and returns the pop-up it opened on
 * the HUD, which bringIn then shows. The steps share the ChallengeEngine singleton: currentIndex
 * picks the record, fbIds and botIds name the receivers, and levelIndex names the level.
 * currentIndex must therefore point at the right record before an answer, a rematch or a replay of
 * its level begins.
 */
#include "challenges/ChallengeGameEnd.h"

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeLostPopUp.h"
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeSentPopUp.h"
#include "challenges/ChallengeWonPopUp.h"
#include "challenges/PlayerProfile.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "gameplay/ChallengeGameOver.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "platform/Inventory.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"
#include "ui/Openers.h"

namespace {

constexpr const char* kClick = "Sound/ui_sounds/ui_generic_click_1.wav";

// Stamps new challenges and rematches; an answer carries the record's own timestamp instead.
int64_t now() { return int64_t(engine::Clock::shared().wallTime()); }

// A number of the current record; a text that is no number (or out of its range) counts as 0,
// so a target below 0 reads as 0.
int64_t recordNumber(const std::string& key) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    return challenges->getNumberInGCM(challenges->currentIndex, key).value_or(0);
}

// With three records, indexes 0 to 2 pass while -1 and 3 fail; an empty list fails for every
// index. Answers and rematches ask this first because recordNumber does not check the index
// itself.
bool hasCurrentRecord() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    return challenges->currentIndex >= 0 && size_t(challenges->currentIndex) < challenges->records.size();
}

engine::Node* openOnHud(ui::OpenerName name) { return ui::Openers::open(name, InGameUI::current()); }

}  // namespace

void ChallengeGameEnd::install() { ChallengeGameOver::install(&ChallengeGameEnd::finish, &ChallengeGameEnd::bringIn); }

engine::Node* ChallengeGameEnd::finish(int mode) {
    switch (mode) {
        case FRIEND_SELECTION: sendNewChallenge(); return openOnHud(ui::opener::ChallengeSentPopUp);
        case ACCEPT_CHALLENGE: {
            // Read once, before the record is settled, so the result that is sent and the pop-up
            // that opens agree. The pop-up opens even when answerCurrentRecord finds no record.
            const bool won = ScoreManager::getInstance()->isWon;
            answerCurrentRecord(won);
            return openOnHud(won ? ui::opener::ChallengeWonPopUp : ui::opener::ChallengeLostPopUp);
        }
        case REPLY: sendRematch(); return openOnHud(ui::opener::ChallengeSentPopUp);
        default: engine::warn("error: no challenge flow for mode %d", mode); return nullptr;
    }
}

// The casts find the pop-up's real type. A null, such as finish gives for an unknown mode, matches
// no branch and nothing plays.
void ChallengeGameEnd::bringIn(engine::Node* popUp) {
    if (auto* sent = dynamic_cast<ChallengeSentPopUp*>(popUp)) {
        sent->playAnimation("In");
        sent->allignImagesBasedOnChallengeSent();
    } else if (auto* won = dynamic_cast<ChallengeWonPopUp*>(popUp)) {
        won->playAnimation("In");
    } else if (auto* lost = dynamic_cast<ChallengeLostPopUp*>(popUp)) {
        lost->playAnimation("In");
    }
}

// Friends and bots can both have been picked, so each list that is not empty gets the same
// parameters through its own call.
void ChallengeGameEnd::sendNewChallenge() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    const ChallengeParams p =
        newChallengeOfGame(challenges->levelIndex, Ostrel::qorid, ScoreManager::getInstance()->runs,
                           LevelManager::getInstance()->balls, now());
    challenges->lastTargetScore = p.targetscore;
    challenges->lastBalls = p.ball;
    if (!challenges->fbIds.empty()) challenges->sendChallenge(challenges->fbIds, p, false);
    if (!challenges->botIds.empty()) challenges->sendChallengeToBots(challenges->botIds, p, true);
}

bool ChallengeGameEnd::answerCurrentRecord(bool won) {
    if (!hasCurrentRecord()) {
        engine::warn("error: no challenge record to answer; nothing is sent");
        return false;
    }
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
    ScoreManager* score = ScoreManager::getInstance();
    const int index = challenges->currentIndex;
    // The record's numbers are read before anything below writes to the record.
    const int mapid = int(recordNumber(push::MapId));
    // Map, target, balls and timestamp come from the record, so the answer refers to the challenge
    // as it was received; runs, balls bowled and the outcome come from the game just played.
    const ChallengeParams p =
        answerOfGame(mapid, Ostrel::qorid, int(recordNumber(push::TargetScore)), int(recordNumber(push::Ball)),
                     recordNumber(push::Timestamp), score->runs, score->ballsBowled, won);
    // Stored ahead of the bot test, so the differences are kept for a bot's challenge too,
    // although that one updates no career.
    profile->lastRunDiff = p.rundiff;
    profile->lastBallDiff = p.balldiff;
    if (challenges->checkIfBotFromUrl(index, push::FbImageUrl)) {
        // A bot's challenge is not answered: the Java side plays the bots.
        challenges->botIds.clear();
    } else {
        const std::string sender = challenges->getValueInGCM(index, push::SenderFbId);
        // Replaces the whole list, so friends picked earlier for another challenge do not receive
        // this answer.
        challenges->fbIds = {sender};
        challenges->sendChallenge(challenges->fbIds, p, false);
        const int difficulty = challenges->getDifficultyBasedOnLevel(mapid);
        if (won)
            profile->updateProfileAfterWinning(sender, p.rundiff, p.balldiff, difficulty, true);
        else
            profile->updateProfileAfterLosing(sender, p.rundiff, p.balldiff, difficulty, true);
    }
    // Answered: the record now holds the result from the player's side and is settled, and the
    // file says so at once, so the challenge cannot be played and answered again.
    challenges->setValueInGCM(std::to_string(won ? RESPOND_WIN : RESPOND_LOSE), index, push::ChallengeType);
    challenges->setValueInGCM(true, index);
    // Written after both changes to the record, so the file holds the outcome and the settled mark
    // together.
    challenges->saveAsXMLfromDictionary(challenges->recordsPath);
    profile->saveTheOppMap();
    return true;
}

void ChallengeGameEnd::sendRematch() {
    if (!hasCurrentRecord()) {
        engine::warn("error: no challenge record to rematch; nothing is sent");
        return;
    }
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    const int index = challenges->currentIndex;
    // The runs just scored become the new target, while the number of balls is taken from the
    // record so both sides play the same length. A record without a readable ball count gives 0.
    const ChallengeParams p = newChallengeOfGame(
        challenges->levelIndex, Ostrel::qorid, ScoreManager::getInstance()->runs, int(recordNumber(push::Ball)), now());
    // A bot is known by its name, which the Java side may not repeat as the sender's id.
    const std::string sender = PlayerProfile::opponentIdOfRecord(index);
    // Only the list that fits the opponent is replaced and sent to; the other keeps its contents.
    // This differs from sendNewChallenge, which serves both lists in one call.
    if (challenges->checkIfBotFromUrl(index, push::FbImageUrl)) {
        challenges->botIds = {sender};
        challenges->sendChallengeToBots(challenges->botIds, p, true);
    } else {
        challenges->fbIds = {sender};
        challenges->sendChallenge(challenges->fbIds, p, false);
    }
}

void ChallengeGameEnd::leaveChallengeLevel() {
    engine::Audio& audio = engine::Audio::shared();
    if (!Inventory::isS2) audio.playEffect(kClick);
    audio.stopMusic(false);
    // The score board is reached through the HUD, so it is reset before the level is left. Either
    // may be absent, and then the reset is skipped.
    if (InGameUI* hud = InGameUI::current())
        if (hud->scoreBoard) hud->scoreBoard->reset();
    GamePlay::leaveLevel();
}

void ChallengeGameEnd::goToChallengeHub() {
    engine::Scene* scene = engine::Scene::make();
    if (ChallengeHomeScreen* hub = ChallengeHomeScreen::getChallengeHomeScreen()) scene->add(hub);
    engine::Stage::shared().replaceWithFade(scene, 0.5f);
}

// levelIndex is set first because the difficulty is worked out from it, and both are in place
// before the level starts. A record without a readable map number selects level 0. The flag is
// passed on inverted: setCurrentLevel true hands false to challengeGame.
bool ChallengeGameEnd::startRecordLevel(bool setCurrentLevel) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->levelIndex = int(recordNumber(push::MapId));
    challenges->setDifficultyBasedOnLevel(challenges->levelIndex);
    return GamePlay::startLevel(6, GamePlay::Road::challengeGame(100, !setCurrentLevel));
}
