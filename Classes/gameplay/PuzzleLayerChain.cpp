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
#include "gameplay/GridWalk.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MyLine.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/TileAnimationRules.h"
#include "platform/Inventory.h"

namespace {

// One-shot sounds in this namespace go through here, so the isS2 switch is tested in one place.
// The long-chain loop tests it separately, because it has to keep the sound's id.
void playEffect(const char* file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

// The select sound of a colour ball for a chain of `length` tiles before the change.
void playSelectSound(size_t length) {
    char file[64];
    // The clamp limits the number to the files 1 to 9: length 0 plays 1 and length 12 plays 9. A
    // single digit also keeps the path at 41 characters, well within the buffer.
    std::snprintf(file, sizeof file, "Sound/ball_sounds/sfx_ball_select_%d_1.wav",
                  int(std::clamp<size_t>(length, 1, 9)));
    playEffect(file);
}

bool isWild(const Gem* g) { return BoardChain::isWild(g); }

}  // namespace

// Shared by touchMoved and touchEnded. It stays true until the intro drop is done, so tiles that
// are still falling cannot be chained.
bool PuzzleLayer::chainInputBlocked() const {
    return isGameOver() || getGameState() == GAME_STATE_PAUSED || !isIntroDone();
}

// Stricter than the negation of chainInputBlocked: the phase must be Ready, the board touchable
// and the state exactly PLAYING, not just something other than PAUSED.
bool PuzzleLayer::acceptsChain() const {
    return phase == BoardPhase::Ready && isBoardTouchable && !isGameOver() && getGameState() == GAME_STATE_PLAYING;
}

// Returns the tile whose circle holds the point, or null. With a cellSize of 80 the radius is 40,
// so a point 35 across and 35 up from the centre is in the square but about 49 away and gives
// null. The corners are therefore dead, which helps a diagonal move slip between two neighbours.
// In a tutorial, inactive tiles give null too.
Gem* PuzzleLayer::getGemAtStagePointWithPoint(engine::Point p) const {
    // Tile positions are relative to the board, so both node offsets are added before they are
    // compared with a touch on the stage.
    const engine::Point base = boardNode->position() + boardAnchor->position();
    const float half = cellSize / 2;
    Gem* hit = nullptr;
    forEachTile(grid.get(), [&](Gem* g) {
        const engine::Point c = g->position() + base;
        if (std::fabs(p.x - c.x) > half || std::fabs(p.y - c.y) > half) return true;
        // The first square that holds the point answers, also when the point is off its circle.
        if ((p - c).length() <= half && !(LevelManager::getInstance()->isTutorialLevel && !g->isActive)) hit = g;
        return false;
    });
    return hit;
}

bool PuzzleLayer::touchBegan(engine::TouchPoint* touch) {
    const engine::Point p = touch->location();
    engine::log("PuzzleLayer touch began");
    LevelManager* lm = LevelManager::getInstance();
    // A tap that answers a lesson starts no chain; touchEnded makes the same test and resolves it
    // when the finger lifts.
    const bool answersTutorialTap = lm->isTutorialLevel && isTappable && lm->currentAction.actiontype == "tap";
    if (!isBoardTouchable || answersTutorialTap) return true;

    if (!isReady()) {
        engine::log("Not ready YET!!");
        return true;
    }
    engine::log(">> chain start");
    if (hud) hud->handleTouchBegan(p);
    // isChaining keeps a second finger from starting another chain while one touch is in progress.
    // The HUD has already been told of the touch by then.
    if (isGameOver() || getGameState() == GAME_STATE_PAUSED || isChaining || !isIntroDone()) return true;

    // Set before the tile is looked up, so a touch that hits nothing also counts as in progress
    // until its end or cancellation clears the flag.
    isChaining = true;
    chain.startedOnWildTile = false;
    chain.wildReferenceFound = false;
    if (!canStartChain || isGameOver()) {
        engine::log("<< chain start");
        return true;
    }
    Gem* start = getGemAtStagePointWithPoint(p);
    chain.reference = start;
    if (!start) {
        engine::log("<< chain start");
        return true;
    }
    startTileZOrder = start->z();

    // This comes before the mayStart test, so a touch on a bomb also sends the power-up button
    // away, although it starts no chain.
    if (hud && hud->getGridBoundingBox().contains(p) && start->tileType != TVOID && start->tileType != BLOCKER) {
        if (hud->isPowerUpButtonIn())
            hud->powerUpButtonExit();
        else
            hud->powerUpButtonExitOnPuzzleTouch();
        PowerUpManager::getInstance()->setPowerUpActive(false);
    }

    if (!BoardChain::mayStart(start)) {  // blockers, bombs and voids start nothing
        // touchMoved, touchEnded and the animation tick all read a null reference as no chain to
        // work on.
        chain.reference = nullptr;
        return true;
    }
    // A colour ball sounds and changes its look at once. The other kinds only request the state
    // here; the animation tick applies it through chain.reference.
    switch (start->tileType) {
        case SPECIALTILE:
        case RAINBOW: start->requestedState = STATE_CHAIN_HEAD; break;
        case JOKER:
            start->requestedState = STATE_CHAIN_HEAD;
            // A static flag shared by all gems, so it outlives this touch; releaseShortChain
            // clears it when a chain with a joker does not play.
            Gem::isJokerIncluded = true;
            break;
        default:
            playEffect("Sound/ball_sounds/sfx_ball_select_1_1.wav");
            start->requestedState = STATE_CHAIN_HEAD;
            start->updateState();
            break;
    }
    chain.start(start);
    if (hud) hud->setBattingPower(0);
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
    if (chain.reference && chain.drawn()) {
        // Repeated on each move because stepping back turns the power-up on again, in
        // DrawHooks::left, while the chain is still being drawn.
        PowerUpManager::getInstance()->setPowerUpActive(false);
        Gem* t = getGemAtStagePointWithPoint(p);
        // The chain has not changed, so the preview and sound updates below can be skipped as
        // well.
        if (t && BoardChain::stopsTheMove(t)) return;  // the chain goes on from its head
        if (t) extendChain(t);
    }
    // Called on each move whether or not a tile was hit; both updates compare with the chain's
    // length and do nothing if it calls for no change.
    enableProximityCleanerBGEffect();
    updateLongChainSound();
}

// The states, sounds, batting power and lines around the chain's rule steps.
struct PuzzleLayer::DrawHooks {
    // The hooks live for one extendChain call. The chain's moveOver decides what happens to a tile
    // and calls back here for the effects, which keeps sound, HUD and scene work out of the rules.
    PuzzleLayer& board;

