// The swipe, long-press and tap rule at its edges, and the recogniser on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/Harness.h"
#include "ui/SwipeRecogniser.h"

using ui::TouchGesture;

// classifyTouch is called directly, with no recogniser, so the rows don't depend on each other.
// They pin which side each limit falls on: a swipe needs more than 2 % of the window along its
// larger axis, less than 700 ms, and unequal axes. From 2000 ms a touch is a long press even if
// the finger moved, as the 2500 ms row shows.
TEST(SwipeRecogniserTest, TheRuleAtItsEdges) {
    const engine::Size window{500, 1000};  // 2 % is 10 points across and 20 up
    struct Case {
        const char* what;
        // A positive dy is up. The direction is compared for swipes only, so the 0 in the other
        // rows is a filler.
        float dx, dy;
        long long ms;
        TouchGesture::Kind kind;
        int direction;
    };
    const Case cases[] = {
        {"left, far and quick", -100, 10, 200, TouchGesture::Swipe, ui::SwipeLeft},
        {"right", 100, -10, 200, TouchGesture::Swipe, ui::SwipeRight},
        {"up", 5, 100, 200, TouchGesture::Swipe, ui::SwipeUp},
        {"down", 5, -100, 200, TouchGesture::Swipe, ui::SwipeDown},
        {"exactly 2 % across", 10, 0, 200, TouchGesture::Tap, 0},
        {"just over 2 % across", 10.5f, 0, 200, TouchGesture::Swipe, ui::SwipeRight},
        {"exactly 2 % up", 0, 20, 200, TouchGesture::Tap, 0},
        {"just over 2 % up", 0, 20.5f, 200, TouchGesture::Swipe, ui::SwipeUp},
        {"exactly 700 ms", -100, 0, 700, TouchGesture::Tap, 0},
        {"699 ms", -100, 0, 699, TouchGesture::Swipe, ui::SwipeLeft},
        {"equal across and up", 50, 50, 100, TouchGesture::Tap, 0},
        {"no move", 0, 0, 100, TouchGesture::Tap, 0},
        {"no move held 1999 ms", 0, 0, 1999, TouchGesture::Tap, 0},
        {"no move held 2000 ms", 0, 0, 2000, TouchGesture::LongPress, 0},
        {"a slow swipe held long", -100, 0, 2500, TouchGesture::LongPress, 0},
    };
    for (const Case& c : cases) {
        // 256 and 512 plus whole or half points are exact in binary. The move read back is
        // therefore exactly 10 or 10.5, and rounding can't push an "exactly 2 %" row over its
        // limit.
        const engine::Point start{256, 512};
        const engine::Point end{start.x + c.dx, start.y + c.dy};
        const TouchGesture g = ui::classifyTouch(start, end, c.ms, window);
        EXPECT_EQ(g.kind, c.kind) << c.what;
        if (c.kind == TouchGesture::Swipe) {
            EXPECT_EQ(g.direction, c.direction) << c.what;
            // The distance is the larger of the two axis moves, not the diagonal: (-100, 10)
            // measures 100.
            const float along = std::fabs(c.dx) > std::fabs(c.dy) ? std::fabs(c.dx) : std::fabs(c.dy);
            EXPECT_FLOAT_EQ(g.distance, along) << c.what;
            // Speed is in points per millisecond, so 100 points in 200 ms give 0.5.
            EXPECT_FLOAT_EQ(g.speed, float(double(along) / double(c.ms))) << c.what;
        }
        EXPECT_TRUE(g.end == end) << c.what;
    }
    // A touch that ends in the millisecond it began has a finite speed.
    const TouchGesture instant = ui::classifyTouch({0, 0}, {100, 0}, 0, window);
    EXPECT_EQ(instant.kind, TouchGesture::Swipe);
    // Zero milliseconds count as one here: 100 points / 1 ms = 100.
    EXPECT_FLOAT_EQ(instant.speed, 100.0f);
}

