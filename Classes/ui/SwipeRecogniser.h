#pragma once
// Tells a finished touch apart as a swipe, a long press or a tap, from where and when it began
// and where it ended. Times are 64-bit milliseconds of the engine's wall clock. Screens that page with the finger (the
// store's cards, the level's power-up panel, the challenge hub) keep one and call their own hooks with what it answers.
//
//   recogniser.began(touch->location());                 // in touchBegan, while enabled
//   ui::TouchGesture g = recogniser.ended(touch->location(), window);
//   if (g.kind == ui::TouchGesture::Swipe) xtSwipeGesture(g.direction, g.distance, g.speed);
#include "engine/Geometry.h"

namespace ui {

// Which way the finger moved.
enum SwipeDirection : int { SwipeRight = 0, SwipeLeft = 1, SwipeDown = 2, SwipeUp = 3 };

struct SwipeLimits {
    float minDistancePercent = 2;   // of the window width (horizontal) or height (vertical); strictly more
    float maxSwipeMillis = 700;     // a swipe ends strictly sooner
    float longPressMillis = 2000;   // a touch that is no swipe and lasts at least this long
    float tapIntervalMillis = 250;  // the tap timer's interval
};

struct TouchGesture {
    enum Kind { Tap, Swipe, LongPress };
    Kind kind = Tap;
    int direction = SwipeRight;  // a SwipeDirection, for a swipe
    float distance = 0;          // points travelled along the swipe's axis
    float speed = 0;             // points per millisecond
    engine::Point end;           // where the touch ended
    // A tap that is the first of the recogniser's life: the screen starts its tap timer (one
    // repeat of limits().tapIntervalMillis). Every later tap only counts.
    bool startsTapTimer = false;
};

// The pure rule: a touch from `start` to `end` (scene points, y up) that lasted `elapsedMillis`
// in a window of `window` points.
TouchGesture classifyTouch(engine::Point start, engine::Point end, long long elapsedMillis, engine::Size window,
                           const SwipeLimits& limits = {});

class SwipeRecogniser {
public:
    explicit SwipeRecogniser(SwipeLimits limits = {}) : limits_(limits) {}

    // A touch began at `p`: its place and the time of day in milliseconds are kept.
    void began(engine::Point p);
    // The same at a given time (milliseconds).
    void began(engine::Point p, long long nowMillis);
    // Only the time is kept (a screen that stamps every touch but keeps the place of its own).
    void stamp(long long nowMillis) { startMillis_ = nowMillis; }
    void stamp();
    void setStartPoint(engine::Point p) { start_ = p; }
    // The touch ended at `p`: what it was, measured from the last began. A tap counts in
    // tapCount() and, as the first one, restamps the start time.
    TouchGesture ended(engine::Point p, engine::Size window);
    TouchGesture ended(engine::Point p, engine::Size window, long long nowMillis);

    const SwipeLimits& limits() const { return limits_; }
    engine::Point startPoint() const { return start_; }
    engine::Point endPoint() const { return end_; }
    int lastDirection() const { return lastDirection_; }
    long long startMillis() const { return startMillis_; }
    int tapCount() const { return tapCount_; }

private:
    SwipeLimits limits_;
    engine::Point start_, end_;
    long long startMillis_ = 0;
    int lastDirection_ = SwipeRight;
    int tapCount_ = 0;  // never reset
};

}  // namespace ui
