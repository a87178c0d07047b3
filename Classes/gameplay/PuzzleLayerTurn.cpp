// One turn after a ball: the turn spawns, the wicket-bomb count and explosion (an out), the end
// of the turn (new bowling power, the board ready) and the repair of a board without a chain.
#include <cstdlib>
#include <string>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/BoardSolvability.h"
#include "gameplay/CounterManager.h"
#include "gameplay/Gem.h"
#include "gameplay/GridCells.h"
#include "gameplay/GridWalk.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MapManager.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/SpawnRules.h"
#include "gameplay/WicketBomb.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"
#include "platform/Ostrel.h"

namespace {

// The hand goes above the raised tiles, so a bomb brought to the front does not cover it.
constexpr int kRaisedZ = 1000;
constexpr int kRaisedHandZ = 2000;

SpawnSetting settingOf(SpawnKind kind) {
    LevelManager* lm = LevelManager::getInstance();
    switch (kind) {
        case SpawnKind::WicketBomb: return {lm->wicketBombTurnsToSpawn, lm->wicketBombChanceToSpawn};
        case SpawnKind::Joker: return {lm->jokerTurnsToSpawn, lm->jokerChanceToSpawn};
        case SpawnKind::RainBow: return {lm->rainbowTurnsToSpawn, lm->rainbowChanceToSpawn};
        case SpawnKind::Blocker: return {lm->blockerTurnsToSpawn, lm->blockerChanceToSpawn};
    }
    return {};
}

SolveCell solveCellOf(const Gem* g) {
    if (!g) return {};
    // A plain cell takes its colour from tileType, not from g->color. isUnsolvableGrid writes cell
    // colours back to the tiles, so what is put here can end up in g->color.
    if (isColourTile(g->tileType)) return {SolveKind::Plain, g->tileType};
    switch (g->tileType) {
        case TVOID: return {SolveKind::Void, g->color};
        case WICKETBOMB: return {SolveKind::WicketBomb, g->color};
        case TIMEBOMB: return {SolveKind::TimeBomb, g->color};
        case RAINBOW: return {SolveKind::RainBow, g->color};
        case SPECIALTILE:
        case JOKER: return {SolveKind::Wild, g->color};
        default: return {SolveKind::Blocker, g->color};  // a blocker, or a tile of no kind: never chained
    }
}

}  // namespace

// ---- turn spawns

void PuzzleLayer::spawnTurnBasedTiles() {
    engine::log("++spawnTurnBasedTiles");
    // Streamed tiles become jokers before any ordinary spawn is decided, and the list is then
    // emptied so that the next turn does not go over them again.
    if (LevelManager::getInstance()->isTutorialLevel && streamedSpecialTiles) {
        for (engine::Counted* o : std::vector<engine::Counted*>(streamedSpecialTiles->items())) {
            Gem* g = tileIn(o);
            // A streamed tile that no longer stands in its cell is not turned.
            if (!g || getGemWithRowAndCol(g->row, g->col) != g) continue;
            g->setTintVisibilty(false);
            if (Gem* joker = morphGemFromTo(g, getJoker())) joker->setTintVisibilty(false);
        }
        streamedSpecialTiles->clear();
    }
    // Raised before the loop, so all kinds are decided on the same turn number. The loop needs the
    // enum values to stay consecutive, and their order is the spawn order.
    turnCount += 1;
    for (int kind = int(SpawnKind::WicketBomb); kind <= int(SpawnKind::Blocker); ++kind) spawnKind(kind);
    wicketBombExploded = false;
    isJokerBall = false;
    isForcedSix = false;
    // The count comes after the spawns, so a bomb that is in the grid by then is already counted
    // down in this turn.
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::toBombCount),
        engine::Action::call(this, [this] { checkForWicketBomb(); }),
    }));
    engine::log("--spawnTurnBasedTiles");
}

bool PuzzleLayer::canMorph(int row, int col) const {
    const Gem* g = getGemWithRowAndCol(row, col);
    return g && isMorphableKind(g->tileType);
}

