// The virtual wall clock: epoch plus the frame time counted since it was set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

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

TEST(VirtualClock, LocalTimeReadsTheVirtualWallClock) {
    // Tests run with TZ=UTC; set it here too so this one does not depend on the caller.
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    Clock& c = Clock::shared();
    c.setInterval(1.0 / 60.0);
    c.reset();
    c.useVirtual(1700000000);  // 2023-11-14 22:13:20 UTC, a Tuesday
    for (int i = 0; i < 60 * 40; ++i) c.advanceFrame();
    struct tm t {};
    ASSERT_TRUE(c.localTime(c.wallTime(), &t));
    EXPECT_EQ(t.tm_year + 1900, 2023);
    EXPECT_EQ(t.tm_mon + 1, 11);
    EXPECT_EQ(t.tm_mday, 14);
    EXPECT_EQ(t.tm_wday, 2);
    EXPECT_EQ(t.tm_hour, 22);
    EXPECT_EQ(t.tm_min, 14);
    EXPECT_EQ(t.tm_sec, 0);
    c.reset();
    c.useReal();
    if (oldTz)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
