#pragma once
// The measures the layout check's rules share: how boxes in the window meet, and how a report
// writes a size and a text.
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace geometry {

// How far two boxes overlap along x and y (negative: the gap between them).
float overlapW(const engine::Rect& a, const engine::Rect& b);
float overlapH(const engine::Rect& a, const engine::Rect& b);
// More than an anti-aliased rim in common.
bool meets(const engine::Rect& a, const engine::Rect& b);
// Inside, allowing `slack` points of the edge (anti-aliased rims).
bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack);
// `n` is `other` or one of its descendants.
bool within(const engine::Node* n, const engine::Node* other);

// A size in whole points, "12".
std::string number(float v);
// A text on one line, cut to 24 characters, in double quotes.
std::string quoted(const std::string& text);

}  // namespace geometry
