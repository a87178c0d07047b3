/*
 * Lists the cells a blast covers, passing each candidate through one bounds check so that only
 * cells on the board are returned.
 */
#include "gameplay/BlastShapes.h"

namespace {

void addIfOnBoard(std::vector<GridCell>& out, int row, int col, int rows, int cols) {
    if (row >= 0 && row < rows && col >= 0 && col < cols) out.push_back({row, col});
}

void addColumn(std::vector<GridCell>& out, int col, int rows, int cols) {
    for (int r = 0; r < rows; ++r) addIfOnBoard(out, r, col, rows, cols);
}

void addRow(std::vector<GridCell>& out, int row, int rows, int cols) {
    for (int c = 0; c < cols; ++c) addIfOnBoard(out, row, c, rows, cols);
}

}  // namespace

std::vector<GridCell> blastCells(int kind, int row, int col, int rows, int cols) {
    std::vector<GridCell> out;
    switch (kind) {
        case BLAST_SURROUNDING: {
            // The centre cell is not included. At corner (0, 0) of a larger board, 3 of the 8
            // remain.
            const GridCell around[8] = {{row, col - 1},     {row, col + 1}, {row + 1, col},     {row + 1, col - 1},
                                        {row + 1, col + 1}, {row - 1, col}, {row - 1, col - 1}, {row - 1, col + 1}};
            for (const GridCell& c : around) addIfOnBoard(out, c.row, c.col, rows, cols);
            break;
        }
        case BLAST_COLUMN: addColumn(out, col, rows, cols); break;
        case BLAST_ROW: addRow(out, row, rows, cols); break;
        case BLAST_ROW_COLUMN:
            // The crossing cell is listed by both calls, so an 8 by 8 board gives 16 entries for
            // 15 cells.
            addColumn(out, col, rows, cols);
            addRow(out, row, rows, cols);
            break;
        // An unknown kind returns an empty list.
        default: break;
    }
    return out;
}
