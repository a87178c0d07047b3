#pragma once
// The level's objectives: entry 0 is "Game won", the optional objectives follow. Checked again
// after every counter change; listeners hear about every met objective at every check. Each
// level's stars live in the stored string "OptObj".
#include <vector>

#include "engine/Scope.h"
#include "gameplay/ConditionInfo.h"
#include "gameplay/OptionalObjectiveListener.h"
#include "gameplay/TaskStatus.h"

class ConditionManager {
public:
    // The objectives of the level (a level scoped singleton), made when none exist.
    static ConditionManager* getInstance();
    // The objectives when they exist; never makes them.
    static ConditionManager* existing();
    // Frees the objectives and drops the singleton (before every level load).
    static void destroyInstance();

    // Clears both flags and appends; the manager owns the record from then on.
    void addCondition(ConditionInfo* info);
    void addListener(OptionalObjectiveListener* l);  // ignored when already listed
    void removeListener(OptionalObjectiveListener* l);
    void notifyAllListeners(ConditionInfo* info);

    bool checkCondition(ConditionInfo* info) const;
    void checkAllTheTasks();

    void saveTasks(int level);
    void saveTasks(int level, int index, bool flag);
    void loadTasks(int level);
    int getTotalStarsUnlockedTillArea(int n);
    int getTotalStarsUnlockedTillLevel(int n);

    std::vector<OptionalObjectiveListener*> listeners;
    int firstBallRuns = 0;
    int lastBallRuns = 0;
    std::vector<TaskStatus> taskStatus;
    std::vector<ConditionInfo*> conditions;

private:
    ConditionManager();
    ~ConditionManager();
    static engine::ScopedInstance<ConditionManager>& slot();
};
