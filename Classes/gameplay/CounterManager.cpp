/*
 * Stores the counts that objectives are measured on and has the objectives tested after each
 * change. The objective methods write the map first and then call checkObjectives, which leads
 * back to getCounterValue for the new value. The achievement counters live in a second map and
 * trigger no check.
 */
#include "gameplay/CounterManager.h"

#include <string>

#include "engine/Scope.h"
#include "engine/Settings.h"
#include "gameplay/ConditionManager.h"

using CountersObjective::COUNTERS_OBJECTIVE;

namespace {

// Every change of a counter is followed by a check of the level's objectives, whoever made it
// (a blocker removed on the last ball meets its objective before the game-over flow reads it).
void checkObjectives() {
    // Uses existing() rather than getInstance(), so that counting never creates objectives where
    // there are none.
    if (ConditionManager* conditions = ConditionManager::existing()) conditions->checkAllTheTasks();
}

}  // namespace

CounterManager* CounterManager::getInstance() {
    static engine::ScopedInstance<CounterManager> slot(engine::Scope::Launch, [] { return new CounterManager(); });
    return slot.get();
}

CounterManager::CounterManager() {
    initializeAllCounters();
    initializeAllAchCounters();
}

void CounterManager::initializeAllCounters() {
    counters.clear();
    // OBJ_BLOCKERS_DESTROYED (22) lies outside this loop; clear() drops its old entry, and it
    // reads 0 until its first change.
    for (int c = 0; c <= 20; ++c) counters[COUNTERS_OBJECTIVE(c)] = 0;
}

void CounterManager::incrementCounter(COUNTERS_OBJECTIVE c) {
    counters[c] += 1;
    checkObjectives();
}

void CounterManager::decrementCounter(COUNTERS_OBJECTIVE c) {
    int& v = counters[c];
    // Stops at 0, but the check below runs even when nothing changed.
    if (v > 0) v -= 1;
    checkObjectives();
}

void CounterManager::updateCounter(COUNTERS_OBJECTIVE c, int value) {
    counters[c] = value;
    checkObjectives();
}

int CounterManager::getCounterValue(COUNTERS_OBJECTIVE c) const {
    // find() leaves the map as it is; operator[] would insert an entry and is not allowed in a
    // const method.
    auto it = counters.find(c);
    return it == counters.end() ? 0 : it->second;
}

void CounterManager::initializeAllAchCounters() {
    achCounters.clear();
    for (int c = AchievemenetCounter::FIRST; c <= AchievemenetCounter::LAST; ++c)
        achCounters[AchievemenetCounter::counter(c)] = 0;
}

void CounterManager::incrementAchCounter(AchievemenetCounter::counter c) { achCounters[c] += 1; }

void CounterManager::decrementAchCounter(AchievemenetCounter::counter c) {
    int& v = achCounters[c];
    if (v > 0) v -= 1;
}

int CounterManager::getAchCounterValue(AchievemenetCounter::counter c) const {
    auto it = achCounters.find(c);
    return it == achCounters.end() ? 0 : it->second;
}

void CounterManager::updateAchCounter(AchievemenetCounter::counter c, int value) { achCounters[c] = value; }

void CounterManager::saveAchCounter(AchievemenetCounter::counter c) {
    // A counter absent from the map is stored as 0.
    engine::Settings::shared().setInt("Ach_" + std::to_string(int(c)), getAchCounterValue(c));
    engine::Settings::shared().flush();
}

void CounterManager::loadAchCounter(AchievemenetCounter::counter) {}
