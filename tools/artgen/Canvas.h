#pragma once
// A picture being painted: premultiplied floating-point RGBA, painted shape by shape with
// anti-aliased edges (a shape is a signed distance in pixels, see Sdf.h), then handed out as an
// SDL surface.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // straight (not premultiplied), 0..1
};

Rgba rgba(const std::array<uint8_t, 4>& c);
Rgba mix(Rgba a, Rgba b, float t);  // a at 0, b at 1
Rgba lighter(Rgba c, float t);      // toward white, alpha kept
Rgba darker(Rgba c, float t);       // toward black, alpha kept
Rgba withAlpha(Rgba c, float a);
float luminance(Rgba c);  // 0 black .. 1 white
// White on dark colours, near black on light ones.
Rgba contrastInk(Rgba background);

// Pixel rows and columns [x0, x1) × [y0, y1) a fill may touch.
struct Area {
    int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    // Covers the pixels where `distance(x, y)` (pixel centres, in pixels) is below zero with the
    // colour `paint(x, y)`, the edge anti-aliased over one pixel.
    template <class Distance, class Paint>
    void fill(const Distance& distance, const Paint& paint, Area area = {}) {
        clip(area);
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float cover = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
                if (cover > 0) blend(x, y, paint(px, py), cover);
            }
    }
    template <class Distance>
    void fill(const Distance& distance, Rgba colour, Area area = {}) {
        fill(
            distance, [colour](float, float) { return colour; }, area);
    }
    // Takes the shape out again: what lies under it becomes transparent.
    template <class Distance>
    void erase(const Distance& distance, Area area = {}) {
        clip(area);
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) {
                const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
                if (cover > 0) scale(x, y, 1 - cover);
            }
    }

    void blend(int x, int y, Rgba c, float cover);  // source over
    // Lays `top` over this canvas with its top left corner at (x, y), faded by `opacity`.
    void over(const Canvas& top, int x, int y, float opacity = 1);
    Rgba at(int x, int y) const;  // straight colour of a pixel

    void darken(float factor);    // colour times factor, alpha kept
    void greyOut(float opacity);  // greys the colours and fades the whole picture

    // A new RGBA32 surface of the picture (nullptr when SDL refuses).
    SDL_Surface* surface() const;

private:
    void clip(Area& a) const;
    void scale(int x, int y, float k);

    int w_, h_;
    std::vector<float> px_;  // premultiplied r, g, b, a per pixel, rows top down
};

}  // namespace art
