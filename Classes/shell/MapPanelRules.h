#pragma once
// The level map's panels: which background pictures a panel shows, which sequence of the map's
// layout moves the background from one panel to the next, and where a freshly built map puts
// the background for the player's area. The layout has sequences for five panels; from panel 5
// on the pictures and the sequences of panels 4 and 5 take turns.
#include <string>

// The picture numbers ("GameUI/LevelSelection/map-screen_0%d.png") of the three background
// sprites; 0 leaves that sprite as it is.
struct PanelImages {
    int left = 0;
    int middle = 0;
    int right = 0;
};
// Panel 1: -, 1, 2; 2 to 4: p - 1, p, p + 1; from 5 on, odd: 4, 5, 4; even: 5, 4, 5.
PanelImages panelImages(int panel);
// The picture file of a picture number.
std::string panelPicture(int image);

// One move of the background between two panels; no sequence: nothing moves.
struct PanelMove {
    std::string sequence;
    int to = 0;              // the panel shown afterwards
    bool afterFour = false;  // the move ends by the rows of panels 5 and up
};
// The next panel: "Right%d" of p (1 to 3), then of 4 (p even) or 5 (p odd); nothing on the last
// area's panel (p >= areaCount).
PanelMove nextPanelMove(int panel, int areaCount);
// The previous panel: "Left%d" of p (2 to 5), then of 5 (p odd) or 4 (p even); nothing on panel 1.
PanelMove previousPanelMove(int panel);

// Where the background goes when the map opens on an area.
struct PanelPlacement {
    std::string sequence;  // empty: the map runs nothing
    int panelValue = 0;    // the panel whose pictures the sequence's end loads
    bool moving = false;   // the map counts as moving until the sequence ends
};
// The jump: "Normal%d" of the area (1 to 3), else of 4 (even) or 5 (odd) below areaCount; no
// sequence for an area before 1 or at or past areaCount.
PanelPlacement jumpPlacement(int area, int areaCount);
// The slide from panel value to value + 1: "Right%d" of the value (1 to 3, not moving), else of
// 4 (even) or 5 (odd) below areaCount (moving); nothing before 1 or at or past areaCount.
PanelPlacement slidePlacement(int value, int areaCount);