    void startEntered() {
        if (board.hud) board.hud->setBattingPower(1);
    }
    // A special tile has its own sound, a colour ball the one for the current length, and a joker
    // is silent but raises the shared flag.
    void joining(Gem* t) {
        t->requestedState = STATE_CHAIN_HEAD;
        if (t->tileType == SPECIALTILE) {
            playEffect("Sound/ball_sounds/sfx_proxycleaner_ignite.wav");
        } else if (t->tileType == JOKER) {
            Gem::isJokerIncluded = true;
        } else if (isColourTile(t->tileType)) {
            playSelectSound(board.chain.length());
        }
    }
    void appended(Gem* previous, Gem* t) {
        engine::log("Gem added");
        if (board.hud) board.hud->setBattingPower(int(board.chain.length()));
        // Without a previous tile there is nothing to connect, so no line is drawn.
        if (previous) board.addLineBetween(previous, t);
    }
    // The state is applied at once: a tile that has left is no longer in chain.tiles, so the
    // animation tick would not reach it.
    void leaving(Gem* last, size_t length) {
        if (isColourTile(last->tileType)) {
            last->requestedState = STATE_NORMAL;
            playSelectSound(length);
        } else if (isWild(last) || last->tileType == RAINBOW) {
            last->requestedState = STATE_NORMAL;
        }
        last->updateState();
    }
    void left(const engine::Ref<engine::Node>& line) {
        if (line) line->removeFromParent();
        PowerUpManager::getInstance()->setPowerUpActive(true);
    }
    void rainbowTakes(Gem* t) { engine::log("MemoryItem that is currently set %d", t->tileType); }
};

void PuzzleLayer::extendChain(Gem* t) {
    // The reach passed to the chain rules scales with the cell: a cellSize of 80 and a factor of
    // 1.2 give 96.
    const float step = cellSize * GameSharedData::getSharedInstance()->cellSpacingFactor;
    DrawHooks hooks{*this};
    chain.moveOver(t, step, hooks);
    removeSingleTouch();
}

void PuzzleLayer::addLineBetween(Gem* from, Gem* to) {
    MyLine* line = MyLine::create();
    if (!line) return;
    // Anchored at the middle of its left edge, so the line starts at the centre of the first tile
    // and turns around that point towards the second.
    line->setAnchor({0, 0.5f});
    line->setPosition(from->position());
    line->setRotation(lineRotation(from->position(), to->position()));
    // The offset puts the line far below the tiles: for a tile at z 5 it lies at -195.
    boardNode->add(line, to->z() - 200);
    // The chain must know the line, since a step back and removeChainLines find it only there.
    chain.addLine(line);
}

// Takes the nodes off the board but leaves the entries in chain.lines, so each caller follows it
// with chain.release() or chain.empty().
void PuzzleLayer::removeChainLines() {
    for (const engine::Ref<engine::Node>& line : chain.lines) line->removeFromParent();
}

// The loop starts when the chain reaches 9 and plays on at 10 or more; it stops when the length is
// back at 8 or less. The flag keeps repeated moves at length 9 from starting it again.
void PuzzleLayer::updateLongChainSound() {
    const size_t n = chain.length();
    if (n == 9 && !isLongChainSoundOn) {
        isLongChainSoundOn = true;
        if (!Inventory::isS2)
            longChainSoundId =
                engine::Audio::shared().playEffect("Sound/ball_sounds/sfx_ball_long_chain_loop.wav", true);
    } else if (n <= 8) {
        isLongChainSoundOn = false;
        // An id of 0 means that no loop is held, so short chains do not stop anything on each
        // move.
        if (!Inventory::isS2 && longChainSoundId != 0) {
            engine::Audio::shared().stopEffect(longChainSoundId);
            longChainSoundId = 0;
        }
    }
}

// Rebuilds the blast preview only when the length has changed: going from 4 to 5 tiles rebuilds
// it, further moves at 5 return early. The length is stored before that return, so a drop to 0 is
// remembered too.
void PuzzleLayer::enableProximityCleanerBGEffect() {
    const int length = int(chain.length());
    const bool changed = length != lastPreviewLength_;
    lastPreviewLength_ = length;
    if (!changed || length == 0) return;
    GemManager* gm = GemManager::getInstance();
    // The old flags must be cleared before the lists are emptied, because the lists are what tells
    // which tiles were marked.
    for (const auto& list : gm->afterEffects)
        for (const auto& g : list) g->isPcEffectOn = false;
    gm->clearAfterEffectsArray();
    for (const engine::Ref<Gem>& g : chain.tiles)
        if (g->tileType == SPECIALTILE) gm->processSpecialTiles(g.get(), grid.get());
    for (const auto& list : gm->afterEffects)
        for (const auto& g : list) g->enablePCeffect();
    // Sweeps the whole grid, so tiles that were in the old preview but are not in the new one lose
    // their effect.
    forEachTile(grid.get(), [](Gem* g) {
        if (!g->isPcEffectOn) g->disablePCEffect();
    });
}

void PuzzleLayer::disableProximityCleanerBGEffect() {
    // Works only while the chain is drawn, so touchEnded and touchCancelled call it before they
    // let go of the chain or collapse it.
    if (!chain.drawn()) return;
    GemManager* gm = GemManager::getInstance();
    for (const auto& list : gm->afterEffects)
        for (const auto& g : list) g->disablePCEffect();
    gm->clearAfterEffectsArray();
    lastPreviewLength_ = 0;  // the next chain shows its preview from its first tile
}

// Renews the look of the chain on each tick, and only while there is a reference; touchEnded
// clears that first, so its later state changes are not overwritten from here.
void PuzzleLayer::updateAnimations(float dt) {
    (void)dt;
    if (!chain.drawn() || !chain.reference) return;
    chain.reference->updateSpeed();
    chain.reference->updateState();
    const size_t n = chain.length();
    for (size_t i = 0; i < n; ++i) {
        Gem* g = chain.tiles[i].get();
        // The last tile is the head, and beyond 8 tiles the rest show the long-chain state. In a
        // chain of 10, tiles 0 to 8 are long and tile 9 is the head; back at 8 tiles, 0 to 6
        // return to STATE_IN_CHAIN.
        if (i == n - 1)
            g->requestedState = STATE_CHAIN_HEAD;
        else if (n > 8)
            g->requestedState = STATE_LONG_CHAIN;
        else if (g->requestedState == STATE_LONG_CHAIN)
            g->requestedState = STATE_IN_CHAIN;
        // The first tile only gets its request here. When it is also the reference it was updated
        // above, and a second update would run it twice in one tick.
        if (i == 0) continue;
        g->updateSpeed();
        g->updateState();
    }
}

void PuzzleLayer::touchEnded(engine::TouchPoint* touch) {
    const engine::Point p = touch->location();
    LevelManager* lm = LevelManager::getInstance();
    // Comes before the isReady test, so a lesson's tap is answered whatever the board is doing.
    if (lm->isTutorialLevel && lm->currentAction.actiontype == "tap" && isTappable) {
        answerTutorialTap();
        return;
    }
    if (!isReady()) {
        engine::log("Not ready YET!!");
        return;
    }
    disableProximityCleanerBGEffect();
    engine::log(">> chain end");
    if (hud) hud->handleTouchUp(p);
    // An earlier chain is still being played out, and its tiles belong to that move, so nothing is
    // reset here.
    if (isResolvingMove()) return;
    if (chainInputBlocked()) {
        // The finger is up even when the board is paused or the game is over: a chain drawn
        // until then is let go, or the board would wait for this touch for ever.
        letChainGo();
        return;
    }

    isChaining = false;
    if (chain.reference) {
        chain.reference->requestedState = STATE_NORMAL;
        if (chain.reference->tileType == JOKER) Gem::isJokerIncluded = true;
        chain.reference->updateState();
        chain.reference = nullptr;
    }
    if (!chain.drawn()) {
        engine::log("<< chain end");
        return;
    }
    // Clears the marks of the last move on every tile and notes its present row, before a collapse
    // can move anything.
    forEachTile(grid.get(), [](Gem* g) {
        g->isInChain = false;
        g->isHitThisMove = false;
        g->isCountedThisMove = false;
        g->rowBeforeFall = g->row;
    });
    if (chain.length() >= 3) {
        // While the script runs, a lesson that names its tiles takes only a chain as long; once
        // it is over every chain plays (the last lesson stays the current action, and a board
        // without a chain that long would take no chain at all).
        const auto& cells = lm->currentAction.indices;
        // The cast turns a negative index into a huge number, so the script then counts as not
        // running.
        const bool scriptRuns = size_t(lm->actionIndex) < lm->actionSequence.size();
        // Only the length is compared: for a lesson of 4 tiles a chain of 3 is taken back, while
        // one of 5 plays.
        if (lm->isTutorialLevel && scriptRuns && !cells.empty() && chain.length() < cells.size()) {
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
    // During a move the tiles are in the hands of the collapse, so a cancelled touch must not
    // reset them.
    if (!isReady() || isResolvingMove()) return;
    disableProximityCleanerBGEffect();
    letChainGo();
}

// Ends a touch without playing the chain, for cancelled touches and for those that end on a
// blocked board. The touch flag and the reference are cleared even if no chain was drawn.
void PuzzleLayer::letChainGo() {
    isChaining = false;
    if (chain.reference) {
        chain.reference->requestedState = STATE_NORMAL;
        chain.reference->updateState();
        chain.reference = nullptr;
    }
    if (!chain.drawn()) return;
    if (isGameOver()) {
        // No power-up button comes back once the innings is over.
        for (const engine::Ref<Gem>& g : chain.tiles) {
            g->requestedState = STATE_NORMAL;
            g->updateState();
        }
        removeChainLines();
        chain.release();
        canStartChain = true;
    } else {
        releaseShortChain();
    }
    forEachTile(grid.get(), [](Gem* g) { g->isInChain = false; });
    // Comes after the release so that the loop stops with the emptied chain; no further touchMoved
    // would do it.
    updateLongChainSound();
}

// Returns the tiles of a lesson's too short chain to normal. Unlike releaseShortChain, it leaves
// the power-up button and canStartChain as they are.
void PuzzleLayer::takeBackChain() {
    for (const engine::Ref<Gem>& g : chain.tiles) {
        g->requestedState = STATE_NORMAL;
        g->updateState();
    }
    removeChainLines();
    chain.empty();  // the removed lines must not be taken for the next chain's
}

// Undoes a chain that does not play, such as one of 1 or 2 tiles, and opens the board for the next
// one. The button enters only if it is not already in.
void PuzzleLayer::releaseShortChain() {
    if (hud && !hud->isPowerUpButtonIn()) hud->powerUpButtonEnter();
    PowerUpManager::getInstance()->setPowerUpActive(true);
    for (const engine::Ref<Gem>& g : chain.tiles) {
        g->requestedState = STATE_NORMAL;
        if (g->tileType == JOKER) Gem::isJokerIncluded = false;
        g->updateState();
    }
    // Has to come before chain.release(), since it walks the lines the chain still holds.
    removeChainLines();
    chain.release();
    canStartChain = true;
}

void PuzzleLayer::answerTutorialTap() { LevelManager::getInstance()->resolveAction("tap"); }
