#include "PlateRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Canvas.h"
#include "CheckGeometry.h"
#include "Lettering.h"
#include "Painter.h"
#include "engine/Node.h"

using engine::Node;
using engine::Rect;

namespace {

using namespace geometry;

// A plate lets what is under it through when more than this share of its pixels there do.
constexpr float kSeeThroughShare = 0.25f;
// A picture shows through a plate where its lightness varies more than this (0 black, 1 white).
constexpr float kDetail = 0.06f;

bool is(const std::string& shape, std::initializer_list<const char*> shapes) {
    for (const char* s : shapes)
        if (shape == s) return true;
    return false;
}

// Something texts and buttons stand on: not a symbol, a figure, a ball, a control or a shading.
bool surface(const art::Picture& p) {
    return !is(p.shape, {"icon", "figure", "portrait", "ball", "seam", "shine", "glow", "gradient", "button",
                         "round-button", "thumb"});
}

// A figure, a character, a ball or a symbol that hides what lies under it.
bool figure(const art::Picture& p) {
    return is(p.shape, {"figure", "portrait", "ball", "icon"}) && (!p.colour || (*p.colour)[3] >= 128);
}

std::string of(const std::string& layout, const std::string& than) {
    if (layout == than) return "";
    return layout.empty() ? " (drawn by code)" : " of " + layout;
}

float opacityOf(const Node* n) {
    float o = 1;
    for (; n; n = n->parent()) o *= float(n->opacity()) / 255.0f;
    return o;
}

float area(const Rect& r) { return r.size.width * r.size.height; }

Rect common(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.origin.x, b.origin.x), y0 = std::max(a.origin.y, b.origin.y);
    const float x1 = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const float y1 = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return Rect({x0, y0}, {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

bool holds(const Rect& r, float x, float y) {
    return x >= r.origin.x && y >= r.origin.y && x <= r.origin.x + r.size.width && y <= r.origin.y + r.size.height;
}

}  // namespace

bool PlateRules::isPlate(const art::Picture& p) { return surface(p); }

const PlateRules::Alpha& PlateRules::alphaOf(const art::Picture& p) {
    auto known = alphas_.find(p.path);
    if (known != alphas_.end()) return known->second;
    Alpha& out = alphas_[p.path];
    const art::Canvas c = art::paintCanvas(p, *lettering_);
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

// The picture's pixel columns [x0, x1) and rows [y0, y1) under `region` (window points) when it is
// drawn in `box` (its rows run down, the window's up).
static void pixelsUnder(const Rect& box, int width, int height, const Rect& region, int& x0, int& x1, int& y0,
                        int& y1) {
    const Rect r = common(region, box);
    x0 = x1 = y0 = y1 = 0;
    if (box.size.width <= 0 || box.size.height <= 0 || r.size.width <= 0 || r.size.height <= 0) return;
    const float kx = float(width) / box.size.width, ky = float(height) / box.size.height;
    x0 = std::max(0, int(std::floor((r.origin.x - box.origin.x) * kx)));
    x1 = std::min(width, int(std::ceil((r.origin.x + r.size.width - box.origin.x) * kx)));
    y0 = std::max(0, int(std::floor((box.origin.y + box.size.height - r.origin.y - r.size.height) * ky)));
    y1 = std::min(height, int(std::ceil((box.origin.y + box.size.height - r.origin.y) * ky)));
}

float PlateRules::seeThrough(const Shown& plate, const Rect& region) {
    const Alpha& alpha = alphaOf(*plate.picture);
    const float opacity = opacityOf(plate.node);
    int x0, x1, y0, y1;
    pixelsUnder(plate.box, alpha.width, alpha.height, region, x0, x1, y0, y1);
    long own = 0, thin = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float a = alpha.a[size_t(y) * size_t(alpha.width) + size_t(x)] * opacity;
            if (a <= 0.02f) continue;  // beside the plate's shape (a rounded corner)
            ++own;
            if (a < kOpaque) ++thin;
        }
    return own ? float(thin) / float(own) : 0;
}

bool PlateRules::detailed(const Shown& s, const Rect& region) {
    const Alpha& pixels = alphaOf(*s.picture);
    int x0, x1, y0, y1;
    pixelsUnder(s.box, pixels.width, pixels.height, region, x0, x1, y0, y1);
    float low = 1, high = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = size_t(y) * size_t(pixels.width) + size_t(x);
            if (pixels.a[i] < 0.5f) continue;
            low = std::min(low, pixels.light[i]);
            high = std::max(high, pixels.light[i]);
        }
    return high - low > kDetail;
}

Rect PlateRules::drawnPart(const Shown& f) {
    if (!lettering_) return f.box;
    const Alpha& alpha = alphaOf(*f.picture);
    int x0 = alpha.width, y0 = alpha.height, x1 = 0, y1 = 0;
    for (int y = 0; y < alpha.height; ++y)
        for (int x = 0; x < alpha.width; ++x)
            if (alpha.a[size_t(y) * size_t(alpha.width) + size_t(x)] >= 0.5f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0 || y1 <= y0) return Rect(f.box.origin, {0, 0});
    const Rect& b = f.box;
    const float kx = b.size.width / float(alpha.width), ky = b.size.height / float(alpha.height);
    return Rect({b.origin.x + x0 * kx, b.origin.y + b.size.height - y1 * ky}, {(x1 - x0) * kx, (y1 - y0) * ky});
}

std::vector<std::string> PlateRules::check(const std::vector<Shown>& shown) {
    std::vector<std::string> out;
    // Each plate with what stands on it: the texts and buttons, or its own caption.
    struct OnPlate {
        std::string name;
        Rect region;
    };
    std::map<size_t, std::vector<OnPlate>> plates;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& t = shown[i];
        if (t.kind == Shown::Picture && t.picture && !t.picture->label.empty() && surface(*t.picture) &&
            t.picture->shape != "panel") {
            // A caption is written across the plate's middle (a panel's stands on its ribbon).
            const float m = std::min(t.box.size.width, t.box.size.height) / 4;
            plates[i].push_back({"its caption \"" + t.picture->label + "\"",
                                 Rect({t.box.origin.x + m, t.box.origin.y + m},
                                      {t.box.size.width - 2 * m, t.box.size.height - 2 * m})});
        }
        if (t.kind != Shown::Text && t.kind != Shown::Button) continue;
        const float mx = t.box.origin.x + t.box.size.width / 2, my = t.box.origin.y + t.box.size.height / 2;
        for (size_t j = i; j-- > 0;) {
            const Shown& p = shown[j];
            if (p.kind == Shown::Shade) break;
            if (p.kind != Shown::Picture || !p.picture || !surface(*p.picture)) continue;
            if (within(t.node, p.node) || !holds(p.box, mx, my) || area(p.box) <= area(t.box)) continue;
            plates[j].push_back({t.name, common(t.box, p.box)});
            break;
        }
    }
    // What shows through a plate, once per picture and plate.
    std::set<std::pair<size_t, size_t>> told;
    if (lettering_)
        for (const auto& [p, standing] : plates) {
            const Shown& plate = shown[p];
            for (const OnPlate& on : standing) {
                if (on.region.size.width <= 0 || on.region.size.height <= 0) continue;
                if (seeThrough(plate, on.region) <= kSeeThroughShare) continue;
                for (size_t j = p; j-- > 0;) {
                    const Shown& s = shown[j];
                    if (s.kind == Shown::Shade) break;
                    if (s.kind != Shown::Picture || !s.picture || within(s.node, plate.node) ||
                        within(plate.node, s.node) || !meets(s.box, on.region))
                        continue;
                    if (detailed(s, on.region) && told.insert({j, p}).second)
                        out.push_back(plate.layout + ": " + s.name + of(s.layout, plate.layout) +
                                      " shows through the plate " + plate.name.substr(plate.name.find('"')) +
                                      " under " + on.name);
                    // A surface that hides the whole place hides what lies under it.
                    if (surface(*s.picture) && inside(on.region, s.box, 0) &&
                        seeThrough(s, on.region) <= kSeeThroughShare)
                        break;
                }
            }
        }
    // A figure across a plate's edge.
    for (const auto& [p, standing] : plates) {
        const Shown& plate = shown[p];
        // Scenery (a ground, a stand) is what figures stand before, not a panel.
        if (is(plate.picture->shape, {"ground", "stand"})) continue;
        const Node* group = plate.node->parent();
        // The plate is the backdrop of its group when it is the first thing the group draws.
        bool backdrop = false;
        for (size_t k = 0; k < shown.size() && group && !plate.onRoot; ++k)
            if (within(shown[k].node, group)) {
                backdrop = k == p;
                break;
            }
        for (size_t j = 0; j < shown.size(); ++j) {
            const Shown& f = shown[j];
            if (j == p || f.kind != Shown::Picture || !f.picture || !figure(*f.picture) || opacityOf(f.node) < 0.5f)
                continue;
            if (within(f.node, plate.node) || within(plate.node, f.node) || (backdrop && within(f.node, group)))
                continue;
            const Rect drawn = drawnPart(f);
            if (area(drawn) < kMarkShare * area(plate.box) || !meets(drawn, plate.box) || inside(drawn, plate.box, 2) ||
                inside(plate.box, drawn, 2))
                continue;
            // A pop-up or an overlay laid over its host covers the host's figures: that is no edge.
            if (j < p && f.layout != plate.layout) continue;
            bool dimmed = false;
            for (size_t k = std::min(j, p); k < std::max(j, p) && !dimmed; ++k) dimmed = shown[k].kind == Shown::Shade;
            if (dimmed) continue;
            // Told as the fault of the later one (drawn on top: a pop-up over its host).
            const std::string& layout = j > p ? f.layout : plate.layout;
            out.push_back(layout + ": " + f.name + of(f.layout, layout) + " lies across the edge of the plate " +
                          plate.name.substr(plate.name.find('"')) + of(plate.layout, layout));
        }
    }
    return out;
}
