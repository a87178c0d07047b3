#pragma once
// Draws placeholder pictures (every shape of the manifest's vocabulary, see ArtManifest.h) and
// packs sheet frames.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "ArtManifest.h"
#include "Canvas.h"
#include "Lettering.h"

namespace art {

// Where a picture's icon and captions were drawn, in its pixels (y down): the boxes round their
// ink (a caption's outline included).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};
struct Marks {
    std::vector<Box> icons, captions;
    std::vector<uint8_t> iconInk;  // per pixel (rows top down): 1 where an icon's ink is
};

// The picture: its shape, icon and caption, in its state; `marks` (when given) gets where its
// icon and captions went.
Canvas paintCanvas(const Picture& p, Lettering& text, Marks* marks = nullptr);
// The same as a new RGBA32 surface (nullptr when SDL refuses).
SDL_Surface* paint(const Picture& p, Lettering& text);

// Where a panel's parts lie, in its pixels (y down): the frame's width, the top of the framed
// body (below the ribbon's upper part), and the title ribbon across the top (0 x 0 untitled).
struct PanelParts {
    float frame = 0, bodyTop = 0;
    float ribbonWidth = 0, ribbonHeight = 0;
};
PanelParts panelParts(const Picture& p);

// The colour the picture is painted in: the entry's own, else its shape's (an icon's: the icon's).
Rgba faceColour(const Picture& p);

struct Placement {
    int x = 0, y = 0;
};
// Left to right in rows no wider than `maxWidth` (a wider frame gets a row of its own), one
// pixel apart; `width`/`height` get the packed picture's size.
std::vector<Placement> packRows(const std::vector<Picture>& frames, int maxWidth, int& width, int& height);

}  // namespace art
