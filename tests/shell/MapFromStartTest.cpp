// The player's road through the level map from the real entry: the splash hands over to the hub,
// PLAY opens the map on the current level, a cell opens the level start pop-up, its play starts
// level 2, the level is won, and the result screen's map button leads back to the map, where
// the next cell is open. Strict: any missing resource on the way fails.
#include "HeadlessLevelDriver.h"
#include "HubFixture.h"
#include "SplashFixture.h"
#include "StoredSettings.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelMapFlags.h"
#include "ingame/GamePlay.h"
#include "ingame/PreGameScreen.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/MapWithCells.h"

using namespace splash_test;
using hubtest::runningLayer;

namespace {

class MapFromStart : public SplashLaunch {
protected:
    void tapCell(MapWithCells* page, int cell) {
        const engine::Rect box = page->cellButton(cell - 1)->worldBoundingBox();
        h().tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
};

}  // namespace

TEST_F(MapFromStart, HubPlayMapLevelTwoWinResultMap) {
    HomeScreen::maxLifes = 5;
    LevelMapFlags::showPreGameScreen = true;
    stub.setStatus(kStart, 404);
    ASSERT_NE(launch(), nullptr);
    settle();
    stepToFrame(520);
    ASSERT_NE(runningLayer<HomeScreen>(), nullptr);
    // Level 1 was played on an earlier launch.
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool("IsLevelLoadedFirstTime", false);
    settings.setInt("CurrentProgress", 2);
    settings.setInt("PreGameScreenToOpen", 2);

    ASSERT_TRUE(h().press("careerClicked"));
    h().advance(2.3);
    MainMenu* map = runningLayer<MainMenu>();
    ASSERT_NE(map, nullptr);
    MapWithCells* page = map->mapWithCells.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pageNumberText->text(), "1/6");
    // PLAY asked for the current level's pop-up.
    auto* popUp = dynamic_cast<PreGameScreen*>(map->childByTag(MainMenu::kPreGameTag));
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(map->preGameOpen);
    EXPECT_EQ(popUp->levelToPlay, 2);
    h().advance(0.5);
    ASSERT_TRUE(h().press("closeButtonClicked"));
    h().advance(0.5);
    EXPECT_FALSE(page->cellMenu(2)->enabled()) << "level 3 is not reached yet";
    tapCell(page, 2);
    ASSERT_TRUE(map->preGameOpen);
    EXPECT_EQ(popUp->levelCount->text(), "2");
    h().advance(0.5);
    ASSERT_TRUE(h().press("playButtonClicked"));
    h().advance(1.6);
    ASSERT_NE(runningLayer<GamePlay>(), nullptr);
    EXPECT_EQ(LevelManager::getInstance()->currentLevel, 2);

    HeadlessLevelDriver driver;
    ASSERT_TRUE(driver.attachRunning());
    const HeadlessLevelDriver::Result result = driver.play();
    ASSERT_TRUE(result.finished) << HeadlessLevelDriver::describe(result);
    ASSERT_TRUE(result.won) << HeadlessLevelDriver::describe(result);
    // The result screen's stars, objectives and buttons come in.
    EXPECT_TRUE(h().stepUntil(
        [this] {
            engine::Node* button = h().find("winMapMenu");
            return button && button->visibleInTree();
        },
        20));
    ASSERT_TRUE(h().press("mapClickedGameWin"));
    h().advance(2.5);
    map = runningLayer<MainMenu>();
    ASSERT_NE(map, nullptr);
    page = map->mapWithCells.get();
    EXPECT_EQ(shelltest::settingsFromFile().intOf("CurrentProgress", -1), 3) << "the progress the result screen wrote";
    EXPECT_TRUE(page->cellMenu(2)->enabled()) << "the next cell is open";
    EXPECT_TRUE(page->cellLook(1, 2)->visible()) << "as the current level";
    EXPECT_TRUE(page->cellMenu(1)->enabled());
    EXPECT_FALSE(page->cellMenu(3)->enabled());
    EXPECT_TRUE(h().alerts().empty());
}
