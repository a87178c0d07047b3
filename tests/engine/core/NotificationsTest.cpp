/*
 * Checks that observers run in the order they were registered, once for each pair of target and
 * name, and that they may go away before or during a post. Targets are counted objects, and
 * destroying one ends its observing. The last test covers the counting itself and the pool that
 * releases made objects later.
 */
#include <gtest/gtest.h>

#include "engine/Counted.h"
#include "engine/Notifications.h"

using namespace engine;

namespace {
struct Target : Counted {};
}  // namespace

TEST(Notifications, OneObserverPerTargetAndNameInRegistrationOrder) {
    Notifications n;
    std::vector<std::string> seen;
    Target* a = new Target;
    Target* b = new Target;
    n.observe(a, "x", [&](Counted*) { seen.push_back("a"); });
    n.observe(a, "x", [&](Counted*) { seen.push_back("a-again"); });  // ignored
    n.observe(b, "x", [&](Counted*) { seen.push_back("b"); });
    n.post("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    a->release();
    b->release();
}

TEST(Notifications, ObserverDestroyedBeforePostIsNotCalled) {
    auto& n = Notifications::shared();
    int calls = 0;
    Target* t = new Target;
    n.observe(t, "gone", [&](Counted*) { ++calls; });
    t->release();  // destroyed: forgotten by the destroy hook
    n.post("gone");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n.observerCount("gone"), 0u);
}

TEST(Notifications, ObserverThatForgetsItselfDuringPostIsSafe) {
    Notifications n;
    Target* t = new Target;
    int calls = 0;
    n.observe(t, "once", [&](Counted*) {
        // The observer drops its own entry while post is still running it; the second post then
        // finds nothing to call.
        ++calls;
        n.forget(t, "once");
    });
    n.post("once");
    n.post("once");
    EXPECT_EQ(calls, 1);
    t->release();
}

TEST(Counted, ReleasePoolDrainsAutoreleasedObjects) {
    size_t before = Counted::live();
    Target* t = make<Target>();
    // Without this extra use the drain would destroy the object.
    t->retain();
    ReleasePool::drain();
    EXPECT_EQ(t->uses(), 1);
    EXPECT_EQ(Counted::live(), before + 1);
    t->release();
    EXPECT_EQ(Counted::live(), before);
}
