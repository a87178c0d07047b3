// The lives timer's passes against a Java side that keeps its own count, with the local time
// given to each pass.
#include <gtest/gtest.h>

#include <vector>

#include "shell/LifeTimerRules.h"

namespace {

// The Java side: it keeps the count it is told, and answers the minutes to the next life.
struct FakeLives {
    // The setter below writes this too, so a granted life is what the next pass reads.
    int lives = 0;
    int minutes = 0;
    // Keeps each write in order, so a test can tell one grant from two, or from none.
    std::vector<int> written;
    // The callbacks capture this, so the object must outlive the LivesSide it hands out. Each call
    // builds a new one over the same counts.
    LivesSide side() {
        return {[this] { return lives; }, [this] { return minutes; },
                [this](int n) {
                    written.push_back(n);
                    lives = n;
                }};
    }
};

struct Case {
    const char* what;
    // What the timer carries from one pass to the next; the five numbers after it are the outside
    // world during this single pass.
    LifeTimerFields before;
    int javaLives, javaMinutes, cap, minute, second;
    // expected
    const char* timerText;
    const char* livesText;  // null: the lives were not read
    std::vector<int> written;
    int minsAfter;
};

// The default fields stand for a first pass, which reads the Java side but grants nothing.
LifeTimerFields fresh() { return {}; }
// No minutes are left and the first pass is over, which makes a refill due.
LifeTimerFields refillDue(int shown) {
    LifeTimerFields f;
    f.shownLives = shown;
    f.firstPass = false;
    return f;
}
// With minutes left the pass only counts down and does not read the lives.
LifeTimerFields counting(int mins, int lastMinute) {
    LifeTimerFields f;
    f.minsToNextLife = mins;
    f.lastMinute = lastMinute;
    f.firstPass = false;
    return f;
}

}  // namespace

