#pragma once
// Makes the stats card for the layout reader (registered as "challengeProfileStats").
#include "challenges/ProfileStatsNode.h"
#include "engine/NodeLoader.h"

class ProfileStatsNodeLoader : public engine::LoaderOf<ProfileStatsNode> {
public:
    static ProfileStatsNodeLoader* loader() { return engine::make<ProfileStatsNodeLoader>(); }
};
