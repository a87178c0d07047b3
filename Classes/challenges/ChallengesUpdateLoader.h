#pragma once
// Makes the update pop-up for the layout reader (registered as "CUpdatePopUp").
#include "challenges/ChallengesUpdate.h"
#include "engine/NodeLoader.h"

class ChallengesUpdateLoader : public engine::LoaderOf<ChallengesUpdate> {
public:
    static ChallengesUpdateLoader* loader() { return engine::make<ChallengesUpdateLoader>(); }
};
