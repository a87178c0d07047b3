// The harness itself: its folder and settings, frame stepping, and the strict check of misses.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

// Options for tests that cause a miss on purpose: with the default strict setting a recorded miss
// fails the test.
HarnessOptions lenient() {
    HarnessOptions o;
    o.strict = false;
    return o;
}

TEST(Harness, WritableFolderAndSettingsLiveOnlyAsLongAsTheHarness) {
    // Declared outside the block so that the path outlives the harness and can be looked up after
    // its destruction.
    std::string folder;
    {
        Harness h;
        folder = h.writable();
        ASSERT_EQ(folder.back(), '/');
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(Files::shared().writableFolder(), folder);
        EXPECT_EQ(Settings::shared().file(), h.settingsFile());
        // rfind from position 0 can match only at the start, so this is a prefix test: the
        // settings file lies inside the writable folder.
        EXPECT_EQ(h.settingsFile().rfind(folder, 0), 0u);
        Settings::shared().setInt("CurrentProgress", 4);
        EXPECT_TRUE(Settings::shared().flush());
        EXPECT_TRUE(std::filesystem::exists(h.settingsFile()));
        EXPECT_EQ(Harness::current(), &h);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Harness::current(), nullptr);
    Harness next;  // a new harness starts from an empty store
    // The fallback -1 differs from the 4 stored above, so a value carried over from the first
    // harness would show.
    EXPECT_EQ(Settings::shared().intOf("CurrentProgress", -1), -1);
}

TEST(Harness, AdvanceStepsWholeFramesOnTheVirtualClock) {
    HarnessOptions o;
    o.window = {320, 480};
    // The epoch is in seconds: the wall clock starts at 1000 * 1000 ms.
    o.epoch = 1000;
    Harness h(o);
    EXPECT_EQ(Stage::shared().winSize(), (Size{320, 480}));
    EXPECT_EQ(Clock::shared().frame(), 0u);
    // Half a second makes 30 frames, so one frame is 1/60 s.
    h.advance(0.5);
    EXPECT_EQ(Clock::shared().frame(), 30u);
    h.advance(1.0 / 120);  // half a frame rounds to one
    EXPECT_EQ(Clock::shared().frame(), 31u);
    EXPECT_EQ(Clock::shared().wallMillis(), 1000 * 1000LL + 517);  // 31 frames = 516.7 ms
}

TEST(Harness, BackgroundPostsTheEngineNotification) {
    Harness h;
    Scene* s = Scene::make();
    int posts = 0;
    Notifications::shared().observe(s, "event_come_to_background", [&](Counted*) { ++posts; });
    h.runScene(s);
    h.background();
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(Stage::shared().paused());
    h.foreground();
    EXPECT_FALSE(Stage::shared().paused());
}

TEST(Harness, CapturesLogLinesAndAlerts) {
    Harness h;
    engine::log("loaded %d levels", 3);
    alertBox("bad grid", "Assert error");
    EXPECT_TRUE(h.logged("loaded 3 levels"));
    ASSERT_EQ(h.alerts().size(), 1u);
    EXPECT_NE(h.alerts()[0].find("bad grid"), std::string::npos);
    EXPECT_NE(h.alerts()[0].find("Assert error"), std::string::npos);
}

TEST(Harness, MissingPictureIsRecordedButTheSpriteIsMade) {
    Harness h(lenient());
    Sprite* s = Sprite::fromFile("GameUI/not_there.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pictureName(), "GameUI/not_there.png");
    Sprite::fromFrame("ball_80x80.png");  // no sheet holds it
    // Stops here if the count is off, since the lines below index the list. Misses are kept in the
    // order in which they happened.
    ASSERT_EQ(misses().size(), 2u);
    EXPECT_EQ(misses()[0].kind, "file");
    EXPECT_EQ(misses()[0].name, "GameUI/not_there.png");
    EXPECT_EQ(misses()[1].kind, "frame");
    EXPECT_EQ(misses()[1].name, "ball_80x80.png");
}

// A function of its own, so that the harness is created and destroyed inside the statement that
// EXPECT_NONFATAL_FAILURE watches. A failure raised after that statement would count against the
// real test.
void strictHarnessWithAMiss() {
    Harness h;
    Sprite::fromFile("GameUI/not_there.png");
}

TEST(Harness, StrictHarnessFailsTheTestOnAMiss) {
    EXPECT_NONFATAL_FAILURE(strictHarnessWithAMiss(), "missing file: GameUI/not_there.png");
    EXPECT_TRUE(misses().empty());  // and leaves nothing for the next test
}

TEST(Harness, NonStrictHarnessLetsMissesPass) {
    {
        // The inner block ends the harness before the list is checked: while a lenient harness
        // lives, its misses stay readable, as in the missing picture test.
        Harness h(lenient());
        Sprite::fromFile("GameUI/not_there.png");
    }
    EXPECT_TRUE(misses().empty());
}

}  // namespace
