/*
 * Starts levels and assembles their scene. startLevel loads the level into LevelManager, has
 * scene(int) build the layers from it and puts the result on the stage by a cut, a fade or behind
 * a waiting scene. buildLevel adds background, stadium, HUD, board and loading screen, in that
 * order, and links them to each other. leaveLevel takes the level down again. The level data must
 * be loaded before scene(int), which ignores its argument.
 */
#include "ingame/GamePlay.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Scope.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/BackGroundLayer.h"
#include "ingame/InGameUI.h"
#include "ingame/LevelExit.h"
#include "ingame/TopLayer.h"
#include "ui/LoadingScreen.h"
#include "ui/Openers.h"

namespace {

// Background, stadium and board share z 0, so only the order in which buildLevel adds them tells
// them apart. The HUD lies above them and the loading screen above the HUD.
constexpr int kBackgroundZ = 0;
constexpr int kStadiumZ = 0;
constexpr int kHudZ = 100;
constexpr int kBoardZ = 0;
constexpr int kLoadingZ = 102;

}  // namespace

// The other three initialisers read through `state`, so it has to be declared before them in the
// class: members are initialised in declaration order.
GamePlay::GamePlay()
    : state(LevelState::start()),
      isGameOver(state->isGameOver),
      gameState(state->gameState),
      isChallengeGame(state->isChallengeGame) {}

GamePlay::~GamePlay() {
    engine::log("++GamePlay destroyed");
    engine::log("--GamePlay destroyed");
}

GamePlay* GamePlay::create() {
    GamePlay* layer = engine::create<GamePlay>();
    if (layer) layer->isGameOver = false;
    return layer;
}

namespace {

// Loads `level` as the current level; false (and a log line) when it cannot be loaded.
bool loadLevel(int level, bool keepCurrentLevel = false) {
    LevelManager* levels = LevelManager::getInstance();
    levels->clearLevelData();
    // With keepCurrentLevel this function leaves the number alone: if currentLevel is 7 and
    // `level` is 3, level 3 is loaded while 7 is not overwritten here.
    if (!keepCurrentLevel) levels->currentLevel = level;
    return levels->loadLevelWithID(level);
}

// The level map instead of a level that could not be loaded: faded to, or put straight on the
// stage on a road without a fade.
void mapInstead(GamePlay::Road how) {
    if (how.kind != GamePlay::Road::Cut) {
        LevelExit::openLevelMap(0.5f);
        return;
    }
    engine::Scene* map = ui::Openers::openScene(ui::opener::LevelMap, "No level map to go to: an empty scene instead");
    engine::Stage& stage = engine::Stage::shared();
    // A cut may come before the stage has a scene; then there is nothing to replace and the map is
    // run as the first one.
    if (stage.running())
        stage.replace(map);
    else
        stage.runFirst(map);
}

}  // namespace

bool GamePlay::startLevel(int level, Road how) {
    engine::Stage& stage = engine::Stage::shared();
    if (how.kind == Road::Loading) {
        // Behind the plain loading scene; the level is loaded once its wait is over.
        engine::Scene* waiting = LoadingScreen::waitingScene();
        stage.replace(waiting);
        // Copied because `how` is gone when the delayed call fires. That call does the real
        // loading, so the true returned below only means that the wait has begun; a level that
        // fails then leads to the map.
        const float fade = how.fade;
        waiting->run(engine::Action::chain({engine::Action::wait(0.5f), engine::Action::call(waiting, [level, fade] {
                                                engine::log("++ Next button clicked ");
                                                engine::log("Current level id %d ", level);
                                                startLevel(level, Road::fadeIn(fade));
                                            })}));
        return true;
    }
    // A challenge that can't be loaded returns false with the present scene still on the stage,
    // not the level map.
    if (how.challenge) {
        if (!loadLevel(level, how.keepCurrentLevel)) {
            engine::warn("The challenge level can't be loaded: the challenge is not started");
            return false;
        }
        // Set after the load, so the load can't overwrite it, and before scene(), which
        // initialises the score.
        if (how.runsToScore) LevelManager::getInstance()->runsToScore = *how.runsToScore;
        engine::Scene* next = scene(level);
        // Has to follow scene(), because buildLevel sets the flag to 0. The layer is found by the
        // tag that scene(int) gives it.
        if (auto* layer = dynamic_cast<GamePlay*>(next->childByTag(kSceneTag))) layer->isChallengeGame = 1;
        stage.replaceWithFade(next, how.fade);
        return true;
    }
    if (!loadLevel(level)) {
        engine::warn("The level %d can't be loaded: the level map instead", level);
        mapInstead(how);
        return false;
    }
    engine::Scene* next = scene(level);
    if (how.kind == Road::Fade)
        stage.replaceWithFade(next, how.fade);
    else if (stage.running())
        stage.replace(next);
    else
        stage.runFirst(next);
    return true;
}

