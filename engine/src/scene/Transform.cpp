/*
 * Builds, chains, inverts and applies 2-D affine maps, working in double and narrowing to float
 * when a point is handed back. A node's placement becomes a local-to-parent map through local and
 * place. No state is kept between calls.
 */
#include "Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

Point Transform::apply(Point p) const { return {float(a * p.x + c * p.y + tx), float(b * p.x + d * p.y + ty)}; }

Transform Transform::then(const Transform& in) const {
    Transform r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    return r;
}

Transform Transform::inverted() const {
    double det = a * d - b * c;
    // The all-zero result sends each point to (0, 0) instead of dividing by zero.
    if (det == 0) return Transform{0, 0, 0, 0, 0, 0};  // a node scaled to nothing has no inside
    Transform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoes the translation through the inverted linear part. With scale 2 and tx 10, det is 4
    // and the new tx is -20 / 4 = -5, so 16 maps back to 8 - 5 = 3.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

Rect Transform::bounds(const Rect& r) const {
    // All four corners are needed, since a rotation can make a different one the extreme on each
    // side.
    Point p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                  apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Transform Transform::place(Point position, Point anchorPoints, float sx, float sy, float degrees) {
    double rad = double(degrees) * M_PI / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    if (degrees == 0) {
        cs = 1;
        sn = 0;
    }
    Transform t;
    t.a = cs * sx;
    // These signs turn clockwise with y pointing up: at 90 degrees (1, 0) goes to (0, -1).
    t.b = -sn * sx;
    t.c = sn * sy;
    t.d = cs * sy;
    // Chosen so that anchorPoints itself lands on position, whatever the scale and rotation.
    t.tx = position.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = position.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    return t;
}

Transform Transform::local(const Node& n) {
    const Size s = n.size();
    const Point ap{n.anchor().x * s.width, n.anchor().y * s.height};
    // A node that ignores its anchor for placement has its lower-left corner at its position;
    // it still scales and turns about its anchor.
    const Point pos = n.ignoresAnchor() ? n.position() + ap : n.position();
    return place(pos, ap, n.scaleX(), n.scaleY(), n.rotation());
}

}  // namespace engine
