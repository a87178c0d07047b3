/*
 * Runs each pop-up's own registerOpener, so another pop-up opened by name would be added here.
 */
#include "challenges/ChallengeOpeners.h"

#include "challenges/ChallengeLostPopUp.h"
#include "challenges/ChallengeSentPopUp.h"
#include "challenges/ChallengeWonPopUp.h"

void registerChallengeOpeners() {
    ChallengeSentPopUp::registerOpener();
    ChallengeWonPopUp::registerOpener();
    ChallengeLostPopUp::registerOpener();
}
