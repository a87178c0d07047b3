// What motions do to their node, composition, and the easing curves.
#include <cmath>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/Action.h"
#include "engine/Meter.h"
#include "engine/Node.h"

using namespace engine;

using ActionsTest = StageTest;

TEST_F(ActionsTest, MotionsReachTheirTargetsOnTheirLastFrame) {
    Node* n = child();
    n->setPosition(10, 20);
    n->setOpacity(0);
    // Five motions run side by side, each on a different property. At 60 frames a second, 0.5 s is
    // 30 frames.
    n->run(Action::moveTo(0.5f, {70, 80}));
    n->run(Action::scaleTo(0.5f, 2, 3));
    n->run(Action::rotateTo(0.5f, 90));
    n->run(Action::fadeIn(0.5f));
    n->run(Action::tintTo(0.5f, {0, 128, 255}));
    step(15);  // half way
    // Half of the way from 10 to 70 is 40, and from 20 to 80 is 50. Opacity would be 127.5, hence
    // its tolerance of 1.
    EXPECT_FLOAT_EQ(n->position().x, 40);
    EXPECT_FLOAT_EQ(n->position().y, 50);
    EXPECT_FLOAT_EQ(n->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(n->rotation(), 45);
    EXPECT_NEAR(n->opacity(), 128, 1);
    step(14);
    // After 29 frames all five still run; the 30th must both set the exact targets and remove the
    // motions.
    EXPECT_EQ(n->runningActions(), 5u);
    step();
    EXPECT_EQ(n->runningActions(), 0u);
    EXPECT_EQ(n->position(), Point(70, 80));
    EXPECT_FLOAT_EQ(n->scaleY(), 3);
    EXPECT_FLOAT_EQ(n->rotation(), 90);
    EXPECT_EQ(n->opacity(), 255);
    EXPECT_EQ(n->color(), (Color3{0, 128, 255}));
}

TEST_F(ActionsTest, ChainsStartEachStepFromWhereThePreviousLeftIt) {
    Node* n = child();
    n->run(Action::chain({Action::moveBy(0.1f, {10, 0}), Action::hide(), Action::moveBy(0.1f, {0, 5}),
                          Action::fadeOut(0.1f), Action::show()}));
    // The move ends on frame 6 and hide, which takes no time, acts on that same frame. The second
    // move therefore starts at once and ends on frame 12.
    step(6);
    EXPECT_EQ(n->position(), Point(10, 0));
    EXPECT_FALSE(n->visible());
    step(6);
    EXPECT_EQ(n->position(), Point(10, 5));
    // The fade ends on frame 18, and show runs in that frame too: the node is visible again but
    // still has opacity 0, and the chain is gone.
    step(6);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_TRUE(n->visible());
    EXPECT_EQ(n->runningActions(), 0u);
}

TEST_F(ActionsTest, TogetherEndsWithItsLongestPart) {
    Node* n = child();
    uint64_t end = 0;
    // The parts last 6, 30 and 12 frames. The call comes after the group in the chain, so it
    // records the frame on which the longest part, the wait, ends.
    n->run(
        Action::chain({Action::together({Action::moveBy(0.1f, {6, 0}), Action::wait(0.5f), Action::scaleTo(0.2f, 2)}),
                       Action::call(nullptr, [&] { end = frame(); })}));
    step(6);
    EXPECT_EQ(n->position(), Point(6, 0));
    // Frame 6 is half of the 12-frame scaling from 1 to 2, while the move is already complete.
    EXPECT_FLOAT_EQ(n->scale(), 1.5f);
    step(24);
    EXPECT_EQ(end, 30u);
    EXPECT_FLOAT_EQ(n->scale(), 2);
}

TEST_F(ActionsTest, RepeatAndForever) {
    Node* n = child();
    std::vector<uint64_t> calls;
    // Each round is a 6-frame wait and an instant call. The next round starts without losing a
    // frame, which gives calls on 6, 12 and 18.
    n->run(Action::repeat(Action::chain({Action::wait(0.1f), Action::call(nullptr, [&] { calls.push_back(frame()); })}),
                          3));
    int instant = 0;
    n->run(Action::repeat(Action::call(nullptr, [&] { ++instant; }), 4));  // all on one frame
    Node* m = child();
    // Out and back takes 12 frames, so 60 frames are five full rounds and end at x 0. Three more
    // are half of the next outward move, x 3.
    m->run(Action::forever(Action::chain({Action::moveBy(0.1f, {6, 0}), Action::moveBy(0.1f, {-6, 0})})));
    int perFrame = 0;
    m->run(Action::forever(Action::call(nullptr, [&] { ++perFrame; })));  // once a frame, no hang
    step(1);
    EXPECT_EQ(instant, 4);
    step(59);
    EXPECT_EQ(calls, (std::vector<uint64_t>{6, 12, 18}));
    EXPECT_EQ(n->runningActions(), 0u);
    EXPECT_EQ(perFrame, 60);
    // Neither endless action ever finishes, so both still count as running.
    EXPECT_EQ(m->runningActions(), 2u);
    EXPECT_NEAR(m->position().x, 0, 1e-3);
    step(3);
    EXPECT_NEAR(m->position().x, 3, 1e-3);
}

TEST_F(ActionsTest, CallsGetTheirNodeAndValue) {
    Node* n = child();
    Node* seen = nullptr;
    std::string text;
    n->run(Action::chain({Action::callWith(nullptr, [&](Node* r) { seen = r; }),
                          Action::callWithValue(nullptr, std::string("third"), [&](Node*, const std::any& v) {
                              // any_cast throws unless the stored type matches exactly. The value
                              // is passed as a std::string because a bare literal would be held as
                              // a const char pointer.
                              text = std::any_cast<std::string>(v);
                          })}));
    // Both calls are instant, so one frame runs the whole chain.
    step();
    EXPECT_EQ(seen, n);
    EXPECT_EQ(text, "third");
}

TEST_F(ActionsTest, StoppingOneMotionLeavesTheOthers) {
    Node* n = child();
    // run returns the action, which serves as the handle for stop. Both moves go one unit a frame
    // on the same node, and their offsets add up instead of overwriting each other.
    Action* a = n->run(Action::moveBy(1.0f, {60, 0}));
    n->run(Action::moveBy(1.0f, {0, 60}));
    step(10);
    n->stop(a);
    step(10);
    // The stopped move leaves x where frame 10 put it, neither finishing nor going back; y goes on
    // to 20.
    EXPECT_FLOAT_EQ(n->position().x, 10);
    EXPECT_FLOAT_EQ(n->position().y, 20);
    EXPECT_EQ(n->runningActions(), 1u);
}

TEST_F(ActionsTest, SplinePassesThroughItsPoints) {
    Node* n = child();
    const std::vector<Point> pts{{0, 0}, {100, 50}, {40, 200}, {-30, 10}};
    n->run(Action::spline(0.6f, pts, 0));  // 0.2 s = 12 frames per segment
    std::vector<Point> at;
    for (int f = 1; f <= 36; ++f) {
        step();
        // Four points make three segments, which end on frames 12, 24 and 36.
        if (f % 12 == 0) at.push_back(n->position());
    }
    // The loop below indexes at[0] to at[2], so a wrong count must end the test here.
    ASSERT_EQ(at.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(at[k].x, pts[k + 1].x, 1e-3) << k;
        EXPECT_NEAR(at[k].y, pts[k + 1].y, 1e-3) << k;
    }
}

TEST_F(ActionsTest, SplineTensionChangesTheCurveNotThePoints) {
    Node* loose = child();
    Node* tight = child();
    const std::vector<Point> pts{{0, 0}, {100, 0}, {100, 100}};
    loose->run(Action::spline(0.2f, pts, 0));
    tight->run(Action::spline(0.2f, pts, 1));  // tension 1: straight lines
    step(3);                                   // a quarter: in the middle of the first segment
    EXPECT_NEAR(tight->position().y, 0, 1e-3);
    // Halfway along the segment the third point, at y 100, weighs -1/16, which puts the loose
    // curve near y -6.25. With tension 1 the tangents vanish and y stays 0.
    EXPECT_LT(loose->position().y, -1);  // Catmull-Rom swings out before the corner
    step(3);
    EXPECT_NEAR(loose->position().x, 100, 1e-3);
    EXPECT_NEAR(tight->position().x, 100, 1e-3);
}

namespace {
// A minimal node that is also a Meter, so meterTo can drive it through setPercent; pct holds the
// last value set.
struct Bar : Node, Meter {
    float pct = 0;
    std::vector<float> seen;
    void setPercent(float p) override { pct = p, seen.push_back(p); }
    float percent() const override { return pct; }
};
}  // namespace

TEST_F(ActionsTest, MeterToDrivesAPercentage) {
    auto* bar = make<Bar>();
    scene->add(bar);
    bar->run(Action::meterTo(2.0f, 0, 80));
    // 2 s is 120 frames, so 60 of them bring the value halfway from 0 to 80.
    step(60);
    EXPECT_FLOAT_EQ(bar->pct, 40);
    step(60);
    EXPECT_FLOAT_EQ(bar->pct, 80);
    Node* plain = child();
    plain->run(Action::meterTo(0.1f, 0, 50));  // not a meter: logged, harmless
    step(10);
    // The motion still ends after its 6 frames, so a chain holding it would not be stuck on a node
    // without a percentage.
    EXPECT_EQ(plain->runningActions(), 0u);
    EXPECT_TRUE(harness->logged("meterTo run on a node that shows no percentage"));
}

TEST_F(ActionsTest, EasedMotionFollowsTheCurve) {
    Node* n = child();
    n->run(Action::eased(Action::moveTo(1.0f, {100, 0}), Curve::BounceOut));
    Node* back = child();
    back->run(Action::eased(Action::moveTo(1.0f, {100, 0}), Curve::BackOut));
    float most = 0;
    for (int f = 1; f <= 60; ++f) {
        step();
        if (f == 15) {
            // Frame 15 of 60 is t 0.25, where the curve gives 7.5625 * 0.0625 = 0.4727, so x is
            // about 47.27.
            EXPECT_NEAR(n->position().x, 100 * applyCurve(Curve::BounceOut, 0.25f), 1e-3);
        }
        // The overshoot is over by the last frame, so the furthest x has to be tracked frame by
        // frame.
        most = std::max(most, back->position().x);
    }
    EXPECT_FLOAT_EQ(n->position().x, 100);
    EXPECT_GT(most, 100);  // back-out overshoots and comes back
    EXPECT_FLOAT_EQ(back->position().x, 100);
}

struct CurveCase {
    Curve curve;
    float t, want;
};

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, Value) {
    const CurveCase& c = GetParam();
    // The tolerance is tight enough to tell the exact 0 of ExpoIn at t 0 from the 2^-10, about
    // 0.00098, that the bare power 2^(10(t - 1)) gives there.
    EXPECT_NEAR(applyCurve(c.curve, c.t), c.want, 1e-4) << "t=" << c.t;
}

