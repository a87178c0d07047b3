#pragma once
// The roads out of a level that the HUD, the pause and the quit pop-ups take.
#include "ui/Openers.h"

class LevelExit {
public:
    // Shows the game layer's loading overlay with its "Idle" loops (the game layer is the HUD's
    // parent).
    static void showLoadingOverlay();
    // Empties the HUD's score board and the score keeper's numbers (the teardowns' first step).
    static void resetScoreBoard();
    // The one road from a level to the level map: leaves the level (GamePlay::leaveLevel), asks
    // the map's opener for the map on the player's area (a node that is not a scene is put in a
    // new one) and fades to it: put there straight in 1 s (the pause and result "next" roads) or,
    // on the home roads (the HUD's home button, the quit), slid in from the area before in 0.2 s.
    // Until the map registers its opener the level goes for an empty scene, with a log line.
    static void toLevelMap(bool homeRoad = false);
    // The map as `opener` makes it (a node that is not a scene is put in a new one), or an empty
    // scene with a log line while the game has no map, faded to in `fade` seconds.
    static void openLevelMap(float fade, ui::OpenerName opener = ui::opener::LevelMap);

    LevelExit() = delete;
};
