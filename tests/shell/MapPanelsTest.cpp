// The level map's panels: the background moves of the arrows and swipes with their sequences and
// pictures, the jump and the slide a new map opens with, the arrows, and the swipe recogniser.
#include "MapFixture.h"
#include "engine/SequencePlayer.h"
#include "ui/SwipeRecogniser.h"

using namespace maptest;

namespace {

// The panels these tests walk through come from a start file of the fixture's own, so the panel,
// level and page numbers expected below all follow from its area sizes.
class MapPanels : public MapTest {
protected:
    // Eleven areas of three levels (the eleventh the placeholder): moves up from panel 10.
    void SetUp() override {
        // The base set-up has to come first: it creates the harness and turns showPreGameScreen
        // on, which the last line here turns off again so that no level start pop-up gets in the
        // way of the arrows and swipes.
        MapTest::SetUp();
        // The final 0 gives the placeholder no levels, so levels 1 to 30 fill areas 1 to 10 and
        // area n starts at level 3 × (n - 1) + 1. Level 2, set next, therefore opens the map on
        // panel 1.
        useStartFile(startFile({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}));
        settings().setInt("CurrentProgress", 2);
        LevelMapFlags::showPreGameScreen = false;
    }
    // Lets a move end: the map's slide, the page's exit, its wait and its entry.
    void settleMove() { h().advance(1.0); }
};

// One row of an arrow walk: the panel it starts from, the background sequence expected to run, and
// the picture numbers, as picture() takes them, once the move has ended.
struct Move {
    int from;
    const char* sequence;
    int left, middle, right;  // the pictures afterwards; left 0: the picture it had before
};

}  // namespace

// Walks from panel 1 up to 11 and back on a single map. Each row starts where the previous one
// ended, so a wrong panel stops the test at once instead of failing every later row.
TEST_F(MapPanels, ArrowsMoveThroughEveryPanelWithItsSequenceAndPictures) {
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->areaCount, 11);
    EXPECT_EQ(pictures(map), (std::vector<std::string>{picture(1), picture(1), picture(2)}));
    EXPECT_FALSE(map->mapWithCells->leftArrow->visible()) << "no way back from the first area";

    // Up to panel 5 the middle picture has the panel's number; after that pictures 4 and 5
    // alternate, 4 on even panels and 5 on odd ones. From panel 6, for example, "Right4" leads to
    // panel 7 with 4, 5, 4.
    const Move next[] = {{1, "Right1", 1, 2, 3}, {2, "Right2", 2, 3, 4}, {3, "Right3", 3, 4, 5}, {4, "Right4", 4, 5, 4},
                         {5, "Right5", 5, 4, 5}, {6, "Right4", 4, 5, 4}, {7, "Right5", 5, 4, 5}, {8, "Right4", 4, 5, 4},
                         {9, "Right5", 5, 4, 5}, {10, "Right4", 4, 5, 4}};
    for (const Move& m : next) {
        SCOPED_TRACE(m.from);
        ASSERT_EQ(map->currentPanel, m.from);
        ASSERT_TRUE(h().press("rightArrowClicked"));
        // These checks come before any time passes, so they see the move while it is still
        // running.
        EXPECT_EQ(map->animationManager->running(), m.sequence);
        EXPECT_TRUE(map->panelMoving);
        EXPECT_EQ(map->currentPanel, m.from + 1) << "the panel changes when the move starts";
        EXPECT_EQ(page(map)->animationManager->running(), "Left_Out");
        settleMove();
        EXPECT_FALSE(map->panelMoving);
        EXPECT_EQ(pictures(map), (std::vector<std::string>{picture(m.left), picture(m.middle), picture(m.right)}));
        EXPECT_EQ(page(map)->pageNumberText->text(), std::to_string(m.from + 1) + "/11");
        EXPECT_TRUE(page(map)->leftArrow->visible());
    }
    // On the last area's panel the right arrow moves nothing.
    ASSERT_TRUE(h().press("rightArrowClicked"));
    EXPECT_FALSE(map->panelMoving);
    EXPECT_EQ(map->currentPanel, 11);
    EXPECT_EQ(page(map)->comingSoon->visible(), true);

    // The sequence name alone does not fix the pictures: "Left5" ends with 5, 4, 5 from panel 11
    // but with 3, 4, 5 from panel 5, where the way back joins the unrepeated pictures.
    const Move previous[] = {{11, "Left5", 5, 4, 5}, {10, "Left4", 4, 5, 4}, {9, "Left5", 5, 4, 5},
                             {8, "Left4", 4, 5, 4},  {7, "Left5", 5, 4, 5},  {6, "Left4", 4, 5, 4},
                             {5, "Left5", 3, 4, 5},  {4, "Left4", 2, 3, 4},  {3, "Left3", 1, 2, 3},
                             {2, "Left2", 0, 1, 2}};
    std::string leftBefore;
    for (const Move& m : previous) {
        SCOPED_TRACE(m.from);
        ASSERT_EQ(map->currentPanel, m.from);
        // Read before the press, because the last row expects the left sprite to keep its picture:
        // panel 2 shows 1, 2, 3, so panel 1 ends with 1, 1, 2, just as the map opened.
        leftBefore = map->leftSprite->pictureName();
        ASSERT_TRUE(h().press("leftArrowClicked"));
        EXPECT_EQ(map->animationManager->running(), m.sequence);
        EXPECT_EQ(page(map)->animationManager->running(), "Right_Out");
        EXPECT_EQ(map->currentPanel, m.from - 1);
        settleMove();
        EXPECT_FALSE(map->panelMoving);
        const std::string left = m.left ? picture(m.left) : leftBefore;
        EXPECT_EQ(pictures(map), (std::vector<std::string>{left, picture(m.middle), picture(m.right)}));
        EXPECT_EQ(page(map)->pageNumberText->text(), std::to_string(m.from - 1) + "/11");
    }
    EXPECT_FALSE(page(map)->leftArrow->visible());
    // On panel 1 a swipe back moves nothing.
    h().drag({{100, 480}, {300, 480}, {500, 480}});
    EXPECT_FALSE(map->panelMoving);
    EXPECT_EQ(map->currentPanel, 1);
    EXPECT_TRUE(h().logged("Cannot go beyond this"));
}

