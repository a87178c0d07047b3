#include "challenges/ChallengeHomeScreen.h"

#include "engine/Log.h"

bool ChallengeHomeScreen::ChallengeMenuState = true;

ChallengeHomeScreen* ChallengeHomeScreen::getChallengeHomeScreen() {
    engine::log("ChallengeHomeScreen: the challenge hub is not built yet; an empty scene");
    return create();
}

void ChallengeHomeScreen::performCleanUp() { stopAllActions(); }
