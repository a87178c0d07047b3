#pragma once
// The counter manager's own achievement counters, numbered 1 to 17. Nothing outside
// CounterManager reads them; the platform achievements keep their own counters.
namespace AchievemenetCounter {

enum counter : int {
    FIRST = 1,
    LAST = 17,
};

}  // namespace AchievemenetCounter
