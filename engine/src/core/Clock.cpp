/*
 * Tells the time from the system clock or, after useVirtual(), from the number of frames passed,
 * and keeps the list of functions that are run together by runAll().
 */
#include "engine/Clock.h"

#include <sys/time.h>

#include <vector>

namespace engine {

Clock& Clock::shared() {
    static Clock c;
    return c;
}

long long Clock::wallMillis() const {
    if (virtual_) {
        // Counts from the frame at which useVirtual() was called: 90 frames of 1/60 second add
        // 1500 ms.
        double since = double(frame_ - epochFrame_) * interval_;
        return (long long)epoch_ * 1000LL + (long long)(since * 1000.0 + 0.5);
    }
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return (long long)tv.tv_sec * 1000LL + tv.tv_usec / 1000;
}

time_t Clock::wallTime() const {
    if (virtual_) return time_t(wallMillis() / 1000);
    return ::time(nullptr);
}

bool Clock::localTime(time_t t, struct tm* out) const { return localtime_r(&t, out) != nullptr; }

void Clock::useVirtual(time_t epoch) {
    virtual_ = true;
    epoch_ = epoch;
    epochFrame_ = frame_;
}

void Clock::useReal() { virtual_ = false; }

namespace {
struct Pump {
    const char* name;
    void (*fn)();
};
std::vector<Pump>& pumps() {
    static std::vector<Pump> p;
    return p;
}
}  // namespace

void FramePumps::add(const char* name, void (*pump)()) {
    for (const Pump& p : pumps())
        if (p.fn == pump) return;
    pumps().push_back({name, pump});
}

void FramePumps::runAll() {
    // Goes by index and asks for the size each time, since a pump may add another, which then runs
    // in the same pass.
    for (size_t i = 0; i < pumps().size(); ++i) pumps()[i].fn();
}

}  // namespace engine
