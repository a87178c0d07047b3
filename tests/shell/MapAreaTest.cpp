// What the level map does once it has faded in: the stored area states brought up to the level
// file, the page's texts, the level start pop-up it opens, and at the end of an area the unlock
// of the next one with its automatic move.
#include <algorithm>

#include "MapFixture.h"
#include "StoredSettings.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "ingame/PreGameScreen.h"

using namespace maptest;

namespace {

PreGameScreen* popUp(MainMenu* map) {
    return map ? dynamic_cast<PreGameScreen*>(map->childByTag(MainMenu::kPreGameTag)) : nullptr;
}

// The page's sequences in the order they ran, one entry per run, while `seconds` pass.
std::vector<std::string> pageSequences(engine::testing::Harness& h, MapWithCells* page, double seconds) {
    std::vector<std::string> seen;
    std::string last;
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        const std::string now = page->animationManager->running();
        if (!now.empty() && now != last) seen.push_back(now);
        last = now;
        h.step();
    }
    return seen;
}

}  // namespace

TEST_F(MapTest, FirstMapOfAnInstallOpensLevelOneOnAreaOne) {
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(settings().textOf("SavePanelData"), "200000000000000000000000000000000000");
    MapWithCells* p = page(map);
    EXPECT_EQ(p->pageNumberText->text(), "1/6");
    EXPECT_EQ(p->tournamentText->text(), "Gully Cricket");
    EXPECT_EQ(p->starCount->text(), "0");
    EXPECT_EQ(map->currentPanel, 1);
    EXPECT_TRUE(map->preGameOpen);
    ASSERT_NE(popUp(map), nullptr);
    EXPECT_TRUE(popUp(map)->isOpen);
    EXPECT_EQ(popUp(map)->levelToPlay, 1);
    EXPECT_EQ(popUp(map)->levelCount->text(), "1");
    EXPECT_TRUE(LevelMapFlags::showPreGameScreen);
    EXPECT_FALSE(settings().boolOf("CurrenProgressAtEdge", true));
    EXPECT_EQ(java->events(), (std::vector<std::string>{"MapScreen", "Pre_game_Open"}));
}

TEST_F(MapTest, AreaStatesGrowToTheLevelFileAndNeverShrink) {
    std::vector<int> areas(40, 2);
    areas.back() = 0;
    useStartFile(startFile(areas));
    settings().setText("SavePanelData", "2201");
    open();
    EXPECT_EQ(settings().textOf("SavePanelData"), "2201" + std::string(36, '0'));
    settings().setText("SavePanelData", std::string(50, '2'));
    open();
    EXPECT_EQ(settings().textOf("SavePanelData"), std::string(50, '2'));
}

TEST_F(MapTest, WhichLevelStartPopUpOpens) {
    struct Case {
        const char* what;
        bool fromHub;  // GameSharedData::openCurrentLevelOnMap
        bool show;     // MainMenu::showPreGameScreen
        int lives;
        int opened;  // the level of the pop-up; 0 none
    };
    const Case cases[] = {
        {"from the hub: the current level", true, false, 3, 5},
        {"asked by the last screen", false, true, 3, 3},
        {"a back path cleared the flag", false, false, 3, 0},
        {"no lives", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings().setInt("CurrentProgress", 5);
        settings().setInt("PreGameScreenToOpen", 3);
        GameSharedData::getSharedInstance()->openCurrentLevelOnMap = c.fromHub;
        LevelMapFlags::showPreGameScreen = c.show;
        java->lives = c.lives;
        const size_t toasts = java->toasts().size();
        MainMenu* map = open();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->preGameOpen, c.opened != 0);
        if (c.opened) {
            EXPECT_EQ(popUp(map)->levelToPlay, c.opened);
            EXPECT_EQ(LevelManager::getInstance()->currentLevel, c.opened);
        }
        if (c.lives == 0) {
            ASSERT_EQ(java->toasts().size(), toasts + 1);
            EXPECT_EQ(java->toasts().back(), "No Tickets..... ");
        }
        EXPECT_FALSE(GameSharedData::getSharedInstance()->openCurrentLevelOnMap) << "consumed";
        EXPECT_TRUE(LevelMapFlags::showPreGameScreen) << "armed again for the next map";
        EXPECT_EQ(map->currentPanel, 1);
    }
}

TEST_F(MapTest, AtTheEdgeNoPopUpOpensAndTheHubFlagWaits) {
    settings().setBool("CurrenProgressAtEdge", true);
    settings().setInt("CurrentProgressEdgeCounter", 10);
    settings().setInt("CurrentProgress", 10);
    GameSharedData::getSharedInstance()->openCurrentLevelOnMap = true;
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->preGameOpen);
    EXPECT_TRUE(GameSharedData::getSharedInstance()->openCurrentLevelOnMap);
    EXPECT_FALSE(settings().boolOf("CurrenProgressAtEdge", true));
    // The next map, away from an edge, opens the current level.
    h().advance(3);
    map = open();
    EXPECT_TRUE(map->preGameOpen);
    EXPECT_EQ(popUp(map)->levelToPlay, 10);
}

