// Menus: when they claim a touch, when an item fires, and how they sit among other handlers.
#include <gtest/gtest.h>

#include <functional>

#include "Probes.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"

using namespace engine;
using probes::Log;
using probes::TouchProbe;

namespace {

// A menu inside a panel at (100, 100); its one item is 100 x 50 centred at (200, 300) in the
// menu, so on screen it covers x 250..350, y 375..425.
class Menus : public ::testing::Test {
public:  // the case table reaches into the fixture
    void SetUp() override {
        scene = Scene::make();
        panel = Node::make();
        panel->setPosition(100, 100);
        scene->add(panel, 1);
        // The callback reads onFire at the moment of firing, so a test can set it after SetUp. The
        // check is needed because calling an empty std::function throws.
        item = MenuItem::make("", "", "", [this](Counted* sender) {
            fired.push_back(sender);
            if (onFire) onFire();
        });
        item->setSize({100, 50});
        item->setPosition(200, 300);
        item->setTag(7);
        menu = Menu::make({item});
        panel->add(menu);
        board = TouchProbe::make("board", &log);
        scene->add(board);
        // The board does not swallow and sits behind the menu, so its log lines show which touches
        // the menu left unclaimed.
        TouchRouter::shared().addTargeted(board, board, 0, false);
        h.runScene(scene);
        // The menu registers with the router when it enters the running scene, so the tests need
        // this step before they send touches.
        h.step();
    }

    engine::testing::Harness h;
    Scene* scene = nullptr;
    Node* panel = nullptr;
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    TouchProbe* board = nullptr;
    std::vector<Counted*> fired;
    std::function<void()> onFire;
    Log log;
    // The item's centre (200, 300) plus the panel's offset (100, 100).
    const Point onItem{300, 400};
};

TEST_F(Menus, RegistersOnEnterAtItsPriorityAndLeavesOnExit) {
    EXPECT_TRUE(TouchRouter::shared().has(menu));
    EXPECT_EQ(menu->touchPriority(), Menu::kPriority);
    menu->removeFromParent();
    // Checked with no step in between: the registration goes in the same call that removes the
    // menu.
    EXPECT_FALSE(TouchRouter::shared().has(menu));
}

// One row of the claim table: setup changes the fixture after it has been reset, then a tap at the
// given scene point must be claimed or passed on.
struct ClaimCase {
    const char* name;
    std::function<void(Menus&)> setup;
    Point at;
    bool claims;
};

TEST_F(Menus, ClaimsOnlyWhenShownEnabledAndAnItemIsUnderTheTouch) {
    // The points follow from the item's screen area: (251, 376) is one unit inside the corner
    // (250, 375), and (360, 400) is ten units past the right edge at 350.
    const ClaimCase cases[] = {
        {"on the item", [](Menus&) {}, {300, 400}, true},
        {"just inside the corner", [](Menus&) {}, {251, 376}, true},
        {"beside the item", [](Menus&) {}, {360, 400}, false},
        {"where the item would be without its panel's offset", [](Menus&) {}, {200, 300}, false},
        {"menu hidden", [](Menus& m) { m.menu->setVisible(false); }, {300, 400}, false},
        {"panel hidden", [](Menus& m) { m.panel->setVisible(false); }, {300, 400}, false},
        {"menu disabled", [](Menus& m) { m.menu->setEnabled(false); }, {300, 400}, false},
        {"item disabled", [](Menus& m) { m.item->setEnabled(false); }, {300, 400}, false},
        {"item hidden", [](Menus& m) { m.item->setVisible(false); }, {300, 400}, false},
    };
    // All rows share one fixture, so each pass turns back on the five switches that a row may turn
    // off, before its setup runs, and clears both records.
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        menu->setVisible(true);
        panel->setVisible(true);
        menu->setEnabled(true);
        item->setEnabled(true);
        item->setVisible(true);
        c.setup(*this);
        log.clear();
        fired.clear();
        h.tap(c.at);
        // A claim swallows the touch, so the board below never hears of it.
        EXPECT_EQ(log.empty(), c.claims);
        EXPECT_EQ(fired.size(), c.claims ? 1u : 0u);
    }
}

TEST_F(Menus, FiresOnTheEndWithTheItemAsSender) {
    h.down(0, onItem);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(item->selected());
    h.up(0, onItem);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], item);
    EXPECT_EQ(static_cast<MenuItem*>(fired[0])->tag(), 7);
    EXPECT_FALSE(item->selected());
}

TEST_F(Menus, EndOffTheItemDoesNotFire) {
    h.down(0, onItem);
    // Leaving the item unselects it, but the menu still owns the touch, which is why sliding back
    // in the drag below can fire it.
    h.move(0, {500, 500});
    EXPECT_FALSE(item->selected());
    h.up(0, {500, 500});
    EXPECT_TRUE(fired.empty());

    // sliding off and back on still counts
    h.drag({onItem, {500, 500}, {310, 410}});
    // The first gesture fired nothing, so the one entry belongs to the drag.
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Menus, TouchThatStartedOffTheItemNeverFiresIt) {
    // The menu declines at the start of the touch and is not asked again, so ending on the item
    // changes nothing.
    h.drag({{500, 500}, onItem});
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(log.front(), "board began");
}

TEST_F(Menus, ItemDisabledWhileHeldDoesNotFire) {
    h.down(0, onItem);
    // The touch was already claimed, so this shows that the enabled state counts at the end of the
    // touch as well.
    item->setEnabled(false);
    h.up(0, onItem);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Menus, ComesAfterTapForwardingHandlersAndBeforeTheBoard) {
    TouchProbe* scroller = TouchProbe::make("scroller", &log);
    scene->add(scroller);
    // Handlers are offered a touch in rising priority. This number comes before the menu's, and
    // the claim swallows, so the menu hears nothing from the router.
    TouchRouter::shared().addTargeted(scroller, scroller, -9999999, true);
    h.tap(onItem);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(log, (Log{"scroller began", "scroller ended"}));

    // a screen forwards the touch to the menu's public handlers
    log.clear();
    // The menu gets the touch only through these two calls: the first takes hold of the item, the
    // second fires it.
    scroller->onBegan = [this](TouchPoint* t) { menu->touchBegan(t); };
    scroller->onEnded = [this](TouchPoint* t) { menu->touchEnded(t); };
    h.tap(onItem);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Menus, ItemThatTakesItsWholeScreenAwayIsSafe) {
    // Runs while the menu is still inside its own touch handling, so the menu must get through the
    // removal of the panel that holds it.
    onFire = [this] { panel->removeFromParent(); };
    h.tap(onItem);
    EXPECT_EQ(fired.size(), 1u);
    h.step();
    EXPECT_FALSE(TouchRouter::shared().has(menu));
    // A second tap at the same spot must find nothing, so the count stays at one.
    h.tap(onItem);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Menus, FirstItemIsTheFirstAdded) {
    MenuItem* second = MenuItem::make("", "", "", nullptr);
    menu->addItem(second);
    EXPECT_EQ(menu->firstItem(), item);
    EXPECT_EQ(menu->itemAt({300, 400}), item);
}

TEST_F(Menus, MissingButtonPictureIsRecorded) {
    // Must come before the miss, because the fixture's harness is strict by default and would fail
    // the test.
    h.setStrict(false);
    MenuItem::make("GameUI/no_such_button.png", "", "", nullptr);
    ASSERT_EQ(misses().size(), 1u);
    EXPECT_EQ(misses()[0].kind, "file");
    EXPECT_EQ(misses()[0].name, "GameUI/no_such_button.png");
}

}  // namespace
