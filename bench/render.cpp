// The software renderer's cost per frame at 640 x 960 against the number of sprites: 80 x 80
// pictures with a transparent rim (a ball), spread over the window, either all upright and
// plain (/0), or mixed (/1): one in four turned at an angle, one in eight at half opacity, one in
// eight tinted. Each iteration is one whole frame: the clear, the walk of the tree, every
// triangle and the blending (no read-back).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Counted.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// A disc of colour on transparent, like a ball's picture.
std::string writeBall(const std::string& folder) {
    Pixels p;
    p.width = p.height = 80;
    p.rgba.resize(80 * 80 * 4);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const int dx = x - 40, dy = y - 40;
            uint8_t* o = &p.rgba[size_t(y * 80 + x) * 4];
            o[0] = 200;
            o[1] = uint8_t(40 + y);
            o[2] = 60;
            o[3] = dx * dx + dy * dy < 38 * 38 ? 255 : 0;
        }
    const std::string path = folder + "ball.png";
    p.savePng(path);
    return path;
}

}  // namespace

static void BM_SpritesFrame(benchmark::State& state) {
    char pattern[] = "/tmp/tolvaro-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temp folder");
        return;
    }
    const std::string folder = std::string(pattern) + "/";
    const std::string ball = writeBall(folder);
    Stage& stage = Stage::shared();
    stage.reset();
    stage.setView({640, 960});
    auto renderer = Renderer::offscreen({640, 960});
    Scene* scene = Scene::make();
    stage.runFirst(scene);
    const int n = int(state.range(0));
    const bool mixed = state.range(1) != 0;
    for (int i = 0; i < n; ++i) {
        Sprite* s = Sprite::fromFile(ball);
        // A fixed scatter over the window (a multiplicative hash, no random source).
        const unsigned h = unsigned(i) * 2654435761u;
        s->setPosition(float(h % 640), float((h >> 10) % 960));
        if (mixed && i % 4 == 1) s->setRotation(float(h % 360));
        if (mixed && i % 8 == 2) s->setOpacity(128);
        if (mixed && i % 8 == 6) s->setColor({120, 255, 180});
        scene->add(s, i % 5);
    }
    ReleasePool::drain();
    for (auto _ : state) renderer->drawFrame(scene);
    state.counters["sprites"] = n;
    state.counters["quads"] = renderer->stats().quads;
    state.counters["draw_calls"] = renderer->stats().batches;
    renderer.reset();
    stage.reset();
    TextureCache::shared().clear();
    ReleasePool::drain();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SpritesFrame)
    ->ArgsProduct({{100, 1000, 5000}, {0, 1}})
    ->ArgNames({"sprites", "mixed"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
