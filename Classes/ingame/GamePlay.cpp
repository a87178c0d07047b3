#include "ingame/GamePlay.h"

#include "engine/Log.h"
#include "engine/Scope.h"
#include "engine/Stage.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/InGameUI.h"

namespace {

constexpr int kHudZ = 100;
constexpr int kBoardZ = 0;

}  // namespace

GamePlay::GamePlay()
    : state(LevelState::start()),
      isGameOver(state->isGameOver),
      gameState(state->gameState),
      isChallengeGame(state->isChallengeGame) {}

GamePlay::~GamePlay() = default;

GamePlay* GamePlay::create() {
    GamePlay* layer = engine::create<GamePlay>();
    if (layer) layer->isGameOver = false;
    return layer;
}

engine::Scene* GamePlay::scene(int level) {
    (void)level;  // the level played is the one LevelManager holds
    engine::log("++GamePlay::scene");
    engine::Scene* s = engine::Scene::make();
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

engine::Scene* GamePlay::scene() {
    engine::Scene* s = engine::Scene::make();
    GamePlay* layer = create();
    s->add(layer);
    layer->buildLevel();
    return s;
}

void GamePlay::buildLevel() {
    engine::log("++InGameUI");
    InGameUI* hud = InGameUI::getInstance();
    hud->gamePlay = this;
    add(hud, kHudZ);
    engine::log("--InGameUI");

    engine::log("++Puzzle Layer");
    PuzzleLayer* board = PuzzleLayer::getInstance();
    board->levelState = state;
    board->setGameState(GAME_STATE_INTRO);
    add(board, kBoardZ);
    engine::log("--Puzzle Layer");

    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

void GamePlay::leaveLevel() {
    if (PuzzleLayer* board = PuzzleLayer::current()) {
        board->performCleanUp();
        board->removeFromParent(true);
    }
    engine::Scopes::drop(engine::Scope::Level);
    LevelManager::getInstance()->clearLevelData();
}
