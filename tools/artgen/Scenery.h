#pragma once
// The cricket pictures of the placeholder art: the ground, a grandstand and the figures.
#include <string>

#include "Canvas.h"

namespace art {

// Mown grass stripes, the boundary rope and the inner circle, the pitch with its creases and
// stumps at both ends; the whole canvas.
void paintGround(Canvas& c, Rgba grass, Rgba pitch);
// A roof, rows of spectators and the boards along the boundary; the whole canvas.
void paintStand(Canvas& c, Rgba structure, Rgba roof);
// A cricketer ("batsman", "bowler" or "coach") standing in the canvas: whites (a coach wears
// the team's colour), the team's colour on cap, helmet and gloves.
void paintFigure(Canvas& c, const std::string& pose, Rgba team, Rgba skin);
// A player's picture: the cricketer from the head to the knees before a sky in a light shade of
// the team's colour and a strip of the outfield, in a rounded frame of the team's colour.
void paintPortrait(Canvas& c, const std::string& pose, Rgba team, Rgba skin);

}  // namespace art
