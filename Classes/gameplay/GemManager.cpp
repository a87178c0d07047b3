/*
 * A blast starts in processSpecialTiles, which picks a shape, lets takeCells collect and mark
 * tiles in workList, moves that list to afterEffects and then recurses through the cleaners it
 * holds. The isMarked flag on the tiles is the state that ends the recursion, since a marked tile
 * is not collected twice. hitBlastedTiles spends the hits afterwards. clearAfterEffectsArray has
 * to run before an unrelated computation, or marks left on tiles would hide them from it.
 */
#include "gameplay/GemManager.h"

#include <utility>

#include "engine/Scope.h"
#include "gameplay/BlastShapes.h"
#include "gameplay/Gem.h"
#include "gameplay/GridCells.h"
#include "gameplay/GridWalk.h"
#include "gameplay/MapManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/TileHit.h"
#include "gameplay/TileType.h"

GemManager* GemManager::getInstance() {
    static engine::ScopedInstance<GemManager> slot(engine::Scope::Launch, [] { return new GemManager(); });
    return slot.get();
}

GemManager::GemManager() : colouredTiles(engine::List::make()) {}

// Cell positions come from the map's size but the tiles from the grid, so gemInGrid's null answer
// covers placeholders and any cell the grid does not hold. A null tile leaves workList empty.
void GemManager::takeCells(Gem* tile, int kind, const engine::List* grid) {
    workList.clear();
    if (!tile) return;
    const MapManager* map = MapManager::getSharedInstance();
    for (const GridCell& cell : blastCells(kind, tile->row, tile->col, map->rows, map->cols)) {
        Gem* caught = gemInGrid(grid, cell.row, cell.col);
        if (!caught || caught->isMarked) continue;
        workList.emplace_back(caught);
        caught->isMarked = true;
    }
}

void GemManager::findSurroundingTiles(Gem* tile, const engine::List* grid) { takeCells(tile, BLAST_SURROUNDING, grid); }
void GemManager::findColoumnTiles(Gem* tile, const engine::List* grid) { takeCells(tile, BLAST_COLUMN, grid); }
void GemManager::findRowTiles(Gem* tile, const engine::List* grid) { takeCells(tile, BLAST_ROW, grid); }
void GemManager::findRowColoumnTiles(Gem* tile, const engine::List* grid) { takeCells(tile, BLAST_ROW_COLUMN, grid); }

void GemManager::processSpecialTiles(Gem* tile) {
    const PuzzleLayer* board = tile ? tile->board() : nullptr;
    // A null tile, or one whose board is gone, passes a null grid on; no cell then yields a tile
    // and nothing is appended.
    processSpecialTiles(tile, board ? board->grid.get() : nullptr);
}

void GemManager::processSpecialTiles(Gem* tile, const engine::List* grid) {
    auto* cleaner = dynamic_cast<SpecialGem*>(tile);
    if (!cleaner) return;
    switch (cleaner->explosionKind) {
        case BLAST_SURROUNDING: findSurroundingTiles(tile, grid); break;
        case BLAST_COLUMN: findColoumnTiles(tile, grid); break;
        case BLAST_ROW: findRowTiles(tile, grid); break;
        case BLAST_ROW_COLUMN: findRowColoumnTiles(tile, grid); break;
        default: return;
    }
    // This also ends loops between cleaners. If A catches B and B's blast catches A, A blasts a
    // second time, finds its own cells already marked and stops here.
    if (workList.empty()) return;
    // The built list moves to afterEffects, so workList holds no tile between computations
    // (a tile it kept would outlive its board). The nested blasts append to afterEffects, so
    // the chain reaction walks a copy.
    afterEffects.push_back(std::move(workList));
    // A moved-from vector is only promised to be valid, so the clear is what makes workList
    // certainly empty.
    workList.clear();
    const BlastList made = afterEffects.back();
    resolveGemVector(made, grid);
}

void GemManager::resolveGemVector(const BlastList& tiles, const engine::List* grid) {
    for (const engine::Ref<Gem>& t : tiles)
        if (dynamic_cast<SpecialGem*>(t.get())) processSpecialTiles(t.get(), grid);
}

void GemManager::clearAfterEffectsArray() {
    // The lists are the record of which tiles were marked, so the marks must go before the lists
    // do.
    for (const BlastList& list : afterEffects)
        for (const engine::Ref<Gem>& t : list) t->isMarked = false;
    afterEffects.clear();
    workList.clear();
}

// The size is read again on each round, so a list that destroy appends is walked in the same call.
void GemManager::hitBlastedTiles(const std::function<void(Gem*)>& destroy) {
    // Each list is walked as a copy, so a destroy that touches the lists cannot pull them away
    // from under the walk.
    for (size_t i = 0; i < afterEffects.size(); ++i) {
        const BlastList list = afterEffects[i];
        for (const engine::Ref<Gem>& t : list) {
            if (takeHit(t->hitsLeft) == HitResult::Destroyed) {
                if (destroy) destroy(t.get());
            } else {
                t->isMarked = false;
            }
        }
    }
}

bool GemManager::isAtSameIndex(const Gem* a, const Gem* b) { return a && b && a->row == b->row && a->col == b->col; }

void GemManager::findColouredTiles(const engine::List* grid) {
    colouredTiles->clear();
    forEachTile(grid, [this](Gem* t) {
        if (isColourTile(t->tileType)) colouredTiles->add(t);
    });
}
