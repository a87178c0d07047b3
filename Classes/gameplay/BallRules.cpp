/*
 * Computes ball rules from their arguments alone, with no stored state.
 */
#include "gameplay/BallRules.h"

#include <cstddef>

// Length 6 against power 4 gives 50; a shorter chain gives a negative value.
float ballPercentage(int length, int power) {
    float l = float(length);
    float p = float(power);
    return (l - p) / p * 100.0f;
}

// Max is exclusive, and the earlier of two overlapping buckets wins.
int findBucket(const std::vector<Bucket>& buckets, float x) {
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (float(buckets[i].Min) <= x && x < float(buckets[i].Max)) return int(i);
    }
    return -1;
}

// For 3 to 7, x = 12 gives 3 + 12 % 5 = 5.
int bowlingPowerFromDraw(int min, int max, long x) {
    if (max < min) max = min;  // a broken range never divides by zero
    return min + int(x % long(max - min + 1));
}

// Counts {2, 0, 1} give {0, 0, 2}.
std::vector<int> buildOutcomeTable(const std::vector<int>& counts) {
    std::vector<int> table;
    for (size_t id = 0; id < counts.size(); ++id) {
        for (int k = 0; k < counts[id]; ++k) table.push_back(int(id));
    }
    return table;
}

ColorDice buildColorDice(const std::vector<int>& weights) { return ColorDice(weights); }
