#pragma once
// The roads out of a level that the HUD, the pause and the quit pop-ups take.
class LevelExit {
public:
    // Shows the game layer's loading overlay (the game layer is the HUD's parent).
    // partial: shows the overlay node until the game layer plays its loading animation.
    static void showLoadingOverlay();
    // Empties the HUD's score board and the score keeper's numbers (the teardowns' first step).
    static void resetScoreBoard();
    // Leaves the level (GamePlay::leaveLevel) and fades to a new scene with the level map on the
    // player's area: put there straight in 1 s (the "next" roads) or, on the home roads, slid in
    // from the area before in 0.2 s. Without a map opener: an empty scene, with a log line.
    static void toLevelMap(bool homeRoad = false);

    LevelExit() = delete;
};
