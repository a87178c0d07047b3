#pragma once
// The state of the level being played that the core keeps and the screens read: whether the
// innings is over, the game state and whether the game is a challenge game. The level scene's
// game layer (GamePlay) starts a fresh record when it is made and shows these fields as its own
// (GamePlay::isGameOver, gameState, isChallengeGame); the board and the score keeper write them.
#include "engine/Counted.h"

// The values of LevelState::gameState.
enum GameState : int { GAME_STATE_NONE = 0, GAME_STATE_INTRO = 1, GAME_STATE_PLAYING = 2, GAME_STATE_PAUSED = 3 };

class LevelState : public engine::Counted {
public:
    // The record of the level being played: the one started last, or a new one when none is (a
    // level scoped slot: leaving the level drops it).
    static LevelState* current();
    // A new record for a level scene being built; it becomes the current one.
    static LevelState* start();

    // Set when the innings is won or lost; blocks board input.
    bool isGameOver = false;
    // A GameState: 1 intro, 2 playing, 3 paused.
    int gameState = GAME_STATE_NONE;
    // 1 in a challenge game.
    int isChallengeGame = 0;
};
