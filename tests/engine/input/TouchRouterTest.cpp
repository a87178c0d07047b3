// Touch dispatch through the real router: priorities, swallowing, ties by draw order, the
// all-at-once layers, and registrations that change or die while a touch is being delivered.
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using probes::Log;
using probes::ProbeLayer;
using probes::TouchProbe;

namespace {

class TouchRouting : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::make();
        h.runScene(scene);
        h.step();
    }
    TouchProbe* probe(const std::string& name, int priority, bool swallow, int z = 0, bool claims = true) {
        TouchProbe* p = TouchProbe::make(name, &log, claims);
        scene->add(p, z);
        TouchRouter::shared().addTargeted(p, p, priority, swallow);
        return p;
    }
    ProbeLayer* groupLayer(const std::string& name) {
        ProbeLayer* l = ProbeLayer::make(name, &log);
        scene->add(l);
        l->setTouchEnabled(true);
        return l;
    }
    void touch(Point p = {10, 10}) {
        h.down(1, p);
        h.move(1, p);
        h.up(1, p);
    }

    engine::testing::Harness h;
    Scene* scene = nullptr;
    Log log;
};

TEST_F(TouchRouting, OffersInRisingPriorityAndEveryClaimantGetsMovesAndEnd) {
    probe("p5", 5, false);
    probe("m10", -10, false);
    probe("p0", 0, false);
    touch();
    EXPECT_EQ(log, (Log{"m10 began", "p0 began", "p5 began", "m10 moved", "p0 moved", "p5 moved", "m10 ended",
                        "p0 ended", "p5 ended"}));
}

TEST_F(TouchRouting, SwallowingClaimHidesTheTouchFromEveryoneAfter) {
    probe("board", 0, false);
    probe("popup", -10, true);
    groupLayer("layer");
    touch();
    EXPECT_EQ(log, (Log{"popup began", "popup moved", "popup ended"}));
}

TEST_F(TouchRouting, SwallowingHandlerThatDeclinesLetsTheTouchThrough) {
    probe("popup", -10, true, 0, /*claims=*/false);
    probe("board", 0, false);
    groupLayer("layer");
    touch();
    EXPECT_EQ(log, (Log{"popup began", "board began", "layer began x1", "board moved", "layer moved x1", "board ended",
                        "layer ended x1"}));
}

TEST_F(TouchRouting, NonSwallowingClaimStillReachesAllAtOnceLayers) {
    probe("board", 0, false);
    groupLayer("layer");
    touch();
    EXPECT_EQ(log,
              (Log{"board began", "layer began x1", "board moved", "layer moved x1", "board ended", "layer ended x1"}));
}

TEST_F(TouchRouting, HandlerThatDeclinedBeganHearsNothingMore) {
    probe("shy", 0, false, 0, /*claims=*/false);
    touch();
    EXPECT_EQ(log, (Log{"shy began"}));
}

// At equal priority the owner drawn on top is offered the touch first, whatever the order of
// registration; the order follows the tree as it is at the moment the touch starts.
TEST_F(TouchRouting, TiesGoToTheTopmostDrawnOwner) {
    TouchProbe* below = probe("below", 0, true, /*z=*/1);
    probe("above", 0, true, /*z=*/2);
    touch();
    EXPECT_EQ(log, (Log{"above began", "above moved", "above ended"}));

    log.clear();
    scene->reorder(below, 3);
    touch();
    EXPECT_EQ(log, (Log{"below began", "below moved", "below ended"}));
}

TEST_F(TouchRouting, TiesFollowTheWholeTreeNotJustTheOwnersZ) {
    // "deep" has a high z inside a parent drawn below "flat"
    Node* lowParent = Node::make();
    scene->add(lowParent, 1);
    TouchProbe* deep = TouchProbe::make("deep", &log);
    lowParent->add(deep, 100);
    TouchRouter::shared().addTargeted(deep, deep, 0, true);
    probe("flat", 0, true, /*z=*/2);
    touch();
    EXPECT_EQ(log.front(), "flat began");
}

TEST_F(TouchRouting, TouchLocationIsInSceneCoordinatesWithYUp) {
    TouchProbe* p = probe("p", 0, true);
    TouchRouter::shared().feed(Phase::Began, 3, {100, 900});  // view: y down from the top
    EXPECT_FLOAT_EQ(p->last.x, 100);
    EXPECT_FLOAT_EQ(p->last.y, 60);  // 960 - 900
    EXPECT_FLOAT_EQ(p->lastView.y, 900);
    TouchRouter::shared().feed(Phase::Ended, 3, {100, 900});
    h.down(2, {40, 700});  // the harness speaks scene coordinates
    EXPECT_FLOAT_EQ(p->last.y, 700);
    EXPECT_FLOAT_EQ(p->lastView.y, 260);
    h.up(2, {40, 700});
}

