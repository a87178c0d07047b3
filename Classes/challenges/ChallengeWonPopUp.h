#pragma once
// The pop-up of a challenge the player won, read from "GameUI/Challenges_Won_PopUp.ccbi" (see
// ChallengeResultPopUp for what the won and lost pop-ups share). Its rematch shows the versus
// screen in game and starts the level 2 s later; from the hub it starts the level at once.
#include "challenges/ChallengeResultPopUp.h"

class ChallengeWonPopUp : public ChallengeResultPopUp<ChallengeWonPopUp> {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeWonPopUp", "ChallengeWonPopUp", ui::Scale::None, nullptr};
    static constexpr const char* kLayoutFile = "GameUI/Challenges_Won_PopUp.ccbi";
    static constexpr const char* kBragFile = "/challangeWon.png";
    static const ui::Members<ChallengeWonPopUp> members;
    static const ui::Callbacks<ChallengeWonPopUp> callbacks;

    static ChallengeWonPopUp* create() { return engine::create<ChallengeWonPopUp>(); }
    static ChallengeWonPopUp* getChallengeWonPopUp() { return load(); }
    // Registers the opener ui::opener::ChallengeWonPopUp.
    static void registerOpener();

    void rematchClicked(engine::Counted* sender);
    void bragOnFBClicked(engine::Counted* sender);
    // The record's level with the level number 6.
    void processNewLevel();

    // ChallengeResultPopUp's steps of its own.
    void replayBy(bool fromHub);
    // "Out", then the hub's list drops the record.
    void dismissInHub();
};
