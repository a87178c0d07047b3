#pragma once
// The turn spawns as pure rules: whether a kind's turn has come, whether a cell may be turned
// into a spawned tile, and which cell a spawn takes.
#include <functional>
#include <vector>

#include "gameplay/BlastShapes.h"

// The kinds a turn spawns, in the order they are tried.
enum class SpawnKind { WicketBomb, Joker, RainBow, Blocker };

struct SpawnSetting {
    int turnsToSpawn = 0;   // "TurnsToSpawn": the kind may spawn every this many turns
    int chanceToSpawn = 0;  // "ChanceToSpawn": percent
};

// The kind's turn has come on turn `turnCount`. A setting of 0 or less never comes (the level
// data always gives 1 or more; 0 would be a division by zero).
bool isSpawnTurn(int turnCount, int turnsToSpawn);

// A cell may become a spawned tile when it holds a tile that is none of the proximity cleaner,
// blocker, wicket bomb, joker, rainbow and void kinds.
bool isMorphableKind(int tileType);

// [row][col]: the cell holds a tile that may be turned.
using MorphGrid = std::vector<std::vector<bool>>;

// The first morphable cell in row-major order from the top-left, or (0, 0) when none is.
GridCell fixedCellToMorph(const MorphGrid& grid);

// The cell a spawn takes when (row, col) was drawn: that cell when it may be turned, otherwise
// the fixed cell above.
GridCell spawnCell(const MorphGrid& grid, GridCell drawn);

// One kind's spawn decision with its draws, in the order the turn makes them: nothing is
// drawn when the turn has not come; one draw for the chance (a spawn when draw % 100 is below
// the chance); a spawn draws the row, then the column. `draw` is lrand48 in the game.
struct SpawnDecision {
    bool spawns = false;
    GridCell cell;
    int draws = 0;
};
SpawnDecision decideSpawn(int turnCount, const SpawnSetting& setting, const MorphGrid& grid, int rows, int cols,
                          const std::function<long()>& draw);
