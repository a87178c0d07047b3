#pragma once
// The challenge hub's pending list (ChallengeScreen) as a tap-forwarding scroll view: a tap offers
// the touch first to the cells' close buttons (menu list 2) and, when none of them took it, to
// their action buttons (menu list 1). Its tap distance grows with the screen: the whole part of
// ten times the design scale. While the hub shows a pop-up (ChallengeMenuState false) the list
// neither scrolls nor taps, so the touch reaches the pop-up's buttons. The empty list has no
// owner: it takes the touches that reach it and taps nothing.
#include "challenges/TapScrollView.h"
#include "engine/Weak.h"

class ChallengeScreen;

class NotificationScrollView : public TapScrollView {
public:
    static NotificationScrollView* create() { return engine::create<NotificationScrollView>(); }

    // The whole part of designScale x 10, as a float.
    static float tapThreshold(float designScale);

    bool touchBegan(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;

    // The list that built the view; null for the empty list.
    engine::Weak<ChallengeScreen> owner;

private:
    // The owner stands in the hub and the hub's buttons are off (a pop-up is opening or open).
    bool blocked() const;
};
