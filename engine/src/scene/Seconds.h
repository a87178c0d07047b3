#pragma once
// Durations arrive as float; 0.1f is a little more than 0.1, which would push a motion that
// should end on frame 6 to frame 7. A float duration is therefore read as the shortest decimal
// that gives back the same float (0.1f -> 0.1, 1.85f -> 1.85), so the finishing rule
// elapsed >= d - 1e-9 meets the frames the author meant.
#include <cstdio>
#include <cstdlib>

namespace engine {

inline double exactSeconds(float f) {
    if (!(f > 0)) return 0;
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
        double d = std::strtod(buf, nullptr);
        if (float(d) == f) return d;
    }
    return double(f);
}

}  // namespace engine
