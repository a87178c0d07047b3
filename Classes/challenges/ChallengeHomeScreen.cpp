#include "challenges/ChallengeHomeScreen.h"

#include "engine/Log.h"

bool ChallengeHomeScreen::ChallengeMenuState = true;

ChallengeHomeScreen* ChallengeHomeScreen::getChallengeHomeScreen() {
    engine::log("ChallengeHomeScreen: the challenge hub is not built yet; an empty scene");
    ChallengeHomeScreen* hub = create();
    if (!hub) return nullptr;
    hub->notificationScreen = ChallengeScreen::create();
    if (hub->notificationScreen) hub->add(hub->notificationScreen.get());
    return hub;
}

void ChallengeHomeScreen::performCleanUp() { stopAllActions(); }

void ChallengeHomeScreen::addRemoveLostPop() {}
