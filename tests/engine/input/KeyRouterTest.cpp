// The back key: every running layer that enabled it, the most recently enabled first.
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using probes::Log;
using probes::ProbeLayer;

namespace {

class BackKey : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::make();
        h.runScene(scene);
        // The step lets the scene start running, so layers added by the tests are on the stage at
        // once.
        h.step();
    }
    // Returns a plain pointer. The scene holds the layer, so the pointer is good only until the
    // layer is removed, unless the test keeps a Ref.
    ProbeLayer* layer(const std::string& name) {
        ProbeLayer* l = ProbeLayer::make(name, &log);
        scene->add(l);
        return l;
    }
    engine::testing::Harness h;
    Scene* scene = nullptr;
    Log log;
};

TEST_F(BackKey, MostRecentlyEnabledFirst) {
    ProbeLayer* a = layer("a");
    ProbeLayer* b = layer("b");
    ProbeLayer* c = layer("c");
    a->setBackKeyEnabled(true);
    // Enabled in the order a, c, b but added as a, b, c, so the result b, c, a can come only from
    // the order of enabling.
    c->setBackKeyEnabled(true);
    b->setBackKeyEnabled(true);
    h.back();
    EXPECT_EQ(log, (Log{"b back", "c back", "a back"}));

    log.clear();
    a->setBackKeyEnabled(false);
    a->setBackKeyEnabled(true);  // enabled again: now the most recent
    h.back();
    EXPECT_EQ(log, (Log{"a back", "b back", "c back"}));
}

TEST_F(BackKey, OnlyRunningLayersThatEnabledIt) {
    layer("silent");
    ProbeLayer* gone = layer("gone");
    gone->setBackKeyEnabled(true);
    ProbeLayer* off = layer("off");
    off->setBackKeyEnabled(true);
    off->setBackKeyEnabled(false);
    ProbeLayer* on = layer("on");
    on->setBackKeyEnabled(true);
    ProbeLayer* elsewhere = ProbeLayer::make("elsewhere", &log);  // never on the stage
    // With no parent to hold it, the layer needs this reference to outlive the release pool.
    Ref<ProbeLayer> keep(elsewhere);
    elsewhere->setBackKeyEnabled(true);
    // Still enabled when it leaves: being off the stage is enough to silence it.
    gone->removeFromParent();
    h.back();
    EXPECT_EQ(log, (Log{"on back"}));
}

TEST_F(BackKey, LayerRemovedDuringDeliveryIsSkipped) {
    ProbeLayer* last = layer("last");
    last->setBackKeyEnabled(true);
    ProbeLayer* first = layer("first");
    first->setBackKeyEnabled(true);
    // Enabled last, so it hears the key first and removes the other layer while the delivery is
    // still under way.
    first->onBack = [last] { last->removeFromParent(); };  // frees it: only the scene held it
    h.back();
    EXPECT_EQ(log, (Log{"first back"}));
}

TEST_F(BackKey, LayerThatRemovesItselfIsSafe) {
    ProbeLayer* popup = layer("popup");
    popup->setBackKeyEnabled(true);
    popup->onBack = [popup] { popup->removeFromParent(); };
    h.back();
    // The second press finds no layer left, so the log keeps its single line.
    h.back();
    EXPECT_EQ(log, (Log{"popup back"}));
}

TEST_F(BackKey, LayerInTheNextSceneHearsItOnlyOnceItRuns) {
    ProbeLayer* old = layer("old");
    old->setBackKeyEnabled(true);
    Scene* next = Scene::make();
    ProbeLayer* fresh = ProbeLayer::make("new", &log);
    next->add(fresh);
    // Enabled after "old", so it would be the first to hear the first press if enabling alone were
    // enough.
    fresh->setBackKeyEnabled(true);
    h.back();
    h.runScene(next);
    h.step();
    h.back();
    EXPECT_EQ(log, (Log{"old back", "new back"}));
}

}  // namespace
