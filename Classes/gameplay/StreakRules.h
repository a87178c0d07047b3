#pragma once
// The streak table: how one ball's runs r, after the previous ball's runs p, move the streak
// counters (objective counters 15 to 20 and the analytics counters of fours, sixes and wickets
// in a row).
#include <vector>

struct StreakChange {
    enum Kind { Objective, Analytics };
    Kind kind = Objective;
    int counter = 0;   // a COUNTERS_OBJECTIVE or a Counters value
    bool add = false;  // += value, else := value
    int value = 0;
};

struct StreakStep {
    std::vector<StreakChange> changes;
    bool checkObjectives = false;  // the objective rules run after the changes
};

// After a dot ball (p = 0, also the first ball) a streak starts at 1; the same runs again extend
// it; other runs end the streak of p without starting the streak of r. Dot balls and 5-run balls
// feed no streak.
StreakStep streakStep(int r, int p);
