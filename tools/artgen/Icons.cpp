/*
 * Describes icons as layered distance functions in a unit square and paints them at a requested
 * place and size. A name is looked up in a table of makers; the maker fills a fresh Icon with
 * layers, and drawIcon() turns those into parts according to the chosen look. Spot maps pixels to
 * the unit square and scales distances back to pixels, which the canvas needs for its edges. Each
 * drawing is composed on a local canvas and then laid over the target in one go. Layer order is
 * paint order in the coloured look, while the other looks regroup layers by role.
 */
#include "Icons.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "Sdf.h"

namespace art {
namespace {

using namespace sdf;
using Shape = std::function<float(V)>;

Rgba rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// An icon in the unit square (-1..1, y down): main layers in its main colour, details over them
// (cut out of a glyph), fixed layers in their own colours (the glyph's ink in a glyph).
struct Icon {
    // The role decides how a layer is treated in each look. Main and Fixed together form the
    // silhouette of a glyph or an outline; Detail is cut out of a glyph and left out of an
    // outline.
    enum Role { Main, Detail, Fixed };
    struct Layer {
        Role role;
        Shape shape;
        // Read for Fixed layers alone. Main and Detail layers carry an empty colour here and get
        // theirs from the icon when it is drawn.
        Rgba colour;
    };
    // An icon that never calls colours(), such as the arrows, keeps this near white and dark grey.
    Rgba main = rgb(245, 245, 245), detail = rgb(60, 60, 70);
    std::vector<Layer> layers;

