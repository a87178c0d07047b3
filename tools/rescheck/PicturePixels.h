#pragma once
// The pixels of the placeholder pictures as the art generator paints them, with where it drew their
// icons and captions, for the layout rules that look at them: each picture is painted once and
// kept, for all the rules.
#include <map>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "Painter.h"
#include "engine/Geometry.h"

namespace art {
class Lettering;
}

class PicturePixels {
public:
    struct Pixels {
        int width = 0, height = 0;
        std::vector<float> a, light;  // per pixel, rows down: alpha, lightness (0 black, 1 white)
        art::Marks marks;             // where its icons and captions were drawn
        int smallestText = 0;         // the font size of its smallest caption, in its pixels (0: none)
    };

    explicit PicturePixels(art::Lettering* lettering) : lettering_(lettering) {}
    // `lettering` must not be null when a picture is asked for.
    const Pixels& of(const art::Picture& p);
    // Where the picture's pixels that are at least half opaque at `opacity` lie when it is drawn
    // in `box` (window points; its rows run down, the window's up); an empty box at the box's
    // origin when there are none.
    engine::Rect drawnPart(const art::Picture& p, const engine::Rect& box, float opacity);

private:
    art::Lettering* lettering_;
    std::map<std::string, Pixels> painted_;
};
