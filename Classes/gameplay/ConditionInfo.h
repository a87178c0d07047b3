#pragma once
// One objective of a level: entry 0 of ConditionManager is the built-in "Game won", the level's
// optional objectives follow.
#include <string>

struct ConditionInfo {
    std::string text;
    int counterId = 0;    // a CountersObjective::COUNTERS_OBJECTIVE
    int compareType = 0;  // see objectiveMet()
    int value = 0;
    bool isDone = false;  // met (entry 0: the level was won)
    bool isKept = false;  // met and saved as a kept star
};
