#pragma once
// Reading a pop-up's pictures in a drawn frame: how many pixels of a node's box look like
// something (a green tick, a red cross, a gold star).
#include <cmath>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace popuppixels {

// Pixels of the node's box (in the scene) that pass `pred`.
template <class P>
int pixelsIn(const engine::Pixels& px, const engine::Node* n, P pred) {
    const engine::Rect box = n->worldBoundingBox();
    int count = 0;
    for (float y = std::floor(box.minY()) + 0.5f; y < box.maxY(); y += 1)
        for (float x = std::floor(box.minX()) + 0.5f; x < box.maxX(); x += 1) count += pred(px.atScene({x, y})) ? 1 : 0;
    return count;
}
inline bool greenish(engine::Color4 c) { return c.g > c.r + 60 && c.g > c.b + 60; }
inline bool reddish(engine::Color4 c) { return c.r > c.g + 80 && c.r > c.b + 80; }
inline bool gold(engine::Color4 c) { return c.r > 200 && c.g > 150 && c.b < 110; }

}  // namespace popuppixels
