// The openers registry: what a screen opens in a subsystem above its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scope.h"
#include "engine/testing/Harness.h"
#include "ui/Openers.h"

// Takes openers through a registry reached by static calls: one is added under a key, run by
// open() on the host passed in, replaced by a later one, and removed with its scope or by clear().
// Every test builds its own Harness first, and the miss test counts on no LevelMap opener being
// left registered.
TEST(OpenersTest, AnOpenerRunsOnItsHostAndAnswersWhatItOpened) {
    engine::testing::Harness h;
    engine::Ref<engine::Node> hud(engine::Node::make());
    engine::Node* seenHost = nullptr;
    ui::Openers::add(ui::opener::ChallengeSentPopUp, [&](engine::Node* host) {
        seenHost = host;
        engine::Node* popUp = engine::Node::make();
        // Being the host's child keeps the pop-up reachable through the raw pointer once the
        // lambda has returned.
        host->add(popUp, 5010);
        return popUp;
    });
    ASSERT_TRUE(ui::Openers::has(ui::opener::ChallengeSentPopUp));
    engine::Node* opened = ui::Openers::open(ui::opener::ChallengeSentPopUp, hud.get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(seenHost, hud.get());
    EXPECT_EQ(opened->parent(), hud.get());
    EXPECT_EQ(opened->z(), 5010);

    // A second registration replaces the first.
    int calls = 0;
    ui::Openers::add(ui::opener::ChallengeSentPopUp, [&](engine::Node*) -> engine::Node* {
        ++calls;
        return nullptr;
    });
    // Null is also what a miss answers, so the call count of 1 proves that the new opener ran.
    EXPECT_EQ(ui::Openers::open(ui::opener::ChallengeSentPopUp, hud.get()), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(OpenersTest, NothingRegisteredIsAMissThatAStrictTestSees) {
    engine::testing::Harness h;
    h.setStrict(false);  // the miss below is the point of the test
    EXPECT_EQ(ui::Openers::open(ui::opener::LevelMap), nullptr);
    // Stops the test here unless exactly one miss was recorded, since index 0 is read next.
    ASSERT_EQ(engine::misses().size(), 1u);
    EXPECT_EQ(engine::misses()[0].kind, "opener");
    EXPECT_EQ(engine::misses()[0].name, "LevelMap");
    EXPECT_TRUE(h.logged("nothing opens LevelMap"));
}

TEST(OpenersTest, RegistrationsBelongToTheLaunch) {
    engine::testing::Harness h;
    ui::Openers::add(ui::opener::HomeScreen, [](engine::Node*) -> engine::Node* { return nullptr; });
    ui::Openers::add(ui::opener::LevelMap, [](engine::Node*) -> engine::Node* { return nullptr; });
    // Dropping the narrower scope must leave the openers in place.
    engine::Scopes::drop(engine::Scope::Level);
    EXPECT_TRUE(ui::Openers::has(ui::opener::HomeScreen));
    engine::Scopes::drop(engine::Scope::Launch);
    EXPECT_FALSE(ui::Openers::has(ui::opener::HomeScreen));
    EXPECT_FALSE(ui::Openers::has(ui::opener::LevelMap));
    // Registered again because the drop emptied the registry; otherwise the check after clear()
    // would pass without clear() doing anything.
    ui::Openers::add(ui::opener::LevelMap, [](engine::Node*) -> engine::Node* { return nullptr; });
    ui::Openers::clear();
    EXPECT_FALSE(ui::Openers::has(ui::opener::LevelMap));
}
