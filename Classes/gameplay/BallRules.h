#pragma once
// The pure rules that turn a chain into a ball: the percentage against the bowling power, the
// bucket it falls in, the outcome tables and the colour dice.
#include <vector>

#include "gameplay/Bucket.h"
#include "gameplay/ColorDice.h"

// (length - power) / power × 100 in single precision, from the two integers.
float ballPercentage(int length, int power);
// Index of the first bucket with Min <= x < Max (as floats); -1 when none holds it.
int findBucket(const std::vector<Bucket>& buckets, float x);
// The bowling power for a raw draw x >= 0: min + x % (max - min + 1); a range with max < min
// gives min.
int bowlingPowerFromDraw(int min, int max, long x);
// Outcome id 0 written counts[0] times, then id 1 counts[1] times, ...
std::vector<int> buildOutcomeTable(const std::vector<int>& counts);
// Colour i + 1 on weights[i] places, colours in rising order (weights <= 0 add nothing).
ColorDice buildColorDice(const std::vector<int>& weights);

// Chains run from 3 balls to the whole board.
constexpr int kShortestChain = 3;
constexpr int kLongestChain = 64;