TEST_F(MapPanels, PageEntersAfterItsExitWithTheSequenceOfTheDirection) {
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    MapWithCells* p = page(map);
    // Next: "Left_Out" (0.3 s), the cells of area 2, "Right_In" 0.2 s later.
    ASSERT_TRUE(h().press("rightArrowClicked"));
    EXPECT_TRUE(h().stepUntil([&] { return p->animationManager->running() != "Left_Out"; }, 1.0));
    EXPECT_EQ(p->item1Label->text(), "4") << "filled for area 2 when the exit ended";
    // The frame at which the exit ended is the start of the wait; at 60 frames a second 0.2 s is
    // 12 frames, with one frame of tolerance.
    const int filledAt = int(engine::Clock::shared().frame());
    EXPECT_TRUE(h().stepUntil([&] { return p->animationManager->running() == "Right_In"; }, 1.0));
    EXPECT_NEAR(int(engine::Clock::shared().frame()) - filledAt, 12, 1) << "0.2 s later";
    settleMove();
    // Previous: "Right_Out", then "Left_In" 0.02 s later.
    ASSERT_TRUE(h().press("leftArrowClicked"));
    EXPECT_TRUE(h().stepUntil([&] { return p->animationManager->running() != "Right_Out"; }, 1.0));
    EXPECT_EQ(p->item1Label->text(), "1");
    // The limit of 0.1 s is shorter than the wait of a next move, so this fails if the way back
    // used the 0.2 s wait too.
    EXPECT_TRUE(h().stepUntil([&] { return p->animationManager->running() == "Left_In"; }, 0.1));
    settleMove();
    EXPECT_FALSE(p->m_skipPanelState);
}

TEST_F(MapPanels, TicketsButtonWaitsForTheMoveToEnd) {
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(h().press("rightArrowClicked"));
    ASSERT_TRUE(map->panelMoving);
    // The press itself succeeds even during the move, so only the pop-up flag tells whether the
    // tap had an effect.
    ASSERT_TRUE(h().press("ticketsClicked"));
    EXPECT_FALSE(map->ticketPopUpOpen) << "a tap during a move is dropped";
    settleMove();
    ASSERT_TRUE(h().press("ticketsClicked"));
    EXPECT_TRUE(map->ticketPopUpOpen);
}

TEST_F(MapPanels, SwipesMoveOnlyWhenIdleAndWithoutThePopUp) {
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    h().drag({{500, 480}, {300, 480}, {100, 480}});  // the finger moves left: the next area
    EXPECT_EQ(map->currentPanel, 2);
    EXPECT_EQ(map->swipeDirection, ui::SwipeLeft);
    // A second swipe while the first move runs does nothing, not even the area widgets.
    page(map)->revealcon->setVisible(true);
    h().drag({{500, 480}, {300, 480}, {100, 480}});
    EXPECT_EQ(map->currentPanel, 2);
    // The test made this widget visible by hand; finding it still visible shows that the dropped
    // swipe did not reset the page.
    EXPECT_TRUE(page(map)->revealcon->visible());
    settleMove();
    // With the level start pop-up open nothing moves either.
    map->preGameOpen = true;
    h().drag({{100, 480}, {300, 480}, {500, 480}});
    EXPECT_EQ(map->currentPanel, 2);
    EXPECT_FALSE(map->panelMoving);
    map->preGameOpen = false;
    // The same drag as before, with only the flag cleared, now moves the map, so it was the flag
    // that held it back.
    h().drag({{100, 480}, {300, 480}, {500, 480}});  // the finger moves right: the previous area
    EXPECT_EQ(map->currentPanel, 1);
}

