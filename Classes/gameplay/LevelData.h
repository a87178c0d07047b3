#pragma once
// One level dictionary of a level pack read into plain values and checked, so that a broken
// level never reaches the board: every number must lie in a range that fits the game (the
// ranges are at the top of LevelData.cpp).
#include <string>
#include <vector>

namespace engine {
class Dict;
}

struct LevelData {
    static constexpr int kColumns = 8;
    static constexpr int kRows = 8;
    static constexpr int kMaxColors = 7;

    struct Objective {
        std::string text;
        int counterId = 0;
        int compareType = 0;
        int value = 0;
    };

    int levelId = 0;
    std::vector<std::vector<int>> gridInit;  // one list per column, from the top row down
    std::vector<Objective> objectives;
    int wickets = 0, runsToScore = 0, balls = 0;
    int seed = 0;
    std::vector<int> colorWeights;
    int wicketBombTurnsToTrigger = 0, wicketBombTurnsToSpawn = 0, wicketBombChanceToSpawn = 0;
    int jokerTurnsToSpawn = 0, jokerChanceToSpawn = 0;
    int rainbowTurnsToSpawn = 0, rainbowChanceToSpawn = 0;
    int blockerTurnsToDuplicate = 0, blockerChanceToDuplicate = 0, blockerTurnsToSpawn = 0, blockerChanceToSpawn = 0;
    bool specialTileActive = true;
};

// Reads a level dictionary. On a fault: false and `error` names it; `out` is then unusable.
bool readLevelData(const engine::Dict* level, LevelData& out, std::string& error);
