/*
 * Turns panel and area numbers into picture numbers and sequence names by plain arithmetic, with
 * no state kept between calls. A default result, with an empty sequence, tells the caller that
 * nothing moves.
 */
#include "shell/MapPanelRules.h"

#include <cstdio>

namespace {

std::string named(const char* format, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// From panel 4 on the sequences of panels 4 and 5 take turns.
int byParity(int panel) { return panel % 2 == 0 ? 4 : 5; }

}  // namespace

PanelImages panelImages(int panel) {
    if (panel <= 1) return {0, 1, 2};
    if (panel <= 4) return {panel - 1, panel, panel + 1};
    if (panel % 2 == 1) return {4, 5, 4};
    return {5, 4, 5};
}

std::string panelPicture(int image) { return named("GameUI/LevelSelection/map-screen_0%d.png", image); }

// Panel 6 of 8 gives "Right4", to 7 and afterFour set; panel 8 of 8 gives an empty move.
PanelMove nextPanelMove(int panel, int areaCount) {
    if (panel < 1 || panel >= areaCount) return {};
    if (panel <= 3) return {named("Right%d", panel), panel + 1, false};
    return {named("Right%d", byParity(panel)), panel + 1, true};
}

PanelMove previousPanelMove(int panel) {
    if (panel <= 1) return {};
    if (panel <= 5) return {named("Left%d", panel), panel - 1, false};
    // From panel 6 on: 5 for an odd panel, 4 for an even one.
    return {named("Left%d", byParity(panel)), panel - 1, true};
}

// Past area 3 panelValue is 4 or 5, not the area itself: area 7 of 10 gives "Normal5" and 5, where
// the slide from 7 gives 8.
PanelPlacement jumpPlacement(int area, int areaCount) {
    if (area < 1 || area >= areaCount) return {};
    if (area <= 3) return {named("Normal%d", area), area, false};
    return {named("Normal%d", byParity(area)), byParity(area), false};
}

PanelPlacement slidePlacement(int value, int areaCount) {
    if (value < 1 || value >= areaCount) return {};
    if (value <= 3) return {named("Right%d", value), value + 1, false};
    return {named("Right%d", byParity(value)), value + 1, true};
}
