// The board's construction, life cycle, tint and state.
#include "gameplay/PuzzleLayer.h"

#include <stdlib.h>

#include <algorithm>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "gameplay/BoardTint.h"
#include "gameplay/ConditionInfo.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/Gem.h"
#include "gameplay/GridCells.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MapManager.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/ScoreManager.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/PlayMode.h"

namespace {

constexpr int kAnchorZ = 112;
constexpr int kHandZ = 4500;

// The board of the level; the scene tree holds it, the slot only names it.
engine::ScopedPointer<PuzzleLayer>& boardSlot() {
    static engine::ScopedPointer<PuzzleLayer> slot(engine::Scope::Level);
    return slot;
}

}  // namespace

PuzzleLayer::PuzzleLayer() = default;

PuzzleLayer* PuzzleLayer::getInstance() {
    // The slot is filled only after create() has returned, so code running inside create() gets
    // null from current(), and a getInstance() call there would start a second board.
    if (!boardSlot().get()) boardSlot().set(create());
    return boardSlot().get();
}

PuzzleLayer* PuzzleLayer::current() { return boardSlot().get(); }

PuzzleLayer* PuzzleLayer::create() { return engine::create<PuzzleLayer>(); }

PuzzleLayer::~PuzzleLayer() {
    engine::log("Puzzle layer deleted");
    // The objectives outlive a board only until the next level load; never leave them calling a freed one.
    if (ConditionManager* conditions = ConditionManager::existing()) conditions->removeListener(this);
    // The slot does not own the board, so it must let go of this pointer or current() would hand
    // out a freed board.
    boardSlot().forget(this);
}

// The order matters: hud and cellSize are set before placeBoardNodes, which reads both; the
// placeholder cells exist before createPuzzle fills the grid; boardNode exists before addGridTint
// hangs the tint on it.
bool PuzzleLayer::init() {
    if (!engine::Layer::init()) return false;
    isOpen = false;

    engine::Settings& settings = engine::Settings::shared();
    if (settings.intOf("GameStrt", 0) == 0) {
        settings.setInt("GameStrt", 1);
        settings.flush();
        LeanPlumVariable::logOnLeanPlum("Game_start");
    }

    CounterManager::getInstance()->initializeAllCounters();
    matchCount = settings.intOf("matchID", 0);
    ConditionManager::getInstance()->addListener(this);

    LevelManager* lm = LevelManager::getInstance();
    isBoardTouchable = !lm->isTutorialLevel;
    hud = LevelScreens::current();
    levelState = LevelState::current();
    hud->setCanClosePowerUps(true);
    hud->setTouch(false);
    hud->setOutComeLabel("");
    phase = BoardPhase::DroppingIn;
    isChaining = chain.startedOnWildTile = chain.wildReferenceFound = isLongChainSoundOn = false;
    isJokerBall = isForcedSix = isSpecialTileDue = wicketBombExploded = isSpawningWicketBomb = false;
    turnCount = 0;

    cellSize = MapManager::getSharedInstance()->cellWidth;
    canStartChain = true;

    placeBoardNodes();

    MapManager* map = MapManager::getSharedInstance();
    grid = engine::List::make();
    for (int r = 0; r < map->rows; ++r) {
        auto* row = engine::List::make();
        for (int c = 0; c < map->cols; ++c) row->add(engine::Str::make("em"));
        grid->add(row);
    }
    // The board starts from the level's seed whatever drew since the level was read (the level
    // map's loading tip draws between its start pop-up and the level), so a tutorial's taught
    // chain lies on the tiles it names.
    srand48(lm->seed);
    createPuzzle(8, 8);

    PowerUpManager::getInstance()->isActive = false;
    PowerUpManager::getInstance()->grid = grid.get();

    setTouchEnabled(true);  // registers the targeted handler when the board enters the scene

    isChaining = chain.startedOnWildTile = chain.wildReferenceFound = isLongChainSoundOn = false;
    isJokerBall = isForcedSix = isSpecialTileDue = wicketBombExploded = isSpawningWicketBomb = false;
    ScoreManager::getInstance()->initialiseLevelScore();
    // Keeps the smallest chainLength of all the slots: lengths 7, 5 and 9 give 5. Slot 0 seeds the
    // minimum, so there must be at least one slot.
    specialTileChainLength = lm->specialTileSlots[0].chainLength;
    for (const SpecialTileSlot& slot : lm->specialTileSlots)
        specialTileChainLength = std::min(specialTileChainLength, slot.chainLength);

    engine::Audio::shared().stopMusic();
    engine::Audio::shared().playMusic("Sound/game_ambience_bg_loop.ogg", true);

    engine::Notifications::shared().observe(this, notification::ComeToBackground,
                                            [this](engine::Counted*) { interrupted(); });

    addGridTint();
    setBackKeyEnabled(true);
    isPostGameOver = false;
    isGameOverStarted = false;

    if (PlayMode::challenge) hud->setPauseButtonVisible(false);

    schedule([this](float dt) { updateAnimations(dt); }, 0.2f, -1, 0, "updateAnimations");
    return true;
}

