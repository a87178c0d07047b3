// The move pipeline of the board: the unsolvable-board check on a full board, and the CPU cost
// of one whole move (collapse, ball, fall, refill, turn spawn, bomb count, end of turn) stepped
// on the frame clock with every action and timer of the scene running.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "challenges/ChallengeEngine.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"

namespace {

// The engine as the host sets it up, on the virtual clock, with the log silenced.
void setUpEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogSink([](const std::string&) {});
    char pattern[] = "/tmp/tolvaro-bench-XXXXXX";
    const std::string writable = mkdtemp(pattern) ? std::string(pattern) + "/" : std::string("/tmp/");
    engine::Files::shared().setResourceRoots({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
    engine::Files::shared().setWritableFolder(writable);
    engine::Settings::shared().setFile(writable + "settings.xml");
    engine::Clock::shared().setInterval(1.0 / 60.0);
    engine::Clock::shared().useVirtual(1798675200);
    engine::Stage::shared().setView({640, 960});
    engine::Audio::shared().reset();
}

// Level 36 on a given layout (8 strings of codes as the level's columns), no spawns and an
// innings that never ends; the board built in a level scene and its drop-in finished.
PuzzleLayer* buildBoard(const std::vector<std::vector<int>>& layout) {
    setUpEngine();
    ChallengeEngine::isChallengeMode = false;
    LevelManager* lm = LevelManager::getInstance();
    lm->clearLevelData();
    lm->currentLevel = 36;
    lm->loadLevelWithID(36);
    if (!layout.empty()) lm->gridInit = layout;
    lm->wicketBombTurnsToSpawn = lm->jokerTurnsToSpawn = lm->rainbowTurnsToSpawn = lm->blockerTurnsToSpawn = 1000;
    lm->balls = lm->wickets = lm->runsToScore = 1 << 30;

    engine::Stage& stage = engine::Stage::shared();
    stage.reset();
    // The HUD first, with the grid marker the board hangs below; the scene's builder takes it.
    InGameUI* hud = InGameUI::getInstance();
    auto* marker = engine::Node::make();
    marker->setPosition(0, 800);
    hud->add(marker, 0, InGameUI::kGridMarkerTag);
    stage.runFirst(GamePlay::scene());
    PuzzleLayer* board = PuzzleLayer::current();
    for (int i = 0; i < 600 && !board->isIntroDone(); ++i) stage.step();
    for (int i = 0; i < 3; ++i) stage.step();
    return board;
}

void tearDown() {
    GamePlay::leaveLevel();
    engine::Stage::shared().reset();
    engine::ReleasePool::drain();
}

// Codes for a board on which no two like balls touch: colour (3 row + col) % 7 + 1.
std::vector<std::vector<int>> noTwoTouch() {
    std::vector<std::vector<int>> cols(8, std::vector<int>(8));
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) cols[size_t(c)][size_t(r)] = 101 + (3 * r + c) % 7;
    return cols;
}

}  // namespace

// Arg 0: the shipped level's board (a chain is found among the first starts); arg 1: a board
// without a chain, where every one of the 64 starts is tried.
static void BM_IsUnsolvableGrid(benchmark::State& state) {
    const bool worst = state.range(0) == 1;
    PuzzleLayer* board = buildBoard(worst ? noTwoTouch() : std::vector<std::vector<int>>{});
    bool unsolvable = false;
    for (auto _ : state) {
        unsolvable = board->isUnsolvableGrid();
        benchmark::DoNotOptimize(unsolvable);
    }
    state.counters["unsolvable"] = unsolvable ? 1 : 0;
    tearDown();
}
BENCHMARK(BM_IsUnsolvableGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One iteration is one move: a chain of three in row 3 collapses and the stage is stepped
// frame by frame until the board is ready again (195 frames when no bomb goes off).
static void BM_OneMove(benchmark::State& state) {
    PuzzleLayer* board = buildBoard({});
    engine::Stage& stage = engine::Stage::shared();
    long frames = 0, moves = 0;
    for (auto _ : state) {
        board->resetFlags();
        board->chain.start(board->getGemWithRowAndCol(3, 0));
        for (int c = 0; c < 3; ++c) board->chain.append(board->getGemWithRowAndCol(3, c));
        board->processCellCollapse();
        do {
            stage.step();
            ++frames;
        } while (!board->isReady() || board->isResolvingMove());
        ++moves;
    }
    state.counters["frames_per_move"] = moves ? double(frames) / double(moves) : 0;
    tearDown();
}
BENCHMARK(BM_OneMove)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
