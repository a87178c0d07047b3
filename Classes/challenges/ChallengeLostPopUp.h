#pragma once
// The pop-up of a challenge the player lost, read from "GameUI/Challenges_Lost_PopUp.ccbi" (see
// ChallengeResultPopUp for what the won and lost pop-ups share). Its revenge starts the level at
// once in game; from the hub it shows the versus screen and starts the level 2 s later.
#include "challenges/ChallengeResultPopUp.h"

class ChallengeLostPopUp : public ChallengeResultPopUp<ChallengeLostPopUp> {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeLostPopUp", "ChallengeLostPopUp", ui::Scale::None, nullptr};
    static constexpr const char* kLayoutFile = "GameUI/Challenges_Lost_PopUp.ccbi";
    static constexpr const char* kBragFile = "/lost.png";
    static const ui::Members<ChallengeLostPopUp> members;
    static const ui::Callbacks<ChallengeLostPopUp> callbacks;

    static ChallengeLostPopUp* create() { return engine::create<ChallengeLostPopUp>(); }
    static ChallengeLostPopUp* getChallengeLostPopUp() { return load(); }
    // Registers the opener ui::opener::ChallengeLostPopUp.
    static void registerOpener();

    void revengeClicked(engine::Counted* sender);
    void bragOnFaceBookClicked(engine::Counted* sender);
    // The record's level; the level number stays as it was.
    void processRematch();

    // ChallengeResultPopUp's steps of its own.
    void replayBy(bool fromHub);
    // The hub's list drops the record, the hub puts the pop-up back on top, then "Out".
    void dismissInHub();
};
