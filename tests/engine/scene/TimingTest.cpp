// When timers and motions fire: frame-exact, without drift, only while their node ticks.
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"

using namespace engine;

using TimingTest = StageTest;

// At 60 frames a second 0.5 s is 30 frames. A timer and a wait of equal length must agree, and
// both are checked one frame early to catch firing too soon. Zero stands for "not fired yet".
TEST_F(TimingTest, HalfSecondDelayFiresOnFrame30) {
    Node* n = child();
    uint64_t byTimer = 0, byAction = 0;
    n->scheduleOnce([&] { byTimer = frame(); }, 0.5f);
    n->run(Action::chain({Action::wait(0.5f), Action::call(nullptr, [&] { byAction = frame(); })}));
    step(29);
    EXPECT_EQ(byTimer, 0u);
    EXPECT_EQ(byAction, 0u);
    step();
    EXPECT_EQ(byTimer, 30u);
    EXPECT_EQ(byAction, 30u);
}

TEST_F(TimingTest, DurationsThatAreNotExactInFloatLandOnTheirFrame) {
    // 0.1f and 1.85f are slightly above 0.1 and 1.85; they still mean 6 and 111 frames.
    Node* n = child();
    uint64_t tenth = 0, drop = 0;
    n->run(Action::chain({Action::wait(0.1f), Action::call(nullptr, [&] { tenth = frame(); })}));
    // A second chain on the same node runs beside the first, not after it: 1.85 s is 111 frames
    // from the start, not from the end of the other chain.
    n->run(Action::chain({Action::moveTo(1.85f, {10, 10}), Action::call(nullptr, [&] { drop = frame(); })}));
    step(120);
    EXPECT_EQ(tenth, 6u);
    EXPECT_EQ(drop, 111u);
}

// Three ways of counting run side by side on one node. If each step were rounded or started late,
// the error would add up over thousands of them, so exact frames are asked for to the very end.
TEST_F(TimingTest, LongSequencesOfWaitsDoNotDrift) {
    Node* n = child();
    std::vector<uint64_t> fired;
    // 0.05 s = 3 frames, 0.1 s = 6 frames: a round is 9 frames; 1111 rounds = 9999 frames.
    std::vector<Action*> steps;
    // The call after the first wait falls on frame 3 of a round and the one after the second on
    // frame 9, which is also where the next round starts.
    for (int i = 0; i < 2; ++i) {
        steps.push_back(Action::wait(i == 0 ? 0.05f : 0.1f));
        steps.push_back(Action::call(nullptr, [&] { fired.push_back(frame()); }));
    }
    n->run(Action::repeat(Action::chain(steps), 1111));
    // A plain chain of 3333 waits of 3 frames.
    uint64_t chainEnd = 0;
    std::vector<Action*> waits;
    // 3333 waits of 3 frames end on frame 9999, one short of the 10000 stepped.
    for (int i = 0; i < 3333; ++i) waits.push_back(Action::wait(0.05f));
    waits.push_back(Action::call(nullptr, [&] { chainEnd = frame(); }));
    n->run(Action::chain(waits));
    // An interval timer at 0.2 s.
    std::vector<uint64_t> ticks;
    n->schedule([&](float) { ticks.push_back(frame()); }, 0.2f);
    step(10000);
    // An assertion that stops the test, since the loop below indexes by this count: 1111 rounds
    // with two calls each.
    ASSERT_EQ(fired.size(), 2222u);
    for (size_t r = 0; r < 1111; ++r) {
        ASSERT_EQ(fired[2 * r], 9 * r + 3) << "round " << r;
        ASSERT_EQ(fired[2 * r + 1], 9 * r + 9) << "round " << r;
    }
    EXPECT_EQ(chainEnd, 9999u);
    // 0.2 s is 12 frames, and 10000 / 12 leaves 833 whole intervals.
    ASSERT_EQ(ticks.size(), 833u);
    for (size_t k = 0; k < ticks.size(); ++k) ASSERT_EQ(ticks[k], 12 * (k + 1)) << "tick " << k;
}

