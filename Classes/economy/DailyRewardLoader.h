#pragma once
// Makes the daily reward pop-up for the layout reader (registered as "DailyReward").
#include "economy/DailyReward.h"
#include "engine/NodeLoader.h"

class DailyRewardLoader : public engine::LoaderOf<DailyReward> {
public:
    static DailyRewardLoader* loader() { return engine::make<DailyRewardLoader>(); }
};
