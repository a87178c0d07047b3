/*
 * Paints a picture when it is first asked for, keeps its pixels by path, and finds where its
 * opaque part lies in a window box.
 */
#include "PicturePixels.h"

#include <algorithm>

#include "Canvas.h"
#include "Lettering.h"

using engine::Rect;

const PicturePixels::Pixels& PicturePixels::of(const art::Picture& p) {
    auto known = painted_.find(p.path);
    if (known != painted_.end()) return known->second;
    // References into a map survive later insertions, so callers may hold one picture's pixels
    // while asking for another's.
    Pixels& out = painted_[p.path];
    lettering_->forgetSizes();
    const art::Canvas c = art::paintCanvas(p, *lettering_, &out.marks);
    out.smallestText = lettering_->smallestWritten();
    out.width = c.width();
    out.height = c.height();
    out.a.resize(size_t(out.width) * size_t(out.height));
    out.light.resize(out.a.size());
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const art::Rgba px = c.at(x, y);
            out.a[size_t(y) * size_t(out.width) + size_t(x)] = px.a;
            out.light[size_t(y) * size_t(out.width) + size_t(x)] = art::luminance(px);
        }
    return out;
}

Rect PicturePixels::drawnPart(const art::Picture& p, const Rect& box, float opacity) {
    const Pixels& pixels = of(p);
    // The bounds start inside out, so a picture with no pixel opaque enough leaves x1 <= x0.
    int x0 = pixels.width, y0 = pixels.height, x1 = 0, y1 = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.a[size_t(y) * size_t(pixels.width) + size_t(x)] * opacity >= 0.5f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0 || y1 <= y0) return Rect(box.origin, {0, 0});
    const float kx = box.size.width / float(pixels.width), ky = box.size.height / float(pixels.height);
    // The last row drawn gives the lower edge: with 100 rows in a box 50 high at y 0, rows 10 to
    // 30 lie from 50 - 30 * 0.5 = 35 up to 45.
    return Rect({box.origin.x + x0 * kx, box.origin.y + box.size.height - y1 * ky}, {(x1 - x0) * kx, (y1 - y0) * ky});
}
