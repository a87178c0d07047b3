// Playing ".sam" clips: timed events at their fractions of a section at speed 0.75, looping
// sections, replacement and stopping, the listener's life, poses, and faults that give null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClipPlayer.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A listener written like the batsman: a node that hears its clips.
class Recorder : public Node, public ClipListener {
public:
    // Frames are told relative to start, because the shared clock's own count runs on from one
    // section to the next.
    void clipSectionEnded(int id, const std::string& section) override {
        heard.push_back("end " + section + " @" + std::to_string(Clock::shared().frame() - start) + " id" +
                        std::to_string(id));
        // The line is recorded before the hook runs, so whatever the hook sets off is heard after
        // it.
        if (onEnd) onEnd(section);
    }
    void clipTimedEvent(int, const std::string& section, int eventId) override {
        heard.push_back("event " + std::to_string(eventId) + " " + section + " @" +
                        std::to_string(Clock::shared().frame() - start));
        if (onEvent) onEvent(eventId);
    }
    uint64_t start = 0;
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onEnd;
    std::function<void(int)> onEvent;
};

class ClipPlayerTest : public ::testing::Test {
protected:
    // The scene holds the listener and the listener holds the clip, so removing the listener takes
    // both away. The cache is cleared first so that no clip read by an earlier test is reused.
    void SetUp() override {
        Files::shared().setResourceRoots({TOLVARO_TEST_DATA});
        ClipPlayer::clearCache();
        scene = Scene::make();
        listener = engine::make<Recorder>();
        scene->add(listener);
        h.runScene(scene);
        clip = ClipPlayer::make("anims/batsman.sam", 1, listener);
        ASSERT_NE(clip, nullptr);
        clip->setSpeed(0.75f);
        clip->setAnchor({0, 0});
        listener->add(clip);
    }

    // Notes the frame before playing, so "@n" counts the steps since this call.
    void play(const std::string& section, bool loop) {
        listener->start = Clock::shared().frame();
        clip->play(section, loop);
    }

    Harness h;
    Scene* scene = nullptr;
    Recorder* listener = nullptr;
    ClipPlayer* clip = nullptr;
};

// One section frame lasts 60 / (30 * 0.75) = 2.67 clock frames, and an event is told on the first
// step that reaches it: frame 19 of Std falls at 50.67, so @51; frame 24 of Latecut falls at 64,
// so @64. An event at 1.0 comes before the end on the same step.
TEST_F(ClipPlayerTest, TimedEventsFireAtTheirFractionsOfTheSectionAtSpeed075) {
    // Frames 41, 43 and 45 at 30 fps and speed 0.75 last 109.3, 114.7 and 120 frames of 1/60 s.
    clip->addTimedEvent("Std", 19.0f / 41, 1);
    clip->addTimedEvent("Latecut", 24.0f / 43, 14);  // registered before the earlier one
    clip->addTimedEvent("Latecut", 22.0f / 43, 4);
    clip->addTimedEvent("Shot", 1.0f, 10);
    clip->addTimedEvent("Shot", 0.25f, 6);
    struct Case {
        const char* section;
        int frames;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Std", 120, {"event 1 Std @51", "end Std @110 id1"}},
        {"Latecut", 120, {"event 4 Latecut @59", "event 14 Latecut @64", "end Latecut @115 id1"}},
        {"Shot", 130, {"event 6 Shot @30", "event 10 Shot @120", "end Shot @120 id1"}},
    };
    // The length takes the speed into account: 45 / (30 * 0.75) = 2 seconds.
    EXPECT_DOUBLE_EQ(clip->sectionLength("Shot"), 2.0);
    for (const Case& c : cases) {
        listener->heard.clear();
        play(c.section, false);
        EXPECT_TRUE(clip->playing());
        // Each case steps beyond the end of its section, so an event told twice or after the end
        // would show up as an extra line.
        h.step(c.frames);
        EXPECT_EQ(listener->heard, c.heard) << c.section;
        EXPECT_FALSE(clip->playing());
        EXPECT_EQ(clip->section(), c.section);
    }
}

