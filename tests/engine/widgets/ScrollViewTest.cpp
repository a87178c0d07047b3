// Scroll views: clamping without bounce, springing back with it, the delegate, and dragging
// through the real touch path at a settable priority.
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Widgets.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Delegate : ScrollViewDelegate {
    std::vector<Point> offsets;
    std::vector<bool> dragging;
    void scrolled(ScrollView* v) override {
        offsets.push_back(v->contentOffset());
        dragging.push_back(v->dragging());
    }
};

// A 200 x 300 view at (100, 100) onto a list 200 x 1000.
class Scrolling : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::make();
        container = Layer::make();
        container->setAnchor({0, 0});
        view = ScrollView::make({200, 300}, container);
        view->setPosition(100, 100);
        view->setContentSize({200, 1000});
        view->setDelegate(&delegate);
        scene->add(view);
        h.runScene(scene);
        h.step();
    }
    engine::testing::Harness h;
    Scene* scene = nullptr;
    Layer* container = nullptr;
    ScrollView* view = nullptr;
    Delegate delegate;
};

TEST_F(Scrolling, WithoutBounceOffsetsStayInTheScrollableRange) {
    view->setBounce(false);
    struct Case {
        Point asked, kept;
    } cases[] = {
        {{0, -200}, {0, -200}},
        {{0, 50}, {0, 0}},
        {{0, -900}, {0, -700}},  // 300 - 1000
        {{40, -10}, {0, -10}},   // the content is as wide as the view
    };
    for (const Case& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->contentOffset(), c.kept);
        EXPECT_EQ(container->position(), c.kept);
    }
    EXPECT_EQ(delegate.offsets.size(), 4u) << "told of every offset set";
    view->setContentSize({200, 100});  // shorter than the view: its top stays at the view's
    view->setContentOffset({0, -50});
    EXPECT_EQ(view->contentOffset(), Point(0, 200));
}

TEST_F(Scrolling, ADragScrollsAlongItsDirectionAndTellsTheDelegate) {
    view->setBounce(false);
    view->setContentOffset({0, -700});
    delegate.offsets.clear();
    delegate.dragging.clear();
    h.drag({{200, 200}, {230, 260}, {230, 300}});
    ASSERT_EQ(delegate.offsets.size(), 2u);
    EXPECT_EQ(delegate.offsets[0], Point(0, -640)) << "only the vertical part moves a vertical view";
    EXPECT_EQ(delegate.offsets[1], Point(0, -600));
    EXPECT_TRUE(delegate.dragging[0]);
    EXPECT_FALSE(view->dragging()) << "the touch ended";
    h.drag({{200, 200}, {200, 900}});  // past the top end
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
}

TEST_F(Scrolling, WithBounceADragPastTheEndSpringsBackWhenReleased) {
    view->setContentOffset({0, -100});
    h.down(0, {200, 200});
    h.move(0, {200, 350});
    EXPECT_EQ(view->contentOffset(), Point(0, 50)) << "bounce lets a drag go past the end";
    EXPECT_TRUE(view->dragging());
    h.up(0, {200, 350});
    EXPECT_EQ(view->contentOffset(), Point(0, 0));
    EXPECT_EQ(delegate.offsets.back(), Point(0, 0));
}

TEST_F(Scrolling, TouchesOutsideTheViewAreNotItsAndThePriorityDecidesWhoGoesFirst) {
    h.drag({{50, 50}, {50, 150}});
    EXPECT_TRUE(delegate.offsets.empty());

    // A button inside the list: at the default priority 0 the menu (-100) is offered the touch first.
    int fired = 0;
    MenuItem* item = MenuItem::make("", "", "", [&](Counted*) { ++fired; });
    item->setSize({200, 100});
    item->setPosition(100, 850);  // y 800..900 of the list
    Menu* menu = Menu::make({item});
    menu->setPosition(0, 0);
    container->add(menu);
    view->setBounce(false);
    view->setContentOffset({0, -700});  // the item now covers y 100 + 800 - 700 .. 100 + 900 - 700 = 200..300
    h.step();
    h.tap({200, 250});
    EXPECT_EQ(fired, 1);
    view->setTouchPriority(-9999999);
    EXPECT_EQ(view->touchPriority(), -9999999);
    h.tap({200, 250});
    EXPECT_EQ(fired, 1) << "the view claims and swallows the touch before the menu";
}

}  // namespace
