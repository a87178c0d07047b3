// One frame of a level scene drawn by the software renderer at 640 x 960: the board of level 36
// (every kind of tile) after its drop-in with the stadium and the HUD around it, a chain of five being
// drawn (the finger still down, so its lines show) and a burst of particles over the board.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Clock.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "engine/Widgets.h"
#include "gameplay/Gem.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/GamePlay.h"

namespace {

constexpr int kLevel = 36;

engine::Point centreOf(PuzzleLayer* b, const Gem* g) {
    return g->position() + b->boardNode->position() + b->boardAnchor->position();
}

void touch(engine::Phase phase, engine::Point scene) {
    engine::TouchRouter::shared().feed(phase, 0, {scene.x, engine::Stage::shared().winSize().height - scene.y});
    engine::Stage::shared().step();
}

// A burst of 150 particles that lives for ever (additive, like a score burst).
bool addParticles(const std::string& folder, PuzzleLayer* board) {
    engine::Pixels spark;
    spark.width = spark.height = 16;
    spark.rgba.assign(16 * 16 * 4, 255);
    spark.savePng(folder + "spark.png");
    const std::string plist = folder + "burst.plist";
    FILE* f = std::fopen(plist.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>texture</key><string>%sspark.png</string><key>duration</key><real>-1</real>
<key>maxParticles</key><integer>150</integer><key>rate</key><real>600</real><key>life</key><real>1000</real>
<key>speed</key><real>0</real><key>startSize</key><real>24</real><key>startSizeVariance</key><real>8</real>
<key>startColor</key><string>{255,220,80,200}</string><key>blend</key><string>additive</string></dict></plist>)",
                 folder.c_str());
    std::fclose(f);
    engine::ParticleSystem* p = engine::ParticleSystem::fromFile(plist);
    if (!p) return false;
    p->setPosition(320, 480);
    board->add(p, 5000);
    for (int i = 0; i < 30; ++i) engine::Stage::shared().step();  // emits all 150
    // Spread them over the board (they stand still: speed 0).
    auto& parts = const_cast<std::vector<engine::Particle>&>(p->particles());
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i].pos = {float(int(i * 37 % 600) - 300), float(int(i * 53 % 600) - 300)};
    return true;
}

}  // namespace

static void BM_LevelFrame(benchmark::State& state) {
    const std::string writable = HeadlessLevelDriver::prepareEngineInNewFolder(
        {TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, "tolvaro-bench");
    if (writable.empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    ChallengeEngine::isChallengeMode = false;
    {
        HeadlessLevelDriver driver;
        if (!driver.start(kLevel)) {
            state.SkipWithError("level not loaded");
            return;
        }
        for (int i = 0; i < 60 * 6; ++i) engine::Stage::shared().step();  // drop-in and intro
        PuzzleLayer* board = PuzzleLayer::current();
        std::vector<Gem*> chain = HeadlessLevelDriver::longestChain(board);
        if (chain.size() < 3 || !addParticles(writable, board)) {
            state.SkipWithError("no chain or no particles");
            return;
        }
        if (chain.size() > 5) chain.resize(5);
        touch(engine::Phase::Began, centreOf(board, chain.front()));
        for (const Gem* g : chain) touch(engine::Phase::Moved, centreOf(board, g));

        auto renderer = engine::Renderer::offscreen({640, 960});
        engine::Scene* scene = engine::Stage::shared().running();
        renderer->drawFrame(scene);  // textures and text made once, outside the measure
        for (auto _ : state) renderer->drawFrame(scene);
        state.counters["nodes"] = renderer->stats().nodes;
        state.counters["quads"] = renderer->stats().quads;
        state.counters["draw_calls"] = renderer->stats().batches;
        state.counters["chain"] = double(chain.size());
        touch(engine::Phase::Cancelled, centreOf(board, chain.back()));
        renderer.reset();
        driver.leave();
    }
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
