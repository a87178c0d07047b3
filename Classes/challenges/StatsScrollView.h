#pragma once
// The stats screen's scroll view: a tap-forwarding view whose tap goes to the card's share
// button (menu list 1) and then, whatever that did, to the rows' challenge buttons (menu list 2).
#include "challenges/TapScrollView.h"

class StatsScrollView : public TapScrollView {
public:
    static StatsScrollView* create() { return engine::create<StatsScrollView>(); }
    void touchEnded(engine::TouchPoint* touch) override;
};