// The unlock at the end of area 1 (ten levels, 15 stars to unlock), for each character the next
// area had and each side of the star test.
TEST_F(MapTest, AreaUnlockByTheNextAreasStateAndTheStars) {
    struct Case {
        int stars;
        char next;
        char stored;      // area 2's character afterwards
        int entryState;   // the page's automatic entry look; -1: no move
        bool labels;      // the lock-star labels read 16
        bool checkValue;  // "Check the value" logged
    };
    const Case cases[] = {
        {16, '0', '2', 2, true, false},   {16, '1', '2', 1, true, false},  {16, '2', '2', -1, false, false},
        {16, '7', '2', -1, false, true},  {15, '0', '1', 0, true, false},  {15, '1', '1', 3, true, false},
        {15, '2', '2', -1, false, false}, {15, '7', '7', -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, next area '" + c.next + "'");
        h().clearLog();
        // Five levels of three and the rest of none, and the 16th star on level 6.
        std::vector<int> stars = {3, 3, 3, 3, 3, c.stars - 15, 0, 0, 0, 0};
        storeStars(stars);
        settings().setText("SavePanelData", std::string("2") + c.next + std::string(34, '0'));
        standAtTheEndOfAreaOne(11);
        MainMenu* map = open();
        ASSERT_NE(map, nullptr);
        MapWithCells* p = page(map);
        // Stored and written to the file before anything moves.
        EXPECT_EQ(shelltest::settingsFromFile().textOf("SavePanelData").substr(0, 2), std::string("2") + c.stored);
        EXPECT_EQ(p->lockStars->text() == "16" && p->lockStars4->text() == "16", c.labels);
        EXPECT_EQ(h().logged("Check the value"), c.checkValue);
        EXPECT_EQ(map->currentPanel, 1);
        EXPECT_EQ(p->m_skipPanelState, c.next == '0');
        h().advance(0.25);
        if (c.entryState < 0) {
            EXPECT_FALSE(map->panelMoving) << "no move";
            EXPECT_EQ(map->currentPanel, 1);
            EXPECT_EQ(p->pageNumberText->text(), "1/6");
        } else {
            EXPECT_EQ(p->m_entryAnimationState, c.entryState);
            EXPECT_EQ(map->animationManager->running(), "Right1");
            EXPECT_EQ(map->currentPanel, 2);
        }
        EXPECT_FALSE(map->preGameOpen);
        h().advance(3);
        EXPECT_FALSE(p->m_skipPanelState);
    }
}

TEST_F(MapTest, AutomaticMoveRunsThePagesStatesToTheUnlockChain) {
    storeStars({3, 3, 3, 3, 3, 1, 0, 0, 0, 0});
    standAtTheEndOfAreaOne(11);
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    MapWithCells* p = page(map);
    const std::vector<std::string> ran = pageSequences(h(), p, 4.0);
    // The page's resting "Normal" of the build, then the move and the reveal.
    EXPECT_EQ(ran, (std::vector<std::string>{"Normal", "Left_Out", "Right_In", "Normal_Unlock", "Normal"}));
    EXPECT_EQ(p->pageNumberText->text(), "2/6");
    EXPECT_EQ(p->item1Label->text(), "11");
    for (engine::Node* n : {p->revealIconAnim.get(), p->lockIcon.get(), p->revealcon.get(), p->lockIconAnim.get()})
        EXPECT_FALSE(n->visible());
    EXPECT_FALSE(p->m_skipPanelState);
    EXPECT_EQ(pictures(map), (std::vector<std::string>{picture(1), picture(2), picture(3)}));
    EXPECT_TRUE(p->leftArrow->visible());
}

TEST_F(MapTest, StarsShortShowTheLockedAreaWithTheStarsItNeeds) {
    storeStars({3, 3, 3, 3, 3, 0, 0, 0, 0, 0});
    standAtTheEndOfAreaOne(10);
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    MapWithCells* p = page(map);
    h().advance(2);
    EXPECT_EQ(map->currentPanel, 2);
    EXPECT_TRUE(p->revealIconAnim->visible()) << "the reveal of a newly reached area";
    EXPECT_EQ(p->lockStars->text(), "16");
    EXPECT_EQ(settings().textOf("SavePanelData").substr(0, 2), "21");
    // Back to area 1 and forth again: the swipe shows the lock of the reached, locked area.
    ASSERT_TRUE(h().press("leftArrowClicked"));
    h().advance(1);
    ASSERT_TRUE(h().press("rightArrowClicked"));
    h().advance(1);
    EXPECT_TRUE(p->lockIcon->visible());
    EXPECT_FALSE(p->revealIconAnim->visible());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(p->cellMenu(i)->enabled()) << "cell " << i + 1;
}

TEST_F(MapTest, LevelStartDataOutOfReachIsReadAsNothing) {
    // One real area of fifteen levels and the placeholder; the stored progress points past
    // both, with the edge flag set.
    useStartFile(startFile({15, 0}, {4}));
    settings().setBool("CurrenProgressAtEdge", true);
    settings().setInt("CurrentProgressEdgeCounter", 500);
    settings().setInt("CurrentProgress", 500);
    settings().setText("SavePanelData", "");
    MainMenu* map = open();
    ASSERT_NE(map, nullptr);
    MapWithCells* p = page(map);
    EXPECT_EQ(p->pageNumberText->text(), "1/2");
    EXPECT_EQ(settings().textOf("SavePanelData").size(), 2u);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(p->cellNode(i)->visible()) << "cell " << i + 1;
    EXPECT_EQ(p->cellButton(14)->tag(), 15);
    EXPECT_EQ(MainMenu::starsToUnlockOf(0), 0);
    EXPECT_EQ(MainMenu::starsToUnlockOf(3), 0);
    EXPECT_EQ(MainMenu::starsToUnlockOf(1), 4);
    h().advance(2);
    p->setPageNumberText(7);
    EXPECT_EQ(p->tournamentText->text(), "");
    p->processCellsBasedOnPanel(7);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(p->cellNode(i)->visible()) << "cell " << i + 1;
}
