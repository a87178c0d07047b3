#pragma once
// What a player reads on the pictures themselves: the icons and captions the art generator draws
// into them (the painter tells where, art::Marks), for the layout check.
// - A text standing on a picture does not lie on that picture's icon or caption (a count on the
//   card's own lock), nor under the icon or caption of a picture drawn after it that does not
//   hide what is under it (a solid one is the covered-by rule's).
// - A picture's caption is a text too: no solid picture is drawn over it, nor another picture's
//   icon or caption; and where the caption stands on a body that lets through what is under it
//   (a translucent plate, a greyed picture) no picture drawn before it shows under the
//   letters. What shows is a picture of something (a pitch and its stumps, a figure, a ball, an
//   icon) or a surface's own icon or caption; a surface's plain body (a panel, a button, a fill,
//   a gradient) does not.
// A text or caption with a full-window shade drawn after it is out of play (a pop-up's dimmed
// host), and what lies under a shade drawn before it is not weighed against it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "Painter.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}
namespace art {
class Lettering;
}

class TextMarks {
public:
    // A caption's box is translucent when at least this share of its pixels lets some of what is
    // under it through (alpha between kClear and kOpaque).
    static constexpr float kGlassShare = 0.25f;
    static constexpr float kClear = 0.1f, kOpaque = 0.9f;
    // A text lies on an icon when the icon's ink covers this share of its letters' box, and at
    // least kIconPixels window pixels (an icon's rim brushing a letter is no fault).
    static constexpr float kIconShare = 0.03f, kIconPixels = 12;
    // The share of a text's line above its capitals and below its baseline, each.
    static constexpr float kLineRoom = 0.15f;

    using Namer = std::function<std::string(const engine::Node*)>;
    // `lettering` paints the pictures to find their marks (null: nothing is checked).
    TextMarks(const art::Manifest& manifest, art::Lettering* lettering);

    // The problems of the tree under `root` in a window of `window` points, each
    // "<layout>: <what>", `layoutOf` naming the layout a node is the root of (empty for none).
    std::vector<std::string> check(const engine::Node* root, engine::Size window, const Namer& layoutOf);

private:
    struct Painted {
        art::Marks marks;
        std::vector<bool> onGlass;   // per caption: its box is translucent
        std::vector<uint8_t> alpha;  // per pixel, rows top down
    };
    struct Shown;
    const Painted& paintedOf(const art::Picture& p);
    bool onIcon(const Shown& p, const engine::Rect& r, engine::Rect& where) const;
    bool hidesUnder(const Shown& p, const engine::Rect& r) const;
    void collect(const engine::Node* n, const std::string& layout, const Namer& layoutOf, std::vector<Shown>& out);

    std::map<std::string, const art::Picture*> pictures_;
    art::Lettering* lettering_;
    std::map<std::string, Painted> painted_;
    engine::Size window_;
};
