#pragma once
// The level's scenes, played headless and checked whole (LayoutRules): a level's HUD and board,
// its power-up panel and pause pop-up, the result screens of a won and of a lost level, and the
// first tutorial's pop-ups. The engine is set up here over `resourceRoots` and taken down after.
#include <set>
#include <string>
#include <vector>

class LayoutRules;

struct ShownProblem {
    std::string layout;  // the file the faulty node was read from; empty: built in code
    std::string moment;  // "with the power-up panel open"
    std::string what;
};

// `seen` gets every layout file the scenes were made of.
std::vector<ShownProblem> checkShownLevels(const std::vector<std::string>& resourceRoots, LayoutRules& rules,
                                           std::set<std::string>& seen);
