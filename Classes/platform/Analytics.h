#pragma once
// The analytics counters: 24 kinds of game events, each counted since the app started and
// accumulated. Every change is handed at once to the achievement tasks of that counter.
#include <cstdint>
#include <string>

#include "engine/Scope.h"

// Values 1..14 are the names that the "task" key of the achievement list uses.
enum Counters : int {
    FOURS_HIT = 1,
    SIXES_HIT = 2,
    WICKETS_IN_ROW = 3,
    SIXES_HIT_IN_SESSIONS = 4,
    FOURS_HIT_IN_SESSIONS = 5,
    RUNS_IN_TOTAL_SESSIONS = 6,
    LOSE_A_MATCH = 7,
    WIN_MATCHES_IN_SESSIONS = 8,
    UNLOCK_NEW_AREA = 9,
    UNLOCK_POWERCARD_IN_SESSIONS = 10,
    USE_POWERCARD_SESSIONS = 11,
    WICKETS_OUT_TOTAL_SESSIONS = 12,
    USE_BOMBS = 13,
    STARS_COUNT = 14,
    BLOCKERS_DESTROYED = 15,
    WICKET_BOMBS_DESTROYED = 16,
    WICKET_BOMBS_EXPLODED = 17,
    JOKERS_DESTROYED = 18,
    APP_OPENS = 19,
    GIFTS_CLAIMED = 20,
    LAST_CHAIN_LENGTH = 21,
    FOURS_IN_ROW = 22,
    SIXES_IN_ROW = 23,
};

class Analytics {
public:
    static constexpr int kCounters = 24;                    // value 0 has no name and nothing feeds it
    static constexpr size_t kFileSize = 1 + 4 * kCounters;  // 97 bytes

    static Analytics* sharedAnalytics();
    // Deletes the singleton; the next sharedAnalytics() makes a fresh one.
    static void shutdown();

    static bool isCounter(int k) { return k >= 0 && k < kCounters; }

    // Both values += n (the value since the start wraps at 65536), then the tasks of k are
    // checked. A number outside the counters is ignored.
    void addValue(Counters k, uint16_t n);
    // Both values := v, then the tasks of k are checked.
    void setValue(Counters k, uint16_t v);
    unsigned getValue(Counters k) const;
    unsigned getAccumValue(Counters k) const;

    void resetValue(Counters k);
    void resetValues(Counters from, Counters to);  // from .. to - 1
    void initRunCounters();
    // The accumulated values in "analytics.dat" of the writable folder: a version byte 0, then
    // the 24 values as unsigned 32-bit little-endian.
    bool save();
    bool load();

    uint16_t runValues[kCounters] = {};
    uint32_t accumValues[kCounters] = {};

private:
    Analytics() = default;
    static std::string filePath();
    static engine::ScopedInstance<Analytics>& slot();
};
