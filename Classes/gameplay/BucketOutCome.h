#pragma once
#include <string>

// What an outcome id means: the runs of the ball (negative: that many wickets) and its label.
struct BucketOutCome {
    int Value = 0;
    std::string Name;
};
