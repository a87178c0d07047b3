// One frame of a level scene drawn by the software renderer at 640 x 960: the board of level 36
// (every kind of tile) after its drop-in with the stadium and the HUD around it, a chain of five being
// drawn (the finger still down, so its lines show) and a burst of particles over the board. In the
// frame of play, the stage steps one frame (not measured) between two measured frames, so what
// moves in play moves here: the batsman, the special tiles, the chain's lines and the particles
// (which shrink and fade over their life).
// The same binary times one opaque 640 x 960 copy, the unit the frame is given in.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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
        renderer->setKeepsStill(state.range(0) != 0);
        engine::Scene* scene = engine::Stage::shared().running();
        renderer->drawFrame(scene);  // textures and text made once, outside the measure
        double kept = 0, hidden = 0, quads = 0, calls = 0, stretched = 0, added = 0, blended = 0;
        const bool play = state.range(1) != 0;
        for (auto _ : state) {
            if (play) {
                state.PauseTiming();
                engine::Stage::shared().step();
                state.ResumeTiming();
            }
            renderer->drawFrame(scene);
            kept += renderer->stats().kept;
            hidden += renderer->stats().hidden;
            quads += renderer->stats().quads;
            calls += renderer->stats().batches;
            stretched += renderer->stats().stretched;
            added += renderer->stats().added;
            blended += renderer->stats().blended;
        }
        state.counters["nodes"] = renderer->stats().nodes;
        state.counters["quads"] = benchmark::Counter(quads, benchmark::Counter::kAvgIterations);
        state.counters["kept"] = benchmark::Counter(kept, benchmark::Counter::kAvgIterations);
        state.counters["hidden"] = benchmark::Counter(hidden, benchmark::Counter::kAvgIterations);
        state.counters["stretched"] = benchmark::Counter(stretched, benchmark::Counter::kAvgIterations);
        state.counters["added"] = benchmark::Counter(added, benchmark::Counter::kAvgIterations);
        state.counters["blended"] = benchmark::Counter(blended, benchmark::Counter::kAvgIterations);
        state.counters["draw_calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
        state.counters["chain"] = double(chain.size());
        touch(engine::Phase::Cancelled, centreOf(board, chain.back()));
        renderer.reset();
        driver.leave();
    }
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
// First argument 1: what does not change is kept in one picture (as drawFrame draws); 0: every
// quad drawn every frame. Second argument 1: the stage steps a frame between two measured frames
// (a frame of play); 0: the same frame is drawn again.
BENCHMARK(BM_LevelFrame)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Args({0, 0})->Unit(benchmark::kMillisecond);

// One opaque 640 x 960 picture copied over the whole output, without blending.
static void BM_OpaqueCopy(benchmark::State& state) {
    auto renderer = engine::Renderer::offscreen({640, 960});
    SDL_Renderer* sdl = renderer ? renderer->sdl() : nullptr;
    SDL_Texture* tex =
        sdl ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 640, 960) : nullptr;
    if (!tex) {
        state.SkipWithError("no texture");
        return;
    }
    std::vector<uint32_t> pixels(640 * 960);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), 640 * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(sdl, tex, nullptr, nullptr);
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyTexture(tex);
}
BENCHMARK(BM_OpaqueCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
