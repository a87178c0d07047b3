#pragma once
// What kind of game runs, as every layer reads it: a level of the map, or a challenge game and
// which one. The challenge engine sets these values; they are its ChallengeEngine::isChallengeMode,
// levelIndex, mode and levelFile under the names below, kept here so that the layers under the
// challenges (the lives bridge, the level loader, the board, the score keeper) can read them.
#include <string>

struct PlayMode {
    // ChallengeEngine::isChallengeMode: the whole game runs in challenge mode.
    static bool challenge;
    // ChallengeEngine::levelIndex: the key "Level%d" of the challenge level to play (1 at start).
    static int challengeLevel;
    // ChallengeEngine::mode, a ChallengeMode: 0 a new challenge, 3 answering a received one,
    // 4 a rematch.
    static int challengeKind;
    // ChallengeEngine::levelFile: the challenge level list of the chosen difficulty.
    static std::string challengeLevelFile;
};
