// The board's layout fill, drop-in and tile factories.
#include <cstdlib>
#include <string>

#include "engine/Action.h"
#include "engine/Log.h"
#include "gameplay/BlockerGem.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/Gem.h"
#include "gameplay/GridCells.h"
#include "gameplay/Joker.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/RainBow.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/TimeBombGem.h"
#include "gameplay/VoidGem.h"
#include "gameplay/WicketBomb.h"

namespace {

// Passed to placeTile as the z of a cell: voids go in at kVoidZ, every other tile at kTileZ, so a
// void lies below its neighbours.
constexpr int kTileZ = 5;
constexpr int kVoidZ = -200;

// Gives a new tile its kind and colour id.
template <class T>
T* configured(T* tile, int type, const std::string& colorId, int hits) {
    if (!tile) return nullptr;
    tile->tileType = type;
    tile->colorId = colorId;
    tile->hitsLeft = hits;
    return tile;
}

}  // namespace

void PuzzleLayer::createPuzzle(int rows, int cols) {
    LevelManager* lm = LevelManager::getInstance();
    // Puts one tile on the board: start position, cell, drop action, scene and grid. A null tile
    // is skipped, which leaves the cell open; in the layout pass that means the second pass gives
    // the cell another try.
    auto place = [&](Gem* tile, int col, int row) {
        if (!tile) return;
        // Tiles start at the height of row 0 and fall to their own row. Rows run downwards in
        // negative y: with a cellSize of 80, row 3 ends at y = -240.
        tile->setPosition(col * cellSize, 0);
        tile->col = col;
        tile->row = row;
        const bool isVoid = tile->tileType == TVOID;
        const engine::Point target(col * cellSize, -row * cellSize);
        // Voids take the same time in every row and do not bounce. For other tiles the time
        // depends on the row: row 0 takes dropIn, row 4 takes dropIn + 4 * dropInPerRow.
        engine::Action* drop =
            isVoid ? engine::Action::moveTo(MoveTimings::voidDropIn, target)
                   : engine::Action::eased(
                         engine::Action::moveTo(MoveTimings::dropIn + MoveTimings::dropInPerRow * row, target),
                         engine::Curve::BounceOut);
        // Each placed tile, void or not, reports the end of its drop once. The callback captures
        // only this, because the references held by the surrounding lambda end with createPuzzle.
        tile->run(engine::Action::chain({drop, engine::Action::call(this, [this] { moveDownGemsFinishedHandler(); })}));
        placeTile(tile, isVoid ? kVoidZ : kTileZ);
        putInGrid(grid.get(), row, col, tile);
    };

    // gridInit is indexed column first, while putInGrid and getGemWithRowAndCol take the row
    // first. Columns may differ in length, so the inner loop asks each one for its size.
    const int layoutCols = int(lm->gridInit.size());
    for (int col = 0; col < layoutCols; ++col) {
        const std::vector<int>& column = lm->gridInit[size_t(col)];
        for (int row = 0; row < int(column.size()); ++row) {
            // Tested before a tile is made, so that no code outside the board reaches the grid. On
            // a board of 8 rows, a ninth code in a column is logged and dropped.
            if (col >= cols || row >= rows) {
                engine::warn("Layout code %d at column %d, row %d lies outside the board", column[size_t(row)], col,
                             row);
                continue;
            }
            place(makeTileForCode(column[size_t(row)], col, row), col, row);
        }
    }
    // A layout that leaves cells open still gives a full board, so the drop-in always ends.
    for (int col = 0; col < cols; ++col) {
        // Cells filled by the layout are passed over. A column with 6 codes on a board of 8 rows
        // gets dice balls in rows 6 and 7.
        for (int row = 0; row < rows; ++row) {
            if (getGemWithRowAndCol(row, col)) continue;
            engine::log("Layout has no tile for column %d, row %d: a ball from the dice", col, row);
            place(getAGemAvoidComboWithHID(col, row), col, row);
        }
    }
    // One for each cell, to match the one finished call that each placed tile makes: 8 rows and 7
    // columns give 56.
    introTilesLeft = rows * cols;

    const int level = lm->currentLevel;
    const bool tutorial = lm->isTutorialLevel;
    // Level 12 is the first to open the board for touch here. In a tutorial, or up to level 11,
    // isBoardTouchable keeps the value it had.
    if (!tutorial && level > 11) {
        isBoardTouchable = true;
        hud->setCanClosePowerUps(true);
    }
    if (tutorial) {
        hud->setPowerUpButtonVisible(false);
        hud->setCanClosePowerUps(false);
        isTappable = false;
    }
    // Tested apart from the tutorial flag, so a tutorial on level 5 runs both blocks with the same
    // HUD values, while isTappable is cleared only by the tutorial one.
    if (level <= 11) {
        hud->setPowerUpButtonVisible(false);
        hud->setCanClosePowerUps(false);
    }
}

