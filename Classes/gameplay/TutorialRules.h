#pragma once
// Tables of the tutorial script: the card each card-drag action teaches, and the first-opening
// record of the tutorials that are counted.
#include <string>

// The inventory item (1 "+2 Joker" .. 6 "PowerPlay") that a card-drag action type teaches and
// grants; 0 for every other type.
int tutorialDragItem(const std::string& actionType);

// Tutorials 1, 2 and 4 are counted the first time they open on the device: the stored key
// ("tut1") and the event ("Tutorial_1_Open"). False for every other tutorial.
bool tutorialOpeningRecord(int tutorialId, std::string& key, std::string& event);
