/*
 * Works on plain lists of kinds: the candidate functions return positions in rising order, and
 * pickMorphTargets shuffles and cuts such a list, so its result is a random pick in random order.
 * Only that shuffle draws from lrand48 and moves its sequence on.
 */
#include "gameplay/PowerUpRules.h"

#include <algorithm>

#include "gameplay/TileType.h"

namespace {

template <class Pred>
std::vector<size_t> positionsWhere(const std::vector<int>& kinds, Pred pred) {
    std::vector<size_t> out;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (pred(kinds[i])) out.push_back(i);
    return out;
}

constexpr int kLockedState = 2;

}  // namespace

std::vector<size_t> colourBallCandidates(const std::vector<int>& kinds) {
    return positionsWhere(kinds, [](int k) { return isColourTile(k); });
}

std::vector<size_t> kindCandidates(const std::vector<int>& kinds, int from) {
    return positionsWhere(kinds, [from](int k) { return k == from; });
}

std::vector<size_t> colourSwapCandidates(const std::vector<int>& kinds, int from) {
    if (from == TVOID) return {};
    return kindCandidates(kinds, from);
}

std::vector<size_t> pickMorphTargets(std::vector<size_t> candidates, int n) {
    shuffleWithGameDraws(candidates);
    // Cutting after the shuffle makes the number of draws follow the candidates, not n. With 5
    // candidates, n = 300 keeps 5 and n = -2 keeps none.
    candidates.resize(std::min(candidates.size(), size_t(std::max(n, 0))));
    return candidates;
}

ColourPair mostAndSecondMostFrequentColour(const std::vector<int>& kinds) {
    int counts[TGREEN + 1] = {};
    for (int k : kinds)
        if (isColourTile(k)) counts[k] += 1;
    int present = 0;
    for (int c = TRED; c <= TGREEN; ++c) present += counts[c] > 0 ? 1 : 0;
    if (present < 2) return {};

    int best = 0, bestCount = 0, second = 0, secondCount = 0;
    for (int c = TRED; c <= TGREEN; ++c) {
        if (counts[c] > bestCount) {
            // The beaten best becomes the second. Counts of 4, 6 and 6 for colours 1 to 3 give
            // best 1, then best 2 with second 1, then second 3, since 6 beats 4 but not 6.
            second = best;
            secondCount = bestCount;
            best = c;
            bestCount = counts[c];
        } else if (counts[c] > secondCount) {
            second = c;
            secondCount = counts[c];
        }
    }
    return {best, second};
}

bool cardUnlocksNow(int state, int levelToUnlock, int starsToUnlock, int progress, int stars) {
    return state == kLockedState && (levelToUnlock == progress || starsToUnlock < stars);
}