TEST_F(MapPanels, RecogniserTellsSwipesFromTapsByDistanceDirectionAndTime) {
    // From panel 2: a next move lands on 3, a previous one on 1, anything else stays on 2.
    struct Case {
        const char* what;
        engine::Point from, to;
        int frames;  // from the touch's start to its end, 1/60 s each
        int panel;
    };
    // The distance limit lies at 12.8 points (2 % of 640), between the rows of 13 and 12. The time
    // limit lies between 41 frames (41 / 60 s = 683 ms) and 42 (700 ms). An equal move across and
    // up, 200 points each, does not count as horizontal.
    const Case cases[] = {
        {"finger left, quick", {400, 480}, {200, 470}, 6, 3},
        {"finger right, quick", {200, 480}, {400, 490}, 6, 1},
        {"vertical", {320, 300}, {330, 700}, 6, 2},
        {"as far across as up", {200, 300}, {400, 500}, 6, 2},
        {"13 points is more than 2 % of 640", {400, 480}, {387, 480}, 6, 3},
        {"12 points is not", {400, 480}, {388, 480}, 6, 2},
        {"683 ms is a swipe", {400, 480}, {200, 480}, 41, 3},
        {"700 ms is not", {400, 480}, {200, 480}, 42, 2},
        {"a long press", {400, 480}, {200, 480}, 130, 2},
    };
    // Every case opens a map of its own on panel 2, since level 4 gives (4 + 2) / 3 = 2; an
    // earlier swipe cannot shift the starting panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings().setInt("CurrentProgress", 4);   // area 2
        LevelMapFlags::showPreGameScreen = false;  // each map re-arms it
        MainMenu* map = open();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->currentPanel, 2);
        // No move events are sent between the touch and its release, so the start, the end and the
        // frames between them are all that the case supplies.
        h().down(0, c.from);
        h().step(c.frames);
        h().up(0, c.to);
        h().step();
        EXPECT_EQ(map->currentPanel, c.panel);
        h().advance(1.5);
    }
}

TEST_F(MapPanels, JumpAndSlidePutTheBackgroundOnTheArea) {
    struct Case {
        const char* what;
        bool slide;
        int progress;  // the player's level: area = (progress + 2) / 3
        const char* sequence;
        int panelValue, currentPanel;
        // Checked only when true; a false row says nothing about the flag straight after opening.
        bool moving;
        int left, middle, right;
    };
    // After a jump, panelValue is the number of the "Normal" sequence, which repeats 4 and 5 past
    // area 5, while currentPanel is the area: area 6 gives 4 and 6. After a slide, panelValue is
    // the area and currentPanel is still 1. A jump to area 6 shows 3, 4, 5, though the right arrow
    // reaches that panel with 5, 4, 5.
    const Case cases[] = {
        {"jump to area 2", false, 4, "Normal2", 2, 2, false, 1, 2, 3},
        {"jump to area 6", false, 16, "Normal4", 4, 6, false, 3, 4, 5},
        {"jump to area 7", false, 19, "Normal5", 5, 7, false, 4, 5, 4},
        {"slide from area 2 to 3", true, 7, "Right2", 3, 1, false, 2, 3, 4},
        {"slide from area 4 to 5", true, 13, "Right4", 5, 1, true, 4, 5, 4},
        {"slide from area 7 to 8", true, 22, "Right5", 8, 1, false, 5, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings().setInt("CurrentProgress", c.progress);
        MainMenu* map = MainMenu::openOnPlayerArea(c.slide);
        ASSERT_NE(map, nullptr);
        // The test holds its own reference because the map is checked before any scene holds it.
        // Those checks see what the opener alone has set, before the running scene starts the area
        // processing.
        engine::Ref<MainMenu> keep(map);
        EXPECT_EQ(map->animationManager->running(), c.sequence);
        EXPECT_EQ(map->panelValue, c.panelValue);
        EXPECT_EQ(map->currentPanel, c.currentPanel) << "the slide leaves the panel to the area processing";
        if (c.moving) {
            EXPECT_TRUE(map->panelMoving);
        }
        engine::Scene* scene = engine::Scene::make();
        scene->add(map);
        h().runScene(scene);
        h().advance(0.6);
        EXPECT_FALSE(map->panelMoving);
        EXPECT_EQ(pictures(map), (std::vector<std::string>{picture(c.left), picture(c.middle), picture(c.right)}));
    }
}

TEST_F(MapPanels, JumpPastTheAreasRunsNothing) {
    MainMenu* map = MainMenu::loadMainMenu();
    ASSERT_NE(map, nullptr);
    engine::Ref<MainMenu> keep(map);
    // Compared with its own earlier value, so the test does not depend on which sequence a freshly
    // loaded map runs.
    const std::string before = map->animationManager->running();
    // The arrows can reach panel 11, the placeholder, but a jump to it changes nothing, just like
    // one to area 40, which does not exist.
    map->setPanelBasedOnArea(11);
    map->setPanelBasedOnArea(40);
    map->setPanelBasedOnValue(11);
    EXPECT_EQ(map->animationManager->running(), before);
    EXPECT_EQ(map->panelValue, 1);
    EXPECT_EQ(map->currentPanel, 1);
    EXPECT_FALSE(map->panelMoving);
}
