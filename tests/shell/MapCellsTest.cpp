// The level map's page: the cells of an area with their looks and stars, the area lock looks,
// the level start from a cell, the lives timer, the back key and the tickets button, the map's
// life, and the pictures of the map.
#include <ctime>

#include "MapFixture.h"
#include "StoredSettings.h"
#include "economy/TicketCounterUI.h"
#include "engine/Notifications.h"
#include "engine/Touch.h"
#include "engine/Weak.h"
#include "gameplay/LevelManager.h"
#include "ingame/GamePlay.h"
#include "ingame/PreGameScreen.h"
#include "ui/LoadingScreen.h"

using namespace maptest;
using hubtest::runningLayer;

namespace {

// Opens the map on chosen level files and progress. Cell numbers given to tapCell count from 1, as
// a player would, while the page's own accessors count from 0.
class MapCells : public MapTest {
protected:
    // Areas of 15 and 12 levels and the placeholder.
    void useFifteenAndTwelve() { useStartFile(startFile({15, 12, 0})); }
    // With the flag cleared no level start pop-up covers the cells. Opening a map sets the flag
    // again, so it has to be cleared before each open.
    MainMenu* openQuietly() {
        LevelMapFlags::showPreGameScreen = false;
        return open();
    }
    // Gives null when the tagged child is of another type, so a test should first make sure that
    // the pop-up has opened.
    static PreGameScreen* popUp(MainMenu* map) {
        return dynamic_cast<PreGameScreen*>(map->childByTag(MainMenu::kPreGameTag));
    }
    // Taps the cell's button through the touch router.
    void tapCell(MapWithCells* p, int cell) {
        engine::MenuItem* button = p->cellButton(cell - 1);
        // A fatal check leaves only this helper, not the test that called it, and it needs a void
        // function.
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->worldBoundingBox();
        // Tapping the middle of the button's box on screen puts the hit test and the menu's
        // enabled state to work, which a direct call would pass by.
        h().tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
};

// The order is the family index that cellLook() takes, and the test compares the two as numbers,
// so the names cannot be reordered alone.
enum Look { L, U, P, C };  // locked, current, played (in progress), completed

}  // namespace

TEST_F(MapCells, AreaTwoShowsItsLevelsByTheProgress) {
    useFifteenAndTwelve();
    settings().setInt("CurrentProgress", 20);
    settings().setText("SavePanelData", "22");
    MainMenu* map = openQuietly();
    ASSERT_NE(map, nullptr);
    MapWithCells* p = page(map);
    // Area 1 ends at level 15, so progress 20 opens the map on area 2.
    ASSERT_EQ(map->currentPanel, 2);
    EXPECT_EQ(p->pageNumberText->text(), "2/3");
    // Cells 1 to 12 are levels 16 to 27; 16 (a tutorial level) and 18 too look completed.
    const Look looks[12] = {C, P, C, P, U, L, L, L, L, L, L, L};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i + 1));
        // The page has fifteen cells but this area only twelve levels; the last three are hidden
        // and their other properties do not matter.
        if (i >= 12) {
            EXPECT_FALSE(p->cellNode(i)->visible());
            continue;
        }
        EXPECT_TRUE(p->cellNode(i)->visible());
        // The tag carries the level number and not the cell's: 15 levels come before, so cell 1
        // has 16.
        EXPECT_EQ(p->cellButton(i)->tag(), 16 + i);
        // Exactly one of the four looks may be visible in a cell.
        for (int family = 0; family < 4; ++family) EXPECT_EQ(p->cellLook(family, i)->visible(), family == looks[i]);
        EXPECT_EQ(p->cellLabel(i)->visible(), looks[i] != L);
        if (looks[i] != L) {
            EXPECT_EQ(p->cellLabel(i)->text(), std::to_string(16 + i));
        }
        EXPECT_EQ(p->cellMenu(i)->enabled(), looks[i] != L);
    }
    // Turning the menu off and on must not unlock anything: cells 6 to 12, levels 21 to 27, have
    // to stay off.
    p->disableMenu();
    p->enableMenu();
    for (int i = 5; i < 12; ++i) EXPECT_FALSE(p->cellMenu(i)->enabled()) << "cell " << i + 1;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(p->cellMenu(i)->enabled()) << "cell " << i + 1;
}

