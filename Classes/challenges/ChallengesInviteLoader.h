#pragma once
// Makes the first-time challenge screen for the layout reader (registered as "ChallengesInvite").
#include "challenges/ChallengesInvite.h"
#include "engine/NodeLoader.h"

class ChallengesInviteLoader : public engine::LoaderOf<ChallengesInvite> {
public:
    static ChallengesInviteLoader* loader() { return engine::make<ChallengesInviteLoader>(); }
};