// Decodes the layout code and picks the factory; e.value counts only for a fixed ball and a hidden
// void. A kind that returns from no case reaches the warning below and becomes a dice ball, so a
// bad code does not leave a hole.
Gem* PuzzleLayer::makeTileForCode(int code, int col, int row) {
    const LayoutEntry e = decodeLayoutCode(code);
    switch (e.tile) {
        case LayoutTile::DiceBall: return getAGemAvoidComboWithHID(col, row);
        case LayoutTile::SpecialTile: return getSpecialGem(col, row);
        case LayoutTile::Blocker: return getBlockerGem();
        case LayoutTile::TimeBomb: return getTimeBomb();
        case LayoutTile::WicketBomb: return getWicketBomb();
        case LayoutTile::Joker: return getJoker();
        case LayoutTile::RainBow: return getRainBow();
        case LayoutTile::VisibleVoid: return getVoid();
        case LayoutTile::FixedBall: return getColorGem(e.value);
        case LayoutTile::HiddenVoid: return getVoid(hiddenVoidPicture(e.value));
        case LayoutTile::Unknown: break;
    }
    engine::warn("Error: unknown layout code %d in row %d (column %d): a ball from the dice", code, row, col);
    return getAGemAvoidComboWithHID(col, row);
}

// The colour comes from generateColorTile alone; the cell has no influence on it. The number
// serves as tile type, colour id and colour together: 3 gives type 3, id "3" and colour 3.
Gem* PuzzleLayer::getAGemAvoidComboWithHID(int col, int row) {
    (void)col;
    (void)row;
    const int n = LevelManager::getInstance()->generateColorTile();
    Gem* g = configured(Gem::create(), n, std::to_string(n), 1);
    if (!g) return nullptr;
    g->color = n;
    g->loadAnim();
    g->loadPCEffect();
    return g;
}

Gem* PuzzleLayer::getColorGem(int n) {
    // Accepts a colour with or without an offset of 100: 103 and 3 both give colour 3.
    if (n > 100) n -= 100;
    Gem* g = configured(Gem::create(), n, std::to_string(n), 1);
    if (!g) return nullptr;
    g->color = n;
    g->loadAnim();
    return g;
}

Gem* PuzzleLayer::getSpecialGem(int col, int row) {
    (void)col;
    (void)row;
    // As in the other factories, kind and colour id are set before the load calls, so those
    // already see the finished values.
    SpecialGem* g = configured(SpecialGem::create(), SPECIALTILE, "100", 1);
    if (!g) return nullptr;
    g->color = 100;
    g->explosionKind = 1;
    g->loadAnim();
    g->loadPCEffect();
    return g;
}

Gem* PuzzleLayer::getBlockerGem() {
    // The blocker's own hit count stays as hitsTotal; one hit takes it down.
    BlockerGem* g = configured(BlockerGem::create(), BLOCKER, "102", 1);
    if (g) g->loadAnim();
    return g;
}