// BounceOut has four arcs, and t 0.2, 0.5, 0.8 and 0.95 sample one each; 1 / 2.75 is where the
// first two meet. In the second arc, 0.5 gives 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
// ExpoInOut at 0.25 is half of ExpoIn at 0.5: 0.03125 / 2 = 0.015625.
INSTANTIATE_TEST_SUITE_P(
    Table, Curves,
    ::testing::Values(CurveCase{Curve::BounceOut, 0, 0}, CurveCase{Curve::BounceOut, 0.2f, 0.3025f},
                      CurveCase{Curve::BounceOut, 1 / 2.75f, 1}, CurveCase{Curve::BounceOut, 0.5f, 0.765625f},
                      CurveCase{Curve::BounceOut, 0.8f, 0.94f}, CurveCase{Curve::BounceOut, 0.95f, 0.98453125f},
                      CurveCase{Curve::BounceOut, 1, 1}, CurveCase{Curve::ExpoIn, 0, 0},
                      CurveCase{Curve::ExpoIn, 0.5f, 0.03125f}, CurveCase{Curve::ExpoIn, 0.9f, 0.5f},
                      CurveCase{Curve::ExpoIn, 1, 1}, CurveCase{Curve::ExpoOut, 0, 0},
                      CurveCase{Curve::ExpoOut, 0.1f, 0.5f}, CurveCase{Curve::ExpoOut, 0.5f, 0.96875f},
                      CurveCase{Curve::ExpoOut, 1, 1}, CurveCase{Curve::ExpoInOut, 0.25f, 0.015625f},
                      CurveCase{Curve::ExpoInOut, 0.5f, 0.5f}, CurveCase{Curve::ExpoInOut, 0.75f, 0.984375f},
                      CurveCase{Curve::ExpoInOut, 1, 1}, CurveCase{Curve::Linear, 0.3f, 0.3f},
                      CurveCase{Curve::EaseIn, 0.5f, 0.25f}, CurveCase{Curve::EaseOut, 0.5f, 0.75f},
                      CurveCase{Curve::EaseInOut, 0.25f, 0.125f}, CurveCase{Curve::BackOut, 0, 0},
                      CurveCase{Curve::BackOut, 1, 1}));
