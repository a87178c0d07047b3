// The ball step after a collapse (outcome, game-over or next-turn schedule, clearing, the
// special tile of a long chain), gravity over holes and voids, the refill from the dice or the
// tutorial streams, and the tile swap used by spawns, repair and power-ups.
#include "engine/Action.h"
#include "engine/Log.h"
#include "gameplay/Gem.h"
#include "gameplay/GemManager.h"
#include "gameplay/GravityRules.h"
#include "gameplay/GridCells.h"
#include "gameplay/GridWalk.h"
#include "gameplay/Joker.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MapManager.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/VoidGem.h"
#include "platform/PlayMode.h"

namespace {

constexpr int kNewTileZ = 5;
// Higher than kNewTileZ, so a tile swapped in with the tint is drawn above tiles that come from
// the refill.
constexpr int kTintedTileZ = 101;

engine::Action* bounceTo(float seconds, engine::Point p) {
    return engine::Action::eased(engine::Action::moveTo(seconds, p), engine::Curve::BounceOut);
}

}  // namespace

// ---- the ball step

void PuzzleLayer::updateAndAddNewElements() {
    engine::log("++updateAndAddNewElements");
    // This has to run first: it reads the chain, which clearArrayOfGemsToRemove releases further
    // down.
    processOutCome();
    ScoreManager* score = ScoreManager::getInstance();
    // The three flags are handed over before updateCricketMetaGame is called for this ball.
    score->isForcedOut = wicketBombExploded;
    score->isJokerBall = isJokerBall;
    score->isForcedSix = isForcedSix;
    if (hud) hud->playTintAnimation();
    score->updateCricketMetaGame(battingPower);

    // Asked after the ball has been scored. Either sequence only starts its waits here; the
    // clearing and the refill below happen in this same call, while the outcome is still being
    // shown.
    if (isGameOver()) {
        isGameOverFlowDue = true;
        run(engine::Action::chain({
            engine::Action::wait(MoveTimings::outcomeShown),
            engine::Action::wait(MoveTimings::toGameOverFlow),
            engine::Action::call(this, [this] { runGameOverFlow(); }),
        }));
    } else {
        run(engine::Action::chain({
            engine::Action::wait(MoveTimings::outcomeShown),
            engine::Action::wait(MoveTimings::toTurnSpawn),
            engine::Action::wait(MoveTimings::turnSpawnLead),
            engine::Action::call(this, [this] { spawnTurnBasedTiles(); }),
        }));
    }

    // The board is cleared and refilled whether the innings goes on or not.
    clearArrayOfGemsToRemove();
    // Both this and the loop below read the blast lists, so the lists are emptied only after them.
    clearGem2DArray();
    GemManager* gm = GemManager::getInstance();
    for (const GemManager::BlastList& list : gm->afterEffects)
        for (const engine::Ref<Gem>& g : list)
            if (g->hitsLeft == 0 && g->parent() == boardNode) g->removeFromParent();
    gm->clearAfterEffectsArray();

    // The special tile goes into its cell before the refill. Gravity then treats it as a tile, and
    // the cell is not filled a second time.
    if (isSpecialTileDue) morphGemIntoSpecialTile(nullptr);
    addNewGemsToTheTop();
    engine::log("--updateAndAddNewElements");
}

void PuzzleLayer::processOutCome() {
    // Set before the early return, so an empty chain leaves a batting power of 0 and not the value
    // of the last ball.
    battingPower = int(chain.length());
    if (chain.length() == 0) return;
    // The last tile's place is copied out because the chain is released before
    // morphGemIntoSpecialTile needs it.
    if (isSpecialTileDue) {
        if (Gem* last = chain.last()) {
            specialTileRow = float(last->row);
            specialTileCol = float(last->col);
            specialTileGridRow = last->rowBeforeFall;
            specialTilePosition = last->position();
        }
    }
    int jokers = 0;
    for (const engine::Ref<Gem>& ref : chain.tiles) {
        Gem* g = ref.get();
        if (dynamic_cast<Joker*>(g)) {
            isJokerBall = true;
            ++jokers;
        }
        g->isMarked = true;
    }
    // One joker makes a joker ball; two or more in the same chain also force a six.
    if (jokers >= 2) isForcedSix = true;
}

void PuzzleLayer::clearArrayOfGemsToRemove() {
    // Line i goes with tile i (the last tile has none).
    for (size_t i = 0; i < chain.tiles.size(); ++i) {
        // A chain of five tiles has four lines, so the last index has no line to remove.
        if (i < chain.lines.size()) {
            chain.lines[i]->setVisible(false);
            chain.lines[i]->removeFromParent();
        }
        chain.tiles[i]->removeFromParent();
    }
    chain.release();
}

