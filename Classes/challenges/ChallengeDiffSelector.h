#pragma once
// The difficulty selector: the scene between choosing the opponents of a new challenge and
// playing it.
#include "engine/Layer.h"

class ChallengeDiffSelector : public engine::Layer {
public:
    static ChallengeDiffSelector* create() { return engine::create<ChallengeDiffSelector>(); }
    // The selector for `opponents` picked opponents (1 to 3); the caller puts it into a new scene.
    // partial: an empty layer that keeps the count (with a log line) until the selector is built.
    static ChallengeDiffSelector* getChallengeDiffSelector(int opponents);

    // partial: the number of opponents the selector was made for.
    int opponentCount = 1;
};
