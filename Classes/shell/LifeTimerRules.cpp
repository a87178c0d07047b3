#include "shell/LifeTimerRules.h"

#include <cstdio>

#include "platform/LeanPlumVariable.h"

std::string lifeTimerText(int minutes, int seconds) {
    // The seconds count 60 down to 1; at 60 the time is a whole minute more.
    const long total = long(minutes) * 60 + seconds;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

LivesSide LivesSide::fromJava() {
    return {[] { return LeanPlumVariable::getLifes(); }, [] { return LeanPlumVariable::numberOfMinsForNextLife(); },
            [](int count) { LeanPlumVariable::setLifes(count); }};
}

LifeTimerShown lifeTimerPass(LifeTimerFields& f, int minute, int second, int maxLifes, const LivesSide& lives) {
    LifeTimerShown shown;
    if (f.minsToNextLife > 0) {
        if (minute != f.lastMinute) {
            --f.minsToNextLife;
            f.lastMinute = minute;
        }
        f.secsToNextMinute = 60 - second;
        shown.timerText = lifeTimerText(f.minsToNextLife, f.secsToNextMinute);
        f.firstPass = false;
        return shown;
    }
    if (!f.firstPass) {
        // The count may have changed since it was shown (tickets accepted from friends): the
        // life goes on top of what the Java side holds now, and none is granted at the cap.
        const int now = lives.getLifes();
        if (now < maxLifes) lives.setLifes(now + 1);
    }
    f.shownLives = lives.getLifes();
    shown.livesRead = true;
    shown.livesText = std::to_string(f.shownLives);
    const int k = lives.minsForNextLife();
    if (f.shownLives < maxLifes) {
        f.lastMinute = minute;
        f.minsToNextLife = k - 1;
        f.secsToNextMinute = 60 - second;
        if (f.minsToNextLife < 0) {
            f.minsToNextLife = 0;
            f.lastMinute = 0;
        }
        shown.timerText = lifeTimerText(f.minsToNextLife, f.secsToNextMinute);
    } else {
        f.minsToNextLife = 0;
        f.secsToNextMinute = 0;
        shown.timerText = "FULL";
    }
    f.firstPass = false;
    return shown;
}
