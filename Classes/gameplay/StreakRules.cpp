/*
 * Turns the runs of two successive balls into a list of counter changes, without touching the
 * counters themselves. streakOf maps runs to counters, and streakStep decides whether a streak
 * starts, goes on or ends.
 */
#include "gameplay/StreakRules.h"

#include "gameplay/CountersObjective.h"
#include "platform/Analytics.h"

using namespace CountersObjective;

namespace {

StreakChange objective(int counter, bool add, int value) { return {StreakChange::Objective, counter, add, value}; }

StreakChange analytics(int counter, bool add, int value) { return {StreakChange::Analytics, counter, add, value}; }

// The objective streak counter of a run value, and the analytics counter beside it (0: none).
bool streakOf(int runs, int& objectiveCounter, int& analyticsCounter) {
    // Reset first, so that 0 marks a streak without an analytics counter. objectiveCounter is
    // written only when the answer is true.
    analyticsCounter = 0;
    switch (runs) {
        case 1: objectiveCounter = OBJ_SINGLES_IN_ROW; return true;
        case 2: objectiveCounter = OBJ_TWOS_IN_ROW; return true;
        case 3: objectiveCounter = OBJ_THREES_IN_ROW; return true;
        case 4:
            objectiveCounter = OBJ_FOURS_IN_ROW;
            analyticsCounter = FOURS_IN_ROW;
            return true;
        case 6:
            objectiveCounter = OBJ_SIXES_IN_ROW;
            analyticsCounter = SIXES_IN_ROW;
            return true;
        default: break;
    }
    if (runs < 0) {
        objectiveCounter = OBJ_OUTS_IN_ROW;
        analyticsCounter = WICKETS_IN_ROW;
        return true;
    }
    return false;
}

}  // namespace

StreakStep streakStep(int r, int p) {
    StreakStep step;
    int obj = 0, an = 0;
    // Setting 1 instead of adding drops any old count: a 4 after a dot ball puts both fours
    // counters at 1.
    if (p == 0) {
        if (streakOf(r, obj, an)) {
            step.changes.push_back(objective(obj, false, 1));
            if (an) step.changes.push_back(analytics(an, false, 1));
        }
        return step;
    }
    if (r == p) {
        if (streakOf(r, obj, an)) {
            // An out streak counts on in analytics only; its objective counter stays.
            if (r > 0) step.changes.push_back(objective(obj, true, 1));
            if (an) step.changes.push_back(analytics(an, true, 1));
        }
        // Also set for a 5 after a 5, which changes no counter.
        step.checkObjectives = true;
        return step;
    }
    // For p = 4 and r = 6 both fours counters go to 0 and the sixes counters stay as they are;
    // another 6 then takes the extending branch and adds 1 to them.
    if (streakOf(p, obj, an)) {
        step.changes.push_back(objective(obj, false, 0));
        if (an) step.changes.push_back(analytics(an, false, 0));
    }
    return step;
}
