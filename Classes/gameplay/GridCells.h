#pragma once
// Reading the board grid: a List of row Lists whose cells hold a tile or a placeholder text
// ("em" before the layout fill, "empty" after a tile was taken and before the refill).
namespace engine {
class Counted;
class List;
}  // namespace engine
class Gem;

// The tile in (row, col), or null when the grid is missing, the cell is outside it or the cell
// holds anything but a tile.
Gem* gemInGrid(const engine::List* grid, int row, int col);

// Puts `what` (a tile or a placeholder text) into (row, col); a missing grid, a cell outside it
// or a missing object change nothing.
void putInGrid(engine::List* grid, int row, int col, engine::Counted* what);
