#pragma once
// The measures the layout check's rules share: how boxes in the window meet, how large and how
// opaque a node is drawn, and how a report writes a size and a text.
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
// The box in the window round the rectangle from (x0, y0) to (x1, y1) in the node's own units,
// turned and scaled with the node.
engine::Rect windowBox(const engine::Node* n, float x0, float y0, float x1, float y1);
// How much the node's own units are enlarged in the window, along x and y.
void worldScale(const engine::Node* n, float& sx, float& sy);
// Shrunk to nothing along x or y (a sequence's first key): it is not seen, nor anything on it.
bool shrunk(const engine::Node* n);
// The opacity `n` is drawn at, its ancestors' included (0 to 1).
float opacityOf(const engine::Node* n);

// A size in whole points, "12".
std::string number(float v);
// A text on one line, cut to 24 characters, in double quotes.
std::string quoted(const std::string& text);

}  // namespace geometry