// One row of the table: the arguments given to schedule and the frames on which the calls must
// come.
struct IntervalCase {
    float interval;
    int repeats;
    // Takes the place of the first interval and does not add to it: an interval of 0.25 s with a
    // delay of 0.5 s fires first on frame 30, not 45. With 0 the first call comes after one
    // interval.
    float delay;
    std::vector<uint64_t> frames;  // the frames it fires on within the first 60
};

// StageTest is already a gtest Test, so only the parameter interface is mixed in; TestWithParam
// would bring in a second Test base.
class IntervalTimers : public StageTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalTimers, FireOnTheirFrames) {
    const IntervalCase& c = GetParam();
    Node* n = child();
    std::vector<uint64_t> got;
    n->schedule([&](float) { got.push_back(frame()); }, c.interval, c.repeats, c.delay, "t");
    step(60);
    EXPECT_EQ(got, c.frames);
    // A timer with a set number of repeats removes itself after its last call. The finite rows end
    // by frame 45, so the key must be free by now; a negative count goes on and keeps it.
    if (c.repeats >= 0) {
        EXPECT_FALSE(n->isScheduled("t"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntervalTimers,
                         ::testing::Values(IntervalCase{0.25f, 1, 0, {15, 30}},     // n repeats: n + 1 calls
                                           IntervalCase{0.25f, 1, 0.5f, {30, 45}},  // first call after the delay
                                           IntervalCase{0, 2, 0, {1, 2, 3}},        // every frame
                                           IntervalCase{0, 1, 0.1f, {6, 7}},        // every frame after a delay
                                           IntervalCase{1.0f, -1, 0, {60}},         // for ever
                                           IntervalCase{0.2f, -1, 0, {12, 24, 36, 48, 60}},
                                           IntervalCase{0.01f, 0, 0, {1}}));  // shorter than a frame

// The calls come on frames 30, 45 and 60. Stepping on to 75 leaves room for a fourth, which must
// not come.
TEST_F(TimingTest, TimerDeltaIsTheTimeSinceTheLastCall) {
    Node* n = child();
    std::vector<float> dts;
    n->schedule([&](float dt) { dts.push_back(dt); }, 0.25f, 2, 0.5f);
    // Gives the same node a call on every frame as well, which must not shorten the time that the
    // timer reports.
    n->scheduleUpdate();
    step(75);
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_FLOAT_EQ(dts[0], 0.5f);
    EXPECT_FLOAT_EQ(dts[1], 0.25f);
    EXPECT_FLOAT_EQ(dts[2], 0.25f);
}

TEST_F(TimingTest, KeyedOnceTimersReplaceAndUnschedule) {
    Node* n = child();
    std::vector<std::string> calls;
    n->scheduleOnce([&] { calls.push_back("first"); }, 0.1f, "pick");
    step(3);
    n->scheduleOnce([&] { calls.push_back("second"); }, 0.1f, "pick");  // replaces, counts anew
    EXPECT_TRUE(n->isScheduled("pick"));
    // Reaches frame 8, past frame 6 where the first timer would have fired. The second was set on
    // frame 3 and is due on 9.
    step(5);
    EXPECT_TRUE(calls.empty());
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(n->isScheduled("pick"));

    // Two timers of equal length, one with a key and one without: taking the key away must stop
    // just the one that has it.
    n->scheduleOnce([&] { calls.push_back("gone"); }, 0.1f, "other");
    n->scheduleOnce([&] { calls.push_back("kept"); }, 0.1f);
    n->unschedule("other");
    EXPECT_FALSE(n->isScheduled("other"));
    step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "kept"}));
}

namespace {
// The pointer must be set before the first update, which uses it without a check.
struct Recorder : Node {
    std::vector<std::string>* out = nullptr;
    std::string id;
    void update(float) override { out->push_back(id); }
};
}  // namespace

