/*
 * Compares board positions with a small tolerance to find neighbouring cells, turns a link into a
 * line angle and settles the colour match.
 */
#include "gameplay/ChainGeometry.h"

#include <cmath>

bool checkForComparison(float a, float b) {
    const float diff = std::fabs(a - b);
    return double(diff) < 0.01;
}

bool isEightNeighbour(engine::Point head, engine::Point tile, float step) {
    const float xs[3] = {head.x + step, head.x - step, head.x};
    const float ys[3] = {head.y + step, head.y - step, head.y};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (i == 2 && j == 2) continue;  // the head itself
            // With head (2, -1) and step 1, tile (3, -2) matches xs[0] and ys[1], a diagonal
            // neighbour.
            if (checkForComparison(tile.x, xs[i]) && checkForComparison(tile.y, ys[j])) return true;
        }
    }
    return false;
}

float lineRotation(engine::Point from, engine::Point to) {
    const engine::Point d = to - from;
    const float a = float(std::atan2(d.y, d.x) * 57.2958);
    // A link pointing right has a = 0 and gives -90; one pointing up has a = 90 and gives -180.
    return -a - 90.0f;
}

bool colourMatches(const std::string& candidateColourId, const std::string& referenceColourId, bool wild,
                   bool rainbow) {
    return candidateColourId == referenceColourId || wild || rainbow;
}
