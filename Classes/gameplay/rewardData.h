#pragma once
// One level's reward, as "LevelStart.plist"'s "RewardList" gives it.
#include <cstdint>

struct rewardData {
    int32_t Rewardtype = 0;  // 0 none, 1..12 a power-up item, 13 tickets
    int32_t Quantity = 0;    // items or tickets given the first time the level is won
    int32_t NextLevel = 0;   // with no reward: the next level that gives one
};
