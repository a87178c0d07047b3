/*
 * Reads colours from a picture by pixel or by scene point, and saves it as a PNG. Scene points go
 * through the stored scale, offset and view height.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

Color4 Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a pixel, row by row: at width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Color4 Pixels::atScene(Point p) const {
    const float x = offset.x + p.x * scale;
    // Scene y runs up, rows run down: view height 100, scale 2, offset 0 put y 90 at row 20.
    const float y = offset.y + (viewHeight - p.y) * scale;
    // Without floor, the cast would take -0.5 to pixel 0 instead of outside.
    return at(int(std::floor(x)), int(std::floor(y)));
}

bool Pixels::savePng(const std::string& path) const {
    if (empty() || path.empty()) {
        log("picture %s: nothing to save", path.c_str());
        return false;
    }
    // The surface borrows these bytes, so rgba must stay unchanged until it is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log("picture %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Written beside the target and renamed over it, so a failed write leaves any old file whole.
    const std::string temp = path + ".part";
    const bool written = IMG_SavePNG(s, temp.c_str()) == 0;
    if (!written) log("picture %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    if (!written) {
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        log("picture %s: not renamed into place", path.c_str());
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