void PuzzleLayer::clearGem2DArray() {
    // A cell is emptied only if the blasted tile has no hits left and still stands in it. A cell
    // that has since been given another tile is left alone.
    for (const GemManager::BlastList& list : GemManager::getInstance()->afterEffects)
        for (const engine::Ref<Gem>& g : list)
            if (g->hitsLeft == 0 && getGemWithRowAndCol(g->row, g->col) == g.get())
                putInGrid(grid.get(), g->row, g->col, engine::Str::make("empty"));
}

void PuzzleLayer::morphGemIntoSpecialTile(Gem* unused) {
    (void)unused;
    Gem* g = getSpecialGem(int(specialTileCol), specialTileGridRow);
    // Without a special tile the cell stays empty, and the refill gives it an ordinary one.
    if (!g) return;
    g->setPosition(specialTilePosition);
    g->row = int(specialTileRow);
    g->col = int(specialTileCol);
    g->rowBeforeFall = specialTileGridRow;
    placeTile(g, 0);
    putInGrid(grid.get(), specialTileGridRow, int(specialTileCol), g);
}

// ---- the tile swap

Gem* PuzzleLayer::morphGemFromTo(Gem* from, Gem* to) {
    if (!from || !to || to->tileType == TNONE) {
        engine::warn("error: no tile to swap (%s); the board is left as it is", !from ? "old tile missing"
                                                                                : !to ? "new tile missing"
                                                                                      : "new tile has no kind");
        return nullptr;
    }
    engine::Ref<Gem> keep(from);  // the grid may hold the last reference
    // The new tile keeps its own drawing order and takes the old one's position, cell and
    // rowBeforeFall. The old tile leaves the board only after the grid points to the new one.
    placeTile(to, to->z());
    to->setPosition(from->position());
    to->col = from->col;
    to->row = from->row;
    to->rowBeforeFall = from->rowBeforeFall;
    putInGrid(grid.get(), from->row, from->col, to);
    from->removeFromParent();
    return to;
}

Gem* PuzzleLayer::morphGemFromToWithTint(Gem* from, Gem* to) {
    // A refused swap returns here, so a tile that never reached the board is not reordered.
    if (!morphGemFromTo(from, to)) return nullptr;
    boardNode->reorder(to, kTintedTileZ);
    return to;
}

// ---- gravity and refill

void PuzzleLayer::addNewGemsToTheTop() {
    // Both paths end in fallAndRefill and differ only in the order in which the empty cells are
    // filled. That order counts in a tutorial, because each new tile takes the next entry of its
    // column's stream.
    if (LevelManager::getInstance()->isTutorialLevel) {
        addTutNewGemsToTheTop();
        return;
    }
    fallAndRefill(false);
}

void PuzzleLayer::addTutNewGemsToTheTop() { fallAndRefill(true); }

