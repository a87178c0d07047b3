#include "TextEdges.h"

#include <algorithm>

#include "Canvas.h"
#include "Lettering.h"
#include "Painter.h"
#include "engine/Label.h"
#include "engine/Node.h"

using engine::Node;
using engine::Point;
using engine::Rect;

namespace {

float opacityOf(const Node* n) {
    float o = 1;
    for (; n; n = n->parent()) o *= float(n->opacity()) / 255.0f;
    return o;
}

bool within(const Node* n, const Node* other) {
    for (const Node* a = n; a; a = a->parent())
        if (a == other) return true;
    return false;
}

float overlapW(const Rect& a, const Rect& b) {
    return std::min(a.origin.x + a.size.width, b.origin.x + b.size.width) - std::max(a.origin.x, b.origin.x);
}
float overlapH(const Rect& a, const Rect& b) {
    return std::min(a.origin.y + a.size.height, b.origin.y + b.size.height) - std::max(a.origin.y, b.origin.y);
}

bool inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.origin.x >= outer.origin.x - slack && inner.origin.y >= outer.origin.y - slack &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + slack &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + slack;
}

// The text's line in the window: where its letters are laid out, centred in its box.
Rect lineOf(const engine::Label& label) {
    const engine::Size box = label.size(), line = label.textSize();
    const float x0 = (box.width - line.width) / 2, y0 = (box.height - line.height) / 2;
    const float x1 = x0 + line.width, y1 = y0 + line.height;
    const Point corners[] = {label.toWorld({x0, y0}), label.toWorld({x1, y0}), label.toWorld({x0, y1}),
                             label.toWorld({x1, y1})};
    float lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
    for (const Point& c : corners) {
        lx = std::min(lx, c.x);
        hx = std::max(hx, c.x);
        ly = std::min(ly, c.y);
        hy = std::max(hy, c.y);
    }
    return Rect({lx, ly}, {hx - lx, hy - ly});
}

}  // namespace

const TextEdges::Alpha& TextEdges::alphaOf(const art::Picture& p) {
    auto known = alphas_.find(p.path);
    if (known != alphas_.end()) return known->second;
    Alpha& out = alphas_[p.path];
    const art::Canvas c = art::paintCanvas(p, *lettering_);
    out.width = c.width();
    out.height = c.height();
    out.a.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.a[size_t(y) * size_t(out.width) + size_t(x)] = c.at(x, y).a;
    return out;
}

Rect TextEdges::drawnPart(const PlateRules::Shown& p) {
    const Alpha& alpha = alphaOf(*p.picture);
    const float opacity = opacityOf(p.node);
    int x0 = alpha.width, y0 = alpha.height, x1 = 0, y1 = 0;
    for (int y = 0; y < alpha.height; ++y)
        for (int x = 0; x < alpha.width; ++x)
            if (alpha.a[size_t(y) * size_t(alpha.width) + size_t(x)] * opacity >= 0.5f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0 || y1 <= y0) return Rect(p.box.origin, {0, 0});
    const Rect& b = p.box;
    const float kx = b.size.width / float(alpha.width), ky = b.size.height / float(alpha.height);
    return Rect({b.origin.x + x0 * kx, b.origin.y + b.size.height - y1 * ky}, {(x1 - x0) * kx, (y1 - y0) * ky});
}

std::vector<std::string> TextEdges::check(const std::vector<PlateRules::Shown>& shown) {
    using Shown = PlateRules::Shown;
    std::vector<std::string> out;
    if (!lettering_) return out;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& t = shown[i];
        const auto* label = dynamic_cast<const engine::Label*>(t.node);
        if (t.kind != Shown::Text || !label) continue;
        bool dimmed = false;
        for (size_t j = i + 1; j < shown.size() && !dimmed; ++j) dimmed = shown[j].kind == Shown::Shade;
        if (dimmed) continue;
        const Rect line = lineOf(*label);
        for (size_t j = i; j-- > 0;) {
            const Shown& p = shown[j];
            if (p.kind == Shown::Shade) break;
            if (p.kind != Shown::Picture || !p.picture || !PlateRules::isPlate(*p.picture) || within(p.node, t.node))
                continue;
            const Rect plate = drawnPart(p);
            // Beside this plate (or brushing its rim), the text stands on what lies under it.
            if (overlapW(line, plate) <= kRim || overlapH(line, plate) <= kRim) continue;
            if (!inside(line, plate, kRim)) {
                const std::string of = p.layout == t.layout ? ""
                                       : p.layout.empty()   ? " (drawn by code)"
                                                            : " of " + p.layout;
                out.push_back(t.layout + ": " + t.name + " lies across the edge of the plate " +
                              p.name.substr(p.name.find('"')) + of);
            }
            break;
        }
    }
    return out;
}
