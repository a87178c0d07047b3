/*
 * Paints cricket scenes by laying signed-distance fills over one another on a Canvas, so the order
 * of the calls decides what covers what. The ground and the stand take nearly all their measures
 * from the canvas size. The figure is first collected as a list of coloured parts in a unit space
 * with y down, then handed to drawParts in one call. The portrait reuses the figure: it paints it
 * on a taller canvas of its own, clips it to a rounded frame and lays it over its background.
 */
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Icons.h"
#include "Sdf.h"

namespace art {
namespace {

using namespace sdf;

// Channels come in as 0 to 255 and are stored as 0 to 1, fully opaque.
Rgba rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

const Rgba kWhite = rgb(246, 246, 240), kLine = {1, 1, 1, 0.85f}, kOutline = rgb(40, 34, 34);

// The same pseudo-random number for the same seat every build.
uint32_t hashed(uint32_t a, uint32_t b) {
    // Unsigned arithmetic wraps, so the result is well defined for any input. The constant added
    // to b matters: without it row 0, seat 0 would stay 0 through every step below.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

}  // namespace

void paintGround(Canvas& c, Rgba grass, Rgba pitch) {
    const float w = float(c.width()), h = float(c.height()), cx = w / 2, cy = h / 2, s = std::min(w, h);
    // Thirteen is odd, so the top and bottom stripes are both light.
    const float stripe = h / 13;
    // Grass in mown stripes, darker toward the corners.
    c.fill([](float, float) { return -1.0f; },
           [&](float x, float y) {
               const bool light = int(std::floor(y / stripe)) % 2 == 0;
               // Scaled by the half sides, e is 1 where the axes meet the canvas edge and about
               // 1.41 in a corner, whatever the proportions. Darkening starts at 0.9, so a corner
               // gets (1.41 - 0.9) * 0.6, about 0.31.
               const float e = std::hypot((x - cx) / cx, (y - cy) / cy);
               const Rgba g = light ? lighter(grass, 0.1f) : darker(grass, 0.06f);
               return e > 0.9f ? darker(g, std::min(0.35f, (e - 0.9f) * 0.6f)) : g;
           });
    const float line = std::max(1.5f, s * 0.005f);
    // The boundary rope and the dashed inner circle.
    c.fill(
        [&](float x, float y) {
            // The absolute distance less a half width turns the filled ellipse into a stroke
            // centred on its outline.
            return std::fabs(ellipse({x, y}, {cx, cy}, w * 0.47f, h * 0.47f)) - line * 1.3f;
        },
        kLine);
    c.fill(
        [&](float x, float y) {
            // Dividing by h and w first measures the angle as if the canvas were square, which
            // spreads the dashes over a wide ground.
            const float a = std::atan2((y - cy) / h, (x - cx) / w);
            // atan2 gives -pi to pi and fmod keeps the sign of its argument, so 7 pi is added to
            // keep it positive. Each 0.16 radians then holds 0.09 of dash and 0.07 of gap.
            const bool dash = std::fmod(a + 7 * 3.14159265f, 0.16f) < 0.09f;
            // In a gap the distance is a plain 1, which counts as outside and leaves the grass as
            // it is.
            return dash ? std::fabs(ellipse({x, y}, {cx, cy}, w * 0.34f, h * 0.3f)) - line * 0.8f : 1.0f;
        },
        Rgba{1, 1, 1, 0.6f});
    // The pitch, worn paler at its ends, with creases and stumps at both ends.
    const float pw = w * 0.085f, ph = h * 0.3f;
    // Limits the fills to the pixels round the pitch. It must stay wider than the popping crease,
    // which reaches 1.15 pw to each side against 1.4 pw here.
    const Area strip{int(cx - pw * 1.4f), int(cy - ph) - 2, int(cx + pw * 1.4f) + 2, int(cy + ph) + 2};
    c.fill(
        [&](float x, float y) {
            return box({x, y}, {cx, cy}, pw, ph, s * 0.004f);
        },
        [&](float, float y) {
            // end runs from 0 in the middle to 1 at either end, so the wear begins at three
            // quarters and reaches 0.15 at the edge.
            const float end = std::fabs(y - cy) / ph;
            return end > 0.75f ? lighter(pitch, (end - 0.75f) * 0.6f) : pitch;
        },
        strip);
    for (float dir : {-1.0f, 1.0f}) {
        // Subtracting dir puts the popping crease on the side of the middle at both ends. With h =
        // 1000 the stumps lie 265 from the centre and the popping creases 235.
        const float stumps = cy + dir * (ph - h * 0.035f), popping = stumps - dir * h * 0.03f;
        c.fill(
            [&](float x, float y) {
                // Two lines across, then one along each side that runs h * 0.012 past both of
                // them.
                return unite({box({x, y}, {cx, stumps}, pw * 0.75f, line * 0.6f),
                              box({x, y}, {cx, popping}, pw * 1.15f, line * 0.6f),
                              box({x, y}, {cx - pw * 0.62f, (stumps + popping) / 2}, line * 0.6f,
                                  std::fabs(stumps - popping) / 2 + h * 0.012f),
                              box({x, y}, {cx + pw * 0.62f, (stumps + popping) / 2}, line * 0.6f,
                                  std::fabs(stumps - popping) / 2 + h * 0.012f)});
            },
            kLine, strip);
        // Drawn after the creases so that it stands on top of them. It is raised by the same
        // amount at both ends, since up in the picture does not turn with dir.
        IconStyle wicket;
        drawIcon(c, "wicket", cx, stumps - s * 0.035f, s * 0.075f, wicket);
    }
}

void paintStand(Canvas& c, Rgba structure, Rgba roof) {
    const float w = float(c.width()), h = float(c.height());
    // rows is a float to keep this division exact; the loop below casts it back. With h = 100 the
    // roof takes 16, the boards 12 and each of the five tiers 14.4.
    const float roofH = h * 0.16f, boardsH = h * 0.12f, rows = 5, rowH = (h - roofH - boardsH) / rows;
    // The tiers, each a step lighter toward the front.
    c.fill([](float, float) { return -1.0f; },
           [&](float, float y) {
               // Pixels above or below the tiers give row numbers outside 0 to 4; the roof and the
               // boards cover them later. Odd tiers are darkened by 0.12 more to stand apart from
               // their neighbours: rows 0 to 4 get 0.20, 0.28, 0.12, 0.20 and 0.04.
               const int row = int((y - roofH) / rowH);
               return row % 2 ? darker(structure, 0.12f + 0.04f * float(rows - row))
                              : darker(structure, 0.04f * float(rows - row));
           });
    // Spectators: a head above shoulders, in shirts of many colours.
    static const Rgba shirts[] = {rgb(220, 60, 60),   rgb(60, 120, 220), rgb(250, 200, 50), rgb(60, 170, 90),
                                  rgb(245, 245, 245), rgb(240, 130, 40), rgb(150, 80, 190), rgb(40, 40, 60)};
    static const Rgba skins[] = {rgb(250, 215, 180), rgb(215, 165, 120), rgb(160, 110, 75), rgb(110, 75, 50)};
    const float seat = rowH * 0.62f;
    for (int row = 0; row < int(rows); ++row) {
        const float base = roofH + rowH * float(row + 1) - rowH * 0.08f;
        // Odd rows move by half a seat, so heads do not line up in columns.
        const float shift = row % 2 ? seat / 2 : 0;
        // Runs one seat past the right edge, so that the sideways jitter leaves no hole there.
        for (int k = 0; float(k) * seat < w + seat; ++k) {
            // One hash serves the whole spectator: its remainder by 7 gives a jitter of -3 to 3
            // pixels, and higher bits pick head size, shirt, skin and height.
            const uint32_t r = hashed(uint32_t(row), uint32_t(k));
            const float x = float(k) * seat + shift + float(r % 7) - 3;
            const float head = rowH * (0.15f + float((r >> 3) % 4) * 0.012f);
            const Rgba shirt = shirts[(r >> 6) % 8], skin = skins[(r >> 9) % 4];
            const V shoulders{x, base};
            const float bodyR = rowH * 0.28f;
            const float top = base - bodyR * 0.9f - head * 0.9f - float((r >> 12) % 3) * rowH * 0.04f;
            // Restricts both fills to this spectator's surroundings instead of testing the whole
            // canvas for every seat. It has to enclose the head at its largest and highest.
            const Area a{int(x - seat), int(top - head * 2), int(x + seat), int(base + 2)};
            // Meeting the circle with the half plane above base keeps only its upper half. The
            // head follows, so it overlaps the shoulders.
            c.fill([&](float px, float py) { return meet(circle({px, py}, shoulders, bodyR), py - base); }, shirt, a);
            c.fill([&](float px, float py) { return circle({px, py}, {x, top}, head); }, skin, a);
        }
    }
    // The roof, its shadow and its pillars.
    c.fill([&](float, float y) { return y - roofH; },
           [&](float, float y) { return mix(lighter(roof, 0.15f), darker(roof, 0.2f), y / roofH); });
    // A band from the roof's lower edge down to 0.24 of a tier, painted after the crowd so that it
    // shades the people too.
    c.fill([&](float, float y) { return std::fabs(y - roofH - rowH * 0.12f) - rowH * 0.12f; }, Rgba{0, 0, 0, 0.35f});
    const float pillar = std::max(2.0f, w * 0.008f);
    // Gives four pillars, at 0.10, 0.37, 0.64 and 0.91 of the width.
    for (float x = w * 0.1f; x < w; x += w * 0.27f)
        c.fill(
            [&](float px, float py) {
                return box({px, py}, {x, (roofH + h - boardsH) / 2}, pillar, (h - boardsH - roofH) / 2);
            },
            darker(structure, 0.45f), Area{int(x - pillar) - 2, 0, int(x + pillar) + 3, int(h)});
    // Boards along the boundary in alternating colours.
    static const Rgba boards[] = {rgb(30, 70, 160), rgb(230, 230, 235), rgb(200, 50, 50), rgb(40, 140, 70)};
    // From 200 pixels up there are five boards across, and the fifth repeats the first colour;
    // narrower canvases show fewer.
    const float boardW = std::max(40.0f, w / 5);
    c.fill([&](float, float y) { return h - boardsH - y; },
           [&](float x, float y) {
               const Rgba b = boards[int(x / boardW) % 4];
               return std::fabs(y - (h - boardsH / 2)) < boardsH * 0.08f ? lighter(b, 0.5f) : b;
           });
}

void paintFigure(Canvas& c, const std::string& pose, Rgba team, Rgba skin) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba whites = kWhite, shoe = rgb(50, 45, 45), wood = rgb(230, 200, 140), ball = rgb(200, 40, 45);
    // Poses are compared by exact text. Any other word falls through to the last branches below
    // and gets the coach's stance and board, but in whites.
    const bool coach = pose == "coach";
    const Rgba shirt = coach ? team : whites, trousers = coach ? darker(team, 0.3f) : whites;
    std::vector<Part> parts;
    // Parts are listed from back to front, so a new one belongs after whatever it should cover.
    const auto add = [&](auto shape, Rgba colour) { parts.push_back({shape, colour}); };
    // Legs and shoes; a batsman wears pads.
    if (pose == "bowler") {
        add([](V p) { return segment(p, {-0.08f, 0.12f}, {-0.3f, 0.86f}, 0.09f); }, trousers);
        add(
            [](V p) {
                // The front leg bends at the knee, the point both segments share.
                return unite({segment(p, {0.08f, 0.12f}, {0.22f, 0.5f}, 0.09f),
                              segment(p, {0.22f, 0.5f}, {0.36f, 0.84f}, 0.085f)});
            },
            trousers);
        add(
            [](V p) {
                return unite({box(p, {-0.36f, 0.9f}, 0.12f, 0.05f, 0.04f), box(p, {0.42f, 0.9f}, 0.12f, 0.05f, 0.04f)});
            },
            shoe);
    } else {
        add(
            [](V p) {
                return unite(
                    {box(p, {-0.12f, 0.5f}, 0.095f, 0.38f, 0.06f), box(p, {0.12f, 0.5f}, 0.095f, 0.38f, 0.06f)});
            },
            trousers);
        if (pose == "batsman")
            for (float x : {-0.12f, 0.12f}) {
                // x is captured by value because the shape is kept in parts and used after this
                // loop has ended. The pad is wider than the leg (0.115 against 0.095), so it hides
                // the trousers at its sides.
                add([x](V p) { return box(p, {x, 0.6f}, 0.115f, 0.27f, 0.06f); }, whites);
                add(
                    [x](V p) {
                        return unite(
                            {box(p, {x - 0.045f, 0.6f}, 0.012f, 0.22f), box(p, {x + 0.045f, 0.6f}, 0.012f, 0.22f)});
                    },
                    rgb(200, 200, 195));
            }
        add(
            [](V p) {
                return unite(
                    {box(p, {-0.15f, 0.91f}, 0.13f, 0.05f, 0.04f), box(p, {0.15f, 0.91f}, 0.13f, 0.05f, 0.04f)});
            },
            shoe);
    }
    // Body, arms and head.
    add([](V p) { return box(p, {0, -0.1f}, 0.25f, 0.3f, 0.12f); }, shirt);
    add([](V p) { return box(p, {0, -0.37f}, 0.09f, 0.04f, 0.02f); }, team);
    if (pose == "batsman") {
        // The sample point is turned, not the box, so the bat leans the opposite way: its lower
        // end swings left toward the legs and its centre lands near (0.18, 0.43).
        add([](V p) { return box(turned(p, {0.3f, 0.1f}, 20), {0.3f, 0.45f}, 0.07f, 0.38f, 0.05f); }, wood);
        add(
            [](V p) {
                return unite({segment(p, {-0.2f, -0.3f}, {0.24f, 0.06f}, 0.075f),
                              segment(p, {0.2f, -0.3f}, {0.3f, 0.04f}, 0.075f)});
            },
            shirt);
        // Comes after the bat and the arms, so the hands close over the handle.
        add([](V p) { return circle(p, {0.29f, 0.08f}, 0.09f); }, team);
    } else if (pose == "bowler") {
        add(
            [](V p) {
                return unite({segment(p, {0.2f, -0.32f}, {0.36f, -0.92f}, 0.075f),
                              segment(p, {-0.2f, -0.3f}, {-0.5f, 0.02f}, 0.075f)});
            },
            shirt);
        add([](V p) { return unite({circle(p, {0.37f, -0.95f}, 0.07f), circle(p, {-0.52f, 0.04f}, 0.065f)}); }, skin);
        add([](V p) { return circle(p, {0.42f, -1.0f}, 0.06f); }, ball);
    } else {
        add([](V p) { return box(p, {0.05f, 0.02f}, 0.17f, 0.22f, 0.03f); }, rgb(200, 160, 100));
        add([](V p) { return box(p, {0.05f, -0.04f}, 0.12f, 0.14f, 0.01f); }, whites);
        add(
            [](V p) {
                return unite({segment(p, {-0.22f, -0.3f}, {-0.1f, 0.08f}, 0.07f),
                              segment(p, {0.22f, -0.3f}, {0.2f, 0.1f}, 0.07f)});
            },
            shirt);
        add([](V p) { return unite({circle(p, {-0.09f, 0.1f}, 0.06f), circle(p, {0.19f, 0.12f}, 0.06f)}); }, skin);
    }
    add([](V p) { return circle(p, {0, -0.6f}, 0.17f); }, skin);
    if (pose == "batsman") {
        // A helmet with its grille.
        add([](V p) { return meet(circle(p, {0, -0.63f}, 0.2f), p.y + 0.6f); }, team);
        add(
            [](V p) {
                // Meeting the bars with a circle trims their ends to the curve of the helmet.
                return meet(unite({box(p, {0, -0.57f}, 0.2f, 0.015f), box(p, {0, -0.5f}, 0.17f, 0.015f),
                                   box(p, {0, -0.53f}, 0.015f, 0.06f)}),
                            circle(p, {0, -0.55f}, 0.2f));
            },
            rgb(120, 120, 130));
    } else {
        add(
            [](V p) {
                // The half disc above y = -0.64 is the crown; the flat box reaching right to x =
                // 0.28 is the peak.
                return unite(
                    {meet(circle(p, {0, -0.64f}, 0.18f), p.y + 0.64f), box(p, {0.14f, -0.65f}, 0.14f, 0.025f, 0.02f)});
            },
            team);
    }
    // Height sets the size until the canvas is narrower than 0.575 of its height. At 150 x 200 it
    // is 184, at 100 x 200 the width limits it to 160.
    drawParts(c, parts, w / 2, h / 2 + h * 0.02f, std::min(h * 0.92f, w * 1.6f), kOutline, 0.022f, true);
}

void paintPortrait(Canvas& c, const std::string& pose, Rgba team, Rgba skin) {
    const float w = float(c.width()), h = float(c.height());
    const float r = std::min(w, h) * 0.16f, rim = std::max(1.0f, std::min(w, h) * 0.035f);
    // One distance serves as background shape, clip and rim, which keeps all three edges in line.
    const auto frame = [&](float x, float y) { return box({x, y}, {w / 2, h / 2}, w / 2, h / 2, r); };
    // A sky in a light shade of the team's colour over a strip of the outfield.
    const Rgba sky = lighter(team, 0.72f), low = lighter(team, 0.45f), grass = rgb(84, 160, 70);
    c.fill(frame, [&](float, float y) { return y > h * 0.78f ? grass : mix(sky, low, y / (h * 0.78f)); });
    // The cricketer from the head to the knees.
    Canvas figure(c.width(), int(h * 1.35f));
    // The taller canvas enlarges the figure and pushes its legs out of view. With h = 200 it is
    // 270 high and pasted at y = 8, so its top 192 rows remain.
    paintFigure(figure, pose, team, skin);
    Canvas inside(c.width(), c.height());
    inside.over(figure, 0, int(h * 0.04f));
    // The negated frame is inside where the frame is outside, so this clears the corners. Clipping
    // on a separate canvas leaves alone whatever c already holds there.
    inside.erase([&](float x, float y) { return -frame(x, y); });
    c.over(inside, 0, 0);
    // Covers distances from -rim to 0, so the whole rim lies within the canvas. It goes last, over
    // the cut edge of the figure.
    c.fill([&](float x, float y) { return std::fabs(frame(x, y) + rim / 2) - rim / 2; }, darker(team, 0.45f));
}

}  // namespace art
