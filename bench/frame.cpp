// The cost of one frame step: a scene of 1,000 nodes, 500 of them running motions.
#include <benchmark/benchmark.h>

#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Layer.h"
#include "engine/Stage.h"

using namespace engine;

static void BM_FrameStep(benchmark::State& state) {
    Stage& stage = Stage::shared();
    stage.reset();
    Scene* scene = Scene::make();
    stage.runFirst(scene);
    // 20 groups of 49 tiles (1,000 nodes), two levels deep like a board; 500 tiles, spread
    // evenly, move back and forth for ever.
    constexpr int kGroups = 20, kPerGroup = 49, kLeaves = kGroups * kPerGroup, kMoving = 500;
    int nodes = 0, moving = 0;
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::make();
        scene->add(group, g);
        ++nodes;
        for (int i = 0; i < kPerGroup; ++i, ++nodes) {
            Node* n = Node::make();
            n->setPosition(float(i * 10), float(g * 10));
            group->add(n, i % 3, i);
            const int leaf = g * kPerGroup + i;
            if ((leaf * kMoving) / kLeaves != ((leaf + 1) * kMoving) / kLeaves) {
                n->run(Action::forever(Action::chain({Action::moveBy(0.5f, {10, 0}), Action::moveBy(0.5f, {-10, 0})})));
                ++moving;
            }
        }
    }
    stage.step();  // the first step starts every motion
    for (auto _ : state) stage.step();
    state.counters["nodes"] = nodes;
    state.counters["moving"] = moving;
    stage.reset();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