TEST_F(MapCells, StarsOfAPlayedLevelAreTheLastChildrenOfItsStarNode) {
    storeStars({0, 2, 1, 3});
    settings().setInt("CurrentProgress", 5);
    MainMenu* map = openQuietly();
    MapWithCells* p = page(map);
    // Reads the visibility of the star children in their order, because which of them show matters
    // as well as how many.
    auto shown = [&](int cell) {
        std::vector<bool> v;
        for (engine::Node* c : p->cellStars(cell - 1)->children()) v.push_back(c->visible());
        return v;
    };
    EXPECT_FALSE(p->cellStars(0)->visible()) << "no kept star: no star node";
    EXPECT_TRUE(p->cellStars(1)->visible());
    // Two stars fill the places from the end, so the first child stays hidden; one star shows the
    // third child alone.
    EXPECT_EQ(shown(2), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(shown(3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown(4), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(p->cellStars(5)->visible()) << "a locked level shows none";
}

TEST_F(MapCells, AreaLockLooks) {
    useFifteenAndTwelve();
    struct Case {
        const char* what;
        // One character for each area: '2' is open, '1' reached but locked, '0' not reached.
        const char* panels;
        int progress;
        const char* shown;  // the one lock widget shown, or "" for none
    };
    const Case cases[] = {
        {"open", "22", 20, ""},
        {"not reached", "20", 20, "revealcon"},
        {"reached, locked, the current level inside", "21", 20, ""},
        {"reached, locked, the current level at a block's end", "21", 15, "lockIcon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored before the map is opened, because opening reads both values.
        settings().setText("SavePanelData", c.panels);
        settings().setInt("CurrentProgress", c.progress);
        MainMenu* map = openQuietly();
        MapWithCells* p = page(map);
        // Asked for directly because the map opens on the current level's area: progress 15 is the
        // last level of area 1, so that case would otherwise show the wrong page.
        p->processCellsBasedOnPanel(2);
        const std::pair<const char*, engine::Node*> widgets[] = {{"revealIconAnim", p->revealIconAnim.get()},
                                                                 {"lockIcon", p->lockIcon.get()},
                                                                 {"revealcon", p->revealcon.get()},
                                                                 {"lockIconAnim", p->lockIconAnim.get()}};
        // One comparison covers both kinds of case: a name demands that widget and no other, and
        // the empty string matches none, so all four must be hidden.
        for (const auto& w : widgets) EXPECT_EQ(w.second->visible(), std::string(w.first) == c.shown) << w.first;
        EXPECT_TRUE(p->tournamentName->visible());
        EXPECT_FALSE(p->comingSoon->visible());
        // The placeholder shows "coming soon" whatever is stored.
        p->processCellsBasedOnPanel(3);
        EXPECT_TRUE(p->m_isComingSoon);
        EXPECT_TRUE(p->comingSoon->visible());
        EXPECT_FALSE(p->tournamentName->visible());
        // The same page was just showing area 2, perhaps with a lock, so this also proves that the
        // earlier look is taken down.
        for (const auto& w : widgets) EXPECT_FALSE(w.second->visible()) << w.first;
    }
}

TEST_F(MapCells, EveryObjectiveDoneOpensAReachedArea) {
    useFifteenAndTwelve();
    // Three stars on each of the 15 + 12 = 27 levels.
    std::vector<int> all(27, 3);
    storeStars(all);
    settings().setText("SavePanelData", "21");
    settings().setInt("CurrentProgress", 27);
    MainMenu* map = openQuietly();
    // Opening the map alone raises area 2 from '1' to '2'.
    EXPECT_EQ(settings().textOf("SavePanelData").substr(0, 2), "22");
    // Brackets the moment from both sides: not yet at 0.7 s, but within the next 0.1 s.
    h().advance(0.7);
    EXPECT_NE(page(map)->animationManager->running(), "Normal");
    EXPECT_TRUE(h().stepUntil([&] { return page(map)->animationManager->running() == "Normal"; }, 0.1))
        << "the page's unlock look 0.75 s later";
}

TEST_F(MapCells, CellOpensTheLevelStartPopUpAndItsPlayStartsTheLevel) {
    settings().setInt("CurrentProgress", 3);
    MainMenu* map = openQuietly();
    MapWithCells* p = page(map);
    ASSERT_FALSE(map->preGameOpen);
    tapCell(p, 2);
    EXPECT_TRUE(map->preGameOpen);
    EXPECT_EQ(popUp(map)->levelCount->text(), "2");
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 2);
    // While the pop-up is open no cell may take a tap, the playable ones included.
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(p->cellMenu(i)->enabled());
    // Closed, then the next cell: its own number.
    h().advance(0.5);
    ASSERT_TRUE(h().press("closeButtonClicked"));
    EXPECT_FALSE(map->preGameOpen);
    // Index 2 is cell 3, the current level; index 3 below is the first locked one.
    EXPECT_TRUE(p->cellMenu(2)->enabled());
    EXPECT_FALSE(p->cellMenu(3)->enabled()) << "locked cells stay off";
    h().advance(0.5);
    tapCell(p, 3);
    EXPECT_EQ(popUp(map)->levelCount->text(), "3");
    h().advance(0.5);
    ASSERT_TRUE(h().press("playButtonClicked"));
    EXPECT_TRUE(map->loadingScreen()->visible());
    h().back();  // ignored while the loading overlay shows
    EXPECT_TRUE(popUp(map)->isOpen);
    // The start has two stages: after this second the level is stored and the map takes no more
    // touches, and the level's own scene is looked for only after a further 0.6 s.
    h().advance(1.0);
    EXPECT_EQ(settings().intOf("LevelBeingPlayed", 0), 3);
    EXPECT_FALSE(engine::TouchRouter::shared().has(map));
    h().advance(0.6);
    GamePlay* level = runningLayer<GamePlay>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 3);
}

TEST_F(MapCells, NoLivesACellTapTellsAndOpensTheTicketsOnce) {
    java->lives = 0;
    Ostrel::qorid = "q1";
    settings().setInt("CurrentProgress", 3);
    // The quiet opening matters here: a map that tries to open the pop-up without lives shows the
    // same toast, and the count of one would no longer belong to the tap.
    MainMenu* map = openQuietly();
    tapCell(page(map), 1);
    EXPECT_FALSE(map->preGameOpen);
    EXPECT_TRUE(map->ticketPopUpOpen);
    EXPECT_EQ(java->toasts(), (std::vector<std::string>{"No Tickets..... "}));
    EXPECT_EQ(java->eventCounters(), (std::vector<std::string>{"tickets_over"}));
    // With the tickets pop-up open a second tap does nothing at all.
    tapCell(page(map), 2);
    EXPECT_EQ(java->toasts().size(), 1u);
    EXPECT_EQ(java->eventCounters().size(), 1u);
}

TEST_F(MapCells, BackKeyClosesThePopUpsInTurnThenGoesToTheHub) {
    settings().setInt("CurrentProgress", 3);
    MainMenu* map = open();  // the level start pop-up of level 1 opens
    ASSERT_TRUE(map->preGameOpen);
    // Called directly, with no sender, to have both pop-ups open at once.
    map->ticketsClicked(nullptr);
    ASSERT_TRUE(map->ticketPopUpOpen);
    h().advance(0.5);
    // The first press closes only the level start pop-up; the tickets stay open for the second
    // press.
    h().back();
    EXPECT_FALSE(popUp(map)->isOpen);
    EXPECT_FALSE(map->preGameOpen);
    EXPECT_TRUE(map->ticketPopUpOpen);
    h().advance(0.5);
    h().back();
    EXPECT_FALSE(map->ticketCounter()->isOpen);
    EXPECT_FALSE(map->ticketPopUpOpen);
    h().advance(0.5);
    // A weak reference does not keep the map alive, so it can show that leaving for the hub
    // destroyed it.
    engine::Weak<MainMenu> old(map);
    h().back();
    h().advance(0.3);
    EXPECT_NE(runningLayer<HomeScreen>(), nullptr);
    EXPECT_EQ(old.get(), nullptr) << "the map went with its scene";
    EXPECT_EQ(MainMenu::m_instance, nullptr);
}

TEST_F(MapCells, MapThatLeftTheStageTakesNoTouches) {
    MainMenu* map = openQuietly();
    // This strong reference keeps the map alive after its scene has gone, which separates leaving
    // the stage from being destroyed.
    engine::Ref<MainMenu> keep(map);
    ASSERT_TRUE(engine::TouchRouter::shared().has(map));
    ASSERT_TRUE(h().press("backButtonClicked"));
    h().advance(0.3);
    // The touches end when the map leaves, not when it is destroyed; it still exists here.
    EXPECT_FALSE(engine::TouchRouter::shared().has(map));
    map->removeDelegate();  // again: nothing
    h().drag({{500, 480}, {300, 480}, {100, 480}});
    EXPECT_EQ(map->currentPanel, 1);
    EXPECT_EQ(MainMenu::m_instance, map);
    // Dropping the last reference destroys the map, and only then is the shared pointer cleared.
    keep = nullptr;
    EXPECT_EQ(MainMenu::m_instance, nullptr);
}

TEST_F(MapCells, TicketsButtonAsksForRequestsOnceAndBuildsTheRowsOnce) {
    java->fb = true;
    MainMenu* map = openQuietly();
    ASSERT_TRUE(h().press("ticketsClicked"));
    EXPECT_TRUE(map->ticketPopUpOpen);
    EXPECT_EQ(map->ticketCounter()->animationManager->running(), "TicketCounter_In");
    ASSERT_TRUE(h().press("tktCloseButtonClicked"));
    h().advance(0.5);
    EXPECT_FALSE(map->ticketPopUpOpen);
    ASSERT_TRUE(h().press("ticketsClicked"));
    // One request for each of the two openings, since no answer has come yet.
    EXPECT_EQ(java->callCount("checkForFbGifts"), 2u) << "asked again while it waits";
    // The second opening must not register again, or a single notification would be handled twice.
    EXPECT_EQ(engine::Notifications::shared().observerCount("FB_REQUEST_DATA_GOT"), 1u);
    // Posted by hand in place of the Java side's answer; receiving it ends the observation.
    engine::Notifications::shared().post("FB_REQUEST_DATA_GOT");
    EXPECT_TRUE(map->requestDataLoaded);
    EXPECT_FALSE(map->observingRequestData);
    EXPECT_EQ(engine::Notifications::shared().observerCount("FB_REQUEST_DATA_GOT"), 0u);
    h().advance(0.5);
    ASSERT_TRUE(h().press("tktCloseButtonClicked"));
    h().advance(0.5);
    ASSERT_TRUE(h().press("ticketsClicked"));
    EXPECT_EQ(java->callCount("checkForFbGifts"), 2u) << "not asked once the requests came";
}

TEST_F(MapCells, LivesTimerCountsDownByTheLocalClock) {
    // A wall clock whose local time is hh:30:15.
    time_t epoch = 1798675200;
    struct tm local {};
    // The zone's offset need not be whole hours, so the minute has to be taken from the local
    // time.
    localtime_r(&epoch, &local);
    // Moves forward to the next hh:30:15. From 10:45:20 the difference is -900 - 5 = -905 seconds;
    // adding 3600 makes it 2695, which lands on 11:30:15. The remainder keeps the step under an
    // hour.
    epoch += ((30 - local.tm_min) * 60 + (15 - local.tm_sec) + 3600) % 3600;
    // Destroyed first, because assigning the new harness would build it while the old one still
    // existed.
    harness.reset();
    engine::testing::HarnessOptions o;
    o.epoch = epoch;
    harness = std::make_unique<engine::testing::Harness>(o);
    java = std::make_unique<hubtest::HubJava>(harness->java());
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    // Set after the Java side was replaced, since values given to the old one would be lost.
    java->lives = 3;
    java->minutes = 5;
    MainMenu* map = openQuietly();  // the first frames run at hh:30:15
    MapWithCells* p = page(map);
    EXPECT_EQ(p->ticketCount->text(), "3");
    // Five minutes at second 15: 5 - 1 = 4 minutes and 60 - 15 = 45 seconds.
    EXPECT_EQ(p->ticketTime->text(), "04:45");
    h().advance(44);
    EXPECT_EQ(p->ticketTime->text(), "04:01");
    h().advance(1);
    // The local minute changes here: 3 minutes and a full 60 seconds read 04:00, one second after
    // 04:01.
    EXPECT_EQ(p->ticketTime->text(), "04:00");
    h().advance(30);
    EXPECT_EQ(p->ticketTime->text(), "03:30");
    EXPECT_EQ(java->callCount("setLifes"), 0u);
}

TEST_F(MapCells, LivesAtOrAboveTheCapShowFullAndGrantNothing) {
    for (int lives : {5, 7}) {
        SCOPED_TRACE(lives);
        java->lives = lives;
        // The calls add up over both rounds, so each round compares with its own start.
        const size_t before = java->callCount("setLifes");
        MainMenu* map = openQuietly();
        h().advance(2);
        EXPECT_EQ(page(map)->ticketTime->text(), "FULL");
        EXPECT_EQ(page(map)->ticketCount->text(), std::to_string(lives));
        // The reset makes the timer take up the lives afresh, and even then a full count must not
        // bring a grant.
        map->reset();  // received tickets were accepted
        h().advance(1);
        EXPECT_EQ(java->callCount("setLifes"), before) << "no life is asked for at the cap";
        EXPECT_EQ(java->lives, lives);
    }
}

namespace {

// The walk starts at the node itself, so a node counts as inside itself; a null node is inside
// nothing.
bool inside(const engine::Node* n, const engine::Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

void visibleTexts(engine::Node* n, std::vector<engine::Label*>& out) {
    // A hidden node ends the descent, so a label that is visible itself but sits under a hidden
    // parent is left out.
    if (!n->visible()) return;
    if (auto* l = dynamic_cast<engine::Label*>(n); l && !l->text().empty()) out.push_back(l);
    for (engine::Node* c : n->children()) visibleTexts(c, out);
}

}  // namespace

// On windows of the usual shapes, an open and a locked area: every text the map shows is its
// page's, no two texts overlap, and no text lies on a level cell but the cell's own.
TEST_F(MapCells, TheMapsTextsStandClearOfEachOtherAndOfTheCells) {
    // Three proportions, 2:3, 9:16 and 3:4, because texts that stand clear on one may meet on
    // another.
    for (const engine::Size window : {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{768, 1024}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        // The Java side was built on the harness, so it goes first, and both are built anew for
        // each window.
        java.reset();
        harness.reset();
        engine::testing::HarnessOptions o;
        o.window = window;
        harness = std::make_unique<engine::testing::Harness>(o);
        java = std::make_unique<hubtest::HubJava>(harness->java());
        LevelFileStarter::getInstance()->processLevelMenuItemData();
        java->lives = 3;
        java->minutes = 10;
        settings().setInt("CurrentProgress", 4);
        settings().setText("SavePanelData", "21");
        storeStars({3, 2, 1});
        MainMenu* map = openQuietly();
        ASSERT_NE(map, nullptr);
        h().advance(1);
        for (int area : {1, 2}) {
            SCOPED_TRACE("area " + std::to_string(area));
            if (area == 2) {
                ASSERT_TRUE(h().press("rightArrowClicked"));
                // Lets the page finish its move, so that the boxes are measured at rest.
                h().advance(1.2);
                ASSERT_TRUE(page(map)->lockIcon->visible());
            }
            MapWithCells* p = page(map);
            EXPECT_EQ(p->pageNumberText->text(), std::to_string(area) + "/6");
            std::vector<engine::Label*> texts;
            visibleTexts(map, texts);
            auto what = [](const engine::Label* l) {
                const engine::Rect b = l->worldBoundingBox();
                return "\"" + l->text() + "\" at " + std::to_string(int(b.origin.x)) + "," +
                       std::to_string(int(b.origin.y));
            };
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_TRUE(inside(texts[i], p)) << what(texts[i]) << " is not the page's";
                // Starting at i + 1 compares each pair once and never a text with itself.
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i]->worldBoundingBox().intersects(texts[j]->worldBoundingBox()))
                        << what(texts[i]) << " overlaps " << what(texts[j]);
            }
            for (int cell = 0; cell < 15; ++cell) {
                if (!p->cellNode(cell)->visibleInTree()) continue;
                const engine::Rect box = p->cellButton(cell)->worldBoundingBox();
                for (const engine::Label* l : texts) {
                    // A cell's own number is meant to lie on its button.
                    if (inside(l, p->cellNode(cell))) continue;
                    EXPECT_FALSE(box.intersects(l->worldBoundingBox())) << what(l) << " lies on cell " << cell + 1;
                }
            }
        }
    }
}

TEST_F(MapCells, PicturesOfAreaOneAndOfALockedArea) {
    settings().setInt("CurrentProgress", 4);
    storeStars({3, 2, 1});
    MainMenu* map = openQuietly();
    h().advance(1);
    EXPECT_FALSE(h().screenshot("level_map_area1.png").empty());
    // Changed after the map was opened: the page reads the stored states again when it moves to
    // area 2, so the lock shows without a new map.
    settings().setText("SavePanelData", "21");
    ASSERT_TRUE(h().press("rightArrowClicked"));
    h().advance(1.2);
    ASSERT_EQ(map->currentPanel, 2);
    EXPECT_TRUE(page(map)->lockIcon->visible());
    // The lock plate stands out of the ground under it: its pixels are not the grass's green.
    const engine::Rect box = page(map)->lockIcon->worldBoundingBox();
    // Samples a point 20 units in from the left edge at half height, on the plate itself.
    const engine::Color4 c = h().colorAt({box.origin.x + 20, box.origin.y + box.size.height / 2});
    EXPECT_LT(int(c.g), 120);
    EXPECT_FALSE(h().screenshot("level_map_locked_area.png").empty());
}
