/*
 * Binds the layout's names to the pop-up's nodes and buttons and supplies the steps in which a won
 * challenge goes its own way: how the rematch starts, in game or from the hub, and how the pop-up
 * leaves the hub. The rematch and brag buttons only hand over to the shared replay() and brag().
 */
#include "challenges/ChallengeWonPopUp.h"

#include "ui/Openers.h"

const ui::Members<ChallengeWonPopUp> ChallengeWonPopUp::members = {
    {"parentNode", &ChallengeWonPopUp::parentNode},
    {"colorLayer", &ChallengeWonPopUp::colorLayer},
    {"bgLayer", &ChallengeWonPopUp::bgLayer},
    {"userImage", &ChallengeWonPopUp::userImage},
    {"opponentImage", &ChallengeWonPopUp::opponentImage},
    {"playerName", &ChallengeWonPopUp::playerName},
    {"opponentName", &ChallengeWonPopUp::opponentName},
    {"bragOnFbNode", &ChallengeWonPopUp::bragOnFbNode},
    {"playerWins", &ChallengeWonPopUp::playerWins},
    {"opponentWins", &ChallengeWonPopUp::opponentWins},
};
const ui::Callbacks<ChallengeWonPopUp> ChallengeWonPopUp::callbacks = {
    {"dismissClicked", &ChallengeWonPopUp::dismissClicked},
    {"rematchClicked", &ChallengeWonPopUp::rematchClicked},
    {"bragOnFbClicked", &ChallengeWonPopUp::bragOnFBClicked},
};

void ChallengeWonPopUp::registerOpener() { ui::Openers::add(ui::opener::ChallengeWonPopUp, &openOn); }

void ChallengeWonPopUp::rematchClicked(engine::Counted*) { replay(); }

void ChallengeWonPopUp::bragOnFBClicked(engine::Counted*) { brag(); }

void ChallengeWonPopUp::replayBy(bool fromHub) {
    if (fromHub) {
        ChallengeHomeScreen::ChallengeMenuState = true;
        // The hub, when there is one, is cleaned up before the level starts; without one the level
        // starts all the same.
        if (ChallengeHomeScreen* h = hub()) h->performCleanUp();
        processNewLevel();
        return;
    }
    addVersusScreen();
    run(engine::Action::chain(
        {engine::Action::wait(kVersusSeconds), engine::Action::call(this, [] { leaveAndStart(true); })}));
}

void ChallengeWonPopUp::processNewLevel() {
    // A level that cannot be started leaves only this warning: nothing is returned, so replayBy
    // does not learn of it.
    if (!ChallengeGameEnd::startRecordLevel(true)) engine::warn("The rematch's level could not be started");
}

void ChallengeWonPopUp::dismissInHub() {
    playAnimation("Out");
    dropFromList();
}
