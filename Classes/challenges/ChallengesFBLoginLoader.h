#pragma once
// Makes the login pop-up for the layout reader (registered as "CFbLogin").
#include "challenges/ChallengesFBLogin.h"
#include "engine/NodeLoader.h"

class ChallengesFBLoginLoader : public engine::LoaderOf<ChallengesFBLogin> {
public:
    static ChallengesFBLoginLoader* loader() { return engine::make<ChallengesFBLoginLoader>(); }
};
