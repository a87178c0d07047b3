#pragma once
// One achievement task of "LevelData/Achievements.plist": done when its counter reaches the
// quantity.
#include <cstdint>
#include <string>

#include "platform/Analytics.h"

struct Task {
    int id = 0;  // compared as unsigned 16-bit
    Counters counter = FOURS_HIT;
    uint32_t quantity = 0;
    std::string img;
    std::string title;
    std::string googleID;
    bool isCumulative = false;

    // The accumulated value or the value since the start, as the task says, against quantity.
    bool isDone() const;
};
