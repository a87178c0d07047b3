/*
 * Finds the segment that t falls in and blends its two end points and tangents with cubic Hermite
 * weights, which SplineMotion uses to place its target.
 */
#include "CardinalSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

Point splineAt(const std::vector<Point>& pts, float tension, float t) {
    const size_t n = pts.size();
    if (n == 0) return {};
    if (n == 1) return pts[0];
    const size_t segments = n - 1;
    const float at = std::clamp(t, 0.0f, 1.0f) * float(segments);
    // At t = 1 the cap keeps k on the last segment: 4 points give at = 3, k = 2, u = 1, which
    // yields pts[3].
    size_t k = std::min(size_t(at), segments - 1);
    const float u = at - float(k);
    // Indexes past either end repeat the end point, so the first tangent is (pts[1] - pts[0]) * s.
    auto p = [&](long i) { return pts[size_t(std::clamp<long>(i, 0, long(n) - 1))]; };
    const Point p0 = p(long(k) - 1), p1 = p(long(k)), p2 = p(long(k) + 1), p3 = p(long(k) + 2);
    const float s = (1 - tension) / 2;
    const Point m1 = (p2 - p0) * s, m2 = (p3 - p1) * s;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return p1 * h00 + m1 * h10 + p2 * h01 + m2 * h11;
}

void SplineMotion::update(float t) {
    if (!points_.empty()) target_->setPosition(splineAt(points_, tension_, t));
}

}  // namespace engine
