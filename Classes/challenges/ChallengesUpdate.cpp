#include "challenges/ChallengesUpdate.h"

#include "challenges/PopUpSequences.h"

ChallengesUpdate* ChallengesUpdate::getChallengeUpdatePopUp() {
    ChallengesUpdate* popUp = create();
    if (!popUp) return nullptr;
    popUp->animationManager = makeShowHideSequences(popUp, "ChallengesUpdate");
    popUp->animationManager->run("Normal");
    return popUp;
}
