#pragma once
// The pop-up that closes a challenge game in which the player made a challenge (a new one, or a
// rematch of a record's sender), read from "GameUI/Challenges_Sent_PopUp.ccbi": the runs the
// opponents must score, their balls, up to three opponent pictures, and the way back to the
// challenge hub. The board's flow adds it to the HUD and brings it in a second later.
#include <string>

#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class ChallengeSentPopUp : public engine::Node, public ui::Screen<ChallengeSentPopUp>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeSentPopUp", "ChallengeSentPopUp", ui::Scale::None, nullptr};
    static const ui::Members<ChallengeSentPopUp> members;
    static const ui::Callbacks<ChallengeSentPopUp> callbacks;
    static constexpr int kSlots = 3;
    // The HUD's z-order of a challenge game's pop-up.
    static constexpr int kHudZ = 5010;

    static ChallengeSentPopUp* create() { return engine::create<ChallengeSentPopUp>(); }
    // Reads the layout, scales "parentNode" by the design scale, plays "Normal" and fills the
    // pictures and labels (setImages). In a rematch that removes the answered record.
    static ChallengeSentPopUp* getChallengeSentPopUp();
    // Registers the opener ui::opener::ChallengeSentPopUp: made, filled from the finished game
    // (the level's balls, the player's runs) and added to the host at kHudZ.
    static void registerOpener();

    void setImages();
    // "runsToScore" := runs + 1; "ballsLeft" := balls.
    void setRunsToScore(int runs);
    void setBalls(int balls);
    // Shows one, two or three picture nodes for the opponents the challenge went to.
    void allignImagesBasedOnChallengeSent();
    void playAnimation(const std::string& name);
    void closeActionHandling() override {}
    // Back to the challenge hub, once: the loading overlay, 0.5 s later processNextButton.
    void backToChallengeClicked(engine::Counted* sender);
    // The level left, the hub faded to.
    void processNextButton();
    // The picture of slot `tag` (0 to 2).
    void downLoadImgFromUrl(const std::string& url, int tag);
    void onImageDataRequestComplete(engine::HttpReply* response);

    engine::Ref<engine::Node> parentNode;
    engine::Ref<engine::Label> runsToScore;
    engine::Ref<engine::Label> ballsLeft;
    engine::Ref<engine::Node> picNode1, picNode2, picNode3;
    engine::Ref<engine::Sprite> pic1, pic2, pic3;
    // Set by the first press of the back button.
    bool isLeaving = false;

private:
    engine::Ref<engine::Sprite>* picture(int slot);
};
