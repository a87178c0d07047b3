/*
 * Stores pixels as premultiplied floats and converts at the borders: straight colours come in
 * through blend() and go out through at(), which surface() uses to fill its 8-bit rows. The
 * coverage worked out by the fill template ends in blend(), that of erase in scale(). Call order
 * matters, because each operation works on what the earlier ones left in px_.
 */
#include "Canvas.h"

#include <cmath>

namespace art {

Rgba rgba(const std::array<uint8_t, 4>& c) { return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f}; }

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Mixing with opaque white moves alpha as well, so the original alpha is put back.
Rgba lighter(Rgba c, float t) { return withAlpha(mix(c, {1, 1, 1, 1}, t), c.a); }
Rgba darker(Rgba c, float t) { return withAlpha(mix(c, {0, 0, 0, 1}, t), c.a); }
Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
float luminance(Rgba c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b; }
Rgba contrastInk(Rgba background) {
    // Gold (250, 200, 50) has luminance of about 0.78 and gets dark ink; blue (60, 130, 225) has
    // about 0.46 and gets white.
    return luminance(background) > 0.62f ? Rgba{0.12f, 0.12f, 0.14f, 1} : Rgba{1, 1, 1, 1};
}

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * size_t(height) * 4, 0.0f) {}

void Canvas::clip(Area& a) const {
    a.x0 = std::max(a.x0, 0);
    a.y0 = std::max(a.y0, 0);
    a.x1 = std::min(a.x1, w_);
    a.y1 = std::min(a.y1, h_);
}

void Canvas::blend(int x, int y, Rgba c, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float* p = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
    const float a = std::clamp(c.a * cover, 0.0f, 1.0f), keep = 1 - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Canvas::scale(int x, int y, float k) {
    // No bounds check: x and y must lie inside the canvas, which erase() ensures by clipping its
    // area first.
    float* p = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
    for (int i = 0; i < 4; ++i) p[i] *= k;
}

void Canvas::over(const Canvas& top, int x, int y, float opacity) {
    for (int ty = 0; ty < top.h_; ++ty)
        for (int tx = 0; tx < top.w_; ++tx) {
            const float* s = &top.px_[(size_t(ty) * size_t(top.w_) + size_t(tx)) * 4];
            const int dx = x + tx, dy = y + ty;
            if (s[3] <= 0 || dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
            float* p = &px_[(size_t(dy) * size_t(w_) + size_t(dx)) * 4];
            // The source is already premultiplied, so fading scales its four channels alike: alpha
            // 0.5 at opacity 0.5 keeps 0.75 of what lies below.
            const float keep = 1 - s[3] * opacity;
            for (int i = 0; i < 4; ++i) p[i] = s[i] * opacity + p[i] * keep;
        }
}

Rgba Canvas::at(int x, int y) const {
    const float* p = &px_[(size_t(y) * size_t(w_) + size_t(x)) * 4];
    if (p[3] <= 0) return {};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

void Canvas::darken(float factor) {
    for (size_t i = 0; i < px_.size(); i += 4)
        for (int c = 0; c < 3; ++c) px_[i + size_t(c)] *= factor;
}

// The 0.25 is weighted by alpha because px_ is premultiplied; in straight colour, black ends at
// 0.25 and white at 0.85.
void Canvas::greyOut(float opacity) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        const float grey = 0.3f * px_[i] + 0.6f * px_[i + 1] + 0.1f * px_[i + 2];
        // Towards a mid grey so a dark face and a light one both read as "off".
        const float g = grey * 0.6f + 0.25f * px_[i + 3];
        for (int c = 0; c < 3; ++c) px_[i + size_t(c)] = g * opacity;
        px_[i + 3] *= opacity;
    }
}

SDL_Surface* Canvas::surface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond 4 * w_ bytes.
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const Rgba c = at(x, y);
            const auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            row[x * 4 + 0] = byte(c.r);
            row[x * 4 + 1] = byte(c.g);
            row[x * 4 + 2] = byte(c.b);
            row[x * 4 + 3] = byte(c.a);
        }
    }
    return s;
}

}  // namespace art
