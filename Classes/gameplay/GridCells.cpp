/*
 * Both functions refuse negative indexes before the cast to size_t, which would turn them into
 * huge ones, and then stop at a row that is not a List.
 */
#include "gameplay/GridCells.h"

#include "engine/Data.h"
#include "gameplay/Gem.h"

Gem* gemInGrid(const engine::List* grid, int row, int col) {
    if (!grid || row < 0 || col < 0) return nullptr;
    const auto* cells = grid->atAs<engine::List>(size_t(row));
    return cells ? cells->atAs<Gem>(size_t(col)) : nullptr;
}

void putInGrid(engine::List* grid, int row, int col, engine::Counted* what) {
    if (!grid || row < 0 || col < 0) return;
    auto* cells = grid->atAs<engine::List>(size_t(row));
    if (cells) cells->replaceAt(size_t(col), what);
}
