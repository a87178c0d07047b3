/*
 * Translates between task names and counter numbers through one table whose index is the counter
 * number.
 */
#include "platform/CounterNames.h"

namespace {

// Slot 0 is null, so both lookups start at 1: comparing a string with null is undefined.
const char* const kTaskNames[] = {
    nullptr,
    "FOURS_HIT",
    "SIXES_HIT",
    "WICKETS_IN_ROW",
    "SIXES_HIT_IN_SESSIONS",
    "FOURS_HIT_IN_SESSIONS",
    "RUNS_IN_TOTAL_SESSIONS",
    "LOSE_A_MATCH",
    "WIN_MATCHES_IN_SESSIONS",
    "UNLOCK_NEW_AREA",
    "UNLOCK_POWERCARD_IN_SESSIONS",
    "USE_POWERCARD_SESSIONS",
    "WICKETS_OUT_TOTAL_SESSIONS",
    "USE_BOMBS",
    "STARS_COUNT",
};
// 15 slots less the null one give 14.
constexpr int kNamed = int(sizeof kTaskNames / sizeof kTaskNames[0]) - 1;

}  // namespace

int counterFromTaskName(const std::string& name) {
    for (int k = 1; k <= kNamed; ++k) {
        if (name == kTaskNames[k]) return k;
    }
    return 0;
}

std::string taskNameOfCounter(int counter) {
    return counter >= 1 && counter <= kNamed ? kTaskNames[counter] : std::string();
}
