// Singleton scopes: a scoped instance is made on first use and destroyed with its scope, newest
// first; a scoped pointer only names what the scene tree owns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scope.h"

namespace {

std::vector<std::string> g_events;

struct Tracked {
    explicit Tracked(std::string n) : name(std::move(n)) { g_events.push_back("make " + name); }
    ~Tracked() { g_events.push_back("drop " + name); }
    std::string name;
};

engine::ScopedInstance<Tracked>& launchA() {
    static engine::ScopedInstance<Tracked> s(engine::Scope::Launch, [] { return new Tracked("a"); });
    return s;
}
engine::ScopedInstance<Tracked>& launchB() {
    // Making b uses a: a is older, so b goes first.
    static engine::ScopedInstance<Tracked> s(engine::Scope::Launch, [] {
        launchA().get();
        return new Tracked("b");
    });
    return s;
}
engine::ScopedInstance<Tracked>& level() {
    static engine::ScopedInstance<Tracked> s(engine::Scope::Level, [] { return new Tracked("level"); });
    return s;
}

class ScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scopes::dropAll();
        g_events.clear();
    }
    void TearDown() override { engine::Scopes::dropAll(); }
};

}  // namespace

TEST_F(ScopeTest, AnInstanceIsMadeOnceAndMadeAfreshAfterItsScopeDrops) {
    Tracked* first = launchA().get();
    EXPECT_EQ(launchA().get(), first);
    EXPECT_EQ(launchA().peek(), first);
    EXPECT_EQ(engine::Scopes::count(engine::Scope::Launch), 1u);

    engine::Scopes::drop(engine::Scope::Level);  // another scope: nothing happens
    EXPECT_EQ(launchA().peek(), first);
    engine::Scopes::drop(engine::Scope::Launch);
    EXPECT_EQ(launchA().peek(), nullptr);
    EXPECT_EQ(engine::Scopes::count(engine::Scope::Launch), 0u);
    launchA().get();
    EXPECT_EQ(g_events, (std::vector<std::string>{"make a", "drop a", "make a"}));
}

TEST_F(ScopeTest, AScopeDropsNewestFirstAndDropAllGoesFromTheLevelOut) {
    launchB().get();
    level().get();
    engine::Scopes::dropAll();
    EXPECT_EQ(g_events, (std::vector<std::string>{"make a", "make b", "make level", "drop level", "drop b", "drop a"}));
    // An instance dropped by hand leaves its scope at once.
    launchA().get();
    launchA().drop();
    EXPECT_EQ(engine::Scopes::count(engine::Scope::Launch), 0u);
}

TEST_F(ScopeTest, APointerNamesWithoutOwningAndForgetsWhatIsGone) {
    struct Node {
        int releases = 0;
    };
    static engine::ScopedPointer<Node> slot(engine::Scope::Level, [](Node* n) { ++n->releases; });
    Node board, other;
    slot.set(&board);
    EXPECT_EQ(slot.get(), &board);
    // A destroyed object clears the slot without the drop action; a stranger changes nothing.
    slot.forget(&other);
    EXPECT_EQ(slot.get(), &board);
    slot.forget(&board);
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_EQ(engine::Scopes::count(engine::Scope::Level), 0u);
    // Dropping the scope runs the drop action once and clears it.
    slot.set(&board);
    engine::Scopes::drop(engine::Scope::Level);
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_EQ(board.releases, 1);
    engine::Scopes::drop(engine::Scope::Level);
    EXPECT_EQ(board.releases, 1);
}
