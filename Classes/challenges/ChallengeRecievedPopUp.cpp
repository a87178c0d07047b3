/*
 * Shows one received challenge and carries out the player's answer. loadIndexData fills the
 * labels, picture and level from a record; accept then starts that level, and decline has the
 * hub's list drop the record. Both answers share the hasActed guard, which playAnimation clears on
 * "In" because the same pop-up serves many records. The hub is found as the parent, so its steps
 * are skipped when the pop-up hangs elsewhere.
 */
#include "challenges/ChallengeRecievedPopUp.h"

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengePictures.h"
#include "challenges/ChallengeScreen.h"
#include "challenges/PlayerProfile.h"
#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "ingame/GamePlay.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

const ui::Members<ChallengeRecievedPopUp> ChallengeRecievedPopUp::members = {
    {"parentNode", &ChallengeRecievedPopUp::parentNode}, {"friendPic", &ChallengeRecievedPopUp::friendPic},
    {"friendName", &ChallengeRecievedPopUp::friendName}, {"runs", &ChallengeRecievedPopUp::runs},
    {"balls", &ChallengeRecievedPopUp::balls},           {"friendLevel", &ChallengeRecievedPopUp::friendLevel},
};
const ui::Callbacks<ChallengeRecievedPopUp> ChallengeRecievedPopUp::callbacks = {
    {"acceptClicked", &ChallengeRecievedPopUp::acceptClicked},
    {"declineClicked", &ChallengeRecievedPopUp::declineClicked},
};

namespace {

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

ChallengeRecievedPopUp* ChallengeRecievedPopUp::getChallengeRecievedPopUp() {
    ChallengeRecievedPopUp* popUp = ui::loadLayout<ChallengeRecievedPopUp>(kLayoutFile);
    if (!popUp) return nullptr;
    if (popUp->parentNode)
        popUp->parentNode->setScale(popUp->parentNode->scale() * GameSharedData::getSharedInstance()->designScale);
    return popUp;
}

ChallengeHomeScreen* ChallengeRecievedPopUp::hub() const { return dynamic_cast<ChallengeHomeScreen*>(parent()); }

// Sets levelToPlay but not recordIndex. The answer log, the target on accept and the row dropped
// on decline all read recordIndex, so it has to be set to the same record.
void ChallengeRecievedPopUp::loadIndexData(int index) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    const int64_t target = challenges->getNumberInGCM(index, push::TargetScore).value_or(0);
    setText(friendName.get(), challenges->getValueInGCM(index, push::SenderName));
    // Shows the runs needed to win, one more than the challenger's score: a target of 45 shows 46,
    // and a missing target shows 1.
    setText(runs.get(), std::to_string(target + 1));
    setText(balls.get(), challenges->getValueInGCM(index, push::Ball));
    levelToPlay = int(challenges->getNumberInGCM(index, push::MapId).value_or(0));
    challenges->setDifficultyBasedOnLevel(levelToPlay);
    const std::string picture = challenges->getValueInGCM(index, push::FbImageUrl);
    std::string sender;
    // The picture decides how the sender is looked up: a bot by its name, anyone else by the
    // Facebook id.
    if (PlayerProfile::checkIfBot(picture)) {
        challengepicture::showBot(friendPic.get(), picture);
        sender = challenges->getValueInGCM(index, push::SenderName);
    } else {
        downLoadImgFromUrl(picture);
        sender = challenges->getValueInGCM(index, push::SenderFbId);
    }
    const PlayerInfo* o = PlayerProfile::getInstance()->getOpponentInfo(sender);
    // A sender without an opponent record is shown as LEVEL-1.
    setText(friendLevel.get(), "LEVEL-" + std::to_string(o ? int(o->level) : 1));
}

void ChallengeRecievedPopUp::logAnswer(const char* answer) const {
    const std::string stamp = ChallengeEngine::getInstance()->getValueInGCM(recordIndex, push::Timestamp);
    Ostrel::logCounter("challenge_accept", Ostrel::qorid, stamp, answer, "", "", "", "", "", "");
}

void ChallengeRecievedPopUp::acceptClicked(engine::Counted*) {
    if (hasActed) return;
    hasActed = true;
    logAnswer("accept");
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->mode = ACCEPT_CHALLENGE;
    challenges->levelIndex = levelToPlay;
    ChallengeHomeScreen::ChallengeMenuState = true;
    if (ChallengeHomeScreen* h = hub()) h->performCleanUp();
    // The level is won with more runs than the challenger scored; a target below 0 reads as 0.
    const int target = int(challenges->getNumberInGCM(recordIndex, push::TargetScore).value_or(0));
    // Once the level has started nothing more is done here. On failure the pop-up closes without
    // touching the list, so the record can be opened again.
    if (GamePlay::startLevel(levelToPlay, GamePlay::Road::challengeGame(target, true))) return;
    engine::warn("The challenge's level %d can't be started: the challenge stays in the list", levelToPlay);
    playAnimation("Out");
}

void ChallengeRecievedPopUp::declineClicked(engine::Counted*) {
    if (hasActed) return;
    hasActed = true;
    // Logged before refreshList drops the record, because the log entry reads the record's
    // timestamp.
    logAnswer("decline");
    playAnimation("Out");
    if (ChallengeHomeScreen* h = hub())
        if (h->notificationScreen) h->notificationScreen->refreshList(recordIndex);
}

void ChallengeRecievedPopUp::playAnimation(const std::string& name) {
    // Without this, the buttons would stay dead for the next record after one answer.
    if (name == "In") hasActed = false;
    if (ChallengeHomeScreen* h = hub()) h->popUpSequenceStarts(name);
    runKeepingOpen(name, ui::Opens::In, isOpen);
}

void ChallengeRecievedPopUp::downLoadImgFromUrl(const std::string& url) { challengepicture::fetchInto(this, url, ""); }

void ChallengeRecievedPopUp::onImageDataRequestComplete(engine::HttpReply* response) {
    // A failed download leaves the shown picture. After a replace, friendPic holds the new sprite,
    // so a later bot picture is loaded into the one on screen.
    if (engine::Texture* texture = challengepicture::textureOf(response)) challengepicture::replace(friendPic, texture);
}