// A frame has three stages: updates, timers, motions. Updates go in the order they were asked for,
// not in tree order. Motions are grouped by node, and the nodes go in the order of their first
// run, so m2's second motion still comes before m1's.
TEST_F(TimingTest, UpdatesRunBeforeTimersAndMotionsInTheirOrder) {
    std::vector<std::string> order;
    auto* a = make<Recorder>();
    auto* b = make<Recorder>();
    a->out = b->out = &order;
    a->id = "update a";
    b->id = "update b";
    scene->add(a);
    scene->add(b);
    Node* m1 = child();
    Node* m2 = child();
    m2->run(Action::call(nullptr, [&] { order.push_back("motion m2"); }));  // m2's first motion first
    m1->run(Action::call(nullptr, [&] { order.push_back("motion m1"); }));
    m2->run(Action::call(nullptr, [&] { order.push_back("motion m2 second"); }));
    // Asked for before either update, yet it runs after both, as the stage of the frame counts
    // before the order of asking.
    a->scheduleOnce([&] { order.push_back("timer a"); }, 0);
    b->scheduleUpdate();
    a->scheduleUpdate();
    step();
    // b asked for updates first
    EXPECT_EQ(order, (std::vector<std::string>{"update b", "update a", "timer a", "motion m2", "motion m2 second",
                                               "motion m1"}));
}

// The outer timer fires on frame 1. What it adds must wait for frame 2 even with no delay, so a
// callback that schedules itself again cannot keep a frame from ending.
TEST_F(TimingTest, WorkAddedDuringAFrameStartsOnTheNext) {
    Node* n = child();
    uint64_t inner = 0, innerTimer = 0;
    n->scheduleOnce(
        [&] {
            n->run(Action::call(nullptr, [&] { inner = frame(); }));
            n->scheduleOnce([&] { innerTimer = frame(); }, 0);
        },
        0);
    step();
    EXPECT_EQ(inner, 0u);
    step();
    EXPECT_EQ(inner, 2u);
    EXPECT_EQ(innerTimer, 2u);
}

TEST_F(TimingTest, OffStageWorkWaitsUntilItsNodeEntersAndPausesWhileOff) {
    Node* n = Node::make();
    // The node spends many frames off stage with no parent to hold it, so the test keeps its own
    // reference until the release at the end.
    n->retain();
    uint64_t moved = 0, timed = 0;
    n->run(Action::chain({Action::wait(0.5f), Action::call(nullptr, [&] { moved = frame(); })}));
    n->scheduleOnce([&] { timed = frame(); }, 0.5f);
    // More than three times the 30 frames needed, so anything counting while off stage would have
    // fired.
    step(100);
    EXPECT_EQ(moved, 0u);
    scene->add(n);  // enters on frame 100
    // Uses 20 of the 30 frames. The 50 off stage do not count, so the last 10 run from frame 170
    // to 180.
    step(20);
    n->removeFromParent(false);  // off stage for 50 frames: the clocks stand still
    step(50);
    EXPECT_EQ(moved, 0u);
    scene->add(n);  // frame 170: 10 frames left
    step(9);
    EXPECT_EQ(moved, 0u);
    step();
    EXPECT_EQ(moved, 180u);
    EXPECT_EQ(timed, 180u);
    n->release();
}

TEST_F(TimingTest, PausingTheStageStopsTimersAndMotions) {
    Node* n = child();
    uint64_t fired = 0;
    n->scheduleOnce([&] { fired = frame(); }, 0.5f);
    n->run(Action::moveBy(0.5f, {30, 0}));
    step(10);
    Stage::shared().pause();
    EXPECT_TRUE(Stage::shared().paused());
    // The frame number goes on while the stage is paused, but timers and motions do not. The timer
    // is thus seen on frame 10 + 100 + 20 = 130, and x stays at 30 * 10 / 30 = 10 until the stage
    // resumes.
    step(100);
    EXPECT_EQ(fired, 0u);
    EXPECT_FLOAT_EQ(n->position().x, 10);
    Stage::shared().resume();
    step(20);
    EXPECT_EQ(fired, 130u);
    EXPECT_FLOAT_EQ(n->position().x, 30);
}
