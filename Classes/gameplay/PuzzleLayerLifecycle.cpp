// The board around the moves: the intro after the drop-in, the pause on going to the
// background, the back key, the tutorial aids (active tiles, raised tiles, the pointing hand,
// the "Tap to continue" text), the appeals and the clean-up when the level is left.
#include <vector>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Touch.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/Gem.h"
#include "gameplay/GemManager.h"
#include "gameplay/GridWalk.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LifecycleRules.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ResultScreen.h"
#include "gameplay/ScoreManager.h"
#include "platform/Inventory.h"
#include "platform/NotificationNames.h"
#include "platform/PlayMode.h"

namespace {

constexpr int kTapLabelZ = 4400;
constexpr size_t kHandPathCapacity = 50;

}  // namespace

// ---- intro ----

void PuzzleLayer::enterScoreBoardAnimation() {
    if (hud) hud->showScoreBoard();
    ScoreManager::getInstance()->initScore();
    if (hud) hud->playScoreBoardAnimation("ScoreBoardAppear");
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_scoreboard_initialize.wav");
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::scoreBoardToGetReady),
        engine::Action::call(this, [this] { getReadyDone(); }),
        engine::Action::wait(MoveTimings::getReadyToTutorial),
        engine::Action::call(this, [this] { startTutorial(); }),
    }));
}

void PuzzleLayer::getReadyDone() {
    engine::log("Get ready done");
    if (hud) hud->playFlashTextGetReady("GetReady_Out");
}

void PuzzleLayer::startTutorial() {
    checkForUnsolvableGrid();
    LevelManager* lm = LevelManager::getInstance();
    if (lm->isTutorialLevel) lm->initializeCurrentAction();
}

// ---- pause and back key ----

void PuzzleLayer::interrupted() {
    if (!pausesOnBackground(PlayMode::challenge, getGameState(), isGameOverStarted)) return;
    if (hud) hud->pauseButtonClicked();
}

void PuzzleLayer::onBackKey() {
    BackKeyState s;
    s.challengeMode = PlayMode::challenge;
    s.loadingOverlayShown = hud && hud->isLoadingOverlayShown();
    s.powerUpButtonIn = hud && hud->isPowerUpButtonIn();
    s.gameOver = isGameOver();
    s.postGameOver = isPostGameOver;
    switch (backKeyAction(s)) {
        case BackKeyAction::PauseLevel: closeActionHandling(); break;
        case BackKeyAction::ResultNext:
            if (ResultScreen* screen = resultScreen()) screen->nextButtonClicked(nullptr);
            break;
        case BackKeyAction::ClosePanel:
            if (hud) hud->closeActionHandling();
            break;
        case BackKeyAction::None: break;
    }
}

void PuzzleLayer::closeActionHandling() {
    if (getGameState() == GAME_STATE_PAUSED) return;
    if (hud) hud->pauseButtonClicked();
}

void PuzzleLayer::setPostGameOver() { isPostGameOver = true; }

// ---- active tiles and raised tiles ----

void PuzzleLayer::setAllGemsActive(bool active) {
    forEachTile(grid.get(), [active](Gem* g) { g->isActive = active; });
}

void PuzzleLayer::setTintsForAllGems(bool tinted) {
    forEachTile(grid.get(), [tinted](Gem* g) { g->isActive = !tinted; });
}

void PuzzleLayer::setGemsActiveState(engine::List* tiles, bool active) {
    if (!tiles) return;
    for (engine::Counted* o : tiles->items())
        if (Gem* g = tileIn(o)) g->isActive = active;
}

// ---- "Tap to continue" and the pointing hand ----

void PuzzleLayer::setTouchToContinueMsg(bool show) {
    if (!tapToContinueLabel) {
        // Written at the size it is shown (a scaled text would be drawn blurred).
        const float size = 30 * GameSharedData::getSharedInstance()->designScale;
        tapToContinueLabel = engine::Label::make("Tap to continue", "GameUI/Dimbo Regular.ttf", size);
        tapToContinueLabel->setAnchor({0.5f, 0.5f});
        const engine::Rect box = hud ? hud->getGridBoundingBox() : engine::Rect();
        tapToContinueLabel->setPosition(box.size.width / 2, box.size.height / 2);
        if (!hud || !hud->addToHud(tapToContinueLabel.get(), kTapLabelZ)) add(tapToContinueLabel.get(), kTapLabelZ);
    }
    tapToContinueLabel->setVisible(show);
}

