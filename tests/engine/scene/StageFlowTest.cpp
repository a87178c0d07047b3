// Scene replacement, the fade, and the application's life-cycle entries.
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/Action.h"
#include "engine/Notifications.h"

using namespace engine;

namespace {
// A scene that writes its hooks with the frame they ran on.
struct Watched : Scene {
    // Set by watched() before the scene is used. The destructor writes here too, so the vector has
    // to outlive the scene and not just its time on stage.
    std::vector<std::string>* log = nullptr;
    std::string id;
    // An entry reads like "a enter 1": the id, the hook and the frame. The tests compare these
    // strings whole.
    void note(const char* what) { log->push_back(id + " " + what + " " + std::to_string(Clock::shared().frame())); }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEntered() override {
        Scene::onEntered();
        note("entered");
    }
    // Noted before the base call, so the entry stands ahead of whatever the base class does on
    // leaving.
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }
    // Carries no frame number, so the tests check only its place among the other entries.
    ~Watched() override { log->push_back(id + " gone"); }
};

// The scene comes back without a reference held for the caller. Hand it to the stage or keep it in
// a Ref before the next step, since a step empties the pool.
Watched* watched(std::vector<std::string>* log, const char* id) {
    auto* s = make<Watched>();
    s->init();
    s->log = log;
    s->id = id;
    return s;
}
}  // namespace

// The log outlives the scenes: the fixture's TearDown resets the stage before it goes.
class StageFlow : public StageTest {
protected:
    std::vector<std::string> log;
};

TEST_F(StageFlow, ReplaceIsAppliedAtTheStartOfTheNextFrame) {
    Watched* a = watched(&log, "a");
    Stage::shared().replace(a);
    step();  // frame 1: the first scene goes, a comes
    EXPECT_EQ(Stage::shared().running(), a);
    Watched* b = nullptr;
    uint64_t timerFrame = 0;
    // Asked on frame 1, and 0.1 s is 6 frames, so it fires on frame 7. The replacement asked from
    // inside the callback is then applied on frame 8, and the running frame finishes with the old
    // scene.
    a->scheduleOnce(
        [&] {
            timerFrame = frame();
            b = watched(&log, "b");
            Stage::shared().replace(b);
            EXPECT_EQ(Stage::shared().running(), a);  // not yet
            EXPECT_TRUE(Stage::shared().inTransition());
        },
        0.1f);
    step(6);
    EXPECT_EQ(timerFrame, 7u);
    EXPECT_EQ(Stage::shared().running(), a);
    step();
    EXPECT_EQ(Stage::shared().running(), b);
    EXPECT_FALSE(Stage::shared().inTransition());
    // The old scene exits and is cleaned up before the new one enters, but it is destroyed only
    // after the new one has fully entered.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter 1", "a entered 1", "a exit 8", "a cleanup 8", "b enter 8",
                                             "b entered 8", "a gone"}));
}

TEST_F(StageFlow, FadeSwapsScenesAtItsMiddleAndFinishesAtItsEnd) {
    Watched* a = watched(&log, "a");
    Stage::shared().replace(a);
    step();
    // Drops a's entries from entering, so that the list below holds only what the fade does.
    log.clear();
    Watched* b = watched(&log, "b");
    int oldTicks = 0, newTicks = 0;
    a->schedule([&](float) { ++oldTicks; }, 0);
    // Scheduled while b is still off stage, so it waits. b enters on frame 31 and its first tick
    // comes on 32.
    b->schedule([&](float) { ++newTicks; }, 0);
    Stage::shared().replaceWithFade(b, 1.0f);  // asked on frame 1: 60 frames, middle at 31
    EXPECT_TRUE(Stage::shared().inTransition());
    std::vector<float> cover;
    for (int i = 0; i < 60; ++i) {
        step();
        // Entry i is taken on frame i + 2. The cover rises over 30 frames and falls over the next
        // 30: entry 14 is 15/30, entry 28 is 29/30 and so within 0.04 of full, and entry 59 is the
        // last frame, with nothing covered.
        cover.push_back(Stage::shared().coverAmount());
        // The last frame before the swap, when the old scene must still be the running one.
        if (frame() == 30) {
            EXPECT_EQ(Stage::shared().running(), a);
        }
    }
    EXPECT_EQ(Stage::shared().running(), b);
    EXPECT_FALSE(Stage::shared().inTransition());
    // onEnter comes with the swap, but onEntered waits until the fade is over. The old scene,
    // though cleaned up at the swap, is destroyed only after that.
    EXPECT_EQ(log, (std::vector<std::string>{"a exit 31", "a cleanup 31", "b enter 31", "b entered 61", "a gone"}));
    EXPECT_EQ(oldTicks, 30);             // frames 2..31: the old scene runs until the swap
    EXPECT_EQ(newTicks, 30);             // frames 32..61
    EXPECT_NEAR(cover[14], 0.5f, 1e-3);  // frame 16: half covered
    EXPECT_NEAR(cover[28], 1.0f, 0.04f);
    EXPECT_NEAR(cover[44], 0.5f, 1e-3);
    EXPECT_EQ(cover[59], 0.0f);
}

