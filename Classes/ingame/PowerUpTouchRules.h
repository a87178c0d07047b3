#pragma once
// The HUD's power-up rules that need no node: the screen third under a finger, the power-up
// tutorials' card (the page the panel turns to, the drag step taught and the pointer shown),
// and the card state a pick needs.

// 1 for x < width / 3, 2 up to 2 width / 3, 3 from there on.
int screenThird(float x, float width);

// A power-up tutorial: the panel page it opens on, the action type of its drag step and the
// pointer sequence that shows the taught card's place on that page.
struct PowerUpTutorialStep {
    int tutorialId;
    int page;
    const char* dragType;
    const char* pointer;
};
// The row of a tutorial id; null for a tutorial that teaches no card.
const PowerUpTutorialStep* powerUpTutorialStep(int tutorialId);
// While a drag step of that tutorial is pending only this item (1..12) may be picked; 0 when
// the tutorial restricts nothing.
int tutorialPickItem(int tutorialId);

// Only an available card (state 1) can be picked.
bool cardStateAllowsPick(int state);
