// The virtual wall clock: epoch plus the frame time counted since it was set.
#include <gtest/gtest.h>

#include "engine/Clock.h"

using namespace engine;

TEST(VirtualClock, CountsFromItsEpochAndStartsAgainAfterAReset) {
    Clock& c = Clock::shared();
    c.setInterval(1.0 / 60.0);
    c.reset();
    for (int i = 0; i < 90; ++i) c.advanceFrame();
    c.useVirtual(5000);  // set at frame 90: the wall clock counts from here
    EXPECT_EQ(c.wallMillis(), 5000 * 1000LL);
    for (int i = 0; i < 30; ++i) c.advanceFrame();
    EXPECT_EQ(c.wallMillis(), 5000 * 1000LL + 500);
    EXPECT_EQ(c.wallTime(), time_t(5000));
    // Back to frame 0, before the frame it was set on: still the epoch, not a wrapped count.
    c.reset();
    EXPECT_EQ(c.wallMillis(), 5000 * 1000LL);
    c.advanceFrame();
    EXPECT_EQ(c.wallMillis(), 5000 * 1000LL + 17);
    c.reset();
    c.useReal();
}
