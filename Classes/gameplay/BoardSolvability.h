#pragma once
// The unsolvable-board test as a pure rule on a picture of the grid.
//
// A board is solvable when a chain of three can be drawn on it under the rules the player's
// finger follows: the chain's own rule steps (Chain.h) are played for a finger that goes down
// on a start tile, moves over it, then over a neighbour and a neighbour of that one. Every
// start in row-major order is tried, every second and third tile in the blast order (left,
// right, the three below, the three above); the first chain found is the answer.
//
// When the board is unsolvable, the repair cells are the first three non-empty neighbours (in
// the same order) of the first tile that may start a chain and stands next to a tile of
// another colour id: the board recolours them into one colour, so they can be chained through
// each other. Void cells are never taken: they mark cells outside the playing area.
#include <vector>

#include "gameplay/BlastShapes.h"

enum class SolveKind { Empty, Plain, Void, Blocker, WicketBomb, TimeBomb, RainBow, Wild };

struct SolveCell {
    SolveKind kind = SolveKind::Empty;
    int color = 0;  // Gem::color; the colour of a Plain ball (1 to 7)
};

// [row][col], row 0 at the top.
using SolveGrid = std::vector<std::vector<SolveCell>>;

struct SolveResult {
    bool unsolvable = false;
    std::vector<GridCell> candidate;    // the chain that was found (three cells), when solvable
    std::vector<GridCell> repairCells;  // at most three, when unsolvable
};

// Runs the test. The wild cells (jokers, special tiles) of the chain found take the colour of
// the colour ball before them in it (or after them, when the chain starts on them), as the
// board's tiles do.
SolveResult findUnsolvable(SolveGrid& grid);
