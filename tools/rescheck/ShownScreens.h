#pragma once
// The screens the game's code builds instead of reading them from a layout, made headless
// through the game's own code and checked whole (LayoutRules) at the moments a player sees them:
// the splash, whose clip is all it shows, on the first frame of each of its sections, when its
// title has come in, and all through one round of its wait; the hub and the loading overlay
// with the animations their code adds to their layouts (the ball and the batsman, the loading
// bat and text), all through a round of them, for what those animations bring. A clip's parts
// are reported under the clip's file. The engine is set up here over `resourceRoots` and taken
// down after.
#include <string>
#include <vector>

#include "ShownLevels.h"

class LayoutRules;

std::vector<ShownProblem> checkShownScreens(const std::vector<std::string>& resourceRoots, LayoutRules& rules);