void PuzzleLayer::fallAndRefill(bool bottomUp) {
    MapManager* map = MapManager::getSharedInstance();
    // Each cell starts as a hole, and only cells where a tile is found are changed, so cells
    // marked "empty" need no handling of their own.
    FallGrid cells(size_t(map->rows), std::vector<FallCell>(size_t(map->cols), FallCell::Hole));
    forEachTile(grid.get(), [&](Gem* g, int r, int c) {
        if (r < map->rows && c < map->cols)
            cells[size_t(r)][size_t(c)] = dynamic_cast<VoidGem*>(g) ? FallCell::Void : FallCell::Tile;
    });

    // Gravity: every falling tile leaves its cell before any is stored in its new one.
    const std::vector<FallMove> moves = gravityTargets(cells);
    // The moved tiles are held here while their old cells are emptied. Storing each at once would
    // go wrong in a column where row 2 falls to 3 and row 3 to 4: emptying row 3 afterwards would
    // wipe out the tile that had just arrived there.
    std::vector<engine::Ref<Gem>> fallen;
    fallen.reserve(moves.size());
    for (const FallMove& m : moves) {
        Gem* g = getGemWithRowAndCol(m.row, m.col);
        if (!g) continue;
        g->row = m.toRow;
        g->isMoved = true;
        // The time grows with the row the tile lands in, not with the distance it falls. Rows run
        // downwards, hence the negative y.
        g->run(bounceTo(MoveTimings::fall + MoveTimings::fallPerRow * float(m.toRow),
                        engine::Point(g->position().x, -float(m.toRow) * cellSize)));
        fallen.emplace_back(g);
    }
    for (const FallMove& m : moves) putInGrid(grid.get(), m.row, m.col, engine::Str::make("empty"));
    for (const engine::Ref<Gem>& g : fallen) putInGrid(grid.get(), g->row, g->col, g.get());

    // Refill: the first new tile carries the follow-up once it has landed.
    const bool tutorial = LevelManager::getInstance()->isTutorialLevel;
    bool followUpSet = false;
    // The refill works on the board as it is after the fall, so the cells freed at the top by
    // falling tiles are filled too.
    for (const GridCell& cell : refillCells(afterFall(cells, moves), bottomUp)) {
        Gem* g = nullptr;
        if (tutorial) {
            g = getStreamedTile(cell.col);
            if (g) {
                g->setTintVisibilty(false);
                g->isActive = true;
            }
        } else {
            g = getAGemAvoidComboWithHID(2, 2);
        }
        if (!g) {
            // The cell stays empty and the loop goes on; the follow-up then passes to the next
            // tile that is made.
            engine::warn("error: no new tile for row %d, column %d", cell.row, cell.col);
            continue;
        }
        g->col = cell.col;
        g->row = cell.row;
        // Row 0 lies at y 0, so each new tile starts one cell above the board and drops to its
        // row; row 2 ends at minus two cells.
        g->setPosition(float(cell.col) * cellSize, cellSize);
        placeTile(g, kNewTileZ);
        const float fall = MoveTimings::refill + MoveTimings::refillPerRow * float(cell.row);
        g->run(bounceTo(fall, engine::Point(float(cell.col) * cellSize, -float(cell.row) * cellSize)));
        // The grid holds the tile from now on, while it is still dropping on screen.
        putInGrid(grid.get(), cell.row, cell.col, g);
        if (!followUpSet) {
            followUpSet = true;
            // Timed on the board, so pausing the board's actions holds it too.
            run(engine::Action::chain({
                engine::Action::wait(fall),
                engine::Action::wait(MoveTimings::followUp),
                engine::Action::call(this, [this] { checkForBottomMostHazards(); }),
            }));
        }
    }
    chain.reference = nullptr;
}

Gem* PuzzleLayer::getStreamedTile(int col, int row) {
    (void)row;
    LevelManager* lm = LevelManager::getInstance();
    // A column without a stream, or one whose stream is used up, gets a ball from the dice.
    if (col < 0 || col >= LevelManager::kStreams || size_t(col) >= lm->allStreams.size() ||
        size_t(lm->streamPositions[col]) >= lm->allStreams[size_t(col)].size())
        return getAGemAvoidComboWithHID(2, 2);
    const int entry = lm->allStreams[size_t(col)][size_t(lm->streamPositions[col])];
    // The position moves on before the entry is looked at, so an entry that turns out to be no
    // ball is used up and not met again.
    lm->streamPositions[col] += 1;
    if (entry > 9) {
        const LayoutEntry e = decodeLayoutCode(entry);
        if (e.tile == LayoutTile::FixedBall) return getColorGem(entry);
        // Only the ball codes make sense in a stream; anything else would be a tile of no kind.
        engine::warn("error: stream entry %d in column %d is no ball; a ball from the dice", entry, col);
        return getAGemAvoidComboWithHID(2, 2);
    }
    Gem* g = getColorGem(101);
    // Checked before either list grows. The tile and its code are added as a pair, so entry i of
    // one list belongs to entry i of the other.
    if (!g) return nullptr;
    if (!streamedSpecialTiles) streamedSpecialTiles = engine::List::make();
    streamedSpecialTiles->add(g);
    streamedSpecialCodes.push_back(entry);
    return g;
}

void PuzzleLayer::checkForBottomMostHazards() {
    // Reached once the first new tile of a refill has landed. Without an exploded wicket bomb
    // there is nothing to follow up.
    if (!wicketBombExploded) return;
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::followUp),
        engine::Action::call(this, [this] { spawnTurnBasedTiles(); }),
    }));
}

// ---- the game-over flow of this game

void PuzzleLayer::runGameOverFlow() {
    // A board without a level state, or with any value other than 1, takes the normal level flow.
    if (!levelState || levelState->isChallengeGame != 1) {
        startGameOverFlow();
        return;
    }
    switch (PlayMode::challengeKind) {
        case 0: startGameOverWithFriendSelectionFlow(); break;
        case 3: startGameOverWithAcceptChallengeFlow(); break;
        case 4: startGameOverInReplyMode(); break;
        // An unknown kind is only logged, and no flow starts.
        default: engine::warn("error: no game-over flow for challenge mode %d", PlayMode::challengeKind); break;
    }
}
