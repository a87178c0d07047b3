#pragma once
// The cells a proximity cleaner's blast visits, as pure board geometry.
#include <vector>

// A board cell: row 0 is the top row, column 0 the left column.
struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell& o) const { return row == o.row && col == o.col; }
};

// What a cleaner's blast reaches (SpecialGem::explosionKind).
enum BlastKind : int {
    BLAST_SURROUNDING = 1,  // the eight cells around the tile, not the tile itself
    BLAST_COLUMN = 2,       // the tile's whole column, its own cell included
    BLAST_ROW = 3,          // the tile's whole row, its own cell included
    BLAST_ROW_COLUMN = 4,   // the column, then the row
};

// The cells the blast of a tile at (row, col) visits on a board of rows x cols, in visiting
// order; cells outside the board are left out. Around the tile the order is left, right, the
// three below (middle, left, right), then the three above (middle, left, right). Row and
// column are walked from 0 upwards; the both-ways blast visits the tile's own cell twice (the
// second visit finds it already taken). Any other kind visits nothing.
std::vector<GridCell> blastCells(int kind, int row, int col, int rows, int cols);
