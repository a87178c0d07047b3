#pragma once
// What the won and the lost pop-up of a challenge share (ChallengeWonPopUp, ChallengeLostPopUp):
// both players' pictures, names and wins against each other, the brag snapshot, the dismiss,
// and the rematch or revenge that plays the record's level again as a new challenge to its
// sender. Each press of dismiss or of the rematch acts once: later presses during its wait do
// nothing. In game the pop-up stands on the HUD; in the challenge hub it is the hub's child.
// T names what differs: its layout, brag file, how its rematch starts and how the hub drops it.
#include <string>

#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeGameEnd.h"
#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeLoading.h"
#include "challenges/ChallengePictures.h"
#include "challenges/ChallengeRules.h"
#include "challenges/PlayerProfile.h"
#include "engine/Action.h"
#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "gameplay/GameSharedData.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "platform/PushNames.h"
#include "ui/Screen.h"

template <class T>
class ChallengeResultPopUp : public engine::Node, public ui::Screen<T>, public ClosePopUpBehaviour {
public:
    // The HUD's z-order of a challenge game's pop-up.
    static constexpr int kHudZ = 5010;
    // How long the versus screen shows before a rematch's level.
    static constexpr float kVersusSeconds = 2.0f;

    // Reads the layout, plays "Normal", scales "parentNode" and "colorLayer" by the design scale.
    static T* load() {
        T* popUp = ui::loadLayout<T>(T::kLayoutFile);
        if (!popUp) return nullptr;
        popUp->playAnimation("Normal");
        const float d = GameSharedData::getSharedInstance()->designScale;
        for (engine::Node* n :
             {static_cast<engine::Node*>(popUp->parentNode.get()), static_cast<engine::Node*>(popUp->colorLayer.get())})
            if (n) n->setScale(n->scale() * d);
        return popUp;
    }
    // The opener of the finished game's pop-up: made, filled from the current record and added
    // to the host at kHudZ.
    static engine::Node* openOn(engine::Node* host) {
        if (!host) return nullptr;
        T* popUp = load();
        if (!popUp) return nullptr;
        popUp->recordIndex = ChallengeEngine::getInstance()->currentIndex;
        popUp->setUserImages();
        host->add(popUp, kHudZ);
        return popUp;
    }

    // Names, pictures and win counts from the current record and the opponent's career.
    void setUserImages() {
        ChallengeEngine* challenges = ChallengeEngine::getInstance();
        PlayerProfile* profile = PlayerProfile::getInstance();
        const int r = challenges->currentIndex;
        setText(opponentName.get(), challenges->getValueInGCM(r, push::SenderName));
        std::string opponent;
        if (challenges->checkIfBotFromUrl(r, push::FbImageUrl)) {
            challengepicture::showBot(opponentImage.get(), challenges->getValueInGCM(r, push::FbImageUrl));
            opponent = challenges->getValueInGCM(r, push::SenderName);
        } else {
            downLoadImgFromUrl(challenges->getValueInGCM(r, push::FbImageUrl), "1");
            opponent = challenges->getValueInGCM(r, push::SenderFbId);
        }
        const PlayerInfo* o = profile->getOpponentInfo(opponent);
        setText(opponentWins.get(), twoDigitCount(o ? o->matwon : 0));
        setText(playerName.get(), profile->playerName);
        downLoadImgFromUrl(profile->playerImageUrl, "0");
        setText(playerWins.get(), twoDigitCount(o ? o->matlost : 0));
    }

    void playAnimation(const std::string& name) {
        if (name == "In") hasActed = false;  // the hub opens the same pop-up again for another record
        if (ChallengeHomeScreen* h = hub()) h->popUpSequenceStarts(name);
        this->runKeepingOpen(name, ui::Opens::In, isOpen);
    }
    void closeActionHandling() override { playAnimation("Out"); }

    // The snapshot with "bgLayer" in place of the brag button.
    void brag() {
        show(bgLayer.get(), true);
        show(bragOnFbNode.get(), false);
        PlayerProfile::getInstance()->postImageOnFb(T::kBragFile);
        show(bgLayer.get(), false);
        show(bragOnFbNode.get(), true);
    }

    void dismissClicked(engine::Counted*) {
        if (hasActed) return;
        hasActed = true;
        ChallengeEngine* challenges = ChallengeEngine::getInstance();
        if (inHub()) {
            static_cast<T*>(this)->dismissInHub();
            return;
        }
        challenges->removeGCM(challenges->currentIndex);
        showLoadingOverlay();
        this->run(engine::Action::chain({engine::Action::wait(0.5f), engine::Action::call(this, [] {
                                             ChallengeGameEnd::leaveChallengeLevel();
                                             ChallengeGameEnd::goToChallengeHub();
                                         })}));
    }

    // The rematch (won) or revenge (lost): the record's level again, as a new challenge back.
    void replay() {
        if (hasActed) return;
        hasActed = true;
        ChallengeEngine::getInstance()->mode = REPLY;
        static_cast<T*>(this)->replayBy(inHub());
    }

    void downLoadImgFromUrl(const std::string& url, const std::string& tag) {
        challengepicture::fetchInto(static_cast<T*>(this), url, tag);
    }
    void onImageDataRequestComplete(engine::HttpReply* response) {
        engine::Texture* texture = challengepicture::textureOf(response);
        if (!texture) return;
        const std::string tag = challengepicture::tagOf(response);
        if (tag == "0") challengepicture::replace(userImage, texture);
        if (tag == "1") challengepicture::replace(opponentImage, texture);
    }

    engine::Ref<engine::Node> parentNode;
    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> bgLayer;
    engine::Ref<engine::Sprite> userImage;
    engine::Ref<engine::Sprite> opponentImage;
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> opponentName;
    engine::Ref<engine::Node> bragOnFbNode;
    engine::Ref<engine::Label> playerWins;
    engine::Ref<engine::Label> opponentWins;
    // The list row it shows.
    int recordIndex = 0;
    // Set by the first press of dismiss, rematch or revenge; cleared by "In".
    bool hasActed = false;

protected:
    bool inHub() const { return dynamic_cast<ChallengeHomeScreen*>(parent()) != nullptr; }
    ChallengeHomeScreen* hub() const { return dynamic_cast<ChallengeHomeScreen*>(parent()); }
    // The hub's list drops the shown record and is rebuilt.
    void dropFromList() {
        if (ChallengeHomeScreen* h = hub())
            if (h->notificationScreen) h->notificationScreen->refreshList(recordIndex);
    }
    // The versus screen for the one opponent, on the pop-up.
    void addVersusScreen() {
        if (ChallengeLoading* versus = ChallengeLoading::getChallengeLoading()) {
            add(versus, 10);
            versus->runSequence(ChallengeLoading::versusSequence(1));
        }
    }
    // Leaves the level and starts the record's; should it not start, the hub instead.
    static void leaveAndStart(bool setCurrentLevel) {
        ChallengeGameEnd::leaveChallengeLevel();
        if (!ChallengeGameEnd::startRecordLevel(setCurrentLevel)) ChallengeGameEnd::goToChallengeHub();
    }
    static void showLoadingOverlay() {
        if (InGameUI* hud = InGameUI::current())
            if (hud->gamePlay) hud->gamePlay->playAnimationForLoadingScreen();
    }
    static void setText(engine::Label* label, const std::string& text) {
        if (label) label->setText(text);
    }
    static void show(engine::Node* n, bool on) {
        if (n) n->setVisible(on);
    }
};
