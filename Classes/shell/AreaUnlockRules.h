#pragma once
// The stored area states ("SavePanelData": one character per area, '0' not reached yet, '1'
// reached but locked, '2' open) and what the map does when the player stands at the end of an
// area: the next area opens when the stars earned up to there are more than the area's stars to
// unlock.
#include <string>

// The stored string when nothing is stored: area 1 open, 35 more areas not reached.
inline constexpr const char* kDefaultPanelData = "200000000000000000000000000000000000";

// The stored string padded with '0' up to `areas` characters; never shortened.
std::string padPanelData(std::string panelData, int areas);
// The character of `area` (from 1); '0' for an area the string does not reach.
char panelCharOf(const std::string& panelData, int area);
// The area lock look (MapWithCells::AreaStates) that a character gives: '0' 1, '1' 2, '2' 0;
// -1 for any other character.
int areaStateOfPanelChar(char c);

// What the map does for the next area's character when the player stands at the end of an area.
struct AreaUnlockStep {
    bool fillCellsOnly = false;  // the page fills the next area without its lock look
    bool labels = false;         // the lock-star labels show the stars needed + 1
    bool fillPage = false;       // no move: the completed area's page is filled with its lock look
    bool queued = false;         // the 0.2 s action list runs (possibly with nothing after the delay)
    int entryState = -1;         // the page's automatic entry look, then the move; -1 none
    bool checkValue = false;     // an unexpected character: "Check the value"
    char next = '0';             // the character stored afterwards
};
AreaUnlockStep areaUnlockStep(bool enoughStars, char next);
