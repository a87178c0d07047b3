#pragma once
// How a won level moves the stored progress of the level map: the progress level, the area edge
// the map shows when the stars to open the next area are short, and the level whose start pop-up
// the map opens next. Pure: the level-end flow reads the stored values, calls applyProgressRule
// and writes back what the answer says.
#include <optional>

struct ProgressInput {
    int won = 0;                        // the level just won (L)
    int progress = 1;                   // the stored "CurrentProgress" (P)
    bool atEdge = false;                // the stored "CurrenProgressAtEdge"
    int stars = 0;                      // stars of levels 1 to P, this play's included (S)
    std::optional<int> starsToUnlock;   // stars the area holding P needs exceeded (U); none when unknown
    int totalLevels = 0;                // the number of the last level of the game (T)
    bool progressIsLastOfArea = false;  // P is the last level of its area
};

enum class ProgressStep {
    ReplayAfterEdge,  // the edge is recorded and the map has not shown it yet: nothing moves
    AreaUnlock,       // the next area opens: P + 1
    OlderLevelWon,    // an older level was won and opens nothing: the edge flag is cleared
    NextLevel,        // P + 1 inside the area
    LastLevelOfGame,  // the last level of the game was won
    StarsShort,       // the area edge: the stars to open the next area are not reached
};

// What to store; a field without a value is left as it is.
struct ProgressOutcome {
    ProgressStep step = ProgressStep::ReplayAfterEdge;
    int progress = 1;                        // the new "CurrentProgress"
    std::optional<bool> atEdge;              // "CurrenProgressAtEdge"
    std::optional<int> edgeCounter;          // "CurrentProgressEdgeCounter"
    std::optional<int> preGameScreenToOpen;  // "PreGameScreenToOpen"
    bool lastLevelPlayed = false;            // "lastLevelPlayed" := true
    bool hidePreGameScreen = false;          // the next map opens no level start pop-up
    bool countAreaUnlock = false;            // the analytics counter of opened areas + 1
};

// The stars open the area after P: strictly more than it needs; an unknown need is not met.
bool starsOpenArea(int stars, std::optional<int> starsToUnlock);

// The progress after winning level `won`. An older level opens the next area only while the
// progress stands at the end of its area (the edge a player who replays older levels waits at),
// and the progress never passes the last level of the game.
ProgressOutcome applyProgressRule(const ProgressInput& in);

// A stored level number as a level of the game: below 1 (or not a number, which reads 0) is
// level 1, past the last level `lastLevel` is the last one; with `lastLevel` 0 (not known yet)
// only the lower end holds.
int nearestLevel(int level, int lastLevel);
