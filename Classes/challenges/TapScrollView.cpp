/*
 * Turns a short touch on a scrolling list into a button press. touchBegan stores the start point,
 * the base scroll view gets every touch as well, and touchEnded measures the distance from that
 * point to decide whether forwardTap offers the touch to the menus.
 */
#include "challenges/TapScrollView.h"

bool TapScrollView::init() {
    if (!engine::ScrollView::init()) return false;
    setSize({0, 0});
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    return true;
}

void TapScrollView::setViewSize(engine::Size view) {
    view_ = view;
    setSize(view);
}

void TapScrollView::setContainer(engine::Node* container) {
    if (container_ == container) return;
    if (container_) {
        // The reference taken by retain below keeps the old container alive through its removal,
        // so release has to come after it.
        container_->removeFromParent();
        container_->release();
        container_ = nullptr;
    }
    if (!container) return;
    container_ = container;
    container_->retain();
    add(container_);
}

bool TapScrollView::touchBegan(engine::TouchPoint* touch) {
    touchStartPoint = touch->viewLocation();
    return engine::ScrollView::touchBegan(touch);
}

void TapScrollView::touchEnded(engine::TouchPoint* touch) {
    engine::Ref<TapScrollView> hold(this);  // a fired button may take the list down
    if (distanceFromStart(touch) < kTapDistance) forwardTap(menuList1, touch);
    engine::ScrollView::touchEnded(touch);
}

float TapScrollView::distanceFromStart(engine::TouchPoint* touch) const {
    // This is the straight line from start to end, whatever the path between: ending 1 right and 1
    // down gives about 1.41, a tap, while exactly 2 is none.
    return (touch->viewLocation() - touchStartPoint).length();
}

bool TapScrollView::forwardTap(const std::vector<engine::Weak<engine::Menu>>& menus, engine::TouchPoint* touch) {
    // A fired button may rebuild the list that holds these menus: walk a copy, holding each menu
    // while it handles the touch.
    const std::vector<engine::Weak<engine::Menu>> offered = menus;
    bool claimed = false;
    for (const engine::Weak<engine::Menu>& entry : offered) {
        engine::Ref<engine::Menu> menu(entry.get());
        if (!menu) continue;
        if (!menu->touchBegan(touch)) continue;
        // A claim does not end the walk, so later menus are still offered the same touch.
        claimed = true;
        menu->touchEnded(touch);
    }
    return claimed;
}