TEST(SwipeRecogniserTest, MeasuresTheTouchOnTheClock) {
    engine::testing::Harness h;
    ui::SwipeRecogniser r;
    r.began({100, 100});
    h.advance(0.5);
    // The 80 points to the left clear the 12.8 that 2 % of a 640 wide window comes to, and 500 ms
    // is under the 700 ms limit.
    TouchGesture g = r.ended({20, 100}, {640, 960});
    EXPECT_EQ(g.kind, TouchGesture::Swipe);
    EXPECT_EQ(g.direction, ui::SwipeLeft);
    EXPECT_EQ(r.lastDirection(), ui::SwipeLeft);
    // advance takes seconds while the speed is per millisecond, hence 80 / 500 = 0.16.
    EXPECT_NEAR(g.speed, 80.0f / 500.0f, 0.01f);
    r.began({100, 100});
    h.advance(2.0);
    g = r.ended({101, 100}, {640, 960});
    EXPECT_EQ(g.kind, TouchGesture::LongPress);
    EXPECT_EQ(r.lastDirection(), ui::SwipeLeft) << "only swipes change the last direction";
}

// The whole recogniser from began to ended with the start time far up the 64-bit range, where
// milliseconds kept in an int would have wrapped long ago: tap, the double tap within the tap
// interval, the long tap and the four swipes, each measured from its own start.
TEST(SwipeRecogniserTest, EveryGestureWithAStartTimeNearThe64BitRange) {
    const engine::Size window{640, 960};                    // 2 % is 12.8 points across and 19.2 up
    // The latest time used is base + 16100, which leaves 83900 ms before overflow. A double is
    // only exact to 1024 ms at this size, so an 80 ms hold comes out right only if the times are
    // subtracted as integers.
    const long long base = 9223372036854775807LL - 100000;  // 100 s short of the largest value
    struct Case {
        const char* what;
        // startOffset counts from base, heldMillis from the row's own start.
        long long startOffset, heldMillis;
        float dx, dy;
        TouchGesture::Kind kind;
        int direction;
        bool startsTapTimer;
        int tapsAfter;
    };
    const Case cases[] = {
        {"first tap", 0, 80, 0, 0, TouchGesture::Tap, 0, true, 1},
        {"second tap 150 ms later: a double tap only counts", 230, 50, 1, 0, TouchGesture::Tap, 0, false, 2},
        {"still touch of 1999 ms", 1000, 1999, 0, 0, TouchGesture::Tap, 0, false, 3},
        {"still touch of exactly 2000 ms", 5000, 2000, 0, 0, TouchGesture::LongPress, 0, false, 3},
        {"finger moved right", 9000, 300, 60, 0, TouchGesture::Swipe, ui::SwipeRight, false, 3},
        {"finger moved left", 10000, 300, -60, 5, TouchGesture::Swipe, ui::SwipeLeft, false, 3},
        {"finger moved up", 11000, 300, 4, 60, TouchGesture::Swipe, ui::SwipeUp, false, 3},
        {"finger moved down", 12000, 300, -4, -60, TouchGesture::Swipe, ui::SwipeDown, false, 3},
        {"a swipe of 700 ms is none", 13000, 700, -60, 0, TouchGesture::Tap, 0, false, 4},
        {"12.8 points is not more than 2 %", 15000, 100, 12.8f, 0, TouchGesture::Tap, 0, false, 5},
        {"equal across and up", 16000, 100, 40, 40, TouchGesture::Tap, 0, false, 6},
    };
    // One recogniser serves all the rows, so their order matters: tapsAfter is a running total,
    // which long presses and swipes leave as it was.
    ui::SwipeRecogniser r;
    for (const Case& c : cases) {
        const engine::Point start{320, 700};
        const engine::Point end{start.x + c.dx, start.y + c.dy};
        const long long at = base + c.startOffset;
        r.began(start, at);
        const TouchGesture g = r.ended(end, window, at + c.heldMillis);
        EXPECT_EQ(g.kind, c.kind) << c.what;
        if (c.kind == TouchGesture::Swipe) {
            EXPECT_EQ(g.direction, c.direction) << c.what;
            EXPECT_EQ(r.lastDirection(), c.direction) << c.what;
            // The four swipe rows all move 60 points along their main axis in 300 ms, so one
            // expected speed of 0.2 fits them.
            EXPECT_FLOAT_EQ(g.speed, 60.0f / 300.0f) << c.what;
        }
        EXPECT_EQ(g.startsTapTimer, c.startsTapTimer) << c.what;
        EXPECT_EQ(r.tapCount(), c.tapsAfter) << c.what;
        if (c.startsTapTimer) {
            // The first tap ends at offset 80 and the second begins at 230. Counted from the
            // restamped start, the gap is 150 ms, inside the 250 ms interval checked below.
            EXPECT_EQ(r.startMillis(), at + c.heldMillis) << "the first tap restamps the start";
        }
    }
    EXPECT_FLOAT_EQ(r.limits().tapIntervalMillis, 250.0f);
}
