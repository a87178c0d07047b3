#pragma once
// What a player reads on the pictures themselves: the icons and captions the art generator draws
// into them (the painter tells where, art::Marks), for the layout check.
// - A text standing on a picture of its own layout does not lie on that picture's icon or caption
//   (a count on the card's own lock), nor under the icon or caption of a picture drawn after it
//   that does not hide what is under it (a solid one is the covered-by rule's). The icon counts
//   by its ink, not its box (a number beside a slanted bat is clear of it). A pop-up's text over
//   its host's pictures is the panel and shade rules' matter.
// - A picture's caption is a text too: no solid picture is drawn over it, nor another picture's
//   icon or caption. A layout may hide a caption of its own under a whole cover (a greyed
//   button's cover) when the cover does hide it; through a see-through cover its icon and
//   caption are what a player reads on the caption. (What shows through a see-through plate
//   under a caption is the plate rules' matter.)
// A text or caption with a full-window shade drawn after it is out of play (a pop-up's dimmed
// host), and what lies under a shade drawn before it is not weighed against it.
#include <functional>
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

class TextMarks {
public:
    // A cover hides a caption when nearly all its pixels there are at least this opaque.
    static constexpr float kOpaque = 0.9f;
    // A text lies on an icon when the icon's ink covers this share of its letters' box, and at
    // least kIconPixels window pixels (an icon's rim brushing a letter is no fault).
    static constexpr float kIconShare = 0.03f, kIconPixels = 12;
    // The share of a text's line above its capitals and below its baseline, each.
    static constexpr float kLineRoom = 0.15f;

    using Namer = std::function<std::string(const engine::Node*)>;
    // `lettering` paints the pictures into `pixels` to find their marks (null: nothing is checked).
    TextMarks(const art::Manifest& manifest, art::Lettering* lettering, PicturePixels& pixels);

    // The problems of the tree under `root` in a window of `window` points, each
    // "<layout>: <what>", `layoutOf` naming the layout a node is the root of (empty for none).
    std::vector<std::string> check(const engine::Node* root, engine::Size window, const Namer& layoutOf);

private:
    struct Shown;
    bool onIcon(const Shown& p, const engine::Rect& r, engine::Rect& where) const;
    bool hidesUnder(const Shown& p, const engine::Rect& r) const;
    void collect(const engine::Node* n, const std::string& layout, const Namer& layoutOf, std::vector<Shown>& out);

    std::map<std::string, const art::Picture*> pictures_;
    art::Lettering* lettering_;
    PicturePixels& pixels_;
    engine::Size window_;
};
