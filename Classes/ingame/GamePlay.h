#pragma once
// The root layer of a level's scene and the level-wide flags that the board, the score keeper
// and the game-over flows read.
#include "engine/Layer.h"

class GamePlay : public engine::Layer {
public:
    static GamePlay* create();

    // Set when the innings is won or lost; blocks board input.
    bool isGameOver = false;
    // A GameState (1 intro, 2 playing, 3 paused), read and written through the board.
    int gameState = 0;
    // 1 in a challenge game.
    int isChallengeGame = 0;
    // The loading overlay, hidden until a leaving flow shows it; the board ignores the back key
    // while it is visible.
    engine::Node* loadingScreen = nullptr;
};
