#pragma once
// What the pause and level start pop-ups show of a level's objectives: entry 0 is "Game won",
// entries 1 and 2 the two optional objectives. The level data may carry fewer objectives than
// the pop-ups have lines, so every entry is looked up with its bounds checked: an entry the level
// lacks is not met and has no text.
#include <string>

class ConditionManager;

// The objective is met in this game (ConditionInfo::isDone) or its star was kept before
// (TaskStatus::isKept of the same entry). False for an entry the level does not have.
bool objectiveMetOrKept(const ConditionManager& conditions, int entry);
// The objective's text; null for an entry the level does not have.
const std::string* objectiveText(const ConditionManager& conditions, int entry);
