#pragma once
// A running scene with this folder's fixtures as the resource root, for widget tests.
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/testing/Harness.h"

class WidgetScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::shared().setResourceRoots({TOLVARO_TEST_DATA});
        scene = engine::Scene::make();
        h.runScene(scene);
        h.step();
    }
    engine::testing::Harness h;
    engine::Scene* scene = nullptr;
};
