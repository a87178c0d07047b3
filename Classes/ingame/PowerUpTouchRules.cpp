/*
 * Answers the HUD's power-up questions from plain numbers and one fixed table; an id without a row
 * gives null, and so item 0.
 */
#include "ingame/PowerUpTouchRules.h"

#include "gameplay/TutorialRules.h"

int screenThird(float x, float width) {
    // For a width of 300, x = 99 gives 1, 100 gives 2 and 200 gives 3.
    if (x < width / 3) return 1;
    if (x < 2 * width / 3) return 2;
    return 3;
}

const PowerUpTutorialStep* powerUpTutorialStep(int tutorialId) {
    // Static, so the returned row stays valid after the call.
    static const PowerUpTutorialStep kSteps[] = {
        {12, 0, "powerupdrag_joker", "PowerUpDragPointer_1"},
        {18, 1, "powerupdrag_sixblocker", "PowerUpDragPointer_1"},
        {25, 0, "powerupdrag_twopcleaner", "PowerUpDragPointer_3"},
        {31, 1, "powerupdrag_onewicketbomb", "PowerUpDragPointer_2"},
        {40, 0, "powerupdrag_tworainbow", "PowerUpDragPointer_2"},
        {43, 1, "powerupdrag_powerplay", "PowerUpDragPointer_3"},
    };
    for (const PowerUpTutorialStep& s : kSteps)
        if (s.tutorialId == tutorialId) return &s;
    return nullptr;
}

int tutorialPickItem(int tutorialId) {
    const PowerUpTutorialStep* step = powerUpTutorialStep(tutorialId);
    return step ? tutorialDragItem(step->dragType) : 0;
}

bool cardStateAllowsPick(int state) { return state == 1; }
