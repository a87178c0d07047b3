#pragma once
// The screens the game's code builds instead of reading them from a layout, made headless
// through the game's own code and checked whole (LayoutRules) at the moments a player sees them:
// the splash, whose clip is all it shows, on the first frame of each of its sections, when its
// title has come in, and all through one round of its wait; the hub and the loading overlay
// with the animations their code adds to their layouts (the ball and the batsman, the loading
// bat and text), all through a round of them; and the level map with the page of level cells its
// code puts on it, on the player's area and on the next, locked one. Of a screen put together
// from layouts and clips only what the parts bring is told (each layout alone is checked in
// every state of its sequences). A clip is reported under the layout its code added it to, the
// splash's under the clip's file. The engine is set up here over `resourceRoots` and taken down
// after.
#include <string>
#include <vector>

#include "ShownLevels.h"

class LayoutRules;

std::vector<ShownProblem> checkShownScreens(const std::vector<std::string>& resourceRoots, LayoutRules& rules);
