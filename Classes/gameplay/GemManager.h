#pragma once
// The blast resolver. For a proximity cleaner it works out which tiles the blast catches (the
// eight neighbours, the column, the row, or both, by the cleaner's explosionKind) and sets off
// every cleaner caught on the way at once, depth first. Each caught tile is marked, so a tile
// enters at most one blast list per computation; clearAfterEffectsArray starts afresh.
//
// A blast list holds a reference to each of its tiles until the lists are emptied, so a tile
// taken off the board in the meantime stays readable.
#include <functional>
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"

class Gem;

class GemManager {
public:
    using BlastList = std::vector<engine::Ref<Gem>>;

    static GemManager* getInstance();

    // Computes the blast list of one proximity cleaner on the board's grid and appends it to
    // afterEffects when it caught anything, then runs the chain reaction of the cleaners it
    // caught. Tiles that are not cleaners compute nothing.
    void processSpecialTiles(Gem* tile);
    // The same on a given grid (a List of row Lists of tiles or placeholders).
    void processSpecialTiles(Gem* tile, const engine::List* grid);

    // Clears the mark of every tile on every blast list, then empties afterEffects (and
    // workList).
    void clearAfterEffectsArray();

    // The blast hit: every tile of every blast list, in order, takes one hit. A tile brought
    // to 0 is handed to `destroy` and stays marked; a tile with hits left, or one that had
    // none (it stays at 0 and is not destroyed again), is unmarked.
    void hitBlastedTiles(const std::function<void(Gem*)>& destroy);

    // The blast shapes: each empties workList, then takes every unmarked tile of the cells it
    // visits (see blastCells), marking it.
    void findSurroundingTiles(Gem* tile, const engine::List* grid);
    void findColoumnTiles(Gem* tile, const engine::List* grid);
    void findRowTiles(Gem* tile, const engine::List* grid);
    void findRowColoumnTiles(Gem* tile, const engine::List* grid);
    // The chain reaction: each cleaner of the list, in order, blasts before the next tile is
    // looked at.
    void resolveGemVector(const BlastList& tiles, const engine::List* grid);

    // Both tiles stand in the same cell.
    static bool isAtSameIndex(const Gem* a, const Gem* b);
    // Fills colouredTiles with the colour balls of the grid, row by row.
    void findColouredTiles(const engine::List* grid);

    // Hooks of the resolver that have no work to do.
    void update() {}
    void processNormalTiles(Gem*) {}
    void processHazardTiles(Gem*) {}
    void incrementBattingPower() {}
    void modifyOutcome() {}

    engine::Ref<engine::List> colouredTiles;
    // One blast list per cleaner whose blast caught at least one tile, in the order made.
    std::vector<BlastList> afterEffects;
    // The blast list being built; empty again once it has moved to afterEffects.
    BlastList workList;

private:
    GemManager();
    void takeCells(Gem* tile, int kind, const engine::List* grid);
};