void PuzzleLayer::spawnKind(int kindValue) {
    const auto kind = SpawnKind(kindValue);
    MapManager* map = MapManager::getSharedInstance();
    // Cells start as false, so one without a tile is not offered. The grid is rebuilt for each
    // kind, to take in what earlier spawns of this turn changed.
    MorphGrid morphable(size_t(map->rows), std::vector<bool>(size_t(map->cols), false));
    forEachTile(grid.get(), [&](Gem* g, int r, int c) {
        if (r < map->rows && c < map->cols) morphable[size_t(r)][size_t(c)] = isMorphableKind(g->tileType);
    });
    // decideSpawn makes its own draws through the function passed in. lrand48 is shared with the
    // score manager and restarted by drawBowlingPower, so one extra draw shifts the results that
    // follow it.
    const SpawnDecision d =
        decideSpawn(turnCount, settingOf(kind), morphable, map->rows, map->cols, [] { return lrand48(); });
    if (!d.spawns) return;
    Gem* from = getGemWithRowAndCol(d.cell.row, d.cell.col);
    Gem* to = nullptr;
    switch (kind) {
        case SpawnKind::WicketBomb:
            // The flag is up only while the bomb is made, so code run by getWicketBomb can tell a
            // turn spawn from a bomb made elsewhere.
            isSpawningWicketBomb = true;
            to = getWicketBomb();
            isSpawningWicketBomb = false;
            break;
        case SpawnKind::Joker: to = getJoker(); break;
        case SpawnKind::RainBow: to = getRainBow(); break;
        case SpawnKind::Blocker: to = getBlockerGem(); break;
    }
    morphGemFromTo(from, to);
}

// ---- wicket bombs

void PuzzleLayer::checkForWicketBomb() {
    explodingWicketBombs = engine::List::make();
    wicketBombExploded = false;
    forEachTile(grid.get(), [this](Gem* g) {
        auto* bomb = dynamic_cast<WicketBomb*>(g);
        if (!bomb) return;
        // A bomb goes off in the check that finds it at 1. From 3 it goes to 2, then to 1, and
        // explodes in the third check. One at 0 or below is neither counted nor exploded.
        if (bomb->turnsLeft == 1) {
            wicketBombExploded = true;
            CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_WICKET_BOMBS_EXPLODED);
            Analytics::sharedAnalytics()->addValue(WICKET_BOMBS_EXPLODED, 1);
            explodingWicketBombs->add(bomb);
        } else if (bomb->turnsLeft >= 2) {
            setWicketBombTurns(bomb, bomb->turnsLeft - 1);
        }
    });
    // An explosion takes over the rest of the turn, and its steps lead to the refill in
    // removeWicketBombFromScreen. Queueing the end of the turn as well could open the board during
    // the explosion.
    if (wicketBombExploded) {
        removeWicketBombList(explodingWicketBombs.get());
        return;
    }
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::toEndOfTurn),
        engine::Action::call(this, [this] { newCreatedGemsMoveDownFinishedHandler(); }),
    }));
}

void PuzzleLayer::setWicketBombTurns(WicketBomb* bomb, int turns) {
    if (!bomb) return;
    bomb->turnsLeft = turns;
    bomb->showTurns();
    // The text animation plays once at 4 turns or more and loops from 3 down, the final 0
    // included.
    bomb->playAnimation("ball_text_change", turns <= 3);
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ball_sounds/sfx_wicket_bomb_tick.wav");
}

// Another kind of tile casts to null and is ignored. At 0 a bomb can no longer explode in
// checkForWicketBomb.
void PuzzleLayer::setZeroForWicketBomb(Gem* bomb) { setWicketBombTurns(dynamic_cast<WicketBomb*>(bomb), 0); }

