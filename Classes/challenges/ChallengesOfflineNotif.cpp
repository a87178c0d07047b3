#include "challenges/ChallengesOfflineNotif.h"

#include "challenges/PopUpSequences.h"

ChallengesOfflineNotif* ChallengesOfflineNotif::getChallengesOfflineNotif() {
    ChallengesOfflineNotif* popUp = create();
    if (!popUp) return nullptr;
    popUp->animationManager = makeShowHideSequences(popUp, "ChallengesOfflineNotif");
    return popUp;
}

void ChallengesOfflineNotif::playAnimation(const std::string& name) { animationManager->run(name); }
