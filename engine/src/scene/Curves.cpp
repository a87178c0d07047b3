/*
 * Turns a linear time fraction into an eased one, which Eased uses as a motion's progress or to
 * warp a composite's clock.
 */
#include <cmath>

#include "engine/Action.h"

namespace engine {
namespace {

float bounceOut(float t) {
    const float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace

// Every curve maps 0 to 0 and 1 to 1.
float applyCurve(Curve c, float t) {
    switch (c) {
        case Curve::Linear: return t;
        case Curve::BounceOut: return bounceOut(t);
        // The power is still about 0.001 at t = 0, so the end value is set by hand.
        case Curve::ExpoIn: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Curve::ExpoOut: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Curve::ExpoInOut:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 10 * (2 * t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case Curve::EaseIn: return t * t;
        case Curve::EaseOut: return 1 - (1 - t) * (1 - t);
        case Curve::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Curve::BackOut: {
            const float s = 1.70158f;
            const float u = t - 1;
            // Overshoots to about 1.1 near t = 0.58, then settles back to 1.
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

}  // namespace engine