// The play call itself tells nothing: the first event at 0.0 is heard on the first step. Where the
// loop wraps, as at frame 40, the old cycle's event at 1.0 comes before the new cycle's at 0.0.
// The step to frame 121 shows that the event at the wrap is not told again.
TEST_F(ClipPlayerTest, ALoopingSectionFiresItsEventsEveryCycleAndNeverEnds) {
    // 15 frames at 30 fps, speed 0.75: a cycle of 40 frames.
    clip->addTimedEvent("Idle", 1.0f, 2);
    clip->addTimedEvent("Idle", 0.5f, 1);
    clip->addTimedEvent("Idle", 0.0f, 0);
    play("Idle", true);
    h.step(121);
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"event 0 Idle @1", "event 1 Idle @20", "event 2 Idle @40", "event 0 Idle @40",
                                        "event 1 Idle @60", "event 2 Idle @80", "event 0 Idle @80", "event 1 Idle @100",
                                        "event 2 Idle @120", "event 0 Idle @120"}));
    EXPECT_TRUE(clip->playing());
    EXPECT_TRUE(clip->looping());
}

TEST_F(ClipPlayerTest, PlayingAnotherSectionStopsTheCurrentOneSilently) {
    // At 0.9 of Std this event would fall near frame 98, but Std is replaced after 50 steps, so
    // neither it nor Std's end may be heard.
    clip->addTimedEvent("Std", 0.9f, 1);
    play("Std", false);
    h.step(50);
    play("Shot", false);
    h.step(200);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"end Shot @120 id1"}));
}

// Both stopAllActions and stop halt playback at once and without telling an end, as the 200 steps
// after each one show.
TEST_F(ClipPlayerTest, StoppingTheNodesActionsStopsPlayback) {
    clip->addTimedEvent("Std", 0.9f, 1);
    play("Std", false);
    h.step(10);
    clip->stopAllActions();
    EXPECT_FALSE(clip->playing());
    h.step(200);
    EXPECT_TRUE(listener->heard.empty());

    play("Std", false);
    h.step(10);
    clip->stop();
    EXPECT_FALSE(clip->playing());
    h.step(200);
    EXPECT_TRUE(listener->heard.empty());

    // Pausing the node freezes the playhead.
    play("Shot", false);
    // Only unpaused steps count: 60 + 59 = 119 leaves Shot one short of its 120, the 500 paused
    // steps add nothing, and the last step brings the end.
    h.step(60);
    clip->pause();
    h.step(500);
    clip->resume();
    h.step(59);
    EXPECT_TRUE(listener->heard.empty());
    h.step();
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(ClipPlayerTest, TheListenerMayPlayTheNextSectionFromTheEnd) {
    // The hook runs inside the clip's own end notice, so a section started there must survive the
    // rest of that step: Idle has to be playing once the step is over.
    listener->onEnd = [this](const std::string& s) {
        if (s == "Std") clip->play("Idle", true);
    };
    play("Std", false);
    h.step(110);
    EXPECT_EQ(clip->section(), "Idle");
    EXPECT_TRUE(clip->playing());
    h.step(400);
    // Idle loops and has no events here, so Std's end stays the only line after 400 more steps.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"end Std @110 id1"}));
}

TEST_F(ClipPlayerTest, TheListenerMayStopOrReplaceTheSectionFromAnEvent) {
    // The batsman's special shot: its event at 1.0 sends it back to idle, which stops the
    // motions of the node that is telling the event; its end is then never told.
    clip->addTimedEvent("Shot", 1.0f, 10);
    // Both events fall due on the same step, so stopping in the first must also drop the second.
    clip->addTimedEvent("Shot", 1.0f, 11);
    listener->onEvent = [this](int id) {
        if (id == 10) clip->stopAllActions();
    };
    play("Shot", false);
    h.step(200);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"event 10 Shot @120"}));
    EXPECT_FALSE(clip->playing());

    // An event that plays another section hands over at once.
    listener->heard.clear();
    clip->addTimedEvent("Std", 0.5f, 1);
    listener->onEvent = [this](int id) {
        if (id == 1) clip->play("Idle", true);
    };
    play("Std", false);
    // Std's event falls at frame 55. The steps go on well past frame 110, where Std's end would be
    // heard if the hand-over left it running.
    h.step(300);
    EXPECT_EQ(listener->heard.size(), 1u) << "nothing of Std after the hand-over";
    EXPECT_EQ(clip->section(), "Idle");
    EXPECT_TRUE(clip->playing());
}

TEST_F(ClipPlayerTest, ADestroyedListenerIsNeverCalled) {
    // The orphan hangs from the scene and is kept by this Ref, so it outlives its listener. Its
    // event is due at frame 60, fifty steps after the listener goes.
    Ref<ClipPlayer> orphan(ClipPlayer::make("anims/batsman.sam", 7, listener));
    scene->add(orphan.get());
    orphan->addTimedEvent("Shot", 0.5f, 3);
    orphan->play("Shot", false);
    h.step(10);
    // After this line the fixture's listener and clip pointers must not be used.
    listener->removeFromParent();  // the listener (and the clip it holds) goes
    h.step(200);
    EXPECT_FALSE(orphan->playing());
}

