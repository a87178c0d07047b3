/*
 * Looks up the tutorial's fixed tables by action type or tutorial number.
 */
#include "gameplay/TutorialRules.h"

int tutorialDragItem(const std::string& actionType) {
    static const char* const kTypes[] = {
        "powerupdrag_joker",      "powerupdrag_tworainbow",    "powerupdrag_twopcleaner",
        "powerupdrag_sixblocker", "powerupdrag_onewicketbomb", "powerupdrag_powerplay",
    };
    // The item is the array index plus 1, so the order of kTypes matters: "powerupdrag_sixblocker"
    // at index 3 gives 4.
    for (int i = 0; i < 6; ++i)
        if (actionType == kTypes[i]) return i + 1;
    return 0;
}

// On false, key and event are left untouched.
bool tutorialOpeningRecord(int tutorialId, std::string& key, std::string& event) {
    if (tutorialId != 1 && tutorialId != 2 && tutorialId != 4) return false;
    const std::string n = std::to_string(tutorialId);
    key = "tut" + n;
    event = "Tutorial_" + n + "_Open";
    return true;
}
