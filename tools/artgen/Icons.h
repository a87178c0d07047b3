#pragma once
// The named symbols of the manifest (Manifest::iconNames()): each is a few layers of signed-distance
// shapes in a unit square, with its own colours, drawn three ways.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Sdf.h"

namespace art {

enum class IconLook {
    Colours,  // its own colours (the main one replaceable), details drawn over it
    Glyph,    // one colour; the details are cut out of it
    Outline,  // only its outline, as a stroke (a mark on a ball)
};

struct IconStyle {
    IconLook look = IconLook::Colours;
    std::optional<Rgba> main;  // Colours: replaces the icon's main colour
    Rgba ink{1, 1, 1, 1};      // Glyph and Outline: the one colour
    Rgba edge{0, 0, 0, 0};     // a rim round the whole symbol; transparent for none (Colours: a
                               // dark shade of its main colour when left transparent)
    float edgeWidth = 0.07f;   // of the rim, in halves of the icon's side
    float strokeWidth = 0.1f;  // Outline: half the stroke, in halves of the icon's side
};

bool hasIcon(const std::string& name);
// The icon's main colour as the manifest would get it without a "colour".
Rgba iconColour(const std::string& name);
// Draws the icon into the square of side `side` round (cx, cy); false for an unknown name.
bool drawIcon(Canvas& canvas, const std::string& name, float cx, float cy, float side, const IconStyle& style);

// A shape in the unit square (-1..1, y down) and its colour.
struct Part {
    std::function<float(sdf::V)> shape;
    Rgba colour;
};
// Paints the parts in order into the square of side `side` round (cx, cy), over a rim of
// `edgeWidth` (in halves of the side) round all of them, or round each (`eachRimmed`), when the
// edge is not transparent.
void drawParts(Canvas& canvas, const std::vector<Part>& parts, float cx, float cy, float side, Rgba edge,
               float edgeWidth, bool eachRimmed = false);

}  // namespace art
