#pragma once
// A running scene on a fresh stage, stepped by hand on the virtual clock.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Layer.h"
#include "engine/Stage.h"

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Stage::shared().reset();
        engine::Clock::shared().reset();
        scene = engine::Scene::make();
        engine::Stage::shared().runFirst(scene);
    }
    void TearDown() override { engine::Stage::shared().reset(); }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Stage::shared().step();
    }
    static uint64_t frame() { return engine::Clock::shared().frame(); }
    // A plain node added to the running scene.
    engine::Node* child(engine::Node* parent = nullptr, int z = 0) {
        engine::Node* n = engine::Node::make();
        (parent ? parent : scene)->add(n, z);
        return n;
    }

    engine::Scene* scene = nullptr;
};
