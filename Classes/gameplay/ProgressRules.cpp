/*
 * Works out from the stored progress and a won level what has to be stored next, without storing
 * anything itself. The cases are tested in a fixed order: a recorded edge, an older win, a level
 * inside the area, the last level of the game, and last the stars. Each later case relies on the
 * earlier ones having returned.
 */
#include "gameplay/ProgressRules.h"

namespace {

ProgressOutcome areaUnlock(int p) {
    ProgressOutcome o;
    o.step = ProgressStep::AreaUnlock;
    o.countAreaUnlock = true;
    o.edgeCounter = p;
    o.progress = p + 1;
    o.preGameScreenToOpen = p + 1;
    o.hidePreGameScreen = true;
    // Another win while this flag is still stored takes the ReplayAfterEdge branch, so the
    // progress cannot move twice.
    o.atEdge = true;
    return o;
}

ProgressOutcome olderLevelWon(int p) {
    ProgressOutcome o;
    o.step = ProgressStep::OlderLevelWon;
    o.progress = p;
    o.atEdge = false;
    return o;
}

}  // namespace

bool starsOpenArea(int stars, std::optional<int> starsToUnlock) {
    return starsToUnlock.has_value() && stars > *starsToUnlock;
}

ProgressOutcome applyProgressRule(const ProgressInput& in) {
    const int p = in.progress;
    const bool open = starsOpenArea(in.stars, in.starsToUnlock);
    // A total of 0 means the last level is not known, so no level counts as the last.
    const bool lastOfGame = in.totalLevels > 0 && p >= in.totalLevels;
    if (in.atEdge) {
        ProgressOutcome o;
        o.step = ProgressStep::ReplayAfterEdge;
        o.progress = p;
        return o;
    }
    if (p > in.won) {
        // Mid-area the progress level itself is still to be played: an older win opens nothing.
        if (in.progressIsLastOfArea && !lastOfGame && open) return areaUnlock(p);
        return olderLevelWon(p);
    }
    if (!in.progressIsLastOfArea) {
        ProgressOutcome o;
        o.step = ProgressStep::NextLevel;
        o.progress = p + 1;
        o.preGameScreenToOpen = p + 1;
        return o;
    }
    if (lastOfGame) {
        ProgressOutcome o;
        o.step = ProgressStep::LastLevelOfGame;
        o.progress = p;
        o.atEdge = true;
        o.lastLevelPlayed = true;
        return o;
    }
    // With a need of 20, 21 stars open the area, while 20 fall through to StarsShort.
    if (open) return areaUnlock(p);
    ProgressOutcome o;
    o.step = ProgressStep::StarsShort;
    o.progress = p;
    o.edgeCounter = p;
    o.atEdge = true;
    o.hidePreGameScreen = true;
    return o;
}

int nearestLevel(int level, int lastLevel) {
    if (level < 1) return 1;
    if (lastLevel > 0 && level > lastLevel) return lastLevel;
    return level;
}