void PuzzleLayer::addControlPointsForGems(engine::List* tiles) {
    const float ds = GameSharedData::getSharedInstance()->designScale;
    handPath.clear();
    if (!tiles) return;
    for (engine::Counted* o : tiles->items()) {
        Gem* g = tileIn(o);
        if (!g || handPath.size() >= kHandPathCapacity) continue;
        handPath.push_back(g->position() + engine::Point(44 * ds, -42 * ds));
    }
}

void PuzzleLayer::runHandAnimation() {
    if (!handSprite) return;
    handSprite->setVisible(true);
    handSprite->stopAllActions();
    const float along = 0.4f * float(handPath.size());
    handSprite->run(engine::Action::forever(engine::Action::chain({
        engine::Action::fadeIn(0.1f),
        engine::Action::spline(along, handPath, 0),
        engine::Action::fadeOut(1.0f),
        engine::Action::wait(0.5f),
    })));
}

void PuzzleLayer::stopHandAnimation() {
    if (!handSprite) return;
    handSprite->stopAllActions();
    handSprite->setVisible(false);
}

void PuzzleLayer::enableTappable() { isTappable = true; }

void PuzzleLayer::cleanTutorial() {
    setTintsForAllGems(false);
    if (highlightedTiles) highlightedTiles->clear();
    highlightedTiles.reset();
}

// ---- appeals (the HUD's appeal windows never open) ----

void PuzzleLayer::spawnTurnAfterAppeal() {
    run(engine::Action::chain({
        engine::Action::wait(MoveTimings::appealToTurnSpawn),
        engine::Action::call(this, [this] { spawnTurnBasedTiles(); }),
    }));
}

void PuzzleLayer::noBallAppealClicked() { spawnTurnAfterAppeal(); }

void PuzzleLayer::doNotAppealNoBallClicked() { spawnTurnAfterAppeal(); }

void PuzzleLayer::doNotAppealClicked() { spawnTurnAfterAppeal(); }

void PuzzleLayer::appealClicked() {
    if (lrand48() % 4 == 1) {
        if (hud) hud->setScoreLabel("3rd Umpire signalled OUT");
    } else {
        ScoreManager* score = ScoreManager::getInstance();
        score->wicketsLeft += 1;
        if (hud) {
            hud->setWickets(score->wicketsLeft);
            hud->setScoreLabel("3rd Umpire signalled NOTOUT");
        }
    }
    spawnTurnAfterAppeal();
}

// ---- leaving the level ----

void PuzzleLayer::performCleanUp() {
    engine::log("++Puzzle layer clean up");
    if (repairTiles) repairTiles->clear();
    engine::Notifications::shared().forget(this, notification::ComeToBackground);

    // Nothing of a left level may run again: the board's own sequences and timers (the ball
    // step, the game-over wait, the turn spawn, the wicket-bomb steps, the 0.2 s tick) and those
    // of every node under it (tiles, lines, tint, hand) stop here, not when the board node is
    // finally released.
    cleanup();
    if (isLongChainSoundOn) {
        engine::Audio::shared().stopEffect(longChainSoundId);
        isLongChainSoundOn = false;
    }

    forEachTile(grid.get(), [](Gem* g) {
        g->stopAllActions();
        g->removeFromParent(true);
    });
    grid.reset();
    // Tiles already out of the grid (a collapsed chain, blasted tiles) wait on the board node for
    // the ball step's clearing pass, which will not come; they go too, with the chain's lines.
    if (boardNode) {
        for (engine::Node* n : std::vector<engine::Node*>(boardNode->children()))
            if (dynamic_cast<Gem*>(n)) n->removeFromParent(true);
    }
    removeChainLines();
    chain.release();
    chain.reference = nullptr;
    // The blast lists keep their tiles alive until the next ball step, which will not come.
    // The level's screens stop with it: no outcome of a ball bowled before runs on.
    if (hud) hud->levelLeft();
    GemManager::getInstance()->clearAfterEffectsArray();
    PowerUpManager::getInstance()->grid = nullptr;

    unschedule("updateAnimations");
    engine::TouchRouter::shared().remove(this);
    setTouchEnabled(false);
    setBackKeyEnabled(false);  // a back key during the leaving fade must not pause a left board
    phase = BoardPhase::Left;
    engine::log("--Puzzle layer clean up");
}

// ---- operations that do nothing ----

void PuzzleLayer::update(float) {}
void PuzzleLayer::updateTutorialStates() {}
void PuzzleLayer::loadCurrentMove() {}
void PuzzleLayer::processGemOnTap(Gem*) {}
void PuzzleLayer::processGemOnRotation(Gem*) {}
void PuzzleLayer::processMultiPagePopupForEachMove() {}
void PuzzleLayer::processInitialPopUpMessages() {}
void PuzzleLayer::setGameOverCondition() {}
