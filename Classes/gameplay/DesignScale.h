#pragma once
// The two design scale factors of a window against the design size 320 × 480.
#include "engine/Geometry.h"

struct DesignScale {
    float designScale = 1;  // the smaller of width / 320 and height / 480
    float maxScale = 1;     // the larger one
};

// Both factors become 1 when the larger is below 1; otherwise the smaller may stay below 1.
DesignScale designScaleFor(engine::Size window);
