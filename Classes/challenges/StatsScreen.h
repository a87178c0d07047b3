#pragma once
// The stats screen: the player's challenge career and a row per rival.
#include "engine/Layer.h"

class StatsScreen : public engine::Layer {
public:
    static StatsScreen* create() { return engine::create<StatsScreen>(); }
    // The screen; the caller puts it into a new scene.
    // partial: an empty layer (with a log line) until the stats screen is built.
    static StatsScreen* getStatsScreen();
};