TEST_F(ClipPlayerTest, KeysPoseThePartsAndTheLastFrameStays) {
    Sprite* bat = clip->part("bat");
    Sprite* body = clip->part("body");
    ASSERT_NE(bat, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(bat->pictureName(), "parts/bat.png");
    EXPECT_EQ(bat->anchor(), (Point{0.5f, 0}));
    EXPECT_EQ(clip->size(), (Size{100, 200}));

    play("Std", false);
    h.step(55);  // 55 / 109.33 of the section: frame 20.625 of 41
    // At 30 fps and speed 0.75 the clip runs 22.5 frames a second, so f = 55 / 109.33 * 41 =
    // 20.625. The bat is then turned by about -45.3 degrees and scaled to about 1.5.
    const float f = 55.0f / (41.0f / 22.5f * 60.0f) * 41.0f;
    EXPECT_NEAR(bat->rotation(), -90.0f * f / 41.0f, 1e-3);
    EXPECT_NEAR(bat->scale(), 1.0f + f / 41.0f, 1e-5);
    EXPECT_FALSE(body->visible());
    // The 115 steps in total pass the end at 109.33, so what is checked here is the pose left by a
    // finished section.
    h.step(60);
    EXPECT_FLOAT_EQ(bat->rotation(), -90);
    EXPECT_FLOAT_EQ(bat->scale(), 2);
    EXPECT_TRUE(body->visible());

    // A new section starts from the parts' own pose; curves shape the way.
    play("Shot", false);
    // Checked before any step: the play call itself must put the parts back, or the bat would
    // still show the -90 left by Std.
    EXPECT_FLOAT_EQ(bat->rotation(), 0);
    // 60 of Shot's 120 steps are half the way, and the body's height goes from 100 towards 190
    // along the curve, not in a straight line.
    h.step(60);
    EXPECT_NEAR(body->position().y, 100 + 90 * applyCurve(Curve::EaseOut, 0.5f), 1e-3);
}

TEST_F(ClipPlayerTest, APartTakenOffTheNodeIsStillPosedSafely) {
    clip->part("bat")->removeFromParent();  // nobody else holds it now but the clip
    play("Std", false);
    h.step(115);
    Sprite* bat = clip->part("bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_FLOAT_EQ(bat->rotation(), -90);
    // Posing the part must not put it back under the node.
    EXPECT_EQ(bat->parent(), nullptr);
}

TEST_F(ClipPlayerTest, ASpeedChangeKeepsThePlayhead) {
    play("Shot", false);
    h.step(60);            // half way at 0.75
    clip->setSpeed(1.5f);  // the other half now lasts 0.5 s
    // 30 steps are left at the new speed, so 29 stay silent and the next one ends the section at
    // 60 + 30 = 90.
    h.step(29);
    EXPECT_TRUE(listener->heard.empty());
    h.step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"end Shot @90 id1"}));
    // A speed of zero is refused and the former one kept.
    clip->setSpeed(0);
    EXPECT_FLOAT_EQ(clip->speed(), 1.5f);
}

TEST_F(ClipPlayerTest, PartsAreReplacedByNameAndUnknownNamesAreMisses) {
    clip->replacePart("bat", "parts/bat_gold.png");
    EXPECT_EQ(clip->part("bat")->pictureName(), "parts/bat_gold.png");
    play("Std", false);
    EXPECT_EQ(clip->part("bat")->pictureName(), "parts/bat_gold.png") << "a replacement outlives a new section";
    EXPECT_TRUE(misses().empty());

    // Each of these three calls names something the clip lacks. Each is recorded as a miss, in
    // call order, and Std plays on undisturbed.
    clip->replacePart("glove", "parts/bat.png");
    clip->play("Four", false);
    clip->addTimedEvent("Spl5", 0.5f, 1);
    ASSERT_EQ(misses().size(), 3u);
    EXPECT_EQ(misses()[0].kind, "part");
    EXPECT_EQ(misses()[1].kind, "section");
    EXPECT_EQ(misses()[1].name, "anims/batsman.sam:Four");
    EXPECT_EQ(misses()[2].name, "anims/batsman.sam:Spl5");
    EXPECT_EQ(clip->section(), "Std") << "an unknown section changes nothing";
    EXPECT_TRUE(clip->playing());
    // The list of misses is shared, so it is emptied here rather than left for the next test.
    clearMisses();
}

