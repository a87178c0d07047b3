#pragma once
// The chains a finger can draw on a board, found by playing the game's own chain rule
// (Chain::moveOver) for a finger that goes down on a start tile, moves over it and then over one
// neighbour after another. A path is a chain when every move added its tile; the search grows
// each chain by one neighbour at a time, keeping the rule's state for the path drawn so far
// (the colour reference, the wild-start flags, the rainbows' colours), so a chain through a
// rainbow, or one begun on a joker, a special tile or a rainbow, is found as the board would
// take it. Tiles the board does not hit (an inactive tile of a tutorial) and tiles that stop the
// move (blockers, bombs, voids) are never stepped on.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/BlastShapes.h"
#include "gameplay/TileType.h"

class PuzzleLayer;

class ChainSearch {
public:
    static constexpr int kSize = 8;
    // Moves allowed per start; small colour groups finish far below it.
    static constexpr int kBudget = 4000;

    // A cell as the finger meets it: the tile's kind and colour id (TNONE: nothing there to hit),
    // for a rainbow whether its colour is set, for a wicket bomb the turns it shows.
    struct Cell {
        int tileType = TNONE;
        std::string colorId;
        bool colourSet = false;
        int turnsLeft = 0;
        // A tile of `type` with the colour id the board gives that kind.
        static Cell of(int type);
    };
    using Cells = std::array<std::array<Cell, kSize>, kSize>;  // [row][col], row 0 at the top
    using Path = std::vector<GridCell>;                        // in drawing order

    // The board's tiles as the finger meets them now.
    static Cells cellsOf(const PuzzleLayer* board);
    // A board from one text row per board row: '.' nothing, '1'-'7' a colour ball, 'J' a joker,
    // 'S' a special tile, 'R' a rainbow, 'B' a blocker, 'W' a wicket bomb, 'T' a time bomb,
    // 'V' a void cell.
    static Cells parse(const std::vector<std::string>& rows);

    explicit ChainSearch(const Cells& cells);
    ~ChainSearch();
    ChainSearch(const ChainSearch&) = delete;
    ChainSearch& operator=(const ChainSearch&) = delete;

    // Every chain of three tiles or more, each as soon as it is drawn (so every chain's first
    // part of three or more comes first). Starts are tried in row-major order, neighbours in a
    // fixed order (rows above first, then the row, then below; columns left to right), each
    // start's search capped at `budget` moves.
    void forEachChain(const std::function<void(const Path&)>& visit, int budget = kBudget);
    // The longest chain (the first found of that length), empty when no chain of three exists.
    Path longest(int budget = kBudget);
    // The length of the chain a finger drawing `path` leaves, played from a fresh chain.
    size_t drawnLength(const Path& path);
    // Whether a start whose chains can hold no rainbow is searched on cell masks, which makes
    // the same moves in the same order, and whether longest() leaves out the starts and moves
    // that can't find a longer chain (on by default; off, every move plays the rule).
    void setShortcuts(bool on);

    const Cells& cells() const { return cells_; }

private:
    struct Impl;
    Cells cells_;
    Impl* impl_;
};
