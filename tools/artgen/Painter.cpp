#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using Colour = std::array<uint8_t, 4>;

void put(SDL_Surface* s, int x, int y, const Colour& c) {
    uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = c[3];
}

Colour darker(const Colour& c) { return {uint8_t(c[0] / 2), uint8_t(c[1] / 2), uint8_t(c[2] / 2), 255}; }

// Whether (x, y) (pixel centre) lies inside the shape.
bool inside(const Picture& p, int x, int y) {
    const float cx = x + 0.5f, cy = y + 0.5f, w = float(p.width), h = float(p.height);
    if (p.shape == "circle") {
        const float dx = (cx - w / 2) / (w / 2), dy = (cy - h / 2) / (h / 2);
        return dx * dx + dy * dy <= 1;
    }
    if (p.shape == "rounded") {
        const float r = std::min(w, h) / 4;
        const float qx = std::max(std::max(r - cx, cx - (w - r)), 0.0f);
        const float qy = std::max(std::max(r - cy, cy - (h - r)), 0.0f);
        return qx * qx + qy * qy <= r * r;
    }
    return true;
}

void drawLabel(SDL_Surface* s, const Picture& p, TTF_Font* font) {
    if (!font || p.label.empty()) return;
    const int brightness = p.colour[0] * 3 + p.colour[1] * 6 + p.colour[2];
    const SDL_Color ink = brightness > 1280 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, p.label.c_str(), ink);
    if (!text) return;
    // Shrink a label wider than the picture so the whole name shows.
    SDL_Rect to{0, 0, text->w, text->h};
    const float fit = std::min(1.0f, std::min(float(s->w - 4) / float(text->w), float(s->h) / float(text->h)));
    if (fit > 0) {
        to.w = std::max(1, int(text->w * fit));
        to.h = std::max(1, int(text->h * fit));
        to.x = (s->w - to.w) / 2;
        to.y = (s->h - to.h) / 2;
        SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(text, nullptr, s, &to);
    }
    SDL_FreeSurface(text);
}

}  // namespace

SDL_Surface* paint(const Picture& p, TTF_Font* font) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    const int frame = p.shape == "box" ? std::max(1, std::min(p.width, p.height) / 16) : 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!inside(p, x, y)) continue;
            const bool edge = x < frame || y < frame || x >= p.width - frame || y >= p.height - frame;
            put(s, x, y, edge ? darker(p.colour) : p.colour);
        }
    drawLabel(s, p, font);
    return s;
}

std::vector<Placement> packRows(const std::vector<Picture>& frames, int maxWidth, int& width, int& height) {
    std::vector<Placement> out;
    int x = 0, y = 0, rowHeight = 0;
    width = height = 0;
    for (const Picture& f : frames) {
        if (x > 0 && x + f.width > maxWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        out.push_back({x, y});
        width = std::max(width, x + f.width);
        height = std::max(height, y + f.height);
        rowHeight = std::max(rowHeight, f.height);
        x += f.width + 1;
    }
    return out;
}

}  // namespace art
