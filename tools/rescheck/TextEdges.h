#pragma once
// A text is read on one background, for the layout check: its line lies wholly on the plate it
// stands on, or wholly off it. Going down from the text through the surfaces drawn before it
// (what PlateRules calls a plate: not a symbol, a figure, a control or a shading), the first one
// its line meets either holds all of it (that is its background, and what lies under that plate
// does not matter: a text on a tag of its own is read on the tag, even where the tag itself
// stands across a panel's edge; what shows through a see-through tag is PlateRules' matter) or
// holds only part of it: "text <t> lies across the edge of the plate <plate>". The line is where
// the text's letters are laid out (a fixed box is wider than what is written in it); the plate is
// its outline, the box round its own pixels, so a text tucked into the notch of a rounded corner
// is across the edge, while a margin round a plate is not the plate. A line that reaches at most
// kRim points over an edge only brushes it (an anti-aliased rim, the room below a baseline). A
// caption drawn into a picture is its picture's: it is always read on it. What lies under a
// full-window shade drawn before the text (a pop-up's dimmed host) is not its background, and a
// text under a shade drawn after it is out of play.
#include <string>
#include <vector>

#include "PicturePixels.h"
#include "PlateRules.h"

namespace art {
class Lettering;
}

class TextEdges {
public:
    // Points of a text's line that may reach over a plate's edge.
    static constexpr float kRim = 2;

    // `lettering` paints the plates to see their pixels into `pixels` (null: nothing is checked).
    TextEdges(art::Lettering* lettering, PicturePixels& pixels) : lettering_(lettering), pixels_(pixels) {}
    // `shown` in drawing order (as PlateRules takes it); each problem "<layout>: <what>".
    std::vector<std::string> check(const std::vector<PlateRules::Shown>& shown);

private:
    art::Lettering* lettering_;
    PicturePixels& pixels_;
};
