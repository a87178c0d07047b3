// The collapse of a finished chain: counters, the blast lists of the proximity cleaners in it,
// the chain hit pass and the blast hit pass; the ball step follows 0.5 s later on the board.
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/Gem.h"
#include "gameplay/GridCells.h"
#include "gameplay/GemManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/TileHit.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"

namespace {

constexpr float kBallStepDelay = 0.5f;

}  // namespace

void PuzzleLayer::processCellCollapse() {
    if (!chainTiles) return;
    ++collapsesStarted;
    const int length = int(chainTiles->count());
    engine::log("++processCellCollapse: chain of %d", length);
    LevelManager* lm = LevelManager::getInstance();

    if (lm->isTutorialLevel) lm->resolveAction("play");
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_CHAIN_LENGTH, length);
    ConditionManager::getInstance()->checkAllTheTasks();
    Analytics::sharedAnalytics()->setValue(LAST_CHAIN_LENGTH, uint16_t(length));
    isReady = false;

    engine::Audio::shared().stopAllEffects();
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ball_sounds/sfx_ball_destroy.wav");
    if (lm->isTutorialLevel) isBoardTouchable = false;
    isResolvingMove = true;

    ScoreManager::getInstance()->chainLength = length;
    lastChainLength = length;
    isSpecialTileDue = length >= specialTileChainLength;

    if (chainLines)
        for (engine::Counted* o : chainLines->items())
            if (auto* line = dynamic_cast<engine::Node*>(o)) line->setVisible(false);

    GemManager* gm = GemManager::getInstance();
    // The chain is walked as a copy: a blast never changes it, but the list is the board's.
    const std::vector<engine::Counted*> chain = chainTiles->items();
    for (engine::Counted* o : chain) {
        Gem* g = tileIn(o);
        if (g && g->tileType == SPECIALTILE) gm->processSpecialTiles(g, grid.get());
    }

    isReady = false;
    oneShotBlastDraggedTiles();
    oneShotBlastSpecialTiles();
    engine::log("--processCellCollapse");
}

void PuzzleLayer::oneShotBlastDraggedTiles() {
    if (!chainTiles) return;
    const std::vector<engine::Counted*> chain = chainTiles->items();
    for (engine::Counted* o : chain) {
        Gem* g = tileIn(o);
        if (!g) continue;
        if (takeHit(g->hitsLeft) != HitResult::Destroyed) continue;
        destroyTile(g);
        putInGrid(grid.get(), g->row, g->col, engine::Str::make("empty"));
    }
}

void PuzzleLayer::oneShotBlastSpecialTiles() {
    // Tiles destroyed by a blast keep their cell until the ball step clears it.
    GemManager::getInstance()->hitBlastedTiles([this](Gem* g) { destroyTile(g); });
    run(engine::Action::chain({
        engine::Action::wait(kBallStepDelay),
        engine::Action::call(this, [this] { updateAndAddNewElements(); }),
    }));
}

void PuzzleLayer::destroyTile(Gem* tile) {
    if (!tile) return;
    if (tile->tileType == WICKETBOMB) {
        CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_WICKET_BOMBS_DESTROYED);
        ConditionManager::getInstance()->checkAllTheTasks();
        Analytics::sharedAnalytics()->addValue(WICKET_BOMBS_DESTROYED, 1);
    }
    tile->playAnimation("ball_destroy", false);
}

bool PuzzleLayer::isSpecialTile(Gem* tile) const { return dynamic_cast<SpecialGem*>(tile) != nullptr; }
