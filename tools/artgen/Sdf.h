#pragma once
// Signed distances for the placeholder painter: negative inside a shape, positive outside, in the
// units of the point given (the icons use a unit square from -1 to 1, y down). Combining two
// shapes with the helpers at the end keeps the outline exact, which is all the painter needs: it
// turns a distance into pixel coverage over one pixel and strokes outlines with |d| - width.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace art::sdf {

struct V {
    float x = 0, y = 0;
};
inline V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
inline V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
inline V operator*(V a, float k) { return {a.x * k, a.y * k}; }
inline float dot(V a, V b) { return a.x * b.x + a.y * b.y; }
inline float length(V a) { return std::sqrt(dot(a, a)); }

// p turned by `degrees` about c (clockwise on screen, where y points down).
inline V turned(V p, V c, float degrees) {
    const float r = degrees * 3.14159265f / 180, s = std::sin(r), k = std::cos(r);
    const V d = p - c;
    return {c.x + d.x * k + d.y * s, c.y - d.x * s + d.y * k};
}

inline float circle(V p, V c, float r) { return length(p - c) - r; }

// An axis-aligned box of half sides (hx, hy) round c, its corners rounded by r.
inline float box(V p, V c, float hx, float hy, float r = 0) {
    const float qx = std::fabs(p.x - c.x) - hx + r, qy = std::fabs(p.y - c.y) - hy + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// An ellipse's distance, close enough near its outline (exact on the axes).
inline float ellipse(V p, V c, float rx, float ry) {
    const V q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    const float k = length(q);
    if (k == 0) return -std::min(rx, ry);
    const V g{q.x / (rx * rx), q.y / (ry * ry)};
    return (k - 1) * k / (length(g) + 1e-6f);
}

// A stroke of half width r from a to b with round ends.
inline float segment(V p, V a, V b, float r) {
    const V pa = p - a, ba = b - a;
    const float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return length(pa - ba * h) - r;
}

// A closed polygon of n corners (any winding, convex or not).
inline float polygon(V p, const V* v, size_t n) {
    float d = dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const V e = v[j] - v[i], w = p - v[i];
        const V b = w - e * std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
        d = std::min(d, dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
inline float polygon(V p, std::initializer_list<V> v) { return polygon(p, v.begin(), v.size()); }

// The part of a ring (centre c, radius r, half width w) from angle a0 to a1 in degrees, measured
// clockwise on screen from the right; round ends.
inline float arc(V p, V c, float r, float w, float a0, float a1) {
    const float deg = 180 / 3.14159265f;
    float a = std::atan2(p.y - c.y, p.x - c.x) * deg;
    while (a < a0) a += 360;
    while (a >= a0 + 360) a -= 360;
    if (a <= a1) return std::fabs(length(p - c) - r) - w;
    const V e0{c.x + r * std::cos(a0 / deg), c.y + r * std::sin(a0 / deg)};
    const V e1{c.x + r * std::cos(a1 / deg), c.y + r * std::sin(a1 / deg)};
    return std::min(length(p - e0), length(p - e1)) - w;
}

// A regular star of n points, outer radius r, inner radius r * inner, one point straight up.
inline float star(V p, V c, float r, int n, float inner) {
    V v[64];
    n = std::clamp(n, 2, 32);
    for (int i = 0; i < 2 * n; ++i) {
        const float a = -3.14159265f / 2 + float(i) * 3.14159265f / float(n), k = i % 2 ? r * inner : r;
        v[i] = {c.x + k * std::cos(a), c.y + k * std::sin(a)};
    }
    return polygon(p, v, size_t(2 * n));
}

// A regular polygon of n corners, radius r, one corner straight up.
inline float regular(V p, V c, float r, int n, float degrees = 0) {
    V v[32];
    n = std::clamp(n, 3, 32);
    for (int i = 0; i < n; ++i) {
        const float a = (degrees - 90) * 3.14159265f / 180 + float(i) * 2 * 3.14159265f / float(n);
        v[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    return polygon(p, v, size_t(n));
}

inline float unite(std::initializer_list<float> ds) { return std::min(ds); }
inline float cut(float a, float b) { return std::max(a, -b); }  // a without b
inline float meet(float a, float b) { return std::max(a, b); }  // where both are
inline float outline(float d, float halfWidth) { return std::fabs(d) - halfWidth; }

}  // namespace art::sdf
