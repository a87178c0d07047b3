#pragma once
// A vertical list whose cells carry their own buttons. The scroll view takes every touch it is
// offered before the buttons inside it (priority kTouchPriority, swallowing), drags as usual, and
// when a touch ends close to where it began it hands that touch to the menus the owning screen
// put in its menu lists, as if they had been touched themselves: a drag never presses a button,
// a short tap presses the one under the finger.
//
// TapScrollView is the plain form, which taps the menus of list 1 when the touch ends less than
// kTapDistance points from its start; NotificationScrollView (the challenge hub's pending list)
// extends it. The lists are the owner's to fill; the view never changes them and does not own
// the menus (the cells in its container do). An empty entry is skipped.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Weak.h"
#include "engine/Widgets.h"

class TapScrollView : public engine::ScrollView {
public:
    static constexpr int kTouchPriority = -9999999;
    static constexpr float kTapDistance = 2.0f;

    static TapScrollView* create() { return engine::create<TapScrollView>(); }
    bool init() override;

    // The view's size (in its parent's space) and the layer it scrolls; a container given before
    // is let go.
    void setViewSize(engine::Size view);
    void setContainer(engine::Node* container);

    bool touchBegan(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;

    // Offers `touch` to every menu of `menus` in order: a menu that claims it (visible, enabled,
    // an item under the finger) gets its end at once, which fires that item. Answers whether any
    // menu claimed it.
    static bool forwardTap(const std::vector<engine::Weak<engine::Menu>>& menus, engine::TouchPoint* touch);
    // How far, in view points, `touch` is from where it began.
    float distanceFromStart(engine::TouchPoint* touch) const;

    std::vector<engine::Weak<engine::Menu>> menuList1;
    std::vector<engine::Weak<engine::Menu>> menuList2;
    // Where the current touch began, in view coordinates (screen points).
    engine::Point touchStartPoint;
};
