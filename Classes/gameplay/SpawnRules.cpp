/*
 * Decides whether a tile spawns this turn and on which cell. decideSpawn tests the turn, then
 * draws the chance, then the position, and spawnCell replaces a drawn cell that can't be morphed.
 * Nothing is stored here, and randomness comes in only through the draw callback.
 */
#include "gameplay/SpawnRules.h"

#include "gameplay/TileType.h"

bool isSpawnTurn(int turnCount, int turnsToSpawn) { return turnsToSpawn > 0 && turnCount % turnsToSpawn == 0; }

bool isMorphableKind(int tileType) {
    switch (tileType) {
        case SPECIALTILE:
        case BLOCKER:
        case WICKETBOMB:
        case JOKER:
        case RAINBOW:
        case TVOID: return false;
        default: return true;
    }
}

GridCell fixedCellToMorph(const MorphGrid& grid) {
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c]) return {int(r), int(c)};
    return {0, 0};
}

GridCell spawnCell(const MorphGrid& grid, GridCell drawn) {
    // The >= 0 tests must come before the casts, because a negative row or column would become a
    // huge size_t.
    const bool inside = drawn.row >= 0 && size_t(drawn.row) < grid.size() && drawn.col >= 0 &&
                        size_t(drawn.col) < grid[size_t(drawn.row)].size();
    if (inside && grid[size_t(drawn.row)][size_t(drawn.col)]) return drawn;
    return fixedCellToMorph(grid);
}

SpawnDecision decideSpawn(int turnCount, const SpawnSetting& setting, const MorphGrid& grid, int rows, int cols,
                          const std::function<long()>& draw) {
    SpawnDecision d;
    if (!isSpawnTurn(turnCount, setting.turnsToSpawn)) return d;
    d.draws = 1;
    // For non-negative draws, a chance of 30 spawns on remainders 0 to 29; 0 never spawns and 100
    // always does.
    if (draw() % 100 >= setting.chanceToSpawn) return d;
    GridCell drawn;
    // rows and cols must not be 0. Swapping the two draws would change the cells a seeded
    // generator gives.
    drawn.row = int(draw() % rows);
    drawn.col = int(draw() % cols);
    d.draws = 3;
    d.spawns = true;
    d.cell = spawnCell(grid, drawn);
    return d;
}
