#pragma once
// Gravity and refill as pure board rules, on a picture of the grid that says for every cell
// whether it holds a tile, is a hole (a placeholder) or is a void cell.
//
// Gravity: rows are scanned from the top and, in each row, columns from the left. Every hole
// pushes each tile above it in its column (from the row just above it up to row 0, holes and
// voids skipped) one cell lower, and on past any void cell the new target lands on (voids are
// judged on the grid as it was before the pass). A tile above k holes thus ends k non-void
// cells lower; void cells never move and tiles fall past them.
#include <vector>

#include "gameplay/BlastShapes.h"

enum class FallCell { Tile, Hole, Void };

// [row][col], row 0 at the top.
using FallGrid = std::vector<std::vector<FallCell>>;

struct FallMove {
    int row = 0;  // where the tile stands before the pass
    int col = 0;
    int toRow = 0;  // where it lands
    bool operator==(const FallMove& o) const { return row == o.row && col == o.col && toRow == o.toRow; }
};

// The tiles that move, in row-major order of their cell before the pass (the order in which
// their falls start).
std::vector<FallMove> gravityTargets(const FallGrid& grid);

// The grid after the moves: every moved tile leaves a hole behind and fills its target.
FallGrid afterFall(const FallGrid& grid, const std::vector<FallMove>& moves);

// The holes to refill, in the order the new tiles are made: from the top row down (or, for
// `bottomUp`, from the bottom row up), columns from left to right. The first cell is the one
// whose new tile carries the follow-up call once it has landed.
std::vector<GridCell> refillCells(const FallGrid& grid, bool bottomUp);
