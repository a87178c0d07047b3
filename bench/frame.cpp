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
    // 20 groups of 50 nodes, two levels deep like a board of tiles.
    int made = 0;
    for (int g = 0; g < 20; ++g) {
        Node* group = Node::make();
        scene->add(group, g);
        ++made;
        for (int i = 0; i < 49 && made < 1000; ++i, ++made) {
            Node* n = Node::make();
            n->setPosition(float(i * 10), float(g * 10));
            group->add(n, i % 3, i);
            if (made % 2 == 0)
                n->run(Action::forever(Action::chain({Action::moveBy(0.5f, {10, 0}), Action::moveBy(0.5f, {-10, 0})})));
        }
    }
    stage.step();  // the first step starts every motion
    for (auto _ : state) stage.step();
    state.counters["nodes"] = made + 1;
    stage.reset();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
