#pragma once
// One hit on a tile, as the chain and the blasts deal them.

enum class HitResult {
    Spent,      // the tile had no hits left; it stays at 0 and is not destroyed again
    Destroyed,  // this hit brought it to 0
    Survives,   // hits remain
};

// Takes one hit off `hitsLeft`, never going below 0.
HitResult takeHit(int& hitsLeft);
