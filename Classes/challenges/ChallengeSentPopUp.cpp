/*
 * Shows who a challenge or reply went to, with the runs and balls to beat, and leads back to the
 * challenge hub. What it shows depends on the mode in the shared ChallengeEngine: the selected
 * friends and bots, or the sender of the record being answered. Bot pictures are set at once,
 * while friend pictures are requested and arrive later in a callback that finds their slot by a
 * tag. Leaving waits for a short delayed action before the level is torn down.
 */
#include "challenges/ChallengeSentPopUp.h"

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeGameEnd.h"
#include "challenges/ChallengePictures.h"
#include "challenges/PlayerProfile.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "platform/PushNames.h"
#include "ui/Openers.h"

const ui::Members<ChallengeSentPopUp> ChallengeSentPopUp::members = {
    {"parentNode", &ChallengeSentPopUp::parentNode},
    {"runsToScore", &ChallengeSentPopUp::runsToScore},
    {"ballsLeft", &ChallengeSentPopUp::ballsLeft},
    {"picNode1", &ChallengeSentPopUp::picNode1},
    {"picNode2", &ChallengeSentPopUp::picNode2},
    {"picNode3", &ChallengeSentPopUp::picNode3},
    {"pic1", &ChallengeSentPopUp::pic1},
    {"pic2", &ChallengeSentPopUp::pic2},
    {"pic3", &ChallengeSentPopUp::pic3},
};
const ui::Callbacks<ChallengeSentPopUp> ChallengeSentPopUp::callbacks = {
    {"backToChallengesClicked", &ChallengeSentPopUp::backToChallengeClicked},
};

namespace {

// A label absent from the layout is skipped.
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

}  // namespace

ChallengeSentPopUp* ChallengeSentPopUp::getChallengeSentPopUp() {
    ChallengeSentPopUp* popUp = ui::loadLayout<ChallengeSentPopUp>("GameUI/Challenges_Sent_PopUp.ccbi");
    if (!popUp) return nullptr;
    if (popUp->parentNode)
        popUp->parentNode->setScale(popUp->parentNode->scale() * GameSharedData::getSharedInstance()->designScale);
    popUp->playAnimation("Normal");
    popUp->setImages();
    return popUp;
}

void ChallengeSentPopUp::registerOpener() {
    ui::Openers::add(ui::opener::ChallengeSentPopUp, [](engine::Node* host) -> engine::Node* {
        // Tested before the pop-up is made, because making it in REPLY mode already removes the
        // answered record.
        if (!host) return nullptr;
        ChallengeSentPopUp* popUp = getChallengeSentPopUp();
        if (!popUp) return nullptr;
        // These two calls replace the numbers setImages wrote with those of the game just played.
        popUp->setBalls(LevelManager::getInstance()->balls);
        popUp->setRunsToScore(ScoreManager::getInstance()->runs);
        host->add(popUp, kHudZ);
        return popUp;
    });
}

// Gives the address of the member itself, so that a caller can swap the sprite it holds. A slot
// out of range gives null, so callers check the slot before using the result.
engine::Ref<engine::Sprite>* ChallengeSentPopUp::picture(int slot) {
    engine::Ref<engine::Sprite>* pictures[kSlots] = {&pic1, &pic2, &pic3};
    return slot >= 0 && slot < kSlots ? pictures[slot] : nullptr;
}

// Must run once per reply: the REPLY branch ends by removing the record, and a second call would
// read and remove whatever then stands at that index.
void ChallengeSentPopUp::setImages() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    PlayerProfile* profile = PlayerProfile::getInstance();
    if (challenges->mode == FRIEND_SELECTION) {
        int slot = 0;
        for (const std::string& id : challenges->fbIds) {
            if (const PlayerInfo* o = profile->getOpponentInfo(id); o && slot < kSlots)
                downLoadImgFromUrl(o->fburl, slot);
            // The slot advances even when the id has no known player, so later pictures keep their
            // places: if the second of three friends is unknown, the third still uses slot 2.
            ++slot;
        }
        // Bots continue after the friends, so one friend and two bots fill slots 0, 1 and 2. Ids
        // beyond the last slot get no picture.
        for (const std::string& id : challenges->botIds) {
            if (const PlayerInfo* o = profile->getOpponentInfo(id); o && slot < kSlots)
                challengepicture::showBot(picture(slot)->get(), o->fburl);
            ++slot;
        }
        setRunsToScore(challenges->lastTargetScore);
        setBalls(challenges->lastBalls);
    } else if (challenges->mode == REPLY) {
        const int index = challenges->currentIndex;
        const std::string url = challenges->getValueInGCM(index, push::FbImageUrl);
        if (PlayerProfile::checkIfBot(url))
            challengepicture::showBot(pic1.get(), url);
        else
            downLoadImgFromUrl(url, 0);
        // Read while the record still exists, as it is removed at the end of this branch.
        setRunsToScore(int(challenges->getNumberInGCM(index, push::TargetScore).value_or(0)));
        setBalls(int(challenges->getNumberInGCM(index, push::Ball).value_or(0)));
        // Answered by the rematch: the record leaves the list.
        challenges->removeGCM(index);
    }
}

