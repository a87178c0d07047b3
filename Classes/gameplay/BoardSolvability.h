#pragma once
// The unsolvable-board test as a pure rule on a picture of the grid.
//
// Every cell in row-major order that holds a tile other than a void, wicket bomb or blocker is
// tried as the start of a chain of three: the first suitable neighbour of the start becomes the
// second tile and the first suitable neighbour of that one the third; only the first answer is
// followed. Neighbours are visited in the blast order (left, right, the three below, the three
// above); voids, blockers, empty cells and tiles already in the candidate chain are passed over.
// A neighbour is suitable when it has the tile's colour, is a rainbow, or is a wild tile (a
// proximity cleaner or joker), which takes the tile's colour and keeps it.
//
// The first time a neighbour does not match (and no repair cells were taken yet), the first
// three non-empty neighbours of that tile become the repair cells: the board recolours them
// into one colour when it is unsolvable, so they can be chained through each other. Void cells
// are never taken: they mark cells outside the playing area.
#include <vector>

#include "gameplay/BlastShapes.h"

enum class SolveKind { Empty, Plain, Void, Blocker, WicketBomb, RainBow, Wild };

struct SolveCell {
    SolveKind kind = SolveKind::Empty;
    int color = 0;  // Gem::color
};

// [row][col], row 0 at the top.
using SolveGrid = std::vector<std::vector<SolveCell>>;

struct SolveResult {
    bool unsolvable = false;
    std::vector<GridCell> candidate;    // the chain that was found (three cells), when solvable
    std::vector<GridCell> repairCells;  // at most three
};

// Runs the test. Wild cells that were answered take the colour of the tile before them in
// `grid` (as the board's tiles do).
SolveResult findUnsolvable(SolveGrid& grid);
