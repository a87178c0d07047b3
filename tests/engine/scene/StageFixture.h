#pragma once
// A running scene on a fresh stage (through the test harness), stepped by hand on the virtual
// clock from frame 0.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Layer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>();
        scene = engine::Scene::make();
        harness->runScene(scene);
    }
    void TearDown() override { harness.reset(); }

    void step(int frames = 1) { harness->step(frames); }
    static uint64_t frame() { return engine::Clock::shared().frame(); }
    // A plain node added to the running scene.
    engine::Node* child(engine::Node* parent = nullptr, int z = 0) {
        engine::Node* n = engine::Node::make();
        (parent ? parent : scene)->add(n, z);
        return n;
    }

    std::unique_ptr<engine::testing::Harness> harness;
    engine::Scene* scene = nullptr;
};