TEST_F(TouchRouting, HandlerRemovedDuringBeganIsNotOfferedTheTouch) {
    TouchProbe* first = probe("first", -1, false);
    TouchProbe* second = probe("second", 0, false);
    first->onBegan = [second](TouchPoint*) { TouchRouter::shared().remove(second); };
    touch();
    EXPECT_EQ(log, (Log{"first began", "first moved", "first ended"}));
    EXPECT_FALSE(TouchRouter::shared().has(second));
}

TEST_F(TouchRouting, ClaimantRemovedMidTouchGetsNoMoreOfIt) {
    TouchProbe* a = probe("a", 0, false);
    probe("b", 1, false);
    h.down(1, {5, 5});
    TouchRouter::shared().remove(a);
    h.up(1, {5, 5});
    EXPECT_EQ(log, (Log{"a began", "b began", "b ended"}));
}

// The router holds the owner while it is registered; a handler that unregisters itself from its
// own touchEnded stays alive until the delivery is over (ASan catches the other outcome).
TEST_F(TouchRouting, OwnerHeldUntilRemovedEvenFromInsideItsOwnHandler) {
    bool destroyed = false;
    TouchProbe* p = TouchProbe::make("lonely", &log);
    p->destroyed = &destroyed;
    TouchRouter::shared().addTargeted(p, p, 0, true);
    h.step();  // the release pool lets go; only the router holds it now
    ASSERT_FALSE(destroyed);

    p->onEnded = [p](TouchPoint*) {
        TouchRouter::shared().remove(p);
        p->last = {1, 1};  // still alive here: the release waits for the delivery to end
    };
    touch();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log, (Log{"lonely began", "lonely moved", "lonely ended"}));
}

// A handler that is a counted object of its own, registered for a node; when it dies the router
// forgets it (and lets the owner go) instead of calling freed memory.
struct LooseHandler : Counted, TouchHandler {
    explicit LooseHandler(int* calls) : calls(calls) {}
    bool touchBegan(TouchPoint*) override {
        ++*calls;
        return true;
    }
    int* calls;
};

TEST_F(TouchRouting, DestroyedHandlerIsForgottenAndItsOwnerReleased) {
    int calls = 0;
    bool ownerGone = false;
    TouchProbe* owner = TouchProbe::make("owner", &log, false);
    owner->destroyed = &ownerGone;
    auto* loose = new LooseHandler(&calls);
    TouchRouter::shared().addTargeted(loose, owner, 0, true);
    h.step();
    ASSERT_FALSE(ownerGone);
    touch();
    EXPECT_EQ(calls, 1);

    loose->release();
    EXPECT_FALSE(TouchRouter::shared().has(loose));
    EXPECT_TRUE(ownerGone);
    touch();
    EXPECT_EQ(calls, 1);
}

TEST_F(TouchRouting, NodeRemovedFromItsSceneStillHeldWhileRegistered) {
    bool destroyed = false;
    TouchProbe* p = probe("p", 0, true);
    p->destroyed = &destroyed;
    p->removeFromParent();
    h.step();
    EXPECT_FALSE(destroyed);
    touch();
    EXPECT_EQ(log.size(), 3u);
    TouchRouter::shared().removeAllOwnedBy(p);
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchRouting, NewTouchesAreIgnoredDuringATransition) {
    probe("old", 0, true);
    Scene* next = Scene::make();
    TouchProbe* fresh = TouchProbe::make("new", &log);
    next->add(fresh);
    TouchRouter::shared().addTargeted(fresh, fresh, -5, true);
    Stage::shared().replaceWithFade(next, 0.5f);
    h.step();
    ASSERT_TRUE(Stage::shared().inTransition());
    touch();
    EXPECT_TRUE(log.empty());
    h.advance(1.0);
    ASSERT_FALSE(Stage::shared().inTransition());
    touch();
    EXPECT_EQ(log, (Log{"new began", "new moved", "new ended"}));
}

TEST_F(TouchRouting, CancelAllTellsEveryClaimantAndLayer) {
    probe("board", 0, false);
    groupLayer("layer");
    h.down(1, {1, 1});
    h.down(2, {2, 2});
    log.clear();
    TouchRouter::shared().cancelAll();
    EXPECT_EQ(log, (Log{"board cancelled", "layer cancelled x1", "board cancelled", "layer cancelled x1"}));
    h.up(1, {1, 1});  // the platform's late end of a cancelled touch is ignored
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TouchRouting, LayerStopsTakingTouchesWhenItLeavesTheScene) {
    ProbeLayer* l = groupLayer("layer");
    l->removeFromParent();
    touch();
    EXPECT_TRUE(log.empty());
}

}  // namespace