engine::Scene* GamePlay::scene(int level) {
    (void)level;  // the level played is the one LevelManager holds
    engine::log("++GamePlay::scene");
    engine::Scene* s = engine::Scene::make();
    // The score is set up in two parts around buildLevel: this one needs no score board, as this
    // level's HUD is not built yet.
    ScoreManager::getInstance()->initScoreWithOutScoreBoard();
    GamePlay* layer = create();
    s->add(layer, 0, kSceneTag);
    layer->buildLevel();
    // These write the HUD's score board, which exists by now.
    ScoreManager::getInstance()->initialiseLevelScore();
    ScoreManager::getInstance()->initScore();
    engine::log("--GamePlay::scene");
    return s;
}

// Only builds the layer: no score is set up, and the layer gets no tag to be found by.
engine::Scene* GamePlay::scene() {
    engine::Scene* s = engine::Scene::make();
    GamePlay* layer = create();
    s->add(layer);
    layer->buildLevel();
    return s;
}

void GamePlay::buildLevel() {
    isChallengeGame = 0;
    const float d = GameSharedData::getSharedInstance()->designScale;

    engine::log("++Load background layer");
    backGroundLayer = BackGroundLayer::loadBackGroundLayer();
    if (backGroundLayer) add(backGroundLayer, kBackgroundZ);
    engine::log("--Load background layer");

    engine::log("++Add top layer");
    {
        // The layout's own stadium is only copied: the copy shows live animations where the
        // layout has placeholders. The layout's root goes with this block.
        engine::Ref<TopLayer> layout(TopLayer::readLayout());
        const engine::Rect stadium = GameSharedData::getSharedInstance()->stadiumRect;
        // Without a layout topLayer is null and the level goes on without a stadium; the HUD is
        // then handed that null.
        topLayer = layout ? layout->duplicate() : nullptr;
        if (topLayer) {
            // The copy is moved up by the height of the stadium: a height of 480 puts it at (0,
            // 480).
            topLayer->setPosition(0, stadium.size.height);
            topLayer->setScaleBasedOnDesignResolution(d);
            add(topLayer, kStadiumZ);
        }
    }
    engine::log("--Add top layer");

    engine::log("++InGameUI");
    inGameUI = InGameUI::getInstance();
    add(inGameUI, kHudZ);
    inGameUI->gamePlay = this;
    // The stadium must be built before the HUD for this link to be set.
    inGameUI->topLayer = topLayer;
    engine::log("--InGameUI");
    inGameUI->setScaleBasedOnDesignResoultion(d);

    engine::log("++Puzzle Layer");
    puzzleLayer = PuzzleLayer::getInstance();
    // Given first, so that setGameState already finds the level's state in place.
    puzzleLayer->levelState = state;
    puzzleLayer->setGameState(GAME_STATE_INTRO);
    add(puzzleLayer, kBoardZ);
    engine::log("--Puzzle Layer");

    loadingScreen = LoadingScreen::getLoadingScreen();
    if (loadingScreen) {
        // Stays hidden until playAnimationForLoadingScreen shows it.
        loadingScreen->setVisible(false);
        add(loadingScreen, kLoadingZ);
    }

    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

void GamePlay::touchesBegan(const std::vector<engine::TouchPoint*>&) { engine::log("I am here"); }

void GamePlay::playAnimationForLoadingScreen() {
    if (!loadingScreen) return;
    loadingScreen->setVisible(true);
    loadingScreen->playTextAnim("Idle", true);
    loadingScreen->playAnimationForBatsManAnim("Idle", true);
}

void GamePlay::setVisibilityForPauseButton(bool visible) {
    if (inGameUI && inGameUI->m_pauseButton) inGameUI->m_pauseButton->setVisible(visible);
}

// Works from the board outwards: the board cleans up while it still has its parent, the level
// scope and the level data, then each of these goes in turn. Without a board the last two steps
// still run.
void GamePlay::leaveLevel() {
    if (PuzzleLayer* board = PuzzleLayer::current()) {
        board->performCleanUp();
        board->removeFromParent(true);
    }
    engine::Scopes::drop(engine::Scope::Level);
    LevelManager::getInstance()->clearLevelData();
}
