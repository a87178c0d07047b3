#pragma once
// The one walk over the board grid (a List of row Lists, GridCells.h): the tiles row by row from
// the top, each row from the left, placeholder cells skipped. `fn` takes (tile, row, col), where
// row and col are the cell's place in the grid, or just (tile); when it answers bool, false ends
// the walk. forEachTile answers whether the walk went to its end.
#include <type_traits>

#include "engine/Data.h"
#include "gameplay/Gem.h"

template <class F>
bool forEachTile(const engine::List* grid, F&& fn) {
    if (!grid) return true;
    int row = 0;
    for (engine::Counted* rowObj : grid->items()) {
        if (const auto* cells = engine::as<engine::List>(rowObj)) {
            int col = 0;
            for (engine::Counted* cell : cells->items()) {
                if (Gem* g = engine::as<Gem>(cell)) {
                    if constexpr (std::is_invocable_v<F, Gem*, int, int>) {
                        if constexpr (std::is_same_v<std::invoke_result_t<F, Gem*, int, int>, bool>) {
                            if (!fn(g, row, col)) return false;
                        } else {
                            fn(g, row, col);
                        }
                    } else if constexpr (std::is_same_v<std::invoke_result_t<F, Gem*>, bool>) {
                        if (!fn(g)) return false;
                    } else {
                        fn(g);
                    }
                }
                ++col;
            }
        }
        ++row;
    }
    return true;
}
