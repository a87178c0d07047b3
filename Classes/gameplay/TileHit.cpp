/*
 * Counts hits down: from 2 left, calls answer Survives, Destroyed, then Spent.
 */
#include "gameplay/TileHit.h"

HitResult takeHit(int& hitsLeft) {
    if (hitsLeft - 1 < 0) {
        hitsLeft = 0;
        return HitResult::Spent;
    }
    hitsLeft -= 1;
    return hitsLeft == 0 ? HitResult::Destroyed : HitResult::Survives;
}
