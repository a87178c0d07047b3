#include "challenges/ChallengeHomeScreen.h"

#include "engine/Log.h"

ChallengeHomeScreen* ChallengeHomeScreen::getChallengeHomeScreen() {
    engine::log("ChallengeHomeScreen: the challenge hub is not built yet; an empty scene");
    return create();
}
