#pragma once
// A 2-D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#include "engine/Geometry.h"

namespace engine {

class Node;

struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const;
    // this ∘ inner: applies `inner` first, then this.
    Transform then(const Transform& inner) const;
    Transform inverted() const;
    // The axis-aligned bounds of a rectangle after the transform.
    Rect bounds(const Rect& r) const;

    // Local to parent space of a node: the anchor point (in points) is moved to the origin,
    // scaled, rotated clockwise by `degrees` and moved to `position`.
    static Transform place(Point position, Point anchorPoints, float sx, float sy, float degrees);
    // A node's local-to-parent transform (its position, anchor, size, scale and rotation; a node
    // that ignores its anchor has its lower-left corner at its position).
    static Transform local(const Node& n);
};

}  // namespace engine
