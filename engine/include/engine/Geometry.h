/*
 * Small value types for 2D layout and colour: a rectangle is held as an origin and a size, and its
 * edges and centre are worked out on each call, so they follow any change to either.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    float x = 0, y = 0;
    constexpr Point() = default;
    constexpr Point(float x_, float y_) : x(x_), y(y_) {}
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    // Exact float comparison with no tolerance, so results of different arithmetic may differ in
    // the last bits.
    bool operator==(Point o) const { return x == o.x && y == o.y; }
    bool operator!=(Point o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(Size o) const { return width == o.width && height == o.height; }
    bool operator!=(Size o) const { return !(*this == o); }
};

struct Rect {
    Point origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the shared edge of two adjoining rectangles is
    // in both; a negative width or height contains nothing.
    bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Tests for a gap on either axis; touching counts, so (0, 0, 10, 10) and (10, 0, 5, 5)
    // intersect because 10 < 10 is false.
    bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(Color3 o) const { return r == o.r && g == o.g && b == o.b; }
};

// Defaults to opaque white; equality includes alpha.
struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(Color4 o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace engine
