#pragma once
// The roads out of a level that the pause and quit pop-ups take.
class LevelExit {
public:
    // Shows the game layer's loading overlay (the game layer is the HUD's parent).
    // partial: shows the overlay node until the game layer plays its loading animation.
    static void showLoadingOverlay();
    // Leaves the level (GamePlay::leaveLevel) and opens the level map, which changes the scene.
    // Until the map registers its opener the level goes for an empty scene, with a log line.
    static void toLevelMap();

    LevelExit() = delete;
};
