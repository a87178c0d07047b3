#pragma once
// Two buttons that answer one question are told apart by their colour: the two pressable buttons
// of a layout that stand alone in one row (their middles at one height, no other pressable button
// of the layout in that row), both with a caption, with different callbacks and different faces
// (caption and icon), are not painted in nearly one colour (the pictures' colours in the art
// manifest, kNearColour apart or less). A row of three or more is a row of like choices (three
// packs, the map's cells), and so are two buttons with one callback (a list's rows) or one face;
// buttons without words (a pair of arrows) answer no question.
#include <string>
#include <vector>

#include "ShownItems.h"

namespace colours {

// The distance of two colours in 0..255 steps (red, green and blue) under which a player takes
// them for one.
constexpr float kNearColour = 48;

// "<layout>: <what>" for the buttons of one tree.
std::vector<std::string> problemsOf(const std::vector<ShownItem>& items, const ShownPictures& pictures);

}  // namespace colours