Gem* PuzzleLayer::getTimeBomb() {
    TimeBombGem* g = configured(TimeBombGem::create(), TIMEBOMB, "101", 0);
    if (!g) return nullptr;
    // Runs after configured, so nothing set up here is overwritten by the general fields.
    g->initTimeBomb(2, 4, 0);
    g->loadAnim();
    return g;
}

Gem* PuzzleLayer::getWicketBomb() {
    WicketBomb* g = WicketBomb::create();
    if (!g) return nullptr;
    // Unlike other kinds, its hit count comes from the level, not from a constant.
    configured(g, WICKETBOMB, "101", LevelManager::getInstance()->wicketBombHitsToDestroy);
    // A bomb made while this flag is set gets one turn more: one created with 5 turns starts with
    // 6. showTurns follows the change so that the display is refreshed with the new count.
    if (isSpawningWicketBomb) {
        g->turnsLeft += 1;
        g->showTurns();
    }
    g->loadAnim();
    g->loadPCEffect();
    return g;
}

Gem* PuzzleLayer::getJoker() {
    // The colour id does not identify a kind: the joker shares "100" with the special tile, and
    // rainbow, time bomb and wicket bomb share "101". Use tileType to tell them apart.
    Joker* g = configured(Joker::create(), JOKER, "100", 1);
    if (!g) return nullptr;
    g->loadAnim();
    g->loadPCEffect();
    return g;
}

Gem* PuzzleLayer::getRainBow() {
    RainBow* g = configured(RainBow::create(), RAINBOW, "101", 1);
    if (!g) return nullptr;
    g->loadAnim();
    g->loadPCEffect();
    return g;
}

// Draws a number from 0 to 99 to choose the picture, then shows the tile, because the overload it
// builds on returns it hidden.
Gem* PuzzleLayer::getVoid() {
    Gem* g = getVoid(voidPictureForDraw(lrand48() % 100));
    if (g) g->setVisible(true);
    return g;
}

// Returns the void hidden; a caller that wants it seen must turn it on, as the overload without a
// picture does. The picture is scaled to half the design scale, so a designScale of 2 gives 1.
Gem* PuzzleLayer::getVoid(const std::string& picture) {
    VoidGem* g = configured(VoidGem::create(), TVOID, "", 2000);
    if (!g) return nullptr;
    g->loadAnim();
    g->picture = engine::Sprite::fromFile(picture);
    g->picture->setScale(0.5f * GameSharedData::getSharedInstance()->designScale);
    g->add(g->picture, -1);
    g->setVisible(false);
    return g;
}

// The colour range test relies on TRED to TGREEN being consecutive values. The result can be null,
// for TNONE and HAZARD without a message, so callers must check it.
Gem* PuzzleLayer::getTileType(int type) {
    if (type >= TRED && type <= TGREEN) return getColorGem(type);
    switch (type) {
        // getSpecialGem ignores its cell, so 0, 0 does for any position.
        case SPECIALTILE: return getSpecialGem(0, 0);
        case BLOCKER: return getBlockerGem();
        case WICKETBOMB: return getWicketBomb();
        case JOKER: return getJoker();
        case RAINBOW: return getRainBow();
        case TNONE:
        case HAZARD: return nullptr;
        default: engine::log("Bug : Its not possible"); return nullptr;
    }
}

Gem* PuzzleLayer::getNormalTileType(int n) { return getColorGem(n); }

void PuzzleLayer::setFight(int type) {
    // Indexed by tile type, so the order must follow the type values. Entry 0 is null, and the
    // range test below keeps it away from the %s.
    static const char* const names[] = {nullptr,   "TRED",     "TVIOLET",    "TBLUE",  "TBROWN",
                                        "TWHITE",  "TPBLUE",   "TGREEN",     "HAZARD", "SPECIALTILE",
                                        "BLOCKER", "TIMEBOMB", "WICKETBOMB", "JOKER",  "RAINBOW"};
    if (type >= 1 && type <= 14) engine::log("%s", names[type]);
}