TEST_F(StageFlow, AReplacementAskedDuringAFadeWaitsForItsEnd) {
    Watched* b = watched(&log, "b");
    // Needs a Ref because three frames pass before the stage is given the scene, and the first of
    // them empties the pool.
    Ref<Watched> c(watched(&log, "c"));
    Stage::shared().replaceWithFade(b, 0.2f);  // 12 frames: swap on 6, end on 12
    step(3);
    Stage::shared().replace(c.get());
    // Reaches frame 12, where the fade ends. The waiting replacement is not applied on that frame
    // but on the next, 13.
    step(9);
    EXPECT_EQ(Stage::shared().running(), b);
    step();
    EXPECT_EQ(Stage::shared().running(), c.get());
    EXPECT_EQ(log, (std::vector<std::string>{"b enter 6", "b entered 12", "b exit 13", "b cleanup 13", "c enter 13",
                                             "c entered 13", "b gone"}));
}

TEST_F(StageFlow, ResetDuringAFadeLeavesNothingBehind) {
    // Clears away the fixture's own scene first, so that the count taken next holds only what
    // lives on without a scene. The fixture's scene pointer must not be used after this.
    Stage::shared().reset();
    ReleasePool::drain();
    const size_t before = Counted::live();
    Stage::shared().runFirst(Scene::make());
    Scene* next = Scene::make();
    next->add(Node::make());
    // An endless action on a scene that has not entered yet: it never finishes by itself, so only
    // the reset can free it.
    next->run(Action::forever(Action::wait(1)));
    Stage::shared().replaceWithFade(next, 1.0f);
    // Stops well short of the swap at 30 frames, so the reset finds both the old scene and the
    // incoming one in the stage's hands.
    step(10);
    Stage::shared().reset();
    EXPECT_EQ(Counted::live(), before);
}

namespace {
// Only the background and foreground hooks write to the log. Launches are counted apart, so they
// do not disturb the order being checked.
struct TestApp : App {
    std::vector<std::string> log;
    int launches = 0;
    bool didFinishLaunching() override {
        ++launches;
        return true;
    }
    void didEnterBackground() override { log.push_back("background hook"); }
    void willEnterForeground() override { log.push_back("foreground hook"); }
};
// Has no content; it only gives the notification an owner by which it can be removed again.
struct Observer : Counted {};
}  // namespace

TEST(AppLifeCycle, LaunchesOnceAndPostsAfterTheBackgroundHook) {
    TestApp app;
    EXPECT_EQ(App::shared(), &app);
    EXPECT_TRUE(app.run());
    // The second run must still report success, yet not call didFinishLaunching again.
    EXPECT_TRUE(app.run());
    EXPECT_EQ(app.launches, 1);
    Ref<Observer> obs(make<Observer>());
    Notifications::shared().observe(obs.get(), "event_come_to_background",
                                    [&](Counted*) { app.log.push_back("posted"); });
    // Before a view is attached neither hook runs; the notification is posted all the same.
    Stage::shared().reset();
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(app.log, (std::vector<std::string>{"posted"}));
    app.log.clear();
    Stage::shared().attachView();
    // With a view the hook runs before the notification is posted, so observers see whatever state
    // the hook has left.
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(app.log, (std::vector<std::string>{"background hook", "posted", "foreground hook"}));
    Stage::shared().reset();
    EXPECT_FALSE(Stage::shared().hasView());
    // The callback refers to app, a local of this test, so it must be unregistered before the test
    // returns.
    Notifications::shared().forgetAll(obs.get());
    ReleasePool::drain();
}
