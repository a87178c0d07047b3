#pragma once
// The objective counters of the current game (reset by every new board) and a set of
// achievement counters that only this class uses.
#include <map>

#include "gameplay/AchievemenetCounter.h"
#include "gameplay/CountersObjective.h"

class CounterManager {
public:
    static CounterManager* getInstance();

    // Empties the counters and sets 0 to 20 to 0 (a new game; no objective is checked).
    void initializeAllCounters();
    // Each change checks the level's objectives (ConditionManager::checkAllTheTasks) when a
    // level has them.
    void incrementCounter(CountersObjective::COUNTERS_OBJECTIVE c);
    void decrementCounter(CountersObjective::COUNTERS_OBJECTIVE c);  // not below 0
    void updateCounter(CountersObjective::COUNTERS_OBJECTIVE c, int value);
    // A counter that was never set reads 0.
    int getCounterValue(CountersObjective::COUNTERS_OBJECTIVE c) const;

    void initializeAllAchCounters();
    void incrementAchCounter(AchievemenetCounter::counter c);
    void decrementAchCounter(AchievemenetCounter::counter c);  // not below 0
    int getAchCounterValue(AchievemenetCounter::counter c) const;
    void updateAchCounter(AchievemenetCounter::counter c, int value);
    // Stores the value as the integer "Ach_%d".
    void saveAchCounter(AchievemenetCounter::counter c);
    void loadAchCounter(AchievemenetCounter::counter c);  // does nothing

    std::map<CountersObjective::COUNTERS_OBJECTIVE, int> counters;
    std::map<AchievemenetCounter::counter, int> achCounters;

private:
    CounterManager();
};
