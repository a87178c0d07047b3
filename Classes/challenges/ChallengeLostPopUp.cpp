/*
 * Supplies the steps in which a lost challenge differs from the shared result pop-up. The buttons
 * go through the base class: replay ignores repeated presses, sets the mode to REPLY and calls
 * replayBy, and a dismiss in the hub arrives at dismissInHub.
 */
#include "challenges/ChallengeLostPopUp.h"

#include "ui/Openers.h"

const ui::Members<ChallengeLostPopUp> ChallengeLostPopUp::members = {
    {"parentNode", &ChallengeLostPopUp::parentNode},
    {"colorLayer", &ChallengeLostPopUp::colorLayer},
    {"bgLayer", &ChallengeLostPopUp::bgLayer},
    {"userImage", &ChallengeLostPopUp::userImage},
    {"opponentImage", &ChallengeLostPopUp::opponentImage},
    {"playerName", &ChallengeLostPopUp::playerName},
    {"opponentName", &ChallengeLostPopUp::opponentName},
    {"bragOnFbNode", &ChallengeLostPopUp::bragOnFbNode},
    {"playerWins", &ChallengeLostPopUp::playerWins},
    {"opponentWins", &ChallengeLostPopUp::opponentWins},
};
const ui::Callbacks<ChallengeLostPopUp> ChallengeLostPopUp::callbacks = {
    {"dismissClicked", &ChallengeLostPopUp::dismissClicked},
    {"revengeClicked", &ChallengeLostPopUp::revengeClicked},
    {"bragOnFbClicked", &ChallengeLostPopUp::bragOnFaceBookClicked},
};

void ChallengeLostPopUp::registerOpener() { ui::Openers::add(ui::opener::ChallengeLostPopUp, &openOn); }

void ChallengeLostPopUp::revengeClicked(engine::Counted*) { replay(); }

void ChallengeLostPopUp::bragOnFaceBookClicked(engine::Counted*) { brag(); }

void ChallengeLostPopUp::replayBy(bool fromHub) {
    if (!fromHub) {
        // False leaves the current level number alone. If the level does not start, leaveAndStart
        // goes to the hub instead.
        leaveAndStart(false);
        return;
    }
    ChallengeHomeScreen::ChallengeMenuState = true;
    addVersusScreen();
    if (ChallengeHomeScreen* h = hub()) h->performCleanUp();
    // The wait gives the versus screen its 2 seconds before the level starts.
    run(engine::Action::chain(
        {engine::Action::wait(kVersusSeconds), engine::Action::call(this, [this] { processRematch(); })}));
}

void ChallengeLostPopUp::processRematch() {
    if (!ChallengeGameEnd::startRecordLevel(false)) engine::warn("The revenge's level could not be started");
}

void ChallengeLostPopUp::dismissInHub() {
    // Uses recordIndex, the row this pop-up shows, and does nothing when the hub has no list.
    dropFromList();
    if (ChallengeHomeScreen* h = hub()) h->addRemoveLostPop();
    playAnimation("Out");
}
