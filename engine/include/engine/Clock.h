#pragma once
// Frame time and the wall-clock seams. Frame time is frame / rate, never summed, so waits do not
// drift. Game code reads the time of day only through wallMillis(), wallTime() and localTime();
// tests fix them with useVirtual(epoch): the wall clock is then epoch + frame time.
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    static Clock& shared();
    double now() const { return double(frame_) * interval_; }
    uint64_t frame() const { return frame_; }
    double interval() const { return interval_; }
    void setInterval(double seconds) { interval_ = seconds; }
    void advanceFrame() { ++frame_; }  // Stage::step only
    // Back to frame 0; a virtual wall clock then counts from its epoch again.
    void reset() { frame_ = epochFrame_ = 0; }

    long long wallMillis() const;                    // in place of gettimeofday
    time_t wallTime() const;                         // in place of time()
    bool localTime(time_t t, struct tm* out) const;  // in place of localtime_r

    void useVirtual(time_t epoch);  // wall clock = epoch + now()
    void useReal();
    bool isVirtual() const { return virtual_; }

private:
    uint64_t frame_ = 0;
    double interval_ = 1.0 / 60.0;
    bool virtual_ = false;
    time_t epoch_ = 0;
    uint64_t epochFrame_ = 0;
};

// Work that the frame loop runs at its fixed point for outside input (HTTP replies are
// delivered here). Registered once by the subsystem that needs it.
class FramePumps {
public:
    static void add(const char* name, void (*pump)());
    static void runAll();
};

}  // namespace engine
