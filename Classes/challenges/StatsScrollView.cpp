#include "challenges/StatsScrollView.h"

void StatsScrollView::touchEnded(engine::TouchPoint* touch) {
    engine::Ref<StatsScrollView> hold(this);  // a fired button may take the screen down
    if (distanceFromStart(touch) < kTapDistance) {
        forwardTap(menuList1, touch);
        forwardTap(menuList2, touch);
    }
    engine::ScrollView::touchEnded(touch);
}
