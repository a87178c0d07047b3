#pragma once
// Makes the stats screen for the layout reader (registered as "ChallengeProfileHome").
#include "challenges/StatsScreen.h"
#include "engine/NodeLoader.h"

class StatsScreenLoader : public engine::LoaderOf<StatsScreen> {
public:
    static StatsScreenLoader* loader() { return engine::make<StatsScreenLoader>(); }
};
