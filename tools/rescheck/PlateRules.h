#pragma once
// What a player sees of the plates that texts and buttons stand on (a panel, a HUD plate, a title
// plate), for the layout check. The plate a text or button stands on is the last surface drawn
// before it under its middle (not a symbol, a figure, a control or a shading); a plate with a
// caption of its own stands under that caption.
// - What lies under a plate shows through it: where more than a quarter of the plate's pixels
//   under a text or button (or its caption) let light through (their alpha times the node's
//   opacity under kOpaque: the colour's alpha, a see-through shape, a faded node), a picture drawn
//   before the plate whose lightness varies there (an edge, a line, a symbol, a figure) shows
//   behind it: "<picture> shows through the plate <plate> under <text, button or its caption>".
//   One colour or a smooth blend under it only tints the plate. A full-window background counts
//   as any picture: an opaque plate hides it (it is what the plate is meant to stand on), through
//   a see-through one its pitch, stumps or crowd show. A surface that hides the whole place hides
//   what lies under it.
// - A figure across a plate's edge: a figure, a portrait, a ball or an icon that is not the
//   plate's own (in its tree, or in the group the plate is the backdrop of: the first thing a
//   node below a layout's root draws), lying partly on and partly off it. A mark smaller than
//   kMarkShare of the plate (a badge, a seal) is meant to sit on its edge; buttons and texts
//   have rules of their own. The figure is weighed by its solid pixels (a figure's picture has
//   room around it). A plate of another layout drawn over a figure is a pop-up or an overlay on
//   its host, which covers what it likes; scenery (a ground, a stand) is what figures stand
//   before, not a plate.
// What lies under a full-window shade (a pop-up's dimming) is the dimmed host: it is not weighed
// against what is drawn after the shade.
#include <map>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "PicturePixels.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}
namespace art {
class Lettering;
}

class PlateRules {
public:
    // A plate's pixels under a text or button hide what is under them at this alpha or more.
    static constexpr float kOpaque = 0.9f;
    // A picture across a plate's edge is a mark when it is smaller than this share of the plate.
    static constexpr float kMarkShare = 0.05f;

    struct Shown {
        enum Kind { Picture, Text, Button, Shade } kind = Picture;
        const engine::Node* node = nullptr;
        std::string layout;
        std::string name;  // as reported: picture "x", text "y", button "z"
        engine::Rect box;
        const art::Picture* picture = nullptr;  // for a picture: its manifest entry
        bool onRoot = false;                    // its parent is a layout's root (not a group)
    };

    // `lettering` paints the plates to see their pixels into `pixels` (null: see-through plates
    // are not found).
    PlateRules(art::Lettering* lettering, PicturePixels& pixels) : lettering_(lettering), pixels_(pixels) {}
    // Something texts and buttons stand on: not a symbol, a figure, a ball, a control or a shading.
    static bool isPlate(const art::Picture& p);
    // `shown` in drawing order; each problem "<layout>: <what>".
    std::vector<std::string> check(const std::vector<Shown>& shown);

private:
    // The share of the picture's own pixels in `region` (window points) that let through what is
    // under them, drawn in `box` at `opacity`.
    float seeThrough(const Shown& plate, const engine::Rect& region);
    // Whether the picture's lightness varies under `region`: more than a tint shows of it.
    bool detailed(const Shown& picture, const engine::Rect& region);
    // Where a picture's solid pixels lie, in the window (a figure's picture has room around it).
    engine::Rect drawnPart(const Shown& picture);

    art::Lettering* lettering_;
    PicturePixels& pixels_;
};
