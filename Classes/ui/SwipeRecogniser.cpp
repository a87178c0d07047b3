/*
 * Sorts a finished touch into swipe, long press or tap by comparing its two ends and its duration
 * with the limits. The recogniser keeps the start place and time between calls, so began, or stamp
 * with setStartPoint, has to come before ended, which hands them to classifyTouch and then updates
 * the last direction and tap count.
 */
#include "ui/SwipeRecogniser.h"

#include <cmath>

#include "engine/Clock.h"

namespace ui {

namespace {
// Points per millisecond; a touch that ends within the millisecond it began counts as one.
float speedOf(float distance, long long elapsedMillis) {
    return float(double(distance) / double(elapsedMillis > 0 ? elapsedMillis : 1));
}
}  // namespace

TouchGesture classifyTouch(engine::Point start, engine::Point end, long long elapsedMillis, engine::Size window,
                           const SwipeLimits& limits) {
    TouchGesture g;
    g.end = end;
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    const bool quick = double(elapsedMillis) < double(limits.maxSwipeMillis);
    // The width test keeps the division from a zero divisor. With the default 2 percent and a
    // width of 640, 12 points (1.875) fall short and 13 (2.03) pass.
    const bool farX = window.width > 0 && double(ax) / double(window.width) * 100.0 > double(limits.minDistancePercent);
    const bool farY =
        window.height > 0 && double(ay) / double(window.height) * 100.0 > double(limits.minDistancePercent);
    // The longer axis decides; an exact diagonal fits neither swipe branch.
    if (ax > ay && farX && quick) {
        g.kind = TouchGesture::Swipe;
        // dx is start minus end, so a move from x 100 to 160 gives -60: right.
        g.direction = dx < 0 ? SwipeRight : SwipeLeft;
        g.distance = ax;
        g.speed = speedOf(ax, elapsedMillis);
    } else if (ax < ay && farY && quick) {
        g.kind = TouchGesture::Swipe;
        g.direction = dy < 0 ? SwipeUp : SwipeDown;
        g.distance = ay;
        g.speed = speedOf(ay, elapsedMillis);
    } else if (double(elapsedMillis) >= double(limits.longPressMillis)) {
        g.kind = TouchGesture::LongPress;
    }
    // Kind is still Tap if no branch matched, so under the default limits a 300-point drag lasting
    // 1000 ms is a tap.
    return g;
}

void SwipeRecogniser::began(engine::Point p) { began(p, engine::Clock::shared().wallMillis()); }

void SwipeRecogniser::began(engine::Point p, long long nowMillis) {
    start_ = p;
    startMillis_ = nowMillis;
}

void SwipeRecogniser::stamp() { stamp(engine::Clock::shared().wallMillis()); }

TouchGesture SwipeRecogniser::ended(engine::Point p, engine::Size window) {
    return ended(p, window, engine::Clock::shared().wallMillis());
}

TouchGesture SwipeRecogniser::ended(engine::Point p, engine::Size window, long long nowMillis) {
    end_ = p;
    const long long elapsed = nowMillis - startMillis_;
    TouchGesture g = classifyTouch(start_, end_, elapsed, window, limits_);
    // Taps and long presses leave the last swipe's direction in place.
    if (g.kind == TouchGesture::Swipe) lastDirection_ = g.direction;
    if (g.kind == TouchGesture::Tap) {
        if (tapCount_ == 0) {
            startMillis_ = nowMillis;
            g.startsTapTimer = true;
        }
        ++tapCount_;
    }
    return g;
}

}  // namespace ui
