// The collapse of a finished chain: counters, the blast lists of the proximity cleaners in it,
// the chain hit pass and the blast hit pass; the ball step follows 0.5 s later on the board.
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/CounterManager.h"
#include "gameplay/Gem.h"
#include "gameplay/GemManager.h"
#include "gameplay/GridCells.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/TileHit.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"

void PuzzleLayer::processCellCollapse() {
    if (!chain.drawn()) return;
    ++collapsesStarted;
    const int length = int(chain.length());
    engine::log("++processCellCollapse: chain of %d", length);
    LevelManager* lm = LevelManager::getInstance();

    if (lm->isTutorialLevel) lm->resolveAction("play");
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_CHAIN_LENGTH, length);
    Analytics::sharedAnalytics()->setValue(LAST_CHAIN_LENGTH, uint16_t(length));
    phase = BoardPhase::Resolving;

    engine::Audio::shared().stopAllEffects();
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ball_sounds/sfx_ball_destroy.wav");
    if (lm->isTutorialLevel) isBoardTouchable = false;

    ScoreManager::getInstance()->chainLength = length;
    lastChainLength = length;
    isSpecialTileDue = length >= specialTileChainLength;

    for (const engine::Ref<engine::Node>& line : chain.lines) line->setVisible(false);

    GemManager* gm = GemManager::getInstance();
    // The chain is walked as a copy: a blast never changes it, but the list is the board's.
    const std::vector<engine::Ref<Gem>> tiles = chain.tiles;
    for (const engine::Ref<Gem>& g : tiles)
        if (g->tileType == SPECIALTILE) gm->processSpecialTiles(g.get(), grid.get());

    oneShotBlastDraggedTiles();
    oneShotBlastSpecialTiles();
    engine::log("--processCellCollapse");
}

void PuzzleLayer::oneShotBlastDraggedTiles() {
    if (!chain.drawn()) return;
    const std::vector<engine::Ref<Gem>> tiles = chain.tiles;
    for (const engine::Ref<Gem>& ref : tiles) {
        Gem* g = ref.get();
        if (takeHit(g->hitsLeft) != HitResult::Destroyed) continue;
        destroyTile(g);
        putInGrid(grid.get(), g->row, g->col, engine::Str::make("empty"));
    }
}

void PuzzleLayer::oneShotBlastSpecialTiles() {
    // Tiles destroyed by a blast keep their cell until the ball step clears it.
    GemManager::getInstance()->hitBlastedTiles([this](Gem* g) { destroyTile(g); });
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::ballStep),
        engine::Action::call(this, [this] { updateAndAddNewElements(); }),
    }));
}

void PuzzleLayer::destroyTile(Gem* tile) {
    if (!tile) return;
    if (tile->tileType == WICKETBOMB) {
        CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_WICKET_BOMBS_DESTROYED);
        Analytics::sharedAnalytics()->addValue(WICKET_BOMBS_DESTROYED, 1);
    }
    tile->playAnimation("ball_destroy", false);
}

bool PuzzleLayer::isSpecialTile(Gem* tile) const { return dynamic_cast<SpecialGem*>(tile) != nullptr; }