void PuzzleLayer::placeBoardNodes() {
    const float ds = GameSharedData::getSharedInstance()->designScale;
    boardAnchor = engine::Sprite::make();
    engine::Point marker;
    if (const std::optional<engine::Point> gridMarker = hud->gridMarkerPosition()) {
        marker = *gridMarker;
    } else {
        // A HUD without its layout has no grid marker, and the board would hang below the
        // window's bottom edge: it is centred in the window instead.
        const engine::Size win = engine::Stage::shared().winSize();
        const MapManager* map = MapManager::getSharedInstance();
        // Left edge of the grid, level with the centre of its top row. The offset and 8 * ds are
        // added because the shared lines below take them off again. With 8 x 8 cells of 40 in a
        // 400 x 800 window, x is (400 - 320) / 2 = 40 and y ends as 400 + 3.5 * 40 = 540.
        marker = {(win.width - float(map->cols) * cellSize) / 2,
                  win.height / 2 + (float(map->rows) / 2 - 0.5f) * cellSize +
                      GameSharedData::getSharedInstance()->boardOffsetY + 8 * ds};
    }
    marker.y -= GameSharedData::getSharedInstance()->boardOffsetY;
    marker.y -= 8 * ds;
    boardAnchor->setPosition(marker);
    add(boardAnchor, kAnchorZ);

    boardNode = engine::Sprite::make();
    // Half a cell to the right of the anchor, so that column centres fall on whole multiples of
    // cellSize.
    boardNode->setPosition(cellSize / 2, 0);
    boardAnchor->add(boardNode);

    handSprite = engine::Sprite::fromFile("hand.png");
    handSprite->setVisible(false);
    handSprite->setScale(0.5f * ds);
    boardNode->add(handSprite, kHandZ);
}

void PuzzleLayer::addGridTint() {
    gridTint = hud->loadGridTint();
    // The tint is optional: tintUp and tintDown check for null before playing it, and still
    // reorder the children and set isTinted.
    if (!gridTint) return;
    if (engine::Node* n = gridTint->gridTintNode.get()) {
        const float cell = MapManager::getSharedInstance()->cellWidth;
        // Half a cell left undoes the offset of boardNode, and 7.5 cells down leads from the
        // centre of the top row to the bottom edge of the eighth. With cells of 40 the shift is
        // (-20, -300).
        n->setPosition(n->position() + engine::Point(-cell / 2, -7.5f * cell));
    }
    gridTint->playAnimation("Normal");
    boardNode->add(gridTint, 0);
}

void PuzzleLayer::registerTouch() {
    // Every touch of the level comes here first; not swallowed, so the HUD's buttons see it too.
    engine::TouchRouter::shared().addTargeted(this, this, 0, false);
}

void PuzzleLayer::placeTile(Gem* tile, int z) {
    boardNode->add(tile, z);
    tile->setBoard(this);
}

Gem* PuzzleLayer::tileIn(engine::Counted* cell) { return engine::as<Gem>(cell); }

Gem* PuzzleLayer::getGemWithRowAndCol(int row, int col) const {
    const MapManager* map = MapManager::getSharedInstance();
    if (row >= map->rows || col >= map->cols) return nullptr;
    return gemInGrid(grid.get(), row, col);
}

void PuzzleLayer::moveDownGemsFinishedHandler() {
    // Exactly 0 is the one value that starts the sequence. With 3 tiles left the calls give 2, 1,
    // then 0; a further call gives -1 and returns, so the steps are not queued twice.
    introTilesLeft -= 1;
    if (introTilesLeft > 0) return;
    if (introTilesLeft < 0) return;  // a tile landing after the intro (none should)
    if (hud) hud->setTouch(true);
    // This only queues the steps. The lines after it run at once, so the phase becomes Ready while
    // the game state turns to GAME_STATE_PLAYING later, in enterPowerUpAnimation.
    run(engine::Action::chain({
        engine::Action::call(this, [this] { enterScoreBoardAnimation(); }),
        engine::Action::wait(MoveTimings::scoreBoardToPowerUp),
        engine::Action::call(this, [this] { enterPowerUpAnimation(); }),
    }));
    PowerUpManager::getInstance()->setPowerUpActive(false);
    // The test keeps a board that has already moved on, for example to Left, from being set back
    // to Ready by its last landing.
    if (phase == BoardPhase::DroppingIn) phase = BoardPhase::Ready;
}

void PuzzleLayer::enterPowerUpAnimation() {
    // Challenge games get no button, but the state change stays outside the test because they must
    // reach the playing state too.
    if (!PlayMode::challenge && hud) hud->powerUpButtonEnter();
    setGameState(GAME_STATE_PLAYING);
}

void PuzzleLayer::tintUp() {
    if (gridTint) gridTint->playAnimation("In");
    // Walks a copy of the child list, since reorder may rearrange the live one during the loop.
    // Everything but the tint drops to 3, the hand included despite its kHandZ, so a tile meant to
    // show above the tint has to be raised over 100 after this call.
    for (engine::Node* child : std::vector<engine::Node*>(boardNode->children())) {
        if (child == gridTint) {
            boardNode->reorder(child, 100);
            child->setVisible(true);
        } else {
            boardNode->reorder(child, 3);
        }
    }
    isTinted = true;
}

void PuzzleLayer::tintDown() {
    if (gridTint) gridTint->playAnimation("Out");
    // Earlier z-orders are not remembered: each child except the tint ends at 5, whatever it had
    // before tintUp.
    for (engine::Node* child : std::vector<engine::Node*>(boardNode->children()))
        boardNode->reorder(child, child == gridTint ? 1 : 5);
    isTinted = false;
}

// Without a level state record the board reads as GAME_STATE_NONE, setGameState drops its value
// and isGameOver answers false.
int PuzzleLayer::getGameState() const { return levelState ? levelState->gameState : GAME_STATE_NONE; }

void PuzzleLayer::setGameState(int state) {
    if (levelState) levelState->gameState = state;
}

bool PuzzleLayer::isGameOver() const { return levelState && levelState->isGameOver; }

void PuzzleLayer::onOptionalObjectiveDone(ConditionInfo* info) {
    engine::log("Objective Done:: %s", info ? info->text.c_str() : "");
}
