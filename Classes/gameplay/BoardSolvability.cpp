#include "gameplay/BoardSolvability.h"

#include <algorithm>

namespace {

struct Scan {
    SolveGrid& grid;
    std::vector<GridCell> candidate;
    std::vector<GridCell> repair;
    bool mayTakeRepair = true;

    // The cell, or null outside the grid (its rows need not be of one length).
    SolveCell* at(int r, int c) const {
        if (r < 0 || c < 0 || size_t(r) >= grid.size() || size_t(c) >= grid[size_t(r)].size()) return nullptr;
        return &grid[size_t(r)][size_t(c)];
    }
    bool inCandidate(GridCell cell) const {
        return std::find(candidate.begin(), candidate.end(), cell) != candidate.end();
    }
    std::vector<GridCell> neighbours(GridCell of) const {
        const int rows = int(grid.size());
        const int cols = rows > 0 ? int(grid[0].size()) : 0;
        return blastCells(BLAST_SURROUNDING, of.row, of.col, rows, cols);
    }

    void takeRepairCells(GridCell of) {
        for (const GridCell& n : neighbours(of)) {
            const SolveCell* cell = at(n.row, n.col);
            if (!cell || cell->kind == SolveKind::Empty || cell->kind == SolveKind::Void) continue;
            repair.push_back(n);
            if (repair.size() == 3) break;
        }
    }

    // The first suitable neighbour of `of`, or false.
    bool suitable(GridCell of, GridCell& found) {
        const int colour = at(of.row, of.col)->color;
        for (const GridCell& n : neighbours(of)) {
            SolveCell* cell = at(n.row, n.col);
            if (!cell || cell->kind == SolveKind::Empty || cell->kind == SolveKind::Void || cell->kind == SolveKind::Blocker)
                continue;
            if (inCandidate(n)) continue;
            if (cell->color == colour) {
                found = n;
                return true;
            }
            if (mayTakeRepair && repair.empty()) {
                mayTakeRepair = false;
                takeRepairCells(of);
            }
            if (cell->kind == SolveKind::RainBow) {
                found = n;
                return true;
            }
            if (cell->kind == SolveKind::Wild) {
                cell->color = colour;
                found = n;
                return true;
            }
        }
        return false;
    }
};

}  // namespace

SolveResult findUnsolvable(SolveGrid& grid) {
    Scan scan{grid, {}, {}, true};
    SolveResult result;
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const SolveKind k = grid[r][c].kind;
            if (k == SolveKind::Empty || k == SolveKind::Void || k == SolveKind::WicketBomb || k == SolveKind::Blocker)
                continue;
            const GridCell start{int(r), int(c)};
            scan.candidate = {start};
            scan.mayTakeRepair = true;
            GridCell second, third;
            if (!scan.suitable(start, second)) continue;
            scan.candidate.push_back(second);
            if (!scan.suitable(second, third)) continue;
            scan.candidate.push_back(third);
            result.candidate = scan.candidate;
            result.repairCells = scan.repair;
            return result;
        }
    }
    result.unsolvable = true;
    result.repairCells = scan.repair;
    return result;
}
