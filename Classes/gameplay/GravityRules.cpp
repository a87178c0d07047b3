/*
 * Works out falls and refills on a picture of the board without touching a tile. gravityTargets
 * yields the moves, afterFall applies them to a copy of the same grid, and refillCells lists the
 * holes then left at the top or between voids.
 */
#include "gameplay/GravityRules.h"

#include <cstddef>
#include <map>
#include <utility>

std::vector<FallMove> gravityTargets(const FallGrid& grid) {
    const int rows = int(grid.size());
    // Target row of every tile that has been pushed at least once, by (row, col).
    std::map<std::pair<int, int>, int> targets;
    for (int r = 0; r < rows; ++r) {
        const int cols = int(grid[size_t(r)].size());
        for (int c = 0; c < cols; ++c) {
            if (grid[size_t(r)][size_t(c)] != FallCell::Hole) continue;
            for (int above = r - 1; above >= 0; --above) {
                const auto& line = grid[size_t(above)];
                if (size_t(c) >= line.size() || line[size_t(c)] != FallCell::Tile) continue;
                // The first push starts from the tile's own row, later ones from the target
                // reached so far. For a column of Tile, Hole, Void, Hole, the hole in row 1 sends
                // the tile to 1; the hole in row 3 sends it to 2, which is void, so on to 3.
                auto it = targets.try_emplace({above, c}, above).first;
                int target = it->second + 1;
                while (target + 1 < rows && size_t(c) < grid[size_t(target)].size() &&
                       grid[size_t(target)][size_t(c)] == FallCell::Void)
                    ++target;
                it->second = target;
            }
        }
    }
    std::vector<FallMove> moves;
    moves.reserve(targets.size());
    for (const auto& [cell, to] : targets)  // std::map orders by (row, col): row-major
        moves.push_back({cell.first, cell.second, to});
    return moves;
}

FallGrid afterFall(const FallGrid& grid, const std::vector<FallMove>& moves) {
    FallGrid out = grid;
    // All sources are emptied before any target is filled, because one tile's target may be
    // another's source. With Tile, Tile, Hole the moves are 0 to 1 and 1 to 2; a single loop would
    // turn the freshly filled row 1 back into a hole.
    for (const FallMove& m : moves) out[size_t(m.row)][size_t(m.col)] = FallCell::Hole;
    for (const FallMove& m : moves) out[size_t(m.toRow)][size_t(m.col)] = FallCell::Tile;
    return out;
}

std::vector<GridCell> refillCells(const FallGrid& grid, bool bottomUp) {
    std::vector<GridCell> cells;
    const int rows = int(grid.size());
    for (int i = 0; i < rows; ++i) {
        const int r = bottomUp ? rows - 1 - i : i;
        const auto& line = grid[size_t(r)];
        for (int c = 0; c < int(line.size()); ++c)
            if (line[size_t(c)] == FallCell::Hole) cells.push_back({r, c});
    }
    return cells;
}
