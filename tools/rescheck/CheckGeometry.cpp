/*
 * Measures boxes and nodes for other code and keeps no state between calls. The box tests compare
 * plain origin-and-size rectangles, while the node tests climb the parent chain or send points
 * through toWorld, so their answers hold for the tree as it stands at the call.
 */
#include "CheckGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Node.h"

namespace geometry {

using engine::Rect;

float overlapW(const Rect& a, const Rect& b) {
    return std::min(a.origin.x + a.size.width, b.origin.x + b.size.width) - std::max(a.origin.x, b.origin.x);
}

float overlapH(const Rect& a, const Rect& b) {
    return std::min(a.origin.y + a.size.height, b.origin.y + b.size.height) - std::max(a.origin.y, b.origin.y);
}

bool meets(const Rect& a, const Rect& b) { return overlapW(a, b) > 2 && overlapH(a, b) > 2; }

bool inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}

bool within(const engine::Node* n, const engine::Node* other) {
    for (const engine::Node* a = n; a; a = a->parent())
        if (a == other) return true;
    return false;
}

void worldScale(const engine::Node* n, float& sx, float& sy) {
    // Subtracting the mapped origin removes the node's position, and taking lengths removes
    // rotation and mirroring: a node turned by 90 degrees at scale 2 still gives 2 and 2.
    const engine::Point o = n->toWorld({0, 0}), x = n->toWorld({1, 0}), y = n->toWorld({0, 1});
    sx = std::hypot(x.x - o.x, x.y - o.y);
    sy = std::hypot(y.x - o.x, y.y - o.y);
}

bool shrunk(const engine::Node* n) {
    float sx = 1, sy = 1;
    worldScale(n, sx, sy);
    return sx < 0.01f || sy < 0.01f;
}

Rect windowBox(const engine::Node* n, float x0, float y0, float x1, float y1) {
    using engine::Point;
    const Point corners[] = {n->toWorld({x0, y0}), n->toWorld({x1, y0}), n->toWorld({x0, y1}), n->toWorld({x1, y1})};
    // Seeded from a real corner, since starting at zero would stretch the box to the window's
    // origin.
    float lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
    for (const Point& c : corners) {
        lx = std::min(lx, c.x);
        hx = std::max(hx, c.x);
        ly = std::min(ly, c.y);
        hy = std::max(hy, c.y);
    }
    return Rect({lx, ly}, {hx - lx, hy - ly});
}

float opacityOf(const engine::Node* n) {
    float o = 1;
    // The factors multiply: 51 under a parent at 51 gives 0.2 * 0.2 = 0.04.
    for (; n; n = n->parent()) o *= float(n->opacity()) / 255.0f;
    return o;
}

std::string number(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", double(v));
    return b;
}

std::string quoted(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), '\n', ' ');
    // 22 kept plus two dots make 24; a text of exactly 24 stays whole.
    if (t.size() > 24) t = t.substr(0, 22) + "..";
    return "\"" + t + "\"";
}

}  // namespace geometry