TEST(LifeTimerRulesTest, TheTimerReadsAsAClockWithSecondsUpTo59) {
    struct Case {
        int minutes, seconds;
        const char* text;
    };
    // Sixty seconds carry into the minutes, so 9 and 60 read 10:00. The minutes are padded to two
    // digits but may grow to three.
    const Case cases[] = {{9, 45, "09:45"}, {9, 60, "10:00"},  {0, 60, "01:00"},   {0, 1, "00:01"},
                          {4, 59, "04:59"}, {59, 60, "60:00"}, {99, 60, "100:00"}, {0, 0, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(lifeTimerText(c.minutes, c.seconds), c.text) << c.minutes << ", " << c.seconds;
}

TEST(LifeTimerRulesTest, EachPassShowsAndGrantsAsTheClockAndTheJavaSideSay) {
    // The clock shows the minutes less one, plus 60 less the current second: 10 minutes at second
    // 15 give 09:45. One, zero and negative minutes all end at 0, hence 00:45 three times. A
    // changed minute takes off exactly one, whichever way the clock moved.
    const std::vector<Case> cases = {
        {"first pass below the cap", fresh(), 3, 10, 5, 34, 15, "09:45", "3", {}, 9},
        {"second 0 shows the whole minute", fresh(), 3, 10, 5, 34, 0, "10:00", "3", {}, 9},
        {"first pass at the cap", fresh(), 5, 10, 5, 34, 15, "FULL", "5", {}, 0},
        {"later pass at the cap grants nothing", refillDue(5), 5, 10, 5, 34, 15, "FULL", "5", {}, 0},
        {"above the cap grants nothing", refillDue(7), 7, 10, 5, 34, 15, "FULL", "7", {}, 0},
        {"a due refill grants one life", refillDue(3), 3, 10, 5, 34, 15, "09:45", "4", {4}, 9},
        {"the grant that reaches the cap shows FULL", refillDue(4), 4, 10, 5, 34, 15, "FULL", "5", {5}, 0},
        {"one minute left shows only seconds", fresh(), 2, 1, 5, 34, 15, "00:45", "2", {}, 0},
        {"no minutes left", fresh(), 2, 0, 5, 34, 15, "00:45", "2", {}, 0},
        {"negative minutes", fresh(), 2, -3, 5, 34, 15, "00:45", "2", {}, 0},
        {"a new minute counts down", counting(5, 34), 3, 10, 5, 35, 10, "04:50", nullptr, {}, 4},
        {"the same minute keeps the minutes", counting(5, 35), 3, 10, 5, 35, 59, "05:01", nullptr, {}, 5},
        {"a clock put back a minute still counts one", counting(5, 35), 3, 10, 5, 34, 30, "04:30", nullptr, {}, 4},
        {"the welcome cap of 8 is not full at 6", fresh(), 6, 10, 8, 34, 15, "09:45", "6", {}, 9},
        {"the welcome cap of 8 is full at 8", fresh(), 8, 10, 8, 34, 15, "FULL", "8", {}, 0},
        // Tickets accepted from friends: the hub showed 2, the Java side holds 4 now.
        {"the grant goes on top of accepted tickets", refillDue(2), 4, 10, 5, 34, 15, "FULL", "5", {5}, 0},
        {"accepted tickets up to the cap get no grant", refillDue(2), 5, 10, 5, 34, 15, "FULL", "5", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLives java;
        java.lives = c.javaLives;
        java.minutes = c.javaMinutes;
        // The pass changes the fields it is given, so it works on a copy of the constant case.
        LifeTimerFields f = c.before;
        const LifeTimerShown shown = lifeTimerPass(f, c.minute, c.second, c.cap, java.side());
        EXPECT_EQ(shown.timerText, c.timerText);
        EXPECT_EQ(shown.livesRead, c.livesText != nullptr);
        if (c.livesText) {
            EXPECT_EQ(shown.livesText, c.livesText);
        }
        EXPECT_EQ(java.written, c.written);
        // The stored value is already one less than the Java side's minutes, and 0 at the cap.
        EXPECT_EQ(f.minsToNextLife, c.minsAfter);
        EXPECT_FALSE(f.firstPass);
    }
}

TEST(LifeTimerRulesTest, ACountDownRunsOutIntoOneGrantAndStartsAgain) {
    FakeLives java;
    java.lives = 3;
    java.minutes = 2;
    LifeTimerFields f;
    // 12:34:15: two minutes to go shows one minute and 45 seconds.
    EXPECT_EQ(lifeTimerPass(f, 34, 15, 5, java.side()).timerText, "01:45");
    EXPECT_EQ(lifeTimerPass(f, 34, 16, 5, java.side()).timerText, "01:44");
    // The new minute takes the last one off, 1 to 0, and second 0 adds a full 60 seconds: 01:00.
    // The grant waits for the next pass.
    EXPECT_EQ(lifeTimerPass(f, 35, 0, 5, java.side()).timerText, "01:00");
    EXPECT_TRUE(java.written.empty());
    // The next pass refills: one life, and the Java side's minutes again.
    const LifeTimerShown refill = lifeTimerPass(f, 35, 1, 5, java.side());
    EXPECT_EQ(java.written, std::vector<int>{4});
    EXPECT_EQ(refill.livesText, "4");
    EXPECT_EQ(refill.timerText, "01:59");
    // The refill notes the minute it ran in, so the rest of minute 35 takes nothing off again.
    EXPECT_EQ(f.lastMinute, 35);
}

// Zero minutes leave the counter at 0 after each pass, so the next one is due at once; only the
// cap stops the grants.
TEST(LifeTimerRulesTest, WithNoMinutesEveryPassGrantsUntilTheCap) {
    FakeLives java;
    java.lives = 3;
    java.minutes = 0;
    LifeTimerFields f;
    lifeTimerPass(f, 10, 0, 5, java.side());  // the first pass only reads
    EXPECT_EQ(f.lastMinute, 0);
    lifeTimerPass(f, 10, 1, 5, java.side());
    lifeTimerPass(f, 10, 2, 5, java.side());
    EXPECT_EQ(lifeTimerPass(f, 10, 3, 5, java.side()).timerText, "FULL");
    // One more pass at the cap, to show that no third write follows 4 and 5.
    lifeTimerPass(f, 10, 4, 5, java.side());
    EXPECT_EQ(java.written, (std::vector<int>{4, 5}));
    EXPECT_EQ(java.lives, 5);
}
