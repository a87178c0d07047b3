#include "challenges/ChallengesInvite.h"

#include "engine/Log.h"

ChallengesInvite* ChallengesInvite::getChallengesInvite() {
    engine::log("ChallengesInvite: the first-time challenge screen is not built yet; an empty scene");
    return create();
}
