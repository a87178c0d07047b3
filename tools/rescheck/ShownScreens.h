#pragma once
// The screens the game's code builds instead of reading them from a layout, made headless
// through the game's own code and checked whole (LayoutRules) at the moments a player sees them:
// the splash, whose clip is all it shows, on the first frame of each of its sections, when its
// title has come in, and all through one round of its wait. A clip's parts are reported under
// the clip's file. Nothing is checked when the resources hold no splash clip. The engine is set
// up here over `resourceRoots` and taken down after.
#include <string>
#include <vector>

#include "ShownLevels.h"

class LayoutRules;

std::vector<ShownProblem> checkShownScreens(const std::vector<std::string>& resourceRoots, LayoutRules& rules);
