/*
 * Paints one manifest entry: paintCanvas() gathers the entry, its canvas and the lettering in a
 * Job, picks the painter by the shape's name and lastly tones the whole picture for a pressed or
 * disabled state. Painters lay their layers from back to front with Canvas::fill, giving it a
 * signed distance (negative inside) and a colour or a colour per pixel. Icons and captions are
 * noted in Marks as they are drawn, when the caller asked for that. panelParts() holds the panel's
 * measures apart from its painting, and packRows() only works out positions for a set of frames.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Icons.h"
#include "Scenery.h"
#include "Sdf.h"

namespace art {
namespace {

using namespace sdf;

Rgba rgb(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// One picture being painted.
struct Job {
    // References, so a Job must not outlive the paintCanvas() call that builds it.
    const Picture& p;
    Canvas& c;
    Lettering& text;
    Rgba colour;  // the entry's or the shape's own
    float w, h;
    Marks* marks;  // where the icon and the captions went, when asked

    // Notes the ink of the icon drawn as given (painted again alone to find it).
    void noteIcon(const std::string& name, float cx, float cy, float side, const IconStyle& s) const {
        if (!marks) return;
        // A blank canvas of the same size keeps the coordinates equal and leaves out whatever is
        // already painted behind the icon.
        Canvas alone(c.width(), c.height());
        drawIcon(alone, name, cx, cy, side, s);
        int x0 = alone.width(), y0 = alone.height(), x1 = -1, y1 = -1;
        // resize() keeps flags already set, so several icons in one picture add up in the same
        // mask.
        marks->iconInk.resize(size_t(alone.width() * alone.height()), 0);
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.at(x, y).a >= 0.5f) {
                    marks->iconInk[size_t(y * alone.width() + x)] = 1;
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        // Here the far sides are inclusive, so columns 3 to 7 give a width of 5. An icon with no
        // pixel at half coverage adds no box.
        if (x1 >= x0) marks->icons.push_back({float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)});
    }
    void noteCaption(const Area& ink) const {
        // An Area's far sides are exclusive, so the plain difference is the size.
        if (marks && ink.x1 > ink.x0 && ink.y1 > ink.y0)
            marks->captions.push_back({float(ink.x0), float(ink.y0), float(ink.x1 - ink.x0), float(ink.y1 - ink.y0)});
    }

    Rgba ink(Rgba background) const { return p.ink ? rgba(*p.ink) : contrastInk(background); }
    Rgba accent(Rgba fallback) const { return p.accent ? rgba(*p.accent) : fallback; }
    float shortSide() const { return std::min(w, h); }
    // The caption in the box, in the ink that reads on `background`, outlined in a dark shade of it.
    void caption(float x, float y, float bw, float bh, Rgba background, float edge) const {
        TextStyle t;
        t.ink = ink(background);
        // Light ink gets a nearly opaque dark shade of the background, dark ink a half-transparent
        // white, so the outline contrasts with the letters either way.
        t.edge = luminance(t.ink) > 0.5f ? withAlpha(darker(background, 0.62f), 0.95f) : Rgba{1, 1, 1, 0.55f};
        t.edgeWidth = edge;
        noteCaption(text.write(c, p.label, x, y, bw, bh, t));
    }
    // The icon as a one-colour glyph with a rim, for faces of buttons and plates.
    void glyph(float cx, float cy, float side, Rgba background) const {
        IconStyle s;
        s.look = IconLook::Glyph;
        s.ink = ink(background);
        s.edge = luminance(s.ink) > 0.5f ? withAlpha(darker(background, 0.6f), 0.9f) : Rgba{1, 1, 1, 0.5f};
        s.edgeWidth = 0.09f;
        drawIcon(c, p.icon, cx, cy, side, s);
        // The arguments must stay the same as in the drawing above, or the marks would describe a
        // different icon.
        noteIcon(p.icon, cx, cy, side, s);
    }
    // The icon in its own colours (the entry's ink makes it one colour).
    void icon(float cx, float cy, float side) const {
        IconStyle s;
        if (p.ink) {
            s.look = IconLook::Glyph;
            s.ink = rgba(*p.ink);
            s.edge = withAlpha(darker(s.ink, 0.7f), 0.9f);
        }
        // Only for the icon shape does the entry's colour mean the icon; on a ball or a panel it
        // belongs to the body, and the icon keeps its own.
        if (p.colour && p.shape == "icon") s.main = colour;
        drawIcon(c, p.icon, cx, cy, side, s);
        noteIcon(p.icon, cx, cy, side, s);
    }
    // The icon, or the caption, or the icon left of the caption, in the box.
    void iconAndCaption(float x, float y, float bw, float bh, Rgba background) const {
        const float edge = std::max(1.0f, bh * 0.05f);
        if (p.icon.empty()) return caption(x, y, bw, bh, background, edge);
        if (p.label.empty()) return glyph(x + bw / 2, y + bh / 2, std::min(bw, bh) * 0.9f, background);
        // The icon may take at most 40 % of the width, so the caption keeps room. In a box of 200
        // by 50 the side is 40, the icon's centre lies 26 from the left, and the caption starts at
        // 50 with a width of 145.
        const float side = std::min(bh * 0.8f, bw * 0.4f);
        glyph(x + bh * 0.12f + side / 2, y + bh / 2, side, background);
        const float left = bh * 0.12f + side + bh * 0.08f;
        caption(x + left, y, bw - left - bh * 0.1f, bh, background, edge);
    }
};

// The entry's colour comes first, then the icon's own, then the table. The flat shapes are not in
// the table and come out mid grey unless the entry gives a colour.
Rgba defaultColour(const Picture& p) {
    static const std::map<std::string, Rgba> colours = {
        {"ball", rgb(200, 40, 45)},      {"shine", rgb(255, 255, 255, 210)}, {"seam", rgb(255, 250, 235, 200)},
        {"button", rgb(60, 170, 70)},    {"round-button", rgb(60, 170, 70)}, {"panel", rgb(35, 62, 125)},
        {"plate", rgb(10, 20, 40, 150)}, {"bar", rgb(250, 190, 40)},         {"track", rgb(20, 28, 40, 210)},
        {"thumb", rgb(240, 240, 245)},   {"gradient", rgb(50, 110, 210)},    {"glow", rgb(255, 240, 160)},
        {"ground", rgb(72, 150, 62)},    {"stand", rgb(150, 152, 165)},      {"figure", rgb(30, 80, 170)},
        {"portrait", rgb(30, 80, 170)},
    };
    if (p.colour) return rgba(*p.colour);
    if (p.shape == "icon") return iconColour(p.icon);
    auto it = colours.find(p.shape);
    return it == colours.end() ? rgb(128, 128, 128) : it->second;
}

}  // namespace

// Lets other code ask for the same base colour that paintCanvas() puts into the Job.
Rgba faceColour(const Picture& p) { return defaultColour(p); }

namespace {

// ---- the first, flat shapes

void flat(const Job& j) {
    const Picture& p = j.p;
    const float w = j.w, h = j.h;
    if (p.shape == "circle") {
        j.c.fill([&](float x, float y) { return ellipse({x, y}, {w / 2, h / 2}, w / 2, h / 2); }, j.colour);
    } else if (p.shape == "rounded") {
        // Corners of a quarter of the shorter side.
        const float r = std::min(w, h) / 4;
        j.c.fill([&](float x, float y) { return box({x, y}, {w / 2, h / 2}, w / 2, h / 2, r); }, j.colour);
    } else {
        // A constant negative distance counts as inside everywhere, so this floods the canvas.
        j.c.fill([](float, float) { return -1.0f; }, j.colour);
        if (p.shape == "box") {
            // Whole pixels, at least one: a 100 by 60 box gets 60 / 16 = 3.75, rounded down to 3.
            const float frame = std::max(1.0f, std::floor(std::min(w, h) / 16));
            j.c.fill(
                [&](float x, float y) {
                    // The negated distance turns the inner box inside out, so what is filled is
                    // the frame round it.
                    return -box({x, y}, {w / 2, h / 2}, w / 2 - frame, h / 2 - frame);
                },
                withAlpha(darker(j.colour, 0.5f), 1));
        }
    }
    if (!p.label.empty()) j.caption(2, 0, w - 4, h, j.colour, 0);
}

// ---- balls

// A lit sphere in `base`, exactly `base` at its middle: lighter toward the light (upper left),
// darker toward the far rim.
Rgba sphereAt(Rgba base, float nx, float ny) {
    // (nx, ny) is the position in radii from the ball's middle. Pixels on the soft edge can lie
    // slightly beyond 1, so the height is clamped before the root.
    const float r2 = nx * nx + ny * ny;
    const float nz = std::sqrt(std::max(0.0f, 1 - r2));
    const float lx = -0.42f, ly = -0.56f, lz = 0.714f;  // unit length
    // The cosine between the surface and the light. In the middle it equals lz, which makes the
    // amount of lightening or darkening zero there; it reaches 0.45 lighter where lit is 1 and
    // would reach 0.75 darker at -1.
    const float lit = nx * lx + ny * ly + nz * lz;
    Rgba c = lit >= lz ? lighter(base, (lit - lz) / (1 - lz) * 0.45f) : darker(base, (lz - lit) / (lz + 1) * 0.75f);
    // A soft glint near the light, gone well before the middle.
    const float gx = nx + 0.42f, gy = ny + 0.48f, g = gx * gx + gy * gy;
    // 0.09 is the square of the glint's radius, 0.3. Its centre is about 0.64 from the middle, so
    // it ends some 0.34 short of it; the squared falloff avoids a visible border.
    if (g < 0.09f) c = mix(c, withAlpha({1, 1, 1, 1}, c.a), 0.55f * (1 - g / 0.09f) * (1 - g / 0.09f));
    return c;
}

void ball(const Job& j) {
    // One pixel is left free round the ball for its smoothed edge.
    const float cx = j.w / 2, cy = j.h / 2, r = j.shortSide() / 2 - 1;
    j.c.fill(
        [&](float x, float y) {
            return circle({x, y}, {cx, cy}, r);
        },
        [&](float x, float y) { return sphereAt(j.colour, (x - cx) / r, (y - cy) / r); });
    // A thin dark rim keeps a pale ball apart from a pale board.
    j.c.fill(
        [&](float x, float y) {
            // The absolute distance less 0.8 is a ring 1.6 pixels wide. Centred on r - 0.8, it
            // ends exactly at the ball's edge.
            return std::fabs(circle({x, y}, {cx, cy}, r - 0.8f)) - 0.8f;
        },
        withAlpha(darker(j.colour, 0.55f), 0.6f * j.colour.a));
    if (!j.p.icon.empty()) {
        // Marks are drawn as a stroke in one ink; other icons go through icon() and may keep their
        // colours.
        if (Manifest::isMark(j.p.icon)) {
            IconStyle s;
            s.look = IconLook::Outline;
            s.ink = j.ink(j.colour);
            s.edge = withAlpha(luminance(s.ink) > 0.5f ? darker(j.colour, 0.5f) : lighter(j.colour, 0.6f), 0.8f);
            s.edgeWidth = 0.06f;
            s.strokeWidth = 0.1f;
            // The corners of a square of side 1.16 r lie about 0.82 r from the middle, so the
            // icon's square stays within the ball.
            drawIcon(j.c, j.p.icon, cx, cy, r * 1.16f, s);
            j.noteIcon(j.p.icon, cx, cy, r * 1.16f, s);
        } else {
            j.icon(cx, cy, r * 1.25f);
        }
    }
    // This box also fits the ball: its corners are about 0.83 r from the middle.
    if (!j.p.label.empty())
        j.caption(cx - r * 0.7f, cy - r * 0.45f, r * 1.4f, r * 0.9f, j.colour, std::max(1.0f, r * 0.06f));
}

void shine(const Job& j) {
    const float cx = j.w / 2, cy = j.h / 2, r = j.shortSide() / 2;
    const V spot{cx - r * 0.34f, cy - r * 0.42f};
    j.c.fill(
        [&](float x, float y) {
            // The shape is the whole ball; the light itself comes entirely from the alpha worked
            // out per pixel below.
            return circle({x, y}, {cx, cy}, r - 1);
        },
        [&](float x, float y) {
            // An ellipse tilted along the ball's upper left edge, fading out from its middle.
            const V q = turned({x, y}, spot, 35) - spot;
            // 1 on the ellipse's border and 0 at its middle, with half axes of 0.42 r and 0.26 r.
            const float e =
                std::sqrt((q.x / (r * 0.42f)) * (q.x / (r * 0.42f)) + (q.y / (r * 0.26f)) * (q.y / (r * 0.26f)));
            // A smooth step in 1 - e, level at both ends: full at the middle, 0.5 at e = 0.5 and
            // nothing from the border outwards.
            const float a = e >= 1 ? 0 : (1 - e) * (1 - e) * (3 - 2 * (1 - e));
            // And a faint light along the lower rim, as from the ground.
            const float d = std::hypot(x - cx, y - cy) / r, rim = d > 0.8f && y > cy + r * 0.3f ? (d - 0.8f) * 1.2f : 0;
            // The rim light grows from 0 at 0.8 r to about 0.24 at the edge. The sum is capped so
            // the alpha never exceeds that of the colour.
            return withAlpha(j.colour, j.colour.a * std::min(1.0f, a + rim));
        });
}

void seam(const Job& j) {
    // A stitched seam curving along the left of the ball, clear of its middle.
    const float cx = j.w / 2, cy = j.h / 2, r = j.shortSide() / 2 - 1;
    // The seam is an arc of a larger circle whose centre lies off the ball. It crosses the
    // horizontal middle line at 1.95 r - 1.32 r = 0.63 r left of the ball's centre.
    const V centre{cx - r * 1.95f, cy};
    const float radius = r * 1.32f;
    // Cuts each line and stitch to the disc, so none runs past the ball's edge.
    const auto onBall = [&](float x, float y, float d) { return meet(d, circle({x, y}, {cx, cy}, r - 2)); };
    // Two parallel lines, 0.075 r to either side of the arc and each 0.05 r thick.
    for (float off : {-0.075f, 0.075f})
        j.c.fill(
            [&](float x, float y) {
                return onBall(x, y, std::fabs(circle({x, y}, centre, radius + off * r)) - r * 0.025f);
            },
            j.colour);
    // Fifteen stitches, spaced evenly by angle (in radians) and symmetric about the horizontal
    // middle.
    for (int k = -7; k <= 7; ++k) {
        const float a = k * 0.055f;
        // `on` is the point on the arc and `out` the unit vector away from the arc's centre;
        // `along` is perpendicular to it and gives the stitches their slant.
        const V on{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, out{std::cos(a), std::sin(a)};
        const V along{-out.y, out.x};
        j.c.fill(
            [&](float x, float y) {
                // A pair of short strokes, one for each line: each begins on its line, at 0.08 r
                // from the arc, and reaches outwards to 0.14 r.
                return onBall(x, y,
                              unite({segment({x, y}, on - out * (r * 0.14f) - along * (r * 0.02f),
                                             on - out * (r * 0.08f) + along * (r * 0.02f), r * 0.022f),
                                     segment({x, y}, on + out * (r * 0.08f) - along * (r * 0.02f),
                                             on + out * (r * 0.14f) + along * (r * 0.02f), r * 0.022f)}));
            },
            j.colour);
    }
}

// ---- icons and controls

void iconShape(const Job& j) {
    // Without a caption the icon has the whole picture to itself.
    if (j.p.label.empty()) return j.icon(j.w / 2, j.h / 2, j.shortSide() * 0.84f);
    // The caption across the bottom, the icon above it.
    const float band = j.h * 0.3f, side = std::min(j.w, j.h - band) * 0.88f;
    // For 200 by 200 the band is 60 high, the icon's side 0.88 * 140 = 123 and its centre at y =
    // 70.
    j.icon(j.w / 2, (j.h - band) / 2, side);
    // No face is painted behind this caption, so a fixed dark grey stands as the background from
    // which ink and outline are chosen.
    j.caption(0, j.h - band, j.w, band, rgb(40, 40, 50), std::max(1.0f, band * 0.07f));
}

// A push button: a darker base below a lit face; pressed, the face sits down on the base.
void button(const Job& j) {
    const bool round = j.p.shape == "round-button", pressed = j.p.state == "pressed";
    // The height of the base showing under the face: 7 pixels of a button 100 high, and never less
    // than 2.
    const float w = j.w, h = j.h, depth = std::max(2.0f, std::round(h * 0.07f));
    const float faceH = h - depth, r = round ? 0 : std::min(w, faceH) * 0.3f;
    const float rim = std::max(1.5f, std::min(w, h) * 0.035f);
    // Pressed, the face gets the same offset as the base and covers it completely.
    const float top = pressed ? depth : 0;
    // The outline shared by base, border, face and gloss, moved down by dy; changing it here keeps
    // them matching.
    const auto shape = [&](float x, float y, float dy) {
        if (round) return ellipse({x, y}, {w / 2, faceH / 2 + dy}, w / 2 - 1, faceH / 2 - 1);
        return box({x, y}, {w / 2, faceH / 2 + dy}, w / 2 - 1, faceH / 2 - 1, r);
    };
    const Rgba face = j.colour, edge = j.accent(withAlpha(darker(face, 0.55f), 1));
    // The base does not move with the state. It must come first, since the face hides all but its
    // lower strip.
    j.c.fill([&](float x, float y) { return shape(x, y, depth); }, withAlpha(darker(edge, 0.3f), face.a));
    j.c.fill([&](float x, float y) { return shape(x, y, top); }, edge);
    // Adding to a distance shrinks the shape, so this leaves a border of `rim` in the edge colour.
    // The lightening falls from 0.3 at the top to none two thirds of the way down.
    j.c.fill([&](float x, float y) { return shape(x, y, top) + rim; },
             [&](float, float y) { return lighter(face, std::clamp(0.3f - (y - top) / faceH * 0.45f, 0.0f, 0.3f)); });
    // A gloss over the upper part of the face.
    j.c.fill(
        [&](float x, float y) {
            const float gloss =
                round ? ellipse({x, y}, {w / 2, top + faceH * 0.3f}, w * 0.36f, faceH * 0.2f)
                      : box({x, y}, {w / 2, top + faceH * 0.27f}, w / 2 - rim * 2.5f, faceH * 0.16f, r * 0.6f);
            // Cut to the face less two rims, so the gloss keeps clear of the border.
            return meet(gloss, shape(x, y, top) + rim * 2);
        },
        Rgba{1, 1, 1, 0.28f});
    // A round button with both icon and caption stacks them; returning here keeps iconAndCaption()
    // from drawing them a second time.
    if (round && !j.p.icon.empty() && !j.p.label.empty()) {
        j.glyph(w / 2, top + faceH * 0.42f, faceH * 0.48f, face);
        j.caption(w * 0.15f, top + faceH * 0.68f, w * 0.7f, faceH * 0.24f, face, std::max(1.0f, faceH * 0.02f));
        return;
    }
    // On a round face the box spans the middle 60 % in both directions, which keeps its corners
    // inside the ellipse.
    const float pad = round ? w * 0.2f : rim * 2.5f;
    j.iconAndCaption(pad, top + faceH * (round ? 0.2f : 0.14f), w - 2 * pad, faceH * (round ? 0.6f : 0.72f), face);
}

void panel(const Job& j) {
    const float w = j.w, h = j.h, s = j.shortSide();
    // Measures come from panelParts(), so code that asks for the layout and the painting here
    // agree.
    const PanelParts parts = panelParts(j.p);
    const float frame = parts.frame, r = std::clamp(s * 0.08f, 6.0f, 36.0f);
    const bool titled = !j.p.label.empty();
    const float ribbonH = parts.ribbonHeight;
    const float top = parts.bodyTop;  // the ribbon stands over the frame's top
    const Rgba body = j.colour, gold = j.accent(rgb(235, 185, 65));
    // The body's outer shape, from `top` down to the bottom edge; each layer below is this one
    // shape with a larger inset.
    const auto outer = [&](float x, float y) {
        return box({x, y}, {w / 2, (h + top) / 2}, w / 2 - 1, (h - top) / 2 - 1, r);
    };
    // From the outside in: a dark line, the gold band, a second dark line, the body. With a frame
    // of 16 the gold runs from 1.5 to 16 and the body begins at 17.5.
    j.c.fill(outer, withAlpha(darker(gold, 0.55f), 1));
    j.c.fill(
        [&](float x, float y) { return outer(x, y) + 1.5f; },
        [&](float, float y) { return lighter(gold, std::clamp(0.25f - (y - top) / (h - top) * 0.5f, 0.0f, 0.25f)); });
    j.c.fill([&](float x, float y) { return outer(x, y) + frame; }, withAlpha(darker(gold, 0.5f), 1));
    j.c.fill([&](float x, float y) { return outer(x, y) + frame + 1.5f; },
             [&](float, float y) {
                 return mix(lighter(body, 0.18f), darker(body, 0.25f), std::clamp((y - top) / (h - top), 0.0f, 1.0f));
             });
    if (!titled) {
        // A card without a title shows its icon on its body.
        if (!j.p.icon.empty()) j.icon(w / 2, h * 0.46f, std::min(w, h) * 0.5f);
        // The ribbon's measures are set only for a titled panel, so an untitled one must leave
        // before they are used.
        return;
    }
    // A ribbon with the title, the icon beside it.
    const float rw = parts.ribbonWidth;
    // Painted after the frame, since it overlaps the frame's upper edge.
    const auto ribbon = [&](float x, float y) {
        return box({x, y}, {w / 2, ribbonH / 2 + 1}, rw / 2, ribbonH / 2, ribbonH * 0.25f);
    };
    const Rgba red = rgb(200, 55, 50);
    j.c.fill(ribbon, withAlpha(darker(gold, 0.55f), 1));
    j.c.fill([&](float x, float y) { return ribbon(x, y) + 2; },
             [&](float, float y) { return mix(lighter(red, 0.15f), darker(red, 0.2f), y / ribbonH); });
    // The ribbon's red is passed as the background, so the ink contrasts with the ribbon and not
    // with the body.
    j.iconAndCaption(w / 2 - rw / 2 + ribbonH * 0.15f, 1 + ribbonH * 0.14f, rw - ribbonH * 0.3f, ribbonH * 0.72f, red);
}

void plate(const Job& j) {
    // More than twice as wide as high gives fully round ends: 300 by 100 has a radius of 49, 200
    // by 100 only 25.
    const float w = j.w, h = j.h, r = w > 2 * h ? h / 2 - 1 : h * 0.25f;
    const auto shape = [&](float x, float y) { return box({x, y}, {w / 2, h / 2}, w / 2 - 1, h / 2 - 1, r); };
    j.c.fill(shape, j.colour);
    j.c.fill([&](float x, float y) { return std::fabs(shape(x, y) + 1) - 0.8f; }, Rgba{1, 1, 1, 0.22f});
    float left = h * 0.2f;
    if (!j.p.icon.empty()) {
        // The icon at the left, in its own colours.
        const float side = h * 0.9f;
        // The style is left at its defaults, so the entry's ink colours only the caption here,
        // unlike in Job::icon().
        IconStyle s;
        drawIcon(j.c, j.p.icon, h * 0.5f, h / 2, side * 0.92f, s);
        j.noteIcon(j.p.icon, h * 0.5f, h / 2, side * 0.92f, s);
        // At a height of 100 the caption starts at 100 beside an icon and at 20 without one.
        left = side + h * 0.1f;
    }
    if (!j.p.label.empty()) {
        TextStyle t;
        // Chosen against black rather than the plate's colour, which is translucent by default.
        t.ink = j.ink(Rgba{0, 0, 0, 1});
        t.edge = {0, 0, 0, 0.6f};
        t.edgeWidth = std::max(1.0f, h * 0.04f);
        j.noteCaption(j.text.write(j.c, j.p.label, left, h * 0.1f, w - left - h * 0.2f, h * 0.8f, t));
    }
}

// The capsule along the picture's longer side.
float capsule(const Job& j, float x, float y, float inset) {
    // A segment between the centres of the two round ends, thickened by its radius; the inset
    // reduces only the radius. A picture of 200 by 40 has ends at x = 20 and 180 and a radius of
    // 19. For a square the ends coincide and give a circle.
    const float w = j.w, h = j.h;
    if (w >= h) return segment({x, y}, {h / 2, h / 2}, {w - h / 2, h / 2}, h / 2 - 1 - inset);
    return segment({x, y}, {w / 2, w / 2}, {w / 2, h - w / 2}, w / 2 - 1 - inset);
}

void bar(const Job& j) {
    const bool across = j.w >= j.h;  // the gradient runs across the bar
    const float thick = across ? j.h : j.w;
    // 0 at the upper or left long side, 1 at the opposite one.
    const auto t = [&](float x, float y) { return (across ? y : x) / thick; };
    j.c.fill([&](float x, float y) { return capsule(j, x, y, 0); }, withAlpha(darker(j.colour, 0.45f), j.colour.a));
    j.c.fill([&](float x, float y) { return capsule(j, x, y, std::max(1.0f, thick * 0.08f)); },
             [&](float x, float y) { return mix(lighter(j.colour, 0.35f), darker(j.colour, 0.15f), t(x, y)); });
    // The highlight is a slimmer capsule, cut off at 45 % of the thickness so that it lies on the
    // lighter side.
    j.c.fill([&](float x, float y) { return meet(capsule(j, x, y, thick * 0.2f), (across ? y : x) - thick * 0.45f); },
             Rgba{1, 1, 1, 0.35f * j.colour.a});
    if (!j.p.label.empty()) j.caption(0, 0, j.w, j.h, j.colour, std::max(1.0f, thick * 0.06f));
}

void track(const Job& j) {
    const float w = j.w, h = j.h;
    // At least twice as long as wide, in either direction, makes a capsule; anything squarer is a
    // rounded box.
    const bool long_ = w >= 2 * h || h >= 2 * w;
    const float r = std::min(w, h) * 0.2f;
    const auto shape = [&](float x, float y, float inset) {
        // The corner radius shrinks with the inset so that nested outlines stay parallel, and
        // stops at 0.
        return long_ ? capsule(j, x, y, inset)
                     : box({x, y}, {w / 2, h / 2}, w / 2 - 1 - inset, h / 2 - 1 - inset, std::max(0.0f, r - inset));
    };
    const Rgba c = j.colour;
    // Light from above: the upper inner edge in shadow, the lower rim catching the light.
    j.c.fill([&](float x, float y) { return meet(std::fabs(shape(x, y, 0.7f)) - 0.7f, y - h * 0.45f); },
             Rgba{1, 1, 1, 0.22f * c.a + 0.1f});
    // The groove starts darkened at the top and reaches its own colour at 35 % of the height.
    j.c.fill([&](float x, float y) { return shape(x, y, 1.2f); },
             [&](float, float y) { return mix(darker(c, 0.45f), c, std::clamp(y / (h * 0.35f), 0.0f, 1.0f)); });
    if (!j.p.label.empty()) j.caption(0, 0, w, h, c, 1);
}

void thumb(const Job& j) {
    const float cx = j.w / 2, cy = j.h / 2, r = j.shortSide() / 2 - 1;
    // The full disc in a dark shade; the smaller lit disc above it leaves this visible as a rim.
    j.c.fill([&](float x, float y) { return circle({x, y}, {cx, cy}, r); }, withAlpha(darker(j.colour, 0.5f), 1));
    j.c.fill(
        [&](float x, float y) {
            return circle({x, y}, {cx, cy}, r - std::max(1.0f, r * 0.1f));
        },
        [&](float x, float y) { return sphereAt(j.colour, (x - cx) / r, (y - cy) / r); });
    // There is room for one of them only, and the icon wins over the caption.
    if (!j.p.icon.empty())
        j.glyph(cx, cy, r * 1.1f, j.colour);
    else if (!j.p.label.empty())
        j.caption(cx - r * 0.7f, cy - r * 0.5f, r * 1.4f, r, j.colour, 1);
}

void gradient(const Job& j) {
    // Runs from the entry's colour at the top to its accent at the bottom, or to a darker shade
    // when it has none.
    const Rgba bottom = j.accent(darker(j.colour, 0.5f));
    j.c.fill([](float, float) { return -1.0f; }, [&](float, float y) { return mix(j.colour, bottom, y / j.h); });
    if (!j.p.label.empty()) j.caption(0, 0, j.w, j.h, j.colour, std::max(1.0f, j.h * 0.03f));
}

void glow(const Job& j) {
    const float cx = j.w / 2, cy = j.h / 2;
    j.c.fill([](float, float) { return -1.0f; },
             [&](float x, float y) {
                 // Each axis is measured in its own half length, so the glow is an ellipse that
                 // fits the picture. Squaring makes it fade quickly: a quarter of the alpha
                 // halfway out, none at the middle of each side or in the corners.
                 const float e = std::hypot((x - cx) / cx, (y - cy) / cy), k = std::max(0.0f, 1 - e);
                 return withAlpha(j.colour, j.colour.a * k * k);
             });
    if (!j.p.label.empty()) j.caption(0, 0, j.w, j.h, j.colour, 1);
}

// Four shape names share this painter; each has its own fallback accent, and only figures and
// portraits take a pose.
void scenery(const Job& j) {
    if (j.p.shape == "ground") paintGround(j.c, j.colour, j.accent(rgb(212, 186, 128)));
    if (j.p.shape == "stand") paintStand(j.c, j.colour, j.accent(rgb(200, 60, 50)));
    if (j.p.shape == "figure") paintFigure(j.c, j.p.pose, j.colour, j.accent(rgb(225, 180, 140)));
    if (j.p.shape == "portrait") paintPortrait(j.c, j.p.pose, j.colour, j.accent(rgb(225, 180, 140)));
    // The caption lies across the top, no higher than a quarter of the width, and is drawn last so
    // the scene does not cover it.
    if (!j.p.label.empty()) j.caption(0, 0, j.w, std::min(j.h, j.w * 0.25f), rgb(40, 40, 50), 2);
}

}  // namespace

// Works from the entry alone, so the layout is known without painting anything.
PanelParts panelParts(const Picture& p) {
    const float w = float(p.width), h = float(p.height), s = std::min(w, h);
    PanelParts parts;
    parts.frame = std::clamp(s * 0.045f, 3.0f, 16.0f);
    // Without a title only the frame is set; the other members keep their initial values.
    if (p.label.empty()) return parts;
    parts.ribbonHeight = std::clamp(h * 0.13f, 24.0f, 84.0f);
    // The ribbon stands out above the body by 45 % of its height and overlaps it with the rest.
    parts.bodyTop = parts.ribbonHeight * 0.45f;
    // Estimated from the label's length and held between 45 % and 78 % of the panel. A 400 by 300
    // panel has a ribbon 39 high; with a label of 8 characters it is 39 * (8 * 0.62 + 2.5) = 291
    // wide, within the limits of 180 and 312.
    parts.ribbonWidth =
        std::min(w * 0.78f, std::max(w * 0.45f, parts.ribbonHeight * (float(p.label.size()) * 0.62f + 2.5f)));
    return parts;
}

Canvas paintCanvas(const Picture& p, Lettering& text, Marks* marks) {
    Canvas c(p.width, p.height);
    // Cleared first because the painters only add to the marks, and a reused object would keep
    // those of the previous picture.
    if (marks) *marks = {};
    const Job j{p, c, text, defaultColour(p), float(p.width), float(p.height), marks};
    using Painter = void (*)(const Job&);
    // A new shape needs an entry here, and one in defaultColour() if grey does not suit it.
    static const std::map<std::string, Painter> painters = {
        {"circle", flat},       {"rect", flat},   {"rounded", flat},   {"box", flat},      {"ball", ball},
        {"shine", shine},       {"seam", seam},   {"icon", iconShape}, {"button", button}, {"round-button", button},
        {"panel", panel},       {"plate", plate}, {"bar", bar},        {"track", track},   {"thumb", thumb},
        {"gradient", gradient}, {"glow", glow},   {"ground", scenery}, {"stand", scenery}, {"figure", scenery},
        {"portrait", scenery},
    };
    auto it = painters.find(p.shape);
    // An unknown shape paints nothing, yet still gets a canvas of the right size.
    if (it != painters.end()) it->second(j);
    // The state is applied after painting, so it tones icon and caption too. Buttons already show
    // the press by their lowered face and are darkened less.
    if (p.state == "pressed" && p.shape != "button" && p.shape != "round-button") c.darken(0.78f);
    if (p.state == "pressed" && (p.shape == "button" || p.shape == "round-button")) c.darken(0.9f);
    if (p.state == "disabled") c.greyOut(0.65f);
    return c;
}

SDL_Surface* paint(const Picture& p, Lettering& text) { return paintCanvas(p, text).surface(); }

// Places the frames in order, left to right, with one free pixel between neighbours and between
// rows. Widths 40, 40, 40 and heights 20, 30, 10 with maxWidth 100 land at (0, 0), (41, 0) and (0,
// 31), giving 81 by 41.
std::vector<Placement> packRows(const std::vector<Picture>& frames, int maxWidth, int& width, int& height) {
    std::vector<Placement> out;
    int x = 0, y = 0, rowHeight = 0;
    width = height = 0;
    for (const Picture& f : frames) {
        // The test for x > 0 lets a frame wider than maxWidth stand at the start of a row instead
        // of wrapping without end; the resulting width then exceeds maxWidth.
        if (x > 0 && x + f.width > maxWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        // One placement for each frame, at the same index.
        out.push_back({x, y});
        // Measured to the frame's own edge, so the gap after the last one is not counted; no
        // frames give 0 by 0.
        width = std::max(width, x + f.width);
        height = std::max(height, y + f.height);
        rowHeight = std::max(rowHeight, f.height);
        x += f.width + 1;
    }
    return out;
}

}  // namespace art
