#pragma once
// The geometry rules of chain drawing, on board-node positions.
#include <string>

#include "engine/Geometry.h"

// Two grid coordinates are the same when they differ by less than 0.01 (taken in single
// precision, compared in double).
bool checkForComparison(float a, float b);

// `tile` is one of the eight neighbours of `head` for a step size `step` (right, left, up, down
// and the four diagonals); the head itself is not its own neighbour.
bool isEightNeighbour(engine::Point head, engine::Point tile, float step);

// The rotation (degrees, clockwise) of a line node that starts at `from` and points at `to`:
// -atan2(dy, dx) in degrees - 90.
float lineRotation(engine::Point from, engine::Point to);

// Whether a candidate may join by colour: the same colour id as the reference, or a wild kind
// (special tile or joker, rainbow).
bool colourMatches(const std::string& candidateColourId, const std::string& referenceColourId, bool wild, bool rainbow);