// Queues one chain of timed steps per bomb. The chains start together and run side by side, and
// only the last bomb carries the steps that must happen once.
void PuzzleLayer::removeWicketBombList(engine::List* bombs) {
    if (!bombs || bombs->count() == 0) return;
    resetFlags();
    // This is the score manager's flag, not the board's own isJokerBall, which spawnTurnBasedTiles
    // has already cleared.
    const bool jokerBall = ScoreManager::getInstance()->isJokerBall;
    auto raised = engine::Ref<engine::List>(engine::List::make());
    for (size_t i = 0; i < bombs->count(); ++i) {
        auto* bomb = dynamic_cast<WicketBomb*>(bombs->at(i));
        if (!bomb) continue;
        const bool last = i + 1 == bombs->count();
        tintUp();
        raised->add(bomb);
        setZOrderForBalls(raised.get());
        // The cell is marked empty at once, while the bomb's node stays for its animation. The
        // steps then hold the bomb by their own counted reference.
        putInGrid(grid.get(), bomb->row, bomb->col, engine::Str::make("empty"));
        bomb->isLastToExplode = last;

        // The steps are timed on the board (pausing it holds them); the swell runs on the bomb.
        engine::Ref<WicketBomb> b(bomb);
        std::vector<engine::Action*> steps{
            engine::Action::wait(MoveTimings::bombWait),
            engine::Action::call(
                this, [b] { b->run(engine::Action::scaleTo(MoveTimings::bombSwell, MoveTimings::bombSwellScale)); }),
            engine::Action::wait(MoveTimings::bombSwell),
            engine::Action::call(this, [this, b] { setZeroForWicketBomb(b.get()); }),
        };
        // On a joker ball the last bomb is held twice as long, which also delays the out and the
        // refill.
        if (last && jokerBall) steps.push_back(engine::Action::wait(MoveTimings::bombHold));
        steps.push_back(engine::Action::wait(MoveTimings::bombHold));
        steps.push_back(engine::Action::call(this, [this, b] { destroyTile(b.get()); }));
        steps.push_back(engine::Action::wait(MoveTimings::bombAfterDestroy));
        // Only the last bomb scores and refills, so three bombs going off in one turn cost one
        // wicket and one ball, not three.
        if (last) {
            steps.push_back(engine::Action::call(this, [this] { wicketBombScoreReaction(); }));
            steps.push_back(engine::Action::wait(MoveTimings::bombToRefill));
            steps.push_back(engine::Action::call(this, [this] { removeWicketBombFromScreen(); }));
        } else {
            steps.push_back(engine::Action::call(this, [this] { removeGem(); }));
        }
        run(engine::Action::chain(steps));
    }
}

void PuzzleLayer::wicketBombScoreReaction() {
    // One innings ends once: after an explosion has ended it, the extra turn's explosions
    // still play but neither score nor start the game-over flow again.
    if (isGameOverFlowDue || isGameOver()) {
        engine::log("The innings is over; this explosion does not score");
        return;
    }
    ScoreManager* score = ScoreManager::getInstance();
    // The order matters from here. setOutCome only stores the result;
    // playOutComeAnimationBasedOnOutCome(-1) takes off the wicket and the ball; countWicketLost
    // copies the reduced wickets into the counters; the win and loss check comes last, since it
    // judges the new totals.
    score->setOutCome(-1, "out");
    score->isJokerBall = false;
    score->playOutComeAnimationBasedOnOutCome(-1);
    score->countWicketLost();
    score->checkForWinAndLossCondition();
    if (!isGameOver()) return;
    // Set before the wait, so an explosion that lands during the delay finds the flow already due
    // and does not score.
    isGameOverFlowDue = true;
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::toGameOverAfterOut),
        engine::Action::call(this, [this] { runGameOverFlow(); }),
    }));
}

void PuzzleLayer::removeWicketBombFromScreen() {
    if (explodingWicketBombs)
        for (engine::Counted* o : std::vector<engine::Counted*>(explodingWicketBombs->items()))
            if (auto* bomb = dynamic_cast<engine::Node*>(o)) bomb->removeFromParent();
    addNewGemsToTheTop();
}

