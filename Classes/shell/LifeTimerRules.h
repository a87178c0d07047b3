#pragma once
// The lives timer of the hub (and of the level map's page, which keeps its own copy): the lives
// count as the Java side reports it and, below the cap, the minutes and seconds to the next life
// counted down on the device's local clock. When the count-down ends the next pass asks the Java
// side for one more life.
#include <functional>
#include <string>

struct LifeTimerFields {
    int minsToNextLife = 0;    // minutes shown; 0 or less: the next pass refills
    int lastMinute = 0;        // the local minute at the last count-down step
    int secsToNextMinute = 0;  // seconds shown
    int shownLives = 0;        // the lives count last read
    bool firstPass = true;     // no pass has run yet
};

// The Java side's lives (LeanPlumVariable by default).
struct LivesSide {
    std::function<int()> getLifes;
    std::function<int()> minsForNextLife;
    std::function<void(int)> setLifes;
    static LivesSide fromJava();
};

// What a pass puts on screen: the timer text, and after a refill step the lives count.
struct LifeTimerShown {
    std::string timerText;
    bool livesRead = false;
    std::string livesText;
};

// The timer's text of the minutes and the seconds to the next minute (1 to 60) as a clock shows
// them, "%02d:%02d" with seconds 00 to 59: 9 and 45 are "09:45", 9 and 60 "10:00".
std::string lifeTimerText(int minutes, int seconds);

// One pass at local time minute:second. Counting (minsToNextLife > 0): the minutes drop by one
// whenever the local minute changes, the seconds are 60 - second, shown by lifeTimerText. Refilling: unless
// it is the first pass, one life is granted, on top of the count the Java side holds now (never
// a count read earlier) and only below the cap; then the lives are read back and the count-down
// starts at minsForNextLife - 1 minutes (not below 0), or "FULL" at or above the cap.
LifeTimerShown lifeTimerPass(LifeTimerFields& f, int minute, int second, int maxLifes, const LivesSide& lives);
