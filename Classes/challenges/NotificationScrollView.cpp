/*
 * Lets a touch scroll or tap the list unless the hub is showing a pop-up. The block is checked
 * when the touch begins and again when it ends, because the hub's state can change while a finger
 * is down; a touch that ends blocked still reaches the base class.
 */
#include "challenges/NotificationScrollView.h"

#include "challenges/ChallengeHomeScreen.h"
#include "challenges/ChallengeScreen.h"
#include "gameplay/GameSharedData.h"

// The cast to int drops the fraction: a scale of 1.25 gives 12.5, so 12.
float NotificationScrollView::tapThreshold(float designScale) { return float(int(designScale * 10.0f)); }

bool NotificationScrollView::blocked() const {
    ChallengeScreen* list = owner.get();
    return list && list->parent() && !ChallengeHomeScreen::ChallengeMenuState;
}

bool NotificationScrollView::touchBegan(engine::TouchPoint* touch) {
    touchStartPoint = touch->viewLocation();
    if (blocked()) return false;
    engine::ScrollView::touchBegan(touch);
    return true;
}

void NotificationScrollView::touchEnded(engine::TouchPoint* touch) {
    engine::Ref<NotificationScrollView> hold(this);  // a fired button rebuilds the list without this view
    if (owner.get()) {
        const bool isBlocked = blocked();
        const float threshold = tapThreshold(GameSharedData::getSharedInstance()->designScale);
        if (distanceFromStart(touch) < threshold && !isBlocked) {
            if (!forwardTap(menuList2, touch)) forwardTap(menuList1, touch);
        }
    }
    engine::ScrollView::touchEnded(touch);
}
