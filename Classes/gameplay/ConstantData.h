#pragma once
// The constant list "Constant.plist" read into plain values and checked, so that a broken list
// never reaches the rules: every number must lie in a range that fits the game (the ranges are
// at the top of ConstantData.cpp).
#include <map>
#include <string>
#include <vector>

#include "gameplay/Bucket.h"
#include "gameplay/BucketOutCome.h"
#include "gameplay/SpecialTileSlot.h"
#include "gameplay/outComeForJoker.h"

namespace engine {
class Dict;
}

struct ConstantData {
    static constexpr int kSlots = 8;
    static constexpr int kJokerLengths = 6;  // joker chains of 3 to 8 balls
    static constexpr int kMaxBowlingPower = 1000;

    int bowlingMin = 0;
    int bowlingMax = 0;
    std::vector<Bucket> buckets;
    std::vector<std::vector<int>> outcomeCounts;
    std::vector<std::vector<int>> outcomeTables;
    std::map<int, BucketOutCome> bucketValues;
    int wicketBombHitsToDestroy = 0, wicketBombDimensions = 0, wicketBombChanceToTrigger = 0;
    int rainbowDimensions = 0, rainbowHitsToDestroy = 0;
    int blockerHitsToDestroy = 0, blockerDimensions = 0;
    int jokerDimensions = 0, jokerHitsToDestroy = 0;
    std::vector<SpecialTileSlot> specialTiles;  // the K slots the list fills, K <= 8
    int levelPackCount = 0;
    std::vector<outComeForJoker> jokerPTable;
};

// Reads the root dictionary of a constant list. On a fault: false and `error` names it
// ("Bucket3 missing", "OutComes Bucket2 sums to 90, not 100", ...); `out` is then unusable.
bool readConstantData(const engine::Dict* root, ConstantData& out, std::string& error);