    // Returns the icon itself, like the adders below, so a maker can chain its calls. Colours are
    // resolved at drawing time, so it makes no difference whether this comes before or after the
    // layers.
    Icon& colours(Rgba m, Rgba d) {
        main = m;
        detail = d;
        return *this;
    }
    Icon& body(Shape s) { return add(Main, std::move(s), {}); }
    Icon& mark(Shape s) { return add(Detail, std::move(s), {}); }
    Icon& part(Shape s, Rgba c) { return add(Fixed, std::move(s), c); }
    // Appends at the end, so in the coloured look a later layer covers an earlier one where they
    // overlap. The shape is moved in because a std::function may own captured data.
    Icon& add(Role r, Shape s, Rgba c) {
        layers.push_back({r, std::move(s), c});
        return *this;
    }
};

using Maker = void (*)(Icon&);

const Rgba kGold = rgb(250, 200, 50), kDarkGold = rgb(190, 130, 20), kRed = rgb(220, 50, 55), kDark = rgb(55, 55, 65),
           kWhite = rgb(245, 245, 245), kBlue = rgb(60, 130, 225), kGreen = rgb(60, 180, 80),
           kSkin = rgb(250, 210, 170);

// Flips the point rather than the shape: evaluating a shape at mirrored(p) gives its left-right
// mirror image with the same distances.
V mirrored(V p) { return {-p.x, p.y}; }

// ---- marks

float heart(V p) {
    // Two lobes and a point: the classic heart, exact, in a unit it spans 1.2 × 1.1.
    const float k = 1.5f;
    // Folds the left half onto the right and flips y, so only one half needs solving. The tip at
    // p.y = 0.82 becomes the origin, and the notch between the lobes, at p.y = -0.68, becomes (0,
    // 1).
    V q{std::fabs(p.x) / k, (0.82f - p.y) / k};
    float d;
    if (q.y + q.x > 1) {
        // Above the line x + y = 1 the nearest outline is the lobe, a circle of radius sqrt(2) / 4
        // round (0.25, 0.75).
        d = length(q - V{0.25f, 0.75f}) - std::sqrt(2.0f) / 4;
    } else {
        // Below that line the nearest outline is either the notch (a) or the straight side along x
        // = y (b). These are squared distances, so a single root after the min is enough.
        const float a = dot(q - V{0, 1}, q - V{0, 1});
        const float t = 0.5f * std::max(q.x + q.y, 0.0f);
        const float b = dot(q - V{t, t}, q - V{t, t});
        // Points right of the diagonal are outside. For p = (0, 0), q is about (0, 0.547), b wins
        // with a root of 0.387, and the result is -0.387 * 1.5, or about -0.58: well inside.
        d = std::sqrt(std::min(a, b)) * (q.x - q.y > 0 ? 1.0f : -1.0f);
    }
    // Dividing the point by k shrank the distances too, so they are scaled back here; otherwise
    // rims and smooth edges would come out in the wrong width.
    return d * k;
}

float drop(V p) {
    // The triangle's base corners lie practically on the circle (0.56² + 0.22² is about 0.6²), so
    // the sides run into the round part without a step. Moving or resizing one piece means
    // adjusting the other.
    return unite({circle(p, {0, 0.3f}, 0.6f), polygon(p, {{-0.56f, 0.08f}, {0, -0.95f}, {0.56f, 0.08f}})});
}

float leaf(V p) {
    const float r = 1.31f;
    // The overlap of two large discs makes a lens whose tips fall near (0.7, -0.7) and (-0.7,
    // 0.7). The stalk starts at (-0.6, 0.6), inside the lower tip, so the two join without a gap.
    const float blade = meet(circle(p, {0.61f, 0.61f}, r), circle(p, {-0.61f, -0.61f}, r));
    return unite({blade, segment(p, {-0.6f, 0.6f}, {-0.9f, 0.9f}, 0.07f)});
}

// The disc taken away reaches past the big one at the upper right (0.47 + 0.68 is more than 0.86),
// which leaves an open crescent and not a ring.
float moon(V p) { return cut(circle(p, {0, 0}, 0.86f), circle(p, {0.4f, -0.24f}, 0.68f)); }

// ---- pieces several icons share

float arrowRight(V p) {
    // Shaft and head overlap between x = 0.05 and 0.25, so no seam shows. The other arrow
    // directions reuse this shape by remapping the point, so a change here alters all four.
    return unite({box(p, {-0.3f, 0}, 0.55f, 0.17f, 0.06f), polygon(p, {{0.05f, -0.62f}, {0.92f, 0}, {0.05f, 0.62f}})});
}

float chevronRight(V p) {
    return unite({segment(p, {-0.28f, -0.62f}, {0.32f, 0}, 0.17f), segment(p, {0.32f, 0}, {-0.28f, 0.62f}, 0.17f)});
}

// Ends at x = 0.02, leaving the right half free for the waves of "sound" and the cross of "mute".
float speaker(V p) {
    return unite({box(p, {-0.55f, 0}, 0.2f, 0.25f, 0.05f),
                  polygon(p, {{-0.5f, -0.25f}, {0.02f, -0.65f}, {0.02f, 0.65f}, {-0.5f, 0.25f}})});
}

float person(V p, V at, float k) {
    // Moves the point into the figure's own frame, where it is drawn at size 1. k must not be
    // zero.
    const V q = (p - at) * (1 / k);
    // The half-plane q.y - 0.88 cuts the shoulder disc off flat at the bottom. Its top is at 0.18
    // and the head ends at -0.06, so a gap of 0.24 keeps the two apart.
    const float shoulders = meet(circle(q, {0, 0.98f}, 0.8f), q.y - 0.88f);
    // Multiplying by k turns the distance back into the caller's units, so a figure drawn at 0.8
    // still gets a rim as wide as one drawn at 1.
    return unite({circle(q, {0, -0.42f}, 0.36f), shoulders}) * k;
}

float cup(V p) {
    const float bowl =
        polygon(p, {{-0.6f, -0.82f}, {0.6f, -0.82f}, {0.52f, -0.2f}, {0.14f, 0.14f}, {-0.14f, 0.14f}, {-0.52f, -0.2f}});
    // Angles are in degrees with y pointing down, so 90 to 270 is the left half of a circle and
    // -90 to 90 the right half: the two handles.
    return unite({bowl, arc(p, {-0.58f, -0.52f}, 0.24f, 0.07f, 90, 270), arc(p, {0.58f, -0.52f}, 0.24f, 0.07f, -90, 90),
                  box(p, {0, 0.4f}, 0.1f, 0.28f), box(p, {0, 0.76f}, 0.48f, 0.12f, 0.05f)});
}

// ---- the table

const std::map<std::string, Maker>& icons() {
    // Built on the first call and kept for the rest of the run. The makers capture nothing, which
    // is what lets the lambdas convert to the plain function pointer Maker; a capturing lambda
    // would not compile here.
    static const std::map<std::string, Maker> table = {
        // marks
        {"heart", [](Icon& i) { i.colours(kRed, kDark).body(heart); }},
        {"star",
         [](Icon& i) { i.colours(kGold, kDark).body([](V p) {
                           return star(p, {0, 0.08f}, 0.98f, 5, 0.46f);
                       }); }},
        {"diamond",
         [](Icon& i) {
             i.colours(kBlue, kDark).body([](V p) {
                 return polygon(p, {{0, -0.95f}, {0.72f, 0}, {0, 0.95f}, {-0.72f, 0}});
             });
         }},
        {"square",
         [](Icon& i) {
             i.colours(rgb(170, 110, 60), kDark).body([](V p) { return box(p, {0, 0}, 0.72f, 0.72f, 0.12f); });
         }},
        {"moon", [](Icon& i) { i.colours(rgb(250, 235, 150), kDark).body(moon); }},
        {"drop", [](Icon& i) { i.colours(rgb(90, 190, 235), kDark).body(drop); }},
        {"leaf", [](Icon& i) { i.colours(kGreen, kDark).body(leaf); }},
        {"circle", [](Icon& i) { i.body([](V p) {
                                     return circle(p, {0, 0}, 0.76f);
                                 }); }},
        {"triangle",
         [](Icon& i) {
             // Subtracting a constant from a distance grows the shape by that much and rounds its
             // corners.
             i.colours(rgb(250, 150, 40), kDark).body([](V p) { return regular(p, {0, 0.16f}, 0.92f, 3) - 0.04f; });
         }},
        {"hexagon",
         [](Icon& i) {
             i.colours(rgb(150, 90, 200), kDark).body([](V p) { return regular(p, {0, 0}, 0.97f, 6, 30); });
         }},

        // special tiles
        {"blast",
         [](Icon& i) {
             i.colours(rgb(255, 205, 50), rgb(240, 90, 30))
                 .body([](V p) {
                     return star(p, {0, 0}, 0.98f, 10, 0.62f);
                 })
                 .mark([](V p) {
                     return star(p, {0, 0}, 0.56f, 8, 0.55f);
                 });
         }},
        {"crate",
         [](Icon& i) {
             i.colours(rgb(190, 130, 65), rgb(110, 70, 35))
                 .body([](V p) {
                     return box(p, {0, 0}, 0.9f, 0.9f, 0.08f);
                 })
                 .mark([](V p) {
                     // The frame: a square minus a smaller one leaves a border 0.2 wide.
                     return cut(box(p, {0, 0}, 0.9f, 0.9f, 0.08f), box(p, {0, 0}, 0.7f, 0.7f, 0.02f));
                 })
                 .mark([](V p) {
                     // The brace is trimmed to a square of 0.75, so its ends stop under the frame,
                     // which begins at 0.7, and don't stick out of the crate.
                     return meet(segment(p, {-0.7f, 0.7f}, {0.7f, -0.7f}, 0.11f), box(p, {0, 0}, 0.75f, 0.75f));
                 })
                 .mark([](V p) {
                     return unite({box(p, {0, -0.25f}, 0.7f, 0.025f), box(p, {0, 0.25f}, 0.7f, 0.025f)});
                 });
         }},
        {"bomb",
         [](Icon& i) {
             i.colours(kDark, rgb(140, 140, 160))
                 .body([](V p) {
                     return circle(p, {-0.1f, 0.18f}, 0.72f);
                 })
                 .part(
                     [](V p) {
                         // Turned about its own centre, so the neck tilts by 45 degrees without
                         // moving.
                         return box(turned(p, {0.36f, -0.42f}, 45), {0.36f, -0.42f}, 0.17f, 0.14f, 0.03f);
                     },
                     rgb(100, 100, 115))
                 .part(
                     [](V p) {
                         return segment(p, {0.45f, -0.52f}, {0.64f, -0.76f}, 0.05f);
                     },
                     rgb(215, 180, 120))
                 .part(
                     [](V p) {
                         return star(p, {0.7f, -0.8f}, 0.27f, 8, 0.42f);
                     },
                     rgb(255, 200, 40))
                 .mark([](V p) {
                     return circle(p, {-0.36f, -0.08f}, 0.16f);
                 });
         }},
        {"wicket",
         [](Icon& i) {
             i.colours(rgb(240, 220, 170), kDark).body([](V p) {
                 // Three uprights and two short bars. The uprights start at y = -0.66 and the bars
                 // end at -0.72, so a thin gap separates them when there is no rim to fill it.
                 return unite({box(p, {-0.44f, 0.14f}, 0.1f, 0.8f, 0.05f), box(p, {0, 0.14f}, 0.1f, 0.8f, 0.05f),
                               box(p, {0.44f, 0.14f}, 0.1f, 0.8f, 0.05f), box(p, {-0.22f, -0.79f}, 0.21f, 0.07f, 0.05f),
                               box(p, {0.22f, -0.79f}, 0.21f, 0.07f, 0.05f)});
             });
         }},
        {"joker",
         [](Icon& i) {
             i.colours(rgb(150, 60, 200), kGold)
                 .part(
                     [](V p) {
                         return polygon(p, {{-0.74f, 0.42f}, {-0.08f, 0.42f}, {-0.5f, -0.12f}, {-0.86f, -0.56f}});
                     },
                     kRed)
                 .part(
                     [](V p) {
                         // The same corner list as the red side, evaluated at the mirrored point.
                         // Keep both lists equal or the cap becomes lopsided.
                         return polygon(mirrored(p),
                                        {{-0.74f, 0.42f}, {-0.08f, 0.42f}, {-0.5f, -0.12f}, {-0.86f, -0.56f}});
                     },
                     kGreen)
                 .body([](V p) {
                     // Added after both side pieces, so the middle point lies over their inner
                     // edges.
                     return polygon(p, {{-0.36f, 0.42f}, {0.36f, 0.42f}, {0, -0.84f}});
                 })
                 .part(
                     [](V p) {
                         return box(p, {0, 0.57f}, 0.8f, 0.17f, 0.08f);
                     },
                     kGold)
                 .part(
                     [](V p) {
                         return unite({circle(p, {-0.86f, -0.6f}, 0.14f), circle(p, {0.86f, -0.6f}, 0.14f),
                                       circle(p, {0, -0.86f}, 0.14f)});
                     },
                     kGold)
                 .mark([](V p) {
                     return unite({circle(p, {-0.4f, 0.57f}, 0.07f), circle(p, {0, 0.57f}, 0.07f),
                                   circle(p, {0.4f, 0.57f}, 0.07f)});
                 });
         }},
        {"rainbow",
         [](Icon& i) {
             // The inner lambda copies r, because band's parameter is gone by the time the shape
             // is evaluated. Radii step by 0.2 and the half width is 0.1, so neighbouring bands
             // touch (0.86 - 0.1 = 0.66 + 0.1); as a glyph they merge into one solid arch.
             const auto band = [](float r) { return [r](V p) { return arc(p, {0, 0.42f}, r, 0.1f, 180, 360); }; };
             i.colours(rgb(230, 50, 50), kDark)
                 .body(band(0.86f))
                 .part(band(0.66f), rgb(250, 200, 40))
                 .part(band(0.46f), rgb(60, 180, 80))
                 .part(band(0.26f), rgb(60, 120, 230));
         }},
        {"clock",
         [](Icon& i) {
             i.colours(kWhite, kDark)
                 .body([](V p) {
                     return circle(p, {0, 0}, 0.88f);
                 })
                 .part(
                     [](V p) {
                         // Being a Fixed layer, the ring takes the same ink as the face in a glyph
                         // and melts into it; the hands and hour dots are details and stay visible
                         // as holes.
                         return outline(circle(p, {0, 0}, 0.8f), 0.08f);
                     },
                     kDark)
                 .mark([](V p) {
                     return unite({segment(p, {0, 0}, {0, -0.55f}, 0.08f), segment(p, {0, 0}, {0.38f, 0.12f}, 0.08f)});
                 })
                 .mark([](V p) {
                     return unite({circle(p, {0, -0.62f}, 0.06f), circle(p, {0.62f, 0}, 0.06f),
                                   circle(p, {0, 0.62f}, 0.06f), circle(p, {-0.62f, 0}, 0.06f)});
                 });
         }},

        // store, rewards and social
        {"lock",
         [](Icon& i) {
             i.colours(kGold, kDark)
                 .part(
                     [](V p) {
                         // 180 to 360 degrees is the upper half circle. The legs carry on from its
                         // ends down to y = 0.05, below the body's top at -0.2, so the body,
                         // painted next, hides where they stop.
                         return unite({arc(p, {0, -0.22f}, 0.4f, 0.1f, 180, 360),
                                       segment(p, {-0.4f, -0.22f}, {-0.4f, 0.05f}, 0.1f),
                                       segment(p, {0.4f, -0.22f}, {0.4f, 0.05f}, 0.1f)});
                     },
                     rgb(175, 175, 185))
                 .body([](V p) {
                     return box(p, {0, 0.32f}, 0.64f, 0.52f, 0.12f);
                 })
                 .mark([](V p) {
                     return unite({circle(p, {0, 0.22f}, 0.13f), box(p, {0, 0.44f}, 0.055f, 0.18f, 0.03f)});
                 });
         }},
        {"ticket",
         [](Icon& i) {
             i.colours(rgb(250, 170, 40), rgb(190, 60, 40))
                 .body([](V p) {
                     // The notches are discs centred on the short sides at x = ±0.94, so half of
                     // each bites into the ticket.
                     return cut(box(p, {0, 0}, 0.94f, 0.56f, 0.1f),
                                unite({circle(p, {-0.94f, 0}, 0.18f), circle(p, {0.94f, 0}, 0.18f)}));
                 })
                 .mark([](V p) {
                     return star(p, {-0.12f, 0.03f}, 0.36f, 5, 0.45f);
                 })
                 .mark([](V p) {
                     // A distance this large means "nowhere near", so the first dash replaces it.
                     // The loop sets five dashes at y = -0.4, -0.2, 0, 0.2 and 0.4.
                     float d = 1e9f;
                     for (int k = -2; k <= 2; ++k) d = std::min(d, box(p, {0.55f, k * 0.2f}, 0.035f, 0.06f));
                     return d;
                 });
         }},
        {"gift",
         [](Icon& i) {
             i.colours(kRed, rgb(150, 30, 35))
                 .body([](V p) {
                     return unite({box(p, {0, 0.32f}, 0.76f, 0.56f, 0.06f), box(p, {0, -0.28f}, 0.88f, 0.17f, 0.05f)});
                 })
                 .mark([](V p) {
                     return box(p, {0, -0.07f}, 0.8f, 0.03f);
                 })
                 .part(
                     [](V p) {
                         // In colour the ribbon covers the line under the lid, as it is added
                         // later. In a glyph the line is cut after all the ink is laid, so it runs
                         // through the ribbon too.
                         return box(p, {0, 0.15f}, 0.13f, 0.74f);
                     },
                     kGold)
                 .part(
                     [](V p) {
                         return unite({outline(circle(p, {-0.27f, -0.62f}, 0.16f), 0.07f),
                                       outline(circle(p, {0.27f, -0.62f}, 0.16f), 0.07f)});
                     },
                     kGold);
         }},
        {"coin",
         [](Icon& i) {
             i.colours(kGold, kDarkGold)
                 .body([](V p) {
                     return circle(p, {0, 0}, 0.88f);
                 })
                 .mark([](V p) {
                     return outline(circle(p, {0, 0}, 0.67f), 0.05f);
                 })
                 .mark([](V p) {
                     return star(p, {0, 0.04f}, 0.42f, 5, 0.45f);
                 });
         }},
        {"cart",
         [](Icon& i) {
             i.colours(kBlue, rgb(30, 70, 140))
                 .part(
                     [](V p) {
                         return segment(p, {-0.72f, -0.46f}, {-0.95f, -0.78f}, 0.08f);
                     },
                     kDark)
                 .body([](V p) {
                     // The basket ends at y = 0.26 and the wheels begin at 0.41; the space between
                     // keeps them readable as separate shapes in a single colour.
                     return polygon(p, {{-0.8f, -0.48f}, {0.85f, -0.48f}, {0.62f, 0.26f}, {-0.56f, 0.26f}});
                 })
                 .mark([](V p) {
                     return unite({segment(p, {-0.32f, -0.32f}, {-0.24f, 0.1f}, 0.05f),
                                   segment(p, {0.03f, -0.32f}, {0.03f, 0.1f}, 0.05f),
                                   segment(p, {0.38f, -0.32f}, {0.3f, 0.1f}, 0.05f)});
                 })
                 .part(
                     [](V p) {
                         return unite({circle(p, {-0.4f, 0.58f}, 0.17f), circle(p, {0.42f, 0.58f}, 0.17f)});
                     },
                     kDark);
         }},
        {"trophy",
         [](Icon& i) {
             i.colours(kGold, kDarkGold).body(cup).mark([](V p) { return star(p, {0, -0.44f}, 0.24f, 5, 0.45f); });
         }},
        {"medal",
         [](Icon& i) {
             i.colours(kGold, kDarkGold)
                 .part(
                     [](V p) {
                         // The lower corners of both ribbons fall inside the disc (at most about
                         // 0.54 from its centre, with a radius of 0.56), so the disc painted
                         // afterwards hides their ends.
                         return polygon(p, {{-0.6f, -0.95f}, {-0.22f, -0.95f}, {0.14f, -0.12f}, {-0.24f, -0.12f}});
                     },
                     kBlue)
                 .part(
                     [](V p) {
                         return polygon(mirrored(p),
                                        {{-0.6f, -0.95f}, {-0.22f, -0.95f}, {0.14f, -0.12f}, {-0.24f, -0.12f}});
                     },
                     kRed)
                 .body([](V p) {
                     return circle(p, {0, 0.36f}, 0.56f);
                 })
                 .mark([](V p) {
                     return star(p, {0, 0.39f}, 0.32f, 5, 0.45f);
                 });
         }},
        {"crown",
         [](Icon& i) {
             i.colours(kGold, kRed)
                 .body([](V p) {
                     // The balls overlap the three tips of the outline: the middle tip is at y =
                     // -0.68 and its ball spans -0.88 to -0.64.
                     return unite({polygon(p, {{-0.85f, 0.55f},
                                               {-0.85f, -0.42f},
                                               {-0.42f, 0.02f},
                                               {0, -0.68f},
                                               {0.42f, 0.02f},
                                               {0.85f, -0.42f},
                                               {0.85f, 0.55f}}),
                                   circle(p, {-0.85f, -0.5f}, 0.12f), circle(p, {0, -0.76f}, 0.12f),
                                   circle(p, {0.85f, -0.5f}, 0.12f)});
                 })
                 .mark([](V p) {
                     return unite({circle(p, {-0.45f, 0.3f}, 0.1f), circle(p, {0, 0.3f}, 0.11f),
                                   circle(p, {0.45f, 0.3f}, 0.1f)});
                 });
         }},
        {"lightning",
         [](Icon& i) {
             i.colours(rgb(255, 210, 40), kDark).body([](V p) {
                 return polygon(p, {{0.3f, -0.96f},
                                    {-0.56f, 0.14f},
                                    {-0.04f, 0.14f},
                                    {-0.3f, 0.96f},
                                    {0.6f, -0.22f},
                                    {0.08f, -0.22f},
                                    {0.42f, -0.96f}});
             });
         }},
        {"calendar",
         [](Icon& i) {
             i.colours(kWhite, rgb(120, 120, 135))
                 .body([](V p) {
                     return box(p, {0, 0.1f}, 0.82f, 0.78f, 0.12f);
                 })
                 .part(
                     [](V p) {
                         // The page's own box met with the half-plane y < -0.3: reusing the box
                         // gives the red header the same rounded top corners. Change both boxes
                         // together.
                         return meet(box(p, {0, 0.1f}, 0.82f, 0.78f, 0.12f), p.y + 0.3f);
                     },
                     kRed)
                 .part(
                     [](V p) {
                         return unite({box(p, {-0.42f, -0.72f}, 0.07f, 0.17f, 0.05f),
                                       box(p, {0.42f, -0.72f}, 0.07f, 0.17f, 0.05f)});
                     },
                     kDark)
                 .mark([](V p) {
                     float d = 1e9f;
                     // Two rows of three day squares, centred at x = -0.45, 0 and 0.45 and at y =
                     // 0.05 and 0.47, clear of the header that ends at -0.3.
                     for (int r = 0; r < 2; ++r)
                         for (int c = -1; c <= 1; ++c)
                             d = std::min(d, box(p, {c * 0.45f, 0.05f + r * 0.42f}, 0.13f, 0.12f, 0.03f));
                     return d;
                 });
         }},
        {"person", [](Icon& i) { i.colours(kBlue, kDark).body([](V p) {
                                     return person(p, {0, 0}, 1);
                                 }); }},
        {"friends",
         [](Icon& i) {
             i.colours(kBlue, kDark)
                 .part(
                     [](V p) {
                         // The smaller figure behind comes first so the front one covers it. In a
                         // glyph both share one ink and join into a single silhouette.
                         return person(p, {0.34f, -0.12f}, 0.8f);
                     },
                     rgb(120, 180, 240))
                 .body([](V p) {
                     return person(p, {-0.22f, 0.08f}, 0.86f);
                 });
         }},
        {"mail",
         [](Icon& i) {
             i.colours(kWhite, rgb(90, 110, 150))
                 .body([](V p) {
                     return box(p, {0, 0}, 0.92f, 0.62f, 0.08f);
                 })
                 .mark([](V p) {
                     return unite(
                         {segment(p, {-0.8f, -0.5f}, {0, 0.12f}, 0.06f), segment(p, {0, 0.12f}, {0.8f, -0.5f}, 0.06f)});
                 });
         }},
        {"video",
         [](Icon& i) {
             i.colours(kRed, kWhite)
                 .body([](V p) {
                     return box(p, {0, 0}, 0.92f, 0.64f, 0.26f);
                 })
                 .mark([](V p) {
                     return regular(p, {0.08f, 0}, 0.4f, 3, 90);
                 });
         }},

        // controls
        {"gear",
         [](Icon& i) {
             i.colours(rgb(160, 165, 175), kDark)
                 .body([](V p) {
                     float d = circle(p, {0, 0}, 0.64f);
                     // Eight copies of one tooth, 45 degrees apart. The tooth spans y = -0.94 to
                     // -0.54 and the disc has radius 0.64, so each is rooted 0.1 deep in the disc.
                     for (int k = 0; k < 8; ++k)
                         d = std::min(d, box(turned(p, {0, 0}, k * 45.0f), {0, -0.74f}, 0.15f, 0.2f, 0.04f));
                     return d;
                 })
                 .mark([](V p) {
                     return circle(p, {0, 0}, 0.26f);
                 });
         }},
        {"sound",
         [](Icon& i) {
             i.body(speaker).body([](V p) {
                 // Both waves are arcs round the speaker's mouth at (0.02, 0), 50 degrees to
                 // either side. As a body layer they take the same colour as the speaker, even
                 // when the style overrides it.
                 return unite({arc(p, {0.02f, 0}, 0.38f, 0.08f, -50, 50), arc(p, {0.02f, 0}, 0.68f, 0.08f, -50, 50)});
             });
         }},
        {"mute",
         [](Icon& i) {
             i.body(speaker).part(
                 [](V p) {
                     return unite({segment(p, {0.32f, -0.3f}, {0.88f, 0.3f}, 0.1f),
                                   segment(p, {0.32f, 0.3f}, {0.88f, -0.3f}, 0.1f)});
                 },
                 kRed);
         }},
        {"music",
         [](Icon& i) {
             i.body([](V p) {
                 // The stems' outer sides (x = -0.39 and 0.73) coincide with the beam's ends, so
                 // the corners stay flush.
                 return unite({circle(p, {-0.48f, 0.58f}, 0.24f), circle(p, {0.5f, 0.42f}, 0.24f),
                               box(p, {-0.32f, -0.05f}, 0.07f, 0.62f), box(p, {0.66f, -0.2f}, 0.07f, 0.62f),
                               polygon(p, {{-0.39f, -0.62f}, {0.73f, -0.86f}, {0.73f, -0.56f}, {-0.39f, -0.32f}})});
             });
         }},
        {"home",
         [](Icon& i) {
             i.colours(kWhite, rgb(160, 90, 50))
                 .body([](V p) {
                     return unite({polygon(p, {{0, -0.92f}, {0.96f, 0.02f}, {-0.96f, 0.02f}}),
                                   box(p, {0, 0.44f}, 0.64f, 0.46f), box(p, {0.52f, -0.55f}, 0.1f, 0.24f)});
                 })
                 .mark([](V p) {
                     // The door reaches y = 0.92 and the wall ends at 0.9, so in a glyph the hole
                     // is open at the bottom, with no thin line of ink left under it.
                     return box(p, {0, 0.6f}, 0.18f, 0.32f, 0.04f);
                 });
         }},
        {"pause",
         [](Icon& i) {
             i.body([](V p) {
                 return unite({box(p, {-0.32f, 0}, 0.18f, 0.68f, 0.06f), box(p, {0.32f, 0}, 0.18f, 0.68f, 0.06f)});
             });
         }},
        {"play", [](Icon& i) { i.body([](V p) {
                                   return regular(p, {0.14f, 0}, 0.78f, 3, 90) - 0.08f;
                               }); }},
        {"retry",
         [](Icon& i) {
             i.body([](V p) {
                 // The head at the arc's end (290 degrees), pointing on round the circle.
                 const float a = 290 * 3.14159265f / 180;
                 // e is the arc's end point, about (0.21, -0.58); dir is the tangent there, about
                 // (0.94, 0.34), which runs clockwise on screen as y points down; side is at right
                 // angles to it, toward the centre.
                 const V e{0.62f * std::cos(a), 0.62f * std::sin(a)}, dir{-std::sin(a), std::cos(a)},
                     side{-dir.y, dir.x};
                 return unite(
                     {arc(p, {0, 0}, 0.62f, 0.14f, 30, 290),
                      polygon(p, {e + dir * 0.34f, e - dir * 0.14f + side * 0.36f, e - dir * 0.14f - side * 0.36f})});
             });
         }},
        {"next", [](Icon& i) { i.body(chevronRight); }},
        {"back", [](Icon& i) { i.body([](V p) { return chevronRight(mirrored(p)); }); }},
        {"close",
         [](Icon& i) {
             i.colours(kRed, kDark).body([](V p) {
                 return unite({segment(p, {-0.58f, -0.58f}, {0.58f, 0.58f}, 0.17f),
                               segment(p, {-0.58f, 0.58f}, {0.58f, -0.58f}, 0.17f)});
             });
         }},
        {"arrow-right", [](Icon& i) { i.body(arrowRight); }},
        {"arrow-left", [](Icon& i) { i.body([](V p) { return arrowRight(mirrored(p)); }); }},
        {"arrow-up", [](Icon& i) { i.body([](V p) {
                                       // Rotates the point a quarter turn: (0, -0.92), above the
                                       // centre, maps to (0.92, 0), the tip of the right arrow.
                                       // "arrow-down" uses the opposite turn.
                                       return arrowRight({-p.y, p.x});
                                   }); }},
        {"arrow-down", [](Icon& i) { i.body([](V p) {
                                         return arrowRight({p.y, p.x});
                                     }); }},
        {"tick",
         [](Icon& i) {
             i.colours(kGreen, kDark).body([](V p) {
                 return unite({segment(p, {-0.62f, 0.02f}, {-0.18f, 0.5f}, 0.17f),
                               segment(p, {-0.18f, 0.5f}, {0.68f, -0.56f}, 0.17f)});
             });
         }},
        {"plus",
         [](Icon& i) {
             i.body([](V p) {
                 return unite({box(p, {0, 0}, 0.72f, 0.18f, 0.06f), box(p, {0, 0}, 0.18f, 0.72f, 0.06f)});
             });
         }},
        {"minus", [](Icon& i) { i.body([](V p) {
                                    // Same bar as the horizontal one in "plus", so the two match
                                    // when shown side by side.
                                    return box(p, {0, 0}, 0.72f, 0.18f, 0.06f);
                                }); }},
        {"info",
         [](Icon& i) {
             i.colours(kBlue, kWhite)
                 .body([](V p) {
                     return circle(p, {0, 0}, 0.88f);
                 })
                 .mark([](V p) {
                     return unite({circle(p, {0, -0.44f}, 0.13f), box(p, {0, 0.2f}, 0.11f, 0.36f, 0.04f)});
                 });
         }},
        {"question",
         [](Icon& i) {
             i.colours(rgb(245, 165, 40), kWhite)
                 .body([](V p) {
                     return circle(p, {0, 0}, 0.88f);
                 })
                 .mark([](V p) {
                     // The arc runs past a full turn: 420 degrees is the same direction as 60, and
                     // its end at about (0.15, 0.04) is where the short stroke starts.
                     return unite({arc(p, {0, -0.22f}, 0.3f, 0.1f, 170, 420),
                                   segment(p, {0.16f, 0.03f}, {0, 0.2f}, 0.1f), circle(p, {0, 0.52f}, 0.11f)});
                 });
         }},
        {"menu",
         [](Icon& i) {
             i.body([](V p) {
                 return unite({box(p, {0, -0.52f}, 0.75f, 0.13f, 0.06f), box(p, {0, 0}, 0.75f, 0.13f, 0.06f),
                               box(p, {0, 0.52f}, 0.75f, 0.13f, 0.06f)});
             });
         }},

        // the game
        {"bat",
         [](Icon& i) {
             i.colours(rgb(235, 205, 145), rgb(190, 150, 90))
                 .part(
                     [](V p) {
                         // The three pieces are laid out upright and turned by the same -40
                         // degrees about the origin, so their angles must stay equal. The handle's
                         // end at y = -1.14 lies outside the square only before the turn;
                         // afterwards it is at about -0.87.
                         return box(turned(p, {0, 0}, -40), {0, -0.78f}, 0.1f, 0.36f, 0.06f);
                     },
                     kDark)
                 .body([](V p) {
                     return box(turned(p, {0, 0}, -40), {0, 0.26f}, 0.3f, 0.74f, 0.16f);
                 })
                 .mark([](V p) {
                     return box(turned(p, {0, 0}, -40), {0.13f, 0.32f}, 0.045f, 0.56f, 0.03f);
                 });
         }},
        {"ball",
         [](Icon& i) {
             // The seam is a detail, so a one-colour ball still shows it as a gap.
             i.colours(rgb(200, 40, 45), rgb(245, 235, 215))
                 .body([](V p) {
                     return circle(p, {0, 0}, 0.86f);
                 })
                 .mark([](V p) {
                     // The seam is a band along a much larger circle centred at x = -1.5, which
                     // crosses the middle at x = 0.05 with a slight curve. Meeting it with a disc
                     // of 0.8 stops it short of the ball's edge at 0.86.
                     return meet(outline(circle(p, {-1.5f, 0}, 1.55f), 0.1f), circle(p, {0, 0}, 0.8f));
                 })
                 .part(
                     [](V p) {
                         float d = 1e9f;
                         for (int k = -3; k <= 3; ++k) {
                             const float a = k * 0.16f;
                             // `on` is a point on the seam's circle and `out` the direction away
                             // from that circle's centre, so each stitch crosses the seam at a
                             // right angle. For k = 0 it runs from x = -0.03 to 0.13. These centre
                             // and radius values must match the seam above.
                             const V on{-1.5f + 1.55f * std::cos(a), 1.55f * std::sin(a)},
                                 out{std::cos(a), std::sin(a)};
                             d = std::min(d, segment(p, on - out * 0.08f, on + out * 0.08f, 0.025f));
                         }
                         return d;
                     },
                     rgb(150, 30, 35));
         }},
        {"hand",
         [](Icon& i) {
             i.colours(kSkin, rgb(200, 140, 100))
                 .body([](V p) {
                     return unite({box(p, {0.08f, 0.34f}, 0.5f, 0.42f, 0.24f),
                                   segment(p, {-0.2f, -0.86f}, {-0.2f, 0.1f}, 0.15f),
                                   segment(p, {-0.44f, 0.36f}, {-0.7f, 0.02f}, 0.13f)});
                 })
                 .mark([](V p) {
                     return unite({segment(p, {0.06f, 0.0f}, {0.4f, 0.0f}, 0.025f),
                                   segment(p, {0.06f, 0.24f}, {0.42f, 0.24f}, 0.025f),
                                   segment(p, {0.06f, 0.48f}, {0.4f, 0.48f}, 0.025f)});
                 })
                 .part(
                     [](V p) {
                         // The cuff starts at y = 0.76, exactly where the palm box ends.
                         return box(p, {0.1f, 0.88f}, 0.5f, 0.12f, 0.04f);
                     },
                     kBlue);
         }},
        {"flag",
         [](Icon& i) {
             i.colours(kRed, kDark)
                 .part(
                     [](V p) {
                         return segment(p, {-0.62f, -0.9f}, {-0.62f, 0.94f}, 0.07f);
                     },
                     rgb(150, 150, 160))
                 .body([](V p) {
                     return polygon(p, {{-0.56f, -0.88f}, {0.82f, -0.52f}, {-0.56f, -0.12f}});
                 });
         }},
        {"pin",
         [](Icon& i) {
             i.colours(kRed, kWhite)
                 .body([](V p) {
                     // The triangle's upper corners sit just inside the disc (about 0.555 from its
                     // centre against a radius of 0.56), so the sides leave the round head almost
                     // without a corner.
                     return unite(
                         {circle(p, {0, -0.3f}, 0.56f), polygon(p, {{-0.49f, -0.04f}, {0.49f, -0.04f}, {0, 0.96f}})});
                 })
                 .mark([](V p) {
                     return circle(p, {0, -0.3f}, 0.22f);
                 });
         }},
    };
    return table;
}

}  // namespace

bool hasIcon(const std::string& name) { return icons().count(name) > 0; }

// An unknown name gives the default near white and no error, so use hasIcon() first when the
// difference matters. The maker builds the icon's layers as well, though just the colour is used.
Rgba iconColour(const std::string& name) {
    Icon i;
    auto it = icons().find(name);
    if (it != icons().end()) it->second(i);
    return i.main;
}

namespace {

// Where an icon of side `side` round (cx, cy) lands: a canvas of its own with room for its rim,
// and the map from that canvas's pixels to the unit square.
struct Spot {
    // s is half the side: the number of pixels one unit of the icon's square takes. It is a
    // divisor in unit(), so the side must be above zero.
    float cx, cy, s;
    int x0, y0, extent;
    Spot(float cx_, float cy_, float side, float room) : cx(cx_), cy(cy_), s(side / 2) {
        // room is in units of the square, like the rim widths; 0.1 and two pixels are added for
        // shapes that reach slightly past the square and for soft edges. Side 64 with room 0.1
        // gives s = 32 and a margin of ceil(6.4) + 2 = 9.
        const int margin = int(std::ceil((room + 0.1f) * s)) + 2;
        x0 = int(std::floor(cx - s)) - margin;
        y0 = int(std::floor(cy - s)) - margin;
        // The last pixel covers a centre that is not on a whole pixel, where flooring x0 and y0
        // shifts the start. For side 64 and margin 9 the extent is 83.
        extent = int(std::ceil(side)) + 2 * margin + 1;
    }
    // Undoes the placement: with centre 100, side 64 and x0 = 59, the local pixel position 41
    // gives (41 + 59 - 100) / 32 = 0, the middle of the icon.
    V unit(float px, float py) const { return {(px + float(x0) - cx) / s, (py + float(y0) - cy) / s}; }
    template <class F>
    auto pixels(const F& f) const {
        // Distances are multiplied by s because the canvas smooths edges over one pixel and
        // expects pixels. The result holds references to f and to this Spot, so use it within the
        // same call and don't store it.
        return [this, &f](float px, float py) { return f(unit(px, py)) * s; };
    }
};

// The smallest distance is that of all parts joined. An empty list gives 1e9, which covers no
// pixel.
float nearest(const std::vector<Part>& parts, V p) {
    float d = 1e9f;
    for (const Part& part : parts) d = std::min(d, part.shape(p));
    return d;
}

}  // namespace

void drawParts(Canvas& canvas, const std::vector<Part>& parts, float cx, float cy, float side, Rgba edge,
               float edgeWidth, bool eachRimmed) {
    // edgeWidth is passed as the extra room, so the rim is not cropped by the local canvas.
    const Spot at(cx, cy, side, edgeWidth);
    Canvas local(at.extent, at.extent);
    // A transparent edge colour or a zero width both mean no rim.
    const bool rimmed = edge.a > 0 && edgeWidth > 0;
    if (rimmed && !eachRimmed) {
        // Growing the joined shape gives one rim round the whole silhouette, with none between the
        // parts. It is filled solid and the parts then cover its inside.
        const auto whole = [&](V p) { return nearest(parts, p) - edgeWidth; };
        local.fill(at.pixels(whole), edge);
    }
    for (const Part& part : parts) {
        if (rimmed && eachRimmed) {
            // Here each part brings its own rim, painted just before it, so the rim also shows on
            // top of the parts that came earlier.
            const auto grown = [&](V p) { return part.shape(p) - edgeWidth; };
            local.fill(at.pixels(grown), edge);
        }
        local.fill(at.pixels(part.shape), part.colour);
    }
    // x0 and y0 may be negative near the border; over() skips the pixels that fall outside the
    // canvas.
    canvas.over(local, at.x0, at.y0);
}

bool drawIcon(Canvas& canvas, const std::string& name, float cx, float cy, float side, const IconStyle& style) {
    auto it = icons().find(name);
    // An unknown name returns before anything is painted, so the canvas is unchanged.
    if (it == icons().end()) return false;
    Icon icon;
    it->second(icon);
    // The override replaces the main colour alone; details and fixed layers keep the icon's own
    // colours in this look.
    const Rgba main = style.main ? *style.main : icon.main;
    if (style.look == IconLook::Colours) {
        std::vector<Part> parts;
        for (const Icon::Layer& l : icon.layers)
            parts.push_back({l.shape, l.role == Icon::Main ? main : l.role == Icon::Detail ? icon.detail : l.colour});
        // Without an edge colour from the style, the rim is the main colour at 32 percent
        // brightness: gold (250, 200, 50) becomes (80, 64, 16). Alpha is set to 1, so even a
        // translucent main colour gets a solid rim.
        const Rgba rim = style.edge.a > 0 ? style.edge : withAlpha(darker(main, 0.68f), 1);
        drawParts(canvas, parts, cx, cy, side, rim, style.edgeWidth);
        return true;
    }
    std::vector<Part> body, details;
    // Sorting by role drops the paint order between the two groups: a detail is cut out even where
    // a later layer would have covered it in colour.
    for (const Icon::Layer& l : icon.layers) (l.role == Icon::Detail ? details : body).push_back({l.shape, style.ink});
    // An outline reaches strokeWidth beyond the shape and its rim edgeWidth further, so room is
    // reserved for both. A glyph needs less, but shares the same canvas size.
    const Spot at(cx, cy, side, style.edgeWidth + style.strokeWidth);
    Canvas local(at.extent, at.extent);
    const auto whole = [&](V p) { return nearest(body, p); };
    if (style.look == IconLook::Outline) {
        const float stroke = style.strokeWidth;
        if (style.edge.a > 0)
            local.fill(at.pixels([&](V p) { return std::fabs(whole(p)) - stroke - style.edgeWidth; }), style.edge);
        local.fill(at.pixels([&](V p) { return std::fabs(whole(p)) - stroke; }), style.ink);
    } else {
        // The rim is laid as a solid enlarged silhouette, so there is edge colour behind the whole
        // glyph. With a transparent edge the cut-outs stay see-through.
        if (style.edge.a > 0) local.fill(at.pixels([&](V p) { return whole(p) - style.edgeWidth; }), style.edge);
        // The glyph on a canvas of its own, so its cut-outs show the rim below, not nothing.
        Canvas glyph(at.extent, at.extent);
        glyph.fill(at.pixels(whole), style.ink);
        // Must come after the ink is filled, as erasing can just remove what is already there.
        for (const Part& d : details) glyph.erase(at.pixels(d.shape));
        // Both canvases have the same extent and origin, so the glyph goes on at (0, 0) and the
        // Spot's offset is applied once, below.
        local.over(glyph, 0, 0);
    }
    canvas.over(local, at.x0, at.y0);
    return true;
}

}  // namespace art
