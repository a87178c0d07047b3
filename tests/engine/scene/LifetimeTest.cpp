// Ownership: what a node's removal and destruction do to its timers, motions and keep-alives.
#include "StageFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

using LifetimeTest = StageTest;

namespace {
struct Probe : Counted {
    bool* gone;
    explicit Probe(bool* g) : gone(g) {}
    ~Probe() override { *gone = true; }
};
}  // namespace

TEST_F(LifetimeTest, PausingANodeFreezesItsOwnWorkNotItsChildrens) {
    Node* parent = child();
    Node* kid = child(parent);
    int parentCalls = 0, kidCalls = 0;
    parent->run(Action::moveBy(1.0f, {60, 0}));
    parent->schedule([&](float) { ++parentCalls; }, 0);
    kid->run(Action::moveBy(1.0f, {60, 0}));
    kid->schedule([&](float) { ++kidCalls; }, 0);
    step(10);
    parent->pause();
    step(20);
    EXPECT_FLOAT_EQ(parent->position().x, 10);
    EXPECT_EQ(parentCalls, 10);
    EXPECT_FLOAT_EQ(kid->position().x, 30);
    EXPECT_EQ(kidCalls, 30);
    parent->resume();
    step(50);  // resumes where it stopped: 50 more frames to its end
    EXPECT_FLOAT_EQ(parent->position().x, 60);
    EXPECT_EQ(parent->runningActions(), 0u);
    EXPECT_EQ(parentCalls, 60);
}

TEST_F(LifetimeTest, RemovingANodeCancelsItsPendingCallsAndTimers) {
    Node* parent = child();
    Node* kid = child(parent);
    Ref<Node> holdParent(parent), holdKid(kid);
    int calls = 0;
    kid->run(Action::chain({Action::wait(0.2f), Action::call(nullptr, [&] { ++calls; })}));
    kid->scheduleOnce([&] { ++calls; }, 0.2f);
    parent->run(Action::chain({Action::wait(0.2f), Action::call(nullptr, [&] { ++calls; })}));
    step(5);
    parent->removeFromParent();  // with clean-up, the child's work too
    EXPECT_EQ(parent->runningActions(), 0u);
    EXPECT_EQ(kid->runningActions(), 0u);
    EXPECT_FALSE(kid->running());
    kid->removeFromParent(false);
    scene->add(kid);  // back on stage: nothing left to run
    step(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(LifetimeTest, ADestroyedNodeWithPendingWorkIsNeverCalled) {
    Node* n = Node::make();
    n->retain();
    scene->add(n);
    int calls = 0;
    n->scheduleOnce([&] { ++calls; }, 0.1f);
    n->schedule([&](float) { ++calls; }, 0);
    n->scheduleUpdate();
    n->run(Action::chain({Action::wait(0.1f), Action::callWith(nullptr, [&](Node* r) { ++calls, r->setTag(1); })}));
    n->removeFromParent(false);  // no clean-up: the work stays, the node is then destroyed
    n->release();
    step(20);  // under ASan any call into the freed node fails here
    EXPECT_EQ(calls, 0);
}

TEST_F(LifetimeTest, ANodeThatRemovesItselfStopsItsOwnChain) {
    Node* n = child();
    int after = 0;
    bool gone = false;
    auto* probe = make<Probe>(&gone);
    n->run(Action::chain({Action::wait(0.1f), Action::removeSelf(), Action::call(probe, [&] { ++after; })}));
    step(10);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(gone);  // the node, its chain and the chain's keep-alive are all gone
}

TEST_F(LifetimeTest, KeepAliveIsHeldUntilTheCallIsDone) {
    bool gone = false;
    auto* probe = make<Probe>(&gone);
    Node* n = child();
    int seenAlive = 0;
    n->run(Action::chain({Action::wait(0.5f), Action::call(probe, [&] { seenAlive += gone ? 0 : 1; })}));
    step(29);  // the pool let go of the probe on frame 1; the action still holds it
    EXPECT_FALSE(gone);
    step();
    EXPECT_EQ(seenAlive, 1);
    step();  // the finished action is released, and with it the probe
    EXPECT_TRUE(gone);
}

TEST_F(LifetimeTest, KeepAliveIsReleasedWhenTheActionIsStopped) {
    bool gone = false;
    auto* probe = make<Probe>(&gone);
    Node* n = child();
    n->run(Action::chain({Action::wait(1.0f), Action::callWithValue(probe, 7, [](Node*, const std::any&) {})}));
    step(5);
    EXPECT_FALSE(gone);
    n->stopAllActions();
    EXPECT_TRUE(gone);
}

TEST_F(LifetimeTest, NothingSurvivesASceneTeardown) {
    Stage::shared().reset();
    ReleasePool::drain();
    const size_t before = Counted::live();
    Scene* s = Scene::make();
    Stage::shared().runFirst(s);
    for (int i = 0; i < 50; ++i) {
        Node* n = Node::make();
        s->add(n, i % 3);
        Node* inner = Node::make();
        n->add(inner);
        n->run(Action::forever(Action::chain({Action::moveBy(0.2f, {1, 0}), Action::call(n, [] {})})));
        inner->scheduleOnce([] {}, 5);
        inner->setUserObject(make<Counted>());
    }
    Layer* layer = Layer::make();
    layer->setTouchEnabled(true);
    layer->setBackKeyEnabled(true);
    s->add(layer);
    step(30);
    Stage::shared().replace(Scene::make());
    step(2);
    Stage::shared().reset();
    EXPECT_EQ(Counted::live(), before);
}
