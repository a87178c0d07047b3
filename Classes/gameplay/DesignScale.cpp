/*
 * Compares both window ratios: 640 × 1136 gives designScale 2 and maxScale about 2.37.
 */
#include "gameplay/DesignScale.h"

DesignScale designScaleFor(engine::Size window) {
    float a = window.width / 320.0f;
    float b = window.height / 480.0f;
    DesignScale s;
    s.maxScale = a >= b ? a : b;
    s.designScale = a >= b ? b : a;
    if (s.maxScale < 1.0f) s.maxScale = s.designScale = 1.0f;
    return s;
}
