// Chain drawing: the board's three touch handlers, the colour reference rules, the step back,
// the line nodes, the blast preview, the long-chain sound and the 0.2 s animation tick.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "gameplay/ChainGeometry.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/Gem.h"
#include "gameplay/GemManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MyLine.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/RainBow.h"
#include "gameplay/TileAnimationRules.h"
#include "platform/Inventory.h"

namespace {

void playEffect(const char* file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

// The select sound of a colour ball for a chain of `length` tiles before the change.
void playSelectSound(size_t length) {
    char file[64];
    std::snprintf(file, sizeof file, "Sound/ball_sounds/sfx_ball_select_%d_1.wav",
                  int(std::clamp<size_t>(length, 1, 9)));
    playEffect(file);
}

bool isWild(const Gem* g) { return g->tileType == SPECIALTILE || g->tileType == JOKER; }

Gem* chainAt(engine::List* chain, size_t i) { return PuzzleLayer::tileIn(chain->at(i)); }

}  // namespace

bool PuzzleLayer::chainInputBlocked() const {
    return isGameOver() || getGameState() == GAME_STATE_PAUSED || !isIntroDone;
}

Gem* PuzzleLayer::getGemAtStagePointWithPoint(engine::Point p) const {
    if (!grid) return nullptr;
    const engine::Point base = boardNode->position() + boardAnchor->position();
    const float half = cellSize / 2;
    for (engine::Counted* rowObj : grid->items()) {
        auto* cells = dynamic_cast<engine::List*>(rowObj);
        if (!cells) continue;
        for (engine::Counted* cell : cells->items()) {
            Gem* g = tileIn(cell);
            if (!g) continue;
            const engine::Point c = g->position() + base;
            if (std::fabs(p.x - c.x) > half || std::fabs(p.y - c.y) > half) continue;
            if ((p - c).length() > half) return nullptr;
            if (LevelManager::getInstance()->isTutorialLevel && !g->isActive) return nullptr;
            return g;
        }
    }
    return nullptr;
}

bool PuzzleLayer::touchBegan(engine::TouchPoint* touch) {
    const engine::Point p = touch->location();
    engine::log("PuzzleLayer touch began");
    LevelManager* lm = LevelManager::getInstance();
    const bool answersTutorialTap = lm->isTutorialLevel && isTappable && lm->currentAction.actiontype == "tap";
    if (!isBoardTouchable || answersTutorialTap) return true;

    if (!isReady) {
        engine::log("Not ready YET!!");
        return true;
    }
    engine::log(">> chain start");
    if (hud) hud->handleTouchBegan(p);
    if (isGameOver() || getGameState() == GAME_STATE_PAUSED || isChaining || !isIntroDone) return true;

    isChaining = true;
    startedOnWildTile = false;
    wildReferenceFound = false;
    if (!canStartChain || isGameOver()) {
        engine::log("<< chain start");
        return true;
    }
    Gem* start = getGemAtStagePointWithPoint(p);
    chainReference = start;
    if (!start) {
        engine::log("<< chain start");
        return true;
    }
    startTileZOrder = start->z();

    if (hud && hud->getGridBoundingBox().contains(p) && start->tileType != TVOID && start->tileType != BLOCKER) {
        if (hud->isPowerUpButtonIn())
            hud->powerUpButtonExit();
        else
            hud->powerUpButtonExitOnPuzzleTouch();
        PowerUpManager::getInstance()->setPowerUpActive(false);
    }

    switch (start->tileType) {
        case SPECIALTILE:
        case RAINBOW:
            start->requestedState = STATE_CHAIN_HEAD;
            break;
        case JOKER:
            start->requestedState = STATE_CHAIN_HEAD;
            Gem::isJokerIncluded = true;
            break;
        default:
            if (!isColourTile(start->tileType)) {  // blockers, bombs and voids start nothing
                chainReference = nullptr;
                return true;
            }
            playEffect("Sound/ball_sounds/sfx_ball_select_1_1.wav");
            start->requestedState = STATE_CHAIN_HEAD;
            start->updateState();
            break;
    }
    chainTiles = engine::List::make();
    chainLines = engine::List::make();
    if (hud) hud->setBattingPower(0);
    chainHead = start->position();
    engine::log("<< chain start");
    return true;
}

void PuzzleLayer::touchMoved(engine::TouchPoint* touch) {
    const engine::Point p = touch->location();
    if (hud) hud->handleTouchMoved(p);
    if (chainInputBlocked()) {
        engine::log("Touch return");
        return;
    }
    if (chainReference && chainTiles) {
        PowerUpManager::getInstance()->setPowerUpActive(false);
        Gem* t = getGemAtStagePointWithPoint(p);
        if (t && isChainBlocking(t->tileType)) return;  // the chain goes on from its head
        if (t) extendChain(t);
    }
    enableProximityCleanerBGEffect();
    updateLongChainSound();
}

void PuzzleLayer::extendChain(Gem* t) {
    const float step = cellSize * GameSharedData::getSharedInstance()->cellSpacingFactor;
    const bool wild = isWild(t);
    const bool rainbow = t->tileType == RAINBOW;

    // A chain begun on a special tile or joker takes its colour from its first colour tile.
    size_t wildSpan = 0;
    if (chainReference->colorId == "100" && chainTiles->count() == 1) startedOnWildTile = true;
    if (startedOnWildTile && !wildReferenceFound) {
        wildSpan = chainTiles->count();
        for (size_t i = 0; i < chainTiles->count(); ++i) {
            Gem* g = chainAt(chainTiles.get(), i);
            if (g && !isWild(g)) {
                chainReference = g;
                wildReferenceFound = true;
                wildSpan = i;
                break;
            }
        }
    }

    // A rainbow without a colour takes the colour of the tile that follows it.
    for (size_t i = 0; i < chainTiles->count(); ++i) {
        auto* rb = dynamic_cast<RainBow*>(chainAt(chainTiles.get(), i));
        if (!rb || rb->isColourSet) continue;
        if (!isEightNeighbour(chainHead, t->position(), step)) continue;
        if (t->tileType != JOKER && t->tileType != RAINBOW) {
            chainReference = t;
            rb->isColourSet = true;
            engine::log("MemoryItem that is currently set %d", t->tileType);
        }
        break;
    }

    if (!colourMatches(t->colorId, chainReference->colorId, wild, rainbow) &&
        !(startedOnWildTile && chainTiles->count() <= wildSpan)) {
        removeSingleTouch();
        return;
    }

    if (chainTiles->count() == 0) {
        chainTiles->add(chainReference.get());
        if (hud) hud->setBattingPower(1);
        chainReference->isInChain = true;
    }
    if (isEightNeighbour(chainHead, t->position(), step) && !t->isInChain) {
        t->requestedState = STATE_CHAIN_HEAD;
        if (t->tileType == SPECIALTILE) {
            playEffect("Sound/ball_sounds/sfx_proxycleaner_ignite.wav");
        } else if (t->tileType == JOKER) {
            Gem::isJokerIncluded = true;
        } else if (isColourTile(t->tileType)) {
            playSelectSound(chainTiles->count());
        }
        if (!chainTiles->contains(t)) {
            engine::log("Gem added");
            Gem* previous = tileIn(chainTiles->last());
            chainTiles->add(t);
            if (hud) hud->setBattingPower(int(chainTiles->count()));
            if (previous) addLineBetween(previous, t);
        }
        chainHead = t->position();
        t->isInChain = true;
    }

    stepBackIfReturning(t);
    releaseRainbows();
}

void PuzzleLayer::addLineBetween(Gem* from, Gem* to) {
    MyLine* line = MyLine::create();
    if (!line) return;
    line->setAnchor({0, 0.5f});
    line->setPosition(from->position());
    line->setRotation(lineRotation(from->position(), to->position()));
    boardNode->add(line, to->z() - 200);
    chainLines->add(line);
}

void PuzzleLayer::stepBackIfReturning(Gem* t) {
    const size_t n = chainTiles->count();
    if (n < 2) return;
    // The reference follows the last colour ball while no rainbow is in the chain.
    bool hasRainbow = false;
    Gem* lastColour = nullptr;
    for (engine::Counted* o : chainTiles->items()) {
        Gem* g = tileIn(o);
        if (!g) continue;
        if (g->tileType == RAINBOW) hasRainbow = true;
        if (isColourTile(g->tileType)) lastColour = g;
    }
    if (!hasRainbow && lastColour) chainReference = lastColour;

    Gem* secondLast = chainAt(chainTiles.get(), n - 2);
    if (!secondLast || t->position() != secondLast->position()) return;
    engine::Ref<Gem> last(chainAt(chainTiles.get(), n - 1));
    if (!last) return;
    if (isColourTile(last->tileType)) {
        last->requestedState = STATE_NORMAL;
        playSelectSound(n);
    } else if (isWild(last.get()) || last->tileType == RAINBOW) {
        last->requestedState = STATE_NORMAL;
    }
    last->updateState();
    last->isInChain = false;
    chainTiles->removeAt(n - 1);
    chainHead = t->position();
    if (auto* line = dynamic_cast<engine::Node*>(chainLines->last())) {
        line->removeFromParent();
        chainLines->removeAt(chainLines->count() - 1);
    }
    PowerUpManager::getInstance()->setPowerUpActive(true);
}

void PuzzleLayer::releaseRainbows() {
    const size_t n = chainTiles->count();
    if (n > 0) {
        Gem* last = chainAt(chainTiles.get(), n - 1);
        if (last && isWild(last)) wildReferenceFound = false;
        if (auto* rb = dynamic_cast<RainBow*>(last)) rb->isColourSet = false;
    }
    if (n >= 2) {
        for (size_t i = n; i-- > 0;) {
            auto* rb = dynamic_cast<RainBow*>(chainAt(chainTiles.get(), i));
            if (!rb) continue;
            bool onlyWildAfter = true;
            for (size_t j = i + 1; j < n; ++j) {
                Gem* g = chainAt(chainTiles.get(), j);
                if (g && !isWild(g)) onlyWildAfter = false;
            }
            if (onlyWildAfter) rb->isColourSet = false;
            break;
        }
    }
    removeSingleTouch();
}

void PuzzleLayer::updateLongChainSound() {
    const size_t n = chainTiles ? chainTiles->count() : 0;
    if (n == 9 && !isLongChainSoundOn) {
        isLongChainSoundOn = true;
        if (!Inventory::isS2)
            longChainSoundId = engine::Audio::shared().playEffect("Sound/ball_sounds/sfx_ball_long_chain_loop.wav", true);
    } else if (n <= 8) {
        isLongChainSoundOn = false;
        if (!Inventory::isS2 && longChainSoundId != 0) {
            engine::Audio::shared().stopEffect(longChainSoundId);
            longChainSoundId = 0;
        }
    }
}

void PuzzleLayer::enableProximityCleanerBGEffect() {
    const int length = chainTiles ? int(chainTiles->count()) : 0;
    const bool changed = length != lastPreviewLength_;
    lastPreviewLength_ = length;
    if (!changed || length == 0) return;
    GemManager* gm = GemManager::getInstance();
    for (const auto& list : gm->afterEffects)
        for (const auto& g : list) g->isPcEffectOn = false;
    gm->clearAfterEffectsArray();
    for (engine::Counted* o : chainTiles->items()) {
        Gem* g = tileIn(o);
        if (g && g->tileType == SPECIALTILE) gm->processSpecialTiles(g);
    }
    for (const auto& list : gm->afterEffects)
        for (const auto& g : list) g->enablePCeffect();
    for (engine::Counted* rowObj : grid->items()) {
        auto* cells = dynamic_cast<engine::List*>(rowObj);
        if (!cells) continue;
        for (engine::Counted* cell : cells->items()) {
            Gem* g = tileIn(cell);
            if (g && !g->isPcEffectOn) g->disablePCEffect();
        }
    }
}

void PuzzleLayer::disableProximityCleanerBGEffect() {
    if (!chainTiles) return;
    GemManager* gm = GemManager::getInstance();
    for (const auto& list : gm->afterEffects)
        for (const auto& g : list) g->disablePCEffect();
    gm->clearAfterEffectsArray();
    lastPreviewLength_ = 0;  // the next chain shows its preview from its first tile
}

void PuzzleLayer::updateAnimations(float dt) {
    (void)dt;
    if (!chainTiles || !chainReference) return;
    chainReference->updateSpeed();
    chainReference->updateState();
    const size_t n = chainTiles->count();
    for (size_t i = 0; i < n; ++i) {
        Gem* g = chainAt(chainTiles.get(), i);
        if (!g) continue;
        if (i == n - 1)
            g->requestedState = STATE_CHAIN_HEAD;
        else if (n > 8)
            g->requestedState = STATE_LONG_CHAIN;
        else if (g->requestedState == STATE_LONG_CHAIN)
            g->requestedState = STATE_IN_CHAIN;
        if (i == 0) continue;
        g->updateSpeed();
        g->updateState();
    }
}

void PuzzleLayer::touchEnded(engine::TouchPoint* touch) {
    const engine::Point p = touch->location();
    LevelManager* lm = LevelManager::getInstance();
    if (lm->isTutorialLevel && lm->currentAction.actiontype == "tap" && isTappable) {
        answerTutorialTap();
        return;
    }
    if (!isReady) {
        engine::log("Not ready YET!!");
        return;
    }
    disableProximityCleanerBGEffect();
    engine::log(">> chain end");
    if (hud) hud->handleTouchUp(p);
    if (isResolvingMove) return;
    if (chainInputBlocked()) {
        // The finger is up even when the board is paused or the game is over: a chain drawn
        // until then is let go, or the board would wait for this touch for ever.
        letChainGo();
        return;
    }

    isChaining = false;
    if (chainReference) {
        chainReference->requestedState = STATE_NORMAL;
        if (chainReference->tileType == JOKER) Gem::isJokerIncluded = true;
        chainReference->updateState();
        chainReference = nullptr;
    }
    if (!chainTiles) {
        engine::log("<< chain end");
        return;
    }
    for (engine::Counted* rowObj : grid->items()) {
        auto* cells = dynamic_cast<engine::List*>(rowObj);
        if (!cells) continue;
        for (engine::Counted* cell : cells->items()) {
            if (Gem* g = tileIn(cell)) {
                g->isInChain = false;
                g->isHitThisMove = false;
                g->isCountedThisMove = false;
                g->rowBeforeFall = g->row;
            }
        }
    }
    if (chainTiles->count() >= 3) {
        const auto& cells = lm->currentAction.indices;
        if (lm->isTutorialLevel && !cells.empty() && chainTiles->count() < cells.size()) {
            takeBackChain();
        } else {
            processCellCollapse();
            engine::log("<< chain end");
        }
        return;
    }
    releaseShortChain();
    engine::log("<< chain end");
}

// A touch taken away (a scene change, the app going to the background) lets the chain go; it
// never collapses.
void PuzzleLayer::touchCancelled(engine::TouchPoint* touch) {
    (void)touch;
    if (!isReady || isResolvingMove) return;
    disableProximityCleanerBGEffect();
    letChainGo();
}

void PuzzleLayer::letChainGo() {
    isChaining = false;
    if (chainReference) {
        chainReference->requestedState = STATE_NORMAL;
        chainReference->updateState();
        chainReference = nullptr;
    }
    if (!chainTiles) return;
    if (isGameOver()) {
        // No power-up button comes back once the innings is over.
        for (engine::Counted* o : chainTiles->items()) {
            if (Gem* g = tileIn(o)) {
                g->requestedState = STATE_NORMAL;
                g->updateState();
            }
        }
        for (engine::Counted* o : chainLines->items())
            if (auto* line = dynamic_cast<engine::Node*>(o)) line->removeFromParent();
        chainTiles = nullptr;
        chainLines = nullptr;
        canStartChain = true;
    } else {
        releaseShortChain();
    }
    for (engine::Counted* rowObj : grid->items()) {
        auto* cells = dynamic_cast<engine::List*>(rowObj);
        if (!cells) continue;
        for (engine::Counted* cell : cells->items())
            if (Gem* g = tileIn(cell)) g->isInChain = false;
    }
    updateLongChainSound();
}

void PuzzleLayer::takeBackChain() {
    for (engine::Counted* o : chainTiles->items()) {
        if (Gem* g = tileIn(o)) {
            g->requestedState = STATE_NORMAL;
            g->updateState();
        }
    }
    for (engine::Counted* o : chainLines->items())
        if (auto* line = dynamic_cast<engine::Node*>(o)) line->removeFromParent();
    chainTiles->clear();
    chainLines->clear();  // the removed lines must not be taken for the next chain's
}

void PuzzleLayer::releaseShortChain() {
    if (hud && !hud->isPowerUpButtonIn()) hud->powerUpButtonEnter();
    PowerUpManager::getInstance()->setPowerUpActive(true);
    for (engine::Counted* o : chainTiles->items()) {
        if (Gem* g = tileIn(o)) {
            g->requestedState = STATE_NORMAL;
            if (g->tileType == JOKER) Gem::isJokerIncluded = false;
            g->updateState();
        }
    }
    for (engine::Counted* o : chainLines->items())
        if (auto* line = dynamic_cast<engine::Node*>(o)) line->removeFromParent();
    chainTiles = nullptr;
    chainLines = nullptr;
    canStartChain = true;
}

void PuzzleLayer::answerTutorialTap() { LevelManager::getInstance()->resolveAction("tap"); }
