#include "challenges/StatsScreen.h"

#include "engine/Log.h"

StatsScreen* StatsScreen::getStatsScreen() {
    engine::log("StatsScreen: the stats screen is not built yet; an empty scene");
    return create();
}
