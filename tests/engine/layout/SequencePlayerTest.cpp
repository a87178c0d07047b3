// Playing a layout's sequences: exact completion timing, replacement, the completion target's
// life, keyframes along their named curves, and playback tied to the root's motions.
#include <gtest/gtest.h>

#include <cmath>

#include "TestScreen.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/SequencePlayer.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;
using layouttest::TestScreen;

namespace {

// Loads one layout with named sequences, puts its root in a running scene and drives the player
// frame by frame. Frames run at 60 a second, so 0.4 s is 24 steps.
class SequencePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::shared().setResourceRoots({TOLVARO_TEST_DATA});
        Ref<LoaderLibrary> lib(LoaderLibrary::makeDefault());
        lib->add("TestScreen", LoaderOf<TestScreen>::loader());
        Ref<LayoutReader> reader(LayoutReader::make(lib.get()));
        screen = dynamic_cast<TestScreen*>(reader->readFile("ui/sequences.ccbi"));
        // A fatal failure in SetUp keeps the test body from running, so the tests use screen,
        // player and badge unchecked.
        ASSERT_NE(screen, nullptr);
        // What the game's load functions do: keep the manager and clear the root's reference.
        player = dynamic_cast<SequencePlayer*>(screen->userObject());
        ASSERT_NE(player.get(), nullptr);
        // Safe only after player holds its own Ref, since the root's reference is given up here.
        // From now on the fixture decides how long the player lives.
        screen->setUserObject(nullptr);
        Scene* scene = Scene::make();
        scene->add(screen);
        h.runScene(scene);
        badge = dynamic_cast<Sprite*>(screen->findByName("badge"));
        ASSERT_NE(badge, nullptr);
    }

    // Counts completions and remembers the frame of the last one.
    void watch(Counted* target) {
        // A null target ties the callback to no object's life; with a target, the callback must
        // die with it.
        player->setOnComplete(target, [this] {
            ++completed;
            completedAt = Clock::shared().frame();
        });
    }

    // Declared first and therefore destroyed last, after the player's Ref has been let go.
    Harness h;
    TestScreen* screen = nullptr;
    Ref<SequencePlayer> player;
    Sprite* badge = nullptr;
    int completed = 0;
    uint64_t completedAt = 0;
};

TEST_F(SequencePlayerTest, CompletionFiresAfterExactlyTheDuration) {
    watch(nullptr);
    EXPECT_FLOAT_EQ(player->duration("Appear"), 0.4f);
    const uint64_t start = Clock::shared().frame();
    player->run("Appear");
    EXPECT_EQ(player->running(), "Appear");
    h.step(23);
    EXPECT_EQ(completed, 0);
    h.step();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAt - start, 24u) << "0.4 s is 24 frames";
    EXPECT_EQ(player->running(), "");
    EXPECT_EQ(screen->popUp->position(), (Point{320, 480}));
    // Well past the end, to show that a completion is not repeated.
    h.step(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequencePlayerTest, AZeroSecondSequenceAppliesAtOnceAndCompletesOnTheNextFrame) {
    watch(nullptr);
    // The sequence's keys are put on inside run() itself, but the callback waits for a frame, so a
    // caller can finish its own work first.
    player->run("Empty");
    EXPECT_FALSE(screen->popUp->visible());
    EXPECT_EQ(completed, 0);
    h.step();
    EXPECT_EQ(completed, 1);
}

TEST_F(SequencePlayerTest, ARunReplacesTheCurrentSequenceWhichNeverCompletes) {
    watch(nullptr);
    const uint64_t start = Clock::shared().frame();
    player->run("Appear");
    h.step(10);
    // "In" lasts 60 frames and starts at frame 10, so it completes at 70. After the next 50 steps
    // the count is at 60, long past the 24 at which "Appear" would have ended.
    player->run("In");
    h.step(50);
    EXPECT_EQ(completed, 0) << "the replaced 0.4 s sequence did not complete";
    EXPECT_EQ(player->running(), "In");
    h.step(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAt - start, 70u);
}

TEST_F(SequencePlayerTest, TheHandlerClearsTheCallbackAndChainsTheNextSequence) {
    // The pop-up pattern: completion of "Out" clears the callback and plays "In".
    int outs = 0;
    // The handler drops its own callback and starts another run while the player is still calling
    // it, so the player has to stand being changed from inside that call.
    player->setOnComplete(screen, [this, &outs] {
        ++outs;
        player->clearOnComplete();
        player->run("In");
    });
    player->run("Out");
    // "Out" takes 30 frames, and "In" is already running when the last of them ends.
    h.step(30);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(player->running(), "In");
    h.step(60);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(player->running(), "");
    EXPECT_EQ(screen->popUp->opacity(), 255);

    // Without clearing, the callback stays set for the next run.
    watch(nullptr);
    player->run("Empty");
    h.step();
    player->run("Empty");
    h.step();
    EXPECT_EQ(completed, 2);
}

TEST_F(SequencePlayerTest, ADestroyedTargetIsNeverCalled) {
    Node* target = Node::make();
    // Holds the node past the frames that follow, so that the test chooses when it goes.
    target->retain();
    watch(target);
    player->run("Appear");
    h.step(5);
    // The target goes after 5 of the 24 frames, with the sequence still under way.
    target->release();
    h.step();  // the release pool lets go of it too
    h.step(40);
    EXPECT_EQ(completed, 0);
}