// Writes one more than the score given, because the target has to be beaten: 40 runs show as 41.
void ChallengeSentPopUp::setRunsToScore(int runs) { setText(runsToScore.get(), std::to_string(runs + 1)); }

void ChallengeSentPopUp::setBalls(int balls) { setText(ballsLeft.get(), std::to_string(balls)); }

void ChallengeSentPopUp::allignImagesBasedOnChallengeSent() {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    const size_t n = challenges->fbIds.size() + challenges->botIds.size();
    // A reply has a single picture in slot 0, so it is laid out like one opponent whatever the id
    // lists hold. The first node then takes the second one's position.
    if (challenges->mode != FRIEND_SELECTION || n == 1) {
        show(picNode1.get(), true);
        show(picNode2.get(), false);
        show(picNode3.get(), false);
        if (picNode1 && picNode2) picNode1->setPosition(picNode2->position());
    } else if (n == 2) {
        show(picNode1.get(), true);
        show(picNode2.get(), true);
        show(picNode3.get(), false);
        // With a picture 80 wide, both nodes move 20 to the right. The shift is added to their
        // present positions, so calling this again would move them further.
        const float shift = pic1 ? pic1->boundingBox().size.width / 4 : 0;
        for (engine::Node* node : {picNode1.get(), picNode2.get()})
            if (node) node->setPosition({node->position().x + shift, node->position().y});
    } else if (n == 3) {
        show(picNode1.get(), true);
        show(picNode2.get(), true);
        show(picNode3.get(), true);
    } else {
        engine::log("Not possible");
    }
}

void ChallengeSentPopUp::playAnimation(const std::string& name) { runSequence(name); }

void ChallengeSentPopUp::backToChallengeClicked(engine::Counted*) {
    // The teardown runs once: later presses during the wait do nothing.
    if (isLeaving) return;
    isLeaving = true;
    // Without a running game there is no loading animation, but the wait and the teardown still
    // follow.
    if (InGameUI* hud = InGameUI::current())
        if (hud->gamePlay) hud->gamePlay->playAnimationForLoadingScreen();
    run(engine::Action::chain(
        {engine::Action::wait(0.5f), engine::Action::call(this, [this] { processNextButton(); })}));
}

// Runs from the delayed action, so isLeaving is what keeps it to one call. The level is left
// before the hub is opened.
void ChallengeSentPopUp::processNextButton() {
    ChallengeGameEnd::leaveChallengeLevel();
    ChallengeGameEnd::goToChallengeHub();
}

void ChallengeSentPopUp::downLoadImgFromUrl(const std::string& url, int tag) {
    // The slot travels with the request as text and comes back with the reply, so replies may
    // arrive in any order.
    challengepicture::fetchInto(this, url, std::to_string(tag));
}

void ChallengeSentPopUp::onImageDataRequestComplete(engine::HttpReply* response) {
    engine::Texture* texture = challengepicture::textureOf(response);
    // With no texture in the reply, the slot keeps the picture it has.
    if (!texture) return;
    const std::string tag = challengepicture::tagOf(response);
    // The tag is compared as text with "0" up to the last slot, so any other tag changes nothing,
    // and picture(slot) is not null within these bounds.
    for (int slot = 0; slot < kSlots; ++slot)
        if (tag == std::to_string(slot)) challengepicture::replace(*picture(slot), texture);
}
