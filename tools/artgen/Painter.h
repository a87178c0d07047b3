#pragma once
// Draws placeholder pictures and packs sheet frames.
#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

#include "ArtManifest.h"

namespace art {

// A new RGBA surface with the picture's shape in its colour and its label (when a font is given).
SDL_Surface* paint(const Picture& p, TTF_Font* font);

struct Placement {
    int x = 0, y = 0;
};
// Left to right in rows no wider than `maxWidth` (a wider frame gets a row of its own), one
// pixel apart; `width`/`height` get the packed picture's size.
std::vector<Placement> packRows(const std::vector<Picture>& frames, int maxWidth, int& width, int& height);

}  // namespace art
