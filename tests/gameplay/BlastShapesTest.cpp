// The pure rules under the blasts: which cells a cleaner's blast visits and in what order, one
// hit on a tile, and reading a grid cell that may hold a placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/testing/Harness.h"
#include "gameplay/BlastShapes.h"
#include "gameplay/Gem.h"
#include "gameplay/GridCells.h"
#include "gameplay/TileHit.h"

namespace {

// "r,c r,c ..." in visiting order.
std::string cellsText(const std::vector<GridCell>& cells) {
    std::string s;
    for (const GridCell& c : cells) {
        if (!s.empty()) s += ' ';
        s += std::to_string(c.row) + "," + std::to_string(c.col);
    }
    return s;
}

struct ShapeCase {
    const char* name;
    int kind, row, col, rows, cols;
    const char* cells;
};

const ShapeCase kShapes[] = {
    {"surrounding, middle: left, right, below (mid, left, right), above (mid, left, right)", BLAST_SURROUNDING, 3, 4, 8,
     8, "3,3 3,5 4,4 4,3 4,5 2,4 2,3 2,5"},
    {"surrounding, top-left corner: three cells", BLAST_SURROUNDING, 0, 0, 8, 8, "0,1 1,0 1,1"},
    {"surrounding, bottom-right corner: three cells", BLAST_SURROUNDING, 7, 7, 8, 8, "7,6 6,7 6,6"},
    {"surrounding, top edge: five cells", BLAST_SURROUNDING, 0, 3, 8, 8, "0,2 0,4 1,3 1,2 1,4"},
    {"surrounding, left edge: five cells", BLAST_SURROUNDING, 4, 0, 8, 8, "4,1 5,0 5,1 3,0 3,1"},
    {"surrounding, right edge: five cells", BLAST_SURROUNDING, 4, 7, 8, 8, "4,6 5,7 5,6 3,7 3,6"},
    {"surrounding on a one-cell board: nothing", BLAST_SURROUNDING, 0, 0, 1, 1, ""},
    {"column: top to bottom, own cell included", BLAST_COLUMN, 2, 1, 4, 3, "0,1 1,1 2,1 3,1"},
    {"row: left to right, own cell included", BLAST_ROW, 1, 2, 3, 4, "1,0 1,1 1,2 1,3"},
    {"row and column: the column, then the row (own cell twice)", BLAST_ROW_COLUMN, 1, 1, 3, 3,
     "0,1 1,1 2,1 1,0 1,1 1,2"},
    {"unknown kind 0: nothing", 0, 3, 3, 8, 8, ""},
    {"unknown kind 5: nothing", 5, 3, 3, 8, 8, ""},
};

TEST(BlastShapes, VisitsTheCellsOfEachKindInOrder) {
    for (const ShapeCase& c : kShapes)
        EXPECT_EQ(cellsText(blastCells(c.kind, c.row, c.col, c.rows, c.cols)), c.cells) << c.name;
}

TEST(BlastShapes, FullBoardCounts) {
    // On the 8 x 8 board a column or row blast visits 8 cells, both ways 16 (own cell twice).
    EXPECT_EQ(blastCells(BLAST_COLUMN, 5, 5, 8, 8).size(), 8u);
    EXPECT_EQ(blastCells(BLAST_ROW, 5, 5, 8, 8).size(), 8u);
    EXPECT_EQ(blastCells(BLAST_ROW_COLUMN, 5, 5, 8, 8).size(), 16u);
}

TEST(TileHit, OneHitNeverBelowZero) {
    struct Case {
        int before;
        HitResult result;
        int after;
    } cases[] = {
        {1, HitResult::Destroyed, 0},       // a ball, cleaner, joker or rainbow
        {2, HitResult::Survives, 1},        // a blocker that needs two
        {0, HitResult::Spent, 0},           // a time bomb, or a tile the chain already took
        {-3, HitResult::Spent, 0},          // a broken count is put back to 0, not destroyed
        {2000, HitResult::Survives, 1999},  // a void cell
    };
    for (const Case& c : cases) {
        int hits = c.before;
        EXPECT_EQ(takeHit(hits), c.result) << "from " << c.before;
        EXPECT_EQ(hits, c.after) << "from " << c.before;
    }
}

TEST(GridCells, OnlyTilesAreTiles) {
    engine::testing::Harness h;
    // Row 0: a tile, "em", "empty", a non-text object; row 1 is short and row 2 is not a row.
    engine::Ref<engine::List> grid(engine::List::make());
    engine::List* row0 = engine::List::make();
    Gem* tile = Gem::create();
    row0->add(tile);
    row0->add(engine::Str::make("em"));
    row0->add(engine::Str::make("empty"));
    row0->add(engine::Dict::make());
    engine::List* row1 = engine::List::make();
    row1->add(Gem::create());
    grid->add(row0);
    grid->add(row1);
    grid->add(engine::Str::make("em"));

    EXPECT_EQ(gemInGrid(grid.get(), 0, 0), tile);
    EXPECT_EQ(gemInGrid(grid.get(), 0, 1), nullptr);
    EXPECT_EQ(gemInGrid(grid.get(), 0, 2), nullptr);
    EXPECT_EQ(gemInGrid(grid.get(), 0, 3), nullptr);
    EXPECT_NE(gemInGrid(grid.get(), 1, 0), nullptr);
    EXPECT_EQ(gemInGrid(grid.get(), 1, 1), nullptr);  // past the end of a short row
    EXPECT_EQ(gemInGrid(grid.get(), 2, 0), nullptr);  // a row that is not a row list
    EXPECT_EQ(gemInGrid(grid.get(), 3, 0), nullptr);
    EXPECT_EQ(gemInGrid(grid.get(), -1, 0), nullptr);
    EXPECT_EQ(gemInGrid(grid.get(), 0, -1), nullptr);
    EXPECT_EQ(gemInGrid(nullptr, 0, 0), nullptr);
}

}  // namespace