TEST_F(SequencePlayerTest, KeyframesMoveAlongTheirNamedCurves) {
    player->run("Appear");
    EXPECT_EQ(screen->popUp->position(), (Point{320, 1440})) << "the time-0 key is put on at once";
    for (int frame = 1; frame <= 24; ++frame) {
        h.step();
        const float u = float(frame) / 24.0f;
        // The travel is 480 - 1440 = -960, so y starts at 1440 and reaches 480 where the curve
        // reaches 1.
        const float y = 1440 + (480 - 1440) * applyCurve(Curve::BounceOut, u);
        ASSERT_NEAR(screen->popUp->position().y, y, 0.01f) << "frame " << frame;
        ASSERT_FLOAT_EQ(screen->popUp->position().x, 320);
    }
    // The curve is not the straight line: halfway it has covered more than half the way.
    player->run("Out");
    h.step(15);
    // Frame 15 of 30 is u = 0.5. A straight line would leave the opacity near 128; less than 64
    // means that over three quarters of the fade is done.
    const float expected = 255.0f * (1 - applyCurve(Curve::ExpoOut, 0.5f));
    EXPECT_EQ(screen->popUp->opacity(), uint8_t(std::lround(expected)));
    EXPECT_LT(screen->popUp->opacity(), 64);
}

TEST_F(SequencePlayerTest, EveryPropertyKindIsKeyed) {
    struct At {
        int frame;
        float scale, rotation;
        Color3 color;
        const char* picture;
    };
    // Colours run evenly to {200, 100, 50} over 60 frames and are rounded: a quarter of 50 is 12.5
    // and reads 13. Pictures cannot be blended, so the name changes in one step.
    const At table[] = {
        {15, 1.5f, 10, {50, 25, 13}, "ui/star.png"},  // rotation untouched before its first key
        {30, 2.0f, 0, {100, 50, 25}, "ui/star.png"},
        {45, 2.5f, 90 * applyCurve(Curve::EaseIn, 0.5f), {150, 75, 38}, "ui/tick.png"},
        {60, 3.0f, 90, {200, 100, 50}, "ui/tick.png"},
    };
    player->run("Dress");
    int at = 0;
    for (const At& row : table) {
        // The table holds frames counted from the start, so only the difference to the previous
        // row is stepped.
        h.step(row.frame - at);
        at = row.frame;
        EXPECT_NEAR(badge->scale(), row.scale, 1e-4) << row.frame;
        EXPECT_NEAR(badge->rotation(), row.rotation, 1e-3) << row.frame;
        EXPECT_EQ(badge->color(), row.color) << row.frame;
        EXPECT_EQ(badge->pictureName(), row.picture) << row.frame;
    }
    // The two axes are keyed apart, so one can shrink while the other grows.
    EXPECT_FLOAT_EQ(screen->popUp->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(screen->popUp->scaleY(), 2.0f);
}

TEST_F(SequencePlayerTest, PlaybackFollowsTheRootsMotions) {
    watch(nullptr);
    player->run("Appear");
    h.step(10);
    screen->pause();
    h.step(100);
    EXPECT_EQ(completed, 0);
    screen->resume();
    // 10 frames before the pause and 14 after it make the 24 of "Appear".
    h.step(14);
    EXPECT_EQ(completed, 1) << "the paused frames did not count";

    player->run("In");
    h.step(10);
    // The playback is one of the root's own motions, so stopping them all ends the sequence
    // without calling the handler.
    screen->stopAllActions();
    EXPECT_EQ(player->running(), "");
    h.step(100);
    EXPECT_EQ(completed, 1) << "a stopped sequence does not complete";
}

TEST_F(SequencePlayerTest, AnUnknownNameIsAMissedSequence) {
    player->run("Appear");
    // The name is looked up before anything is stopped. The miss is recorded as file and sequence
    // name joined by a colon.
    player->run("Vanish");
    EXPECT_EQ(player->running(), "Appear") << "nothing else changes";
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "sequence");
    EXPECT_EQ(misses()[0].name, "ui/sequences.ccbi:Vanish");
    clearMisses();
}

TEST_F(SequencePlayerTest, PlayerAndRootMayGoInEitherOrder) {
    watch(nullptr);
    player->run("In");
    h.step(5);
    player.reset();  // the manager goes while its sequence plays: the root drops the motion
    h.step(100);
    EXPECT_EQ(completed, 0);

    Ref<SequencePlayer> kept;
    // No TestScreen loader is added, so the root is built as its base type; the player does not
    // depend on the screen class.
    Ref<LoaderLibrary> lib(LoaderLibrary::makeDefault());
    Ref<LayoutReader> reader(LayoutReader::make(lib.get()));
    {
        // This Ref ends with the inner block, and the step after it empties the release pool, so
        // the root is truly gone before the next run().
        Ref<Node> root(reader->readFile("ui/sequences.ccbi"));
        kept = dynamic_cast<SequencePlayer*>(root->userObject());
        kept->run("In");
    }
    h.step();  // the root is gone, its manager is not
    kept->run("Appear");
    EXPECT_TRUE(h.logged("run after its root was destroyed"));
    EXPECT_EQ(kept->running(), "");
}

}  // namespace
