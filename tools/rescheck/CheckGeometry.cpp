#include "CheckGeometry.h"

#include <algorithm>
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

std::string number(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", double(v));
    return b;
}

std::string quoted(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), '\n', ' ');
    if (t.size() > 24) t = t.substr(0, 22) + "..";
    return "\"" + t + "\"";
}

}  // namespace geometry