TEST_F(ClipPlayerTest, FramesComeFromTheClipsSheetsReadOnce) {
    // Emptying the shared cache first means that a frame found below must have been read while the
    // ball was made.
    FrameCache::shared().clear();
    Ref<ClipPlayer> ball(ClipPlayer::make("anims/ball.sam", 2, nullptr));
    ASSERT_NE(ball.get(), nullptr);
    Sprite* part = ball->part("ball");
    ASSERT_NE(part->frame(), nullptr) << "the sheet was read into the frame cache";
    EXPECT_EQ(part->frame(), FrameCache::shared().find("ball.png"));
    EXPECT_EQ(part->frame()->rect(), (Rect{0, 0, 8, 8}));

    // The second ball finds its frames cached and reads nothing.
    SpriteFrame* cached = FrameCache::shared().find("ball.png");
    Ref<ClipPlayer> other(ClipPlayer::make("anims/ball.sam", 3, nullptr));
    EXPECT_EQ(other->part("ball")->frame(), cached);

    // Keys and replacements name frames first, then picture files.
    scene->add(ball.get());
    ball->play("spawn", false);
    h.step(12);
    EXPECT_EQ(part->frame(), FrameCache::shared().find("ball_light.png"));
    // This name matches no cached frame, so it is taken as a picture file and the frame becomes
    // null. "ball.png" below does name a frame, and gives the cached one back.
    ball->replacePart("ball", "parts/bat_gold.png");
    EXPECT_EQ(part->frame(), nullptr);
    EXPECT_EQ(part->pictureName(), "parts/bat_gold.png");
    ball->replacePart("ball", "ball.png");
    EXPECT_EQ(part->frame(), cached);
    EXPECT_TRUE(misses().empty());
    FrameCache::shared().clear();
}

TEST_F(ClipPlayerTest, MalformedClipsAreLoggedWithTheFileAndGiveNull) {
    EXPECT_EQ(ClipPlayer::make("anims/broken.sam", 1, nullptr), nullptr);
    EXPECT_TRUE(h.logged("clip anims/broken.sam: sections[0].frames: expected 1..100000"));

    EXPECT_EQ(ClipPlayer::make("anims/absent.sam", 1, nullptr), nullptr);
    EXPECT_TRUE(h.logged("clip anims/absent.sam: file not found"));
    // Only the absent file counts as a miss; the broken one was found, and its fault is just
    // logged.
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "file");
    clearMisses();

    struct Case {
        const char* text;
        const char* logged;
    };
    // The message gives the path to the fault, with indexes from 0: a key at frame 3 in a section
    // of 2 frames is told as sections[0].keys.p[0].f. The "clip/2" text also has empty sections,
    // yet the format must be named.
    const Case cases[] = {
        {"{", "not JSON"},
        {R"({"format": "clip/2", "fps": 30, "sections": []})", "format: expected \"clip/1\""},
        {R"({"format": "clip/1", "fps": 0, "sections": [{"name": "a", "frames": 1}]})", "fps: expected 0 < fps"},
        {R"({"format": "clip/1", "fps": 30, "sections": []})", "sections: expected a non-empty array"},
        {R"({"format": "clip/1", "fps": 30, "sections": [{"name": "a", "frames": 2, "keys": {"arm": []}}]})",
         "sections[0].keys.arm: no part \"arm\""},
        {R"({"format": "clip/1", "fps": 30, "parts": [{"name": "p", "file": "x.png"}],
            "sections": [{"name": "a", "frames": 2, "keys": {"p": [{"f": 3, "scale": 1}]}}]})",
         "sections[0].keys.p[0].f: frame outside the section"},
        {R"({"format": "clip/1", "fps": 30, "parts": [{"name": "p", "file": "x.png"}],
            "sections": [{"name": "a", "frames": 2, "keys": {"p": [{"f": 1}]}}]})",
         "sections[0].keys.p[0]: a key sets nothing"},
        {R"({"format": "clip/1", "fps": 30, "sections": [{"name": "a", "frames": 2}, {"name": "a", "frames": 3}]})",
         "sections[1]: section \"a\" repeated"},
        {R"({"format": "clip/1", "fps": 30, "parts": [{"name": "p"}], "sections": [{"name": "a", "frames": 2}]})",
         "parts[0]: a part needs one of \"frame\" or \"file\""},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so a line left by an earlier one cannot satisfy the
        // check below.
        h.clearLog();
        const std::string t = c.text;
        EXPECT_EQ(ClipPlayer::fromBytes(reinterpret_cast<const uint8_t*>(t.data()), t.size(), "inline.sam", 1, nullptr),
                  nullptr)
            << t;
        EXPECT_TRUE(h.logged("clip inline.sam: ") && h.logged(c.logged)) << t << "\nexpected: " << c.logged;
    }
}

}  // namespace
