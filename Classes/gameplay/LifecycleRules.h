#pragma once
// What the board answers to the platform's back key and to the app going to the background.
// Pure decisions on the level's state, so the whole table can be checked without a scene.

// What the back key does on the board.
enum class BackKeyAction {
    None,        // ignored
    PauseLevel,  // the board's own closeActionHandling: opens the pause screen
    ResultNext,  // the result screen is up: the key means its "next" button
    ClosePanel,  // the power-up panel is open: the HUD closes it
};

struct BackKeyState {
    bool challengeMode = false;        // PlayMode::challenge (ChallengeEngine::isChallengeMode)
    bool loadingOverlayShown = false;  // the level scene's loading overlay is visible
    bool powerUpButtonIn = false;      // the HUD's power-up button is on screen (panel closed)
    bool gameOver = false;             // GamePlay::isGameOver
    bool postGameOver = false;         // PuzzleLayer::isPostGameOver (result screen up)
};

// In order: challenge mode or the loading overlay ignore the key; with the panel closed a running
// game pauses, a finished game goes on from its result screen (nothing before the screen is up);
// with the panel open the HUD closes it.
BackKeyAction backKeyAction(const BackKeyState& s);

// Going to the background pauses the game unless it is a challenge game, is already paused
// (game state 3) or a game-over flow has begun.
bool pausesOnBackground(bool challengeMode, int gameState, bool gameOverStarted);
