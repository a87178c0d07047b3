#pragma once
// How the stadium layout marks where a live animation goes: a plain sprite whose texture was
// loaded from "stadium_temp.png" (the crowd) or "batsman_temp.png" (the batsman).
#include <string>

namespace engine {
class Node;
}

// The part of a texture cache key after its last '/' or '='.
std::string placeholderFileName(const std::string& cacheKey);
// The file name of the texture a layout child shows (by the first cache key holding that
// texture); empty when the child is no sprite or shows no cached texture.
std::string placeholderFileOf(const engine::Node* child);
// Copies the size, scale and anchor of a layout layer onto its live copy.
void copyLayerFrame(const engine::Node* from, engine::Node* to);
