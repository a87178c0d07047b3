/*
 * Keeps the running level's objectives, tests them against the counters and turns the results into
 * stars in the settings. A counter change leads to checkAllTheTasks, which updates the flags and
 * tells the listeners. saveTasks writes the flags as digits of one stored string and loadTasks
 * reads them back into taskStatus. A level uses digits 0 to 2 for done and 3 to 5 for kept, both
 * in the order of `conditions`.
 */
#include "gameplay/ConditionManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "gameplay/CounterManager.h"
#include "gameplay/ObjectiveRules.h"

namespace {

const char* const kOptObjKey = "OptObj";

std::string storedOptObj() { return engine::Settings::shared().textOf(kOptObjKey); }

void storeOptObj(const std::string& s) {
    engine::Settings::shared().setText(kOptObjKey, s);
    engine::Settings::shared().flush();
}

}  // namespace

// The lambdas sit in a member because the constructor and destructor are private, so code outside
// the class cannot create or delete the object.
engine::ScopedInstance<ConditionManager>& ConditionManager::slot() {
    // Level scoped: destroyed before every level load and when the level is left.
    static engine::ScopedInstance<ConditionManager> s(
        engine::Scope::Level, [] { return new ConditionManager(); }, [](ConditionManager* m) { delete m; });
    return s;
}

ConditionManager* ConditionManager::getInstance() { return slot().get(); }

ConditionManager* ConditionManager::existing() { return slot().peek(); }

void ConditionManager::destroyInstance() { slot().drop(); }

ConditionManager::ConditionManager() {
    // Nothing stored yet: writes the starting string before any digit is read or set.
    if (storedOptObj().empty()) storeOptObj(emptyOptObj());
    auto* won = new ConditionInfo();
    won->text = "Game won";
    // Must be the first entry: checkAllTheTasks starts at index 1, and digit 0 of a level belongs
    // to this record.
    conditions.push_back(won);
}

ConditionManager::~ConditionManager() {
    for (ConditionInfo* c : conditions) delete c;
}

void ConditionManager::addCondition(ConditionInfo* info) {
    if (!info) return;
    info->isDone = false;
    info->isKept = false;
    conditions.push_back(info);
}

void ConditionManager::addListener(OptionalObjectiveListener* l) {
    if (!l || std::find(listeners.begin(), listeners.end(), l) != listeners.end()) return;
    listeners.push_back(l);
}

void ConditionManager::removeListener(OptionalObjectiveListener* l) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
}

void ConditionManager::notifyAllListeners(ConditionInfo* info) {
    // A listener may register or leave while being told; walk a copy.
    std::vector<OptionalObjectiveListener*> now = listeners;
    for (OptionalObjectiveListener* l : now) l->onOptionalObjectiveDone(info);
}

bool ConditionManager::checkCondition(ConditionInfo* info) const {
    int counter =
        CounterManager::getInstance()->getCounterValue(CountersObjective::COUNTERS_OBJECTIVE(info->counterId));
    return objectiveMet(info->compareType, counter, info->value, firstBallRuns, lastBallRuns);
}

void ConditionManager::checkAllTheTasks() {
    if (conditions.size() < 2) return;
    for (size_t i = 1; i < conditions.size(); ++i) {
        ConditionInfo* c = conditions[i];
        // A kept objective is not tested again; its isDone stays as it is.
        if (c->isKept) {
            if (c->isDone) notifyAllListeners(c);
            continue;
        }
        // Objectives on the later counters (chain length, streaks, ...) stay met once met.
        if (c->counterId > 12 && c->isDone) {
            notifyAllListeners(c);
            continue;
        }
        // An objective on counter 12 or below is measured afresh, so isDone can fall back to
        // false; one on counter 13 keeps its first true.
        c->isDone = checkCondition(c);
        if (c->isDone) notifyAllListeners(c);
    }
}

void ConditionManager::saveTasks(int level) {
    engine::log("Saving %d", level);
    std::string s = storedOptObj();
    for (int i = 0; i < 3; ++i) {
        // A level with fewer than two optional objectives stores 0 for the missing ones.
        bool done = size_t(i) < conditions.size() && conditions[size_t(i)]->isDone;
        setOptObjDigit(s, level, i, done);
    }
    storeOptObj(s);
}

// Sets digit 3 + index, so index 2 goes to digit 5. An index outside 0 to 2 or a false flag leaves
// the string as it was.
void ConditionManager::saveTasks(int level, int index, bool flag) {
    engine::log("Force Saving %d", level);
    std::string s = storedOptObj();
    if (flag && index >= 0 && index < 3) {
        // Kept stars are only ever gained: a flag on an entry that is not kept clears nothing.
        bool kept = size_t(index) < conditions.size() && conditions[size_t(index)]->isKept;
        if (kept) setOptObjDigit(s, level, 3 + index, true);
    }
    storeOptObj(s);
}

// Replaces taskStatus with three entries, however many objectives the level has.
void ConditionManager::loadTasks(int level) {
    taskStatus.clear();
    std::string s = storedOptObj();
    for (int i = 0; i < 3; ++i) {
        TaskStatus t;
        t.isDone = optObjDigit(s, level, i);
        t.isKept = optObjDigit(s, level, 3 + i);
        taskStatus.push_back(t);
    }
}

// Counts done digits only. Each loadTasks call overwrites taskStatus, which ends up holding level
// n.
int ConditionManager::getTotalStarsUnlockedTillArea(int n) {
    int stars = 0;
    for (int level = 1; level <= n; ++level) {
        loadTasks(level);
        for (const TaskStatus& t : taskStatus) stars += t.isDone != 0 ? 1 : 0;
    }
    return stars;
}

// Counts a star once whether it is done, kept or both: done 1, 0, 1 with kept 0, 1, 1 gives 3 here
// and 2 in getTotalStarsUnlockedTillArea.
int ConditionManager::getTotalStarsUnlockedTillLevel(int n) {
    int stars = 0;
    for (int level = 1; level <= n; ++level) {
        loadTasks(level);
        for (const TaskStatus& t : taskStatus) stars += (t.isDone != 0 || t.isKept != 0) ? 1 : 0;
    }
    return stars;
}
