#pragma once
// The pop-up of one received new challenge in the challenge hub, read from
// "GameUI/Challenges_Received_PopUp.ccbi": the sender's picture, name and player level, the runs to
// beat and the balls. Accept plays the challenge's level as its answer; decline drops the record
// and sends nothing. The hub makes it once and fills it for each record it opens; a press of
// accept or decline acts once until the next "In".
#include <string>

#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class ChallengeHomeScreen;

class ChallengeRecievedPopUp : public engine::Node,
                               public ui::Screen<ChallengeRecievedPopUp>,
                               public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeRecievedPopUp", "ChallengesReceivedPopUp", ui::Scale::None,
                                           nullptr};
    static constexpr const char* kLayoutFile = "GameUI/Challenges_Received_PopUp.ccbi";
    static const ui::Members<ChallengeRecievedPopUp> members;
    static const ui::Callbacks<ChallengeRecievedPopUp> callbacks;

    static ChallengeRecievedPopUp* create() { return engine::create<ChallengeRecievedPopUp>(); }
    // Reads the layout and scales "parentNode" by the design scale; the hub runs "Normal".
    static ChallengeRecievedPopUp* getChallengeRecievedPopUp();

    // Fills the pop-up from record `index` and takes its level as the one to play.
    void loadIndexData(int index);
    void acceptClicked(engine::Counted* sender);
    void declineClicked(engine::Counted* sender);
    // "In", "Out" and "Normal" keep the open flag and the hub's list menus in step.
    void playAnimation(const std::string& name);
    void closeActionHandling() override { playAnimation("Out"); }
    // The sender's picture into "friendPic".
    void downLoadImgFromUrl(const std::string& url);
    void onImageDataRequestComplete(engine::HttpReply* response);

    engine::Ref<engine::Node> parentNode;
    engine::Ref<engine::Sprite> friendPic;
    engine::Ref<engine::Label> friendName;
    engine::Ref<engine::Label> runs;
    engine::Ref<engine::Label> balls;
    engine::Ref<engine::Label> friendLevel;
    // The shown record and its level ("mapid").
    int recordIndex = 0;
    int levelToPlay = 0;
    // Set by the first press of accept or decline; cleared by "In".
    bool hasActed = false;

private:
    ChallengeHomeScreen* hub() const;
    void logAnswer(const char* answer) const;
};