// Clears the marks of the previous move and takes each tile's present row as the starting point of
// the next fall.
void PuzzleLayer::resetFlags() {
    forEachTile(grid.get(), [](Gem* g) {
        g->isMoved = false;
        g->isInChain = false;
        g->isHitThisMove = false;
        g->isCountedThisMove = false;
        g->rowBeforeFall = g->row;
    });
}

// Tiles that are no longer children of boardNode are skipped. A null list still raises the hand.
void PuzzleLayer::setZOrderForBalls(engine::List* tiles) {
    if (tiles)
        for (engine::Counted* o : tiles->items())
            if (auto* n = dynamic_cast<engine::Node*>(o); n && n->parent() == boardNode)
                boardNode->reorder(n, kRaisedZ);
    if (handSprite && handSprite->parent() == boardNode) boardNode->reorder(handSprite, kRaisedHandZ);
}

// ---- end of the turn and repair

void PuzzleLayer::newCreatedGemsMoveDownFinishedHandler() {
    engine::log("++newCreatedGemsMoveDownFinishedHandler");
    chain.reference = nullptr;
    canStartChain = true;
    PowerUpManager::getInstance()->setPowerUpActive(true);
    if (hud) {
        if (!hud->isPowerUpButtonIn()) hud->powerUpButtonEnter();
        hud->setOutComeLabel("");
        hud->setTouch(true);
    }
    // The bowling power of the next ball; the generator then restarts from the level's seed.
    ScoreManager::getInstance()->drawBowlingPower();
    // Only a resolving board becomes ready; another phase set in the meantime is kept.
    if (phase == BoardPhase::Resolving) phase = BoardPhase::Ready;
    checkForUnsolvableGrid();
    // On a tutorial level the board opens again when the script shows its next action, after
    // the ball's outcome text. A ball that shows no outcome text (a dot ball, five runs) never
    // gets there; the board would stay closed for the rest of the level, so the turn's end
    // shows the action when nothing has yet.
    if (LevelManager::getInstance()->isTutorialLevel && !isBoardTouchable && !isGameOver())
        LevelManager::getInstance()->initializeCurrentAction();
    engine::log("--newCreatedGemsMoveDownFinishedHandler");
}

// More than a query: it also rewrites tile colours and replaces repairTiles, which
// checkForUnsolvableGrid uses right after the call.
bool PuzzleLayer::isUnsolvableGrid() {
    MapManager* map = MapManager::getSharedInstance();
    std::vector<Gem*> tiles(size_t(map->rows * map->cols), nullptr);
    SolveGrid cells(size_t(map->rows), std::vector<SolveCell>(size_t(map->cols)));
    forEachTile(grid.get(), [&](Gem* g, int r, int c) {
        if (r >= map->rows || c >= map->cols) return;
        tiles[size_t(r * map->cols + c)] = g;
        cells[size_t(r)][size_t(c)] = solveCellOf(g);
    });
    const SolveResult result = findUnsolvable(cells);
    // A joker or cleaner answered as a match keeps the colour it was matched with.
    for (int r = 0; r < map->rows; ++r)
        for (int c = 0; c < map->cols; ++c)
            if (Gem* g = tiles[size_t(r * map->cols + c)]) g->color = cells[size_t(r)][size_t(c)].color;
    repairTiles = engine::List::make();
    for (const GridCell& cell : result.repairCells)
        if (Gem* g = tiles[size_t(cell.row * map->cols + cell.col)]) repairTiles->add(g);
    return result.unsolvable;
}

void PuzzleLayer::checkForUnsolvableGrid() {
    if (!isUnsolvableGrid()) return;
    engine::log("No more matches possible: repairing the board");
    Ostrel::showToastWithMsg("No more matches possible");
    if (!repairTiles || repairTiles->count() == 0) return;
    // One colour is drawn for the whole repair, so the new tiles match each other; a draw per tile
    // could leave the board without a chain again.
    const int colour = LevelManager::getInstance()->generateColorTile();
    for (engine::Counted* o : std::vector<engine::Counted*>(repairTiles->items()))
        morphGemFromTo(tileIn(o), getColorGem(colour));
}
