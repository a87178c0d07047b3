#pragma once
// The HUD's power-up side of a touch: what the board hands over (began, moved, up), the pick of
// a card from the panel under the finger, its drag and its drop on the grid (the card used),
// and the swipe over the panel that turns its page. The HUD (InGameUI) keeps the operations and
// the touch fields the board and the tests know and hands the work to it; it lives as long as
// its HUD.
#include "engine/Geometry.h"
#include "ui/SwipeRecogniser.h"

class InGameUI;

class HudPowerUps {
public:
    explicit HudPowerUps(InGameUI& hud) : hud_(hud) {}
    HudPowerUps(const HudPowerUps&) = delete;
    HudPowerUps& operator=(const HudPowerUps&) = delete;

    // A power-up tutorial's drag step is pending (the level's current action).
    static bool tutorialDragPending();

    // Touches in the board band (below the grid box and the score board) are the board's unless
    // a card is held; touches are the HUD's only while the button is out.
    void touchBegan(engine::Point p);
    void touchMoved(engine::Point p);
    void touchUp(engine::Point p);
    // The pick, 0.2 s after the touch began in screen third `third`.
    void cardPicked(engine::Point p, int third);
    // The screen third (1, 2, 3) of a point.
    static int blockOf(engine::Point p);
    // True only for state 1 (available); state 0 logs "Show buy pop".
    static bool cardStateAllowsIt(int state);
    // A swipe turns the panel's page (not while a tutorial's drag is pending).
    void swiped(ui::SwipeDirection direction);

private:
    // The board band's top: grid box height plus score board height.
    float boardBandTop() const;
    bool cardHeld() const;
    // The drop of the held card on the board.
    void useHeldCard();

    InGameUI& hud_;
};
