// Winning the last level of area 1 (ten levels, 15 stars to unlock): with exactly 15 stars the
// map that the result screen leads to keeps area 2 locked; one star more and the next win opens
// it, with the lock opening on the map after that win. The map counts the stars as the level's end
// does (an objective done in the last play or kept from an earlier one), so both agree.
#include "HeadlessLevelDriver.h"
#include "MapFixture.h"
#include "shell/ShellOpeners.h"

using namespace maptest;

namespace {

class MapUnlockAfterWin : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        registerShellOpeners();
    }
    // Plays level 10 to its win and takes the result screen's map button to the map.
    MainMenu* winLevelTenAndGoToTheMap() {
        HeadlessLevelDriver driver;
        EXPECT_TRUE(driver.start(10));
        const HeadlessLevelDriver::Result r = driver.play();
        EXPECT_TRUE(r.won) << HeadlessLevelDriver::describe(r);
        EXPECT_TRUE(h().stepUntil(
            [this] {
                engine::Node* button = h().find("winMapMenu");
                return button && button->visibleInTree();
            },
            20));
        if (!h().press("mapClickedGameWin")) return nullptr;
        h().advance(2.2);
        engine::Scene* s = engine::Stage::shared().running();
        for (engine::Node* n : s ? s->children() : std::vector<engine::Node*>{})
            if (auto* map = dynamic_cast<MainMenu*>(n)) return map;
        return nullptr;
    }
};

}  // namespace

TEST_F(MapUnlockAfterWin, ExactlyTheStarsToUnlockKeepTheAreaLockedOneMoreOpensIt) {
    // Levels 1 to 9 hold 12 stars; level 10's three are kept from an earlier play: 15 in all.
    settings().setText("OptObj",
                       "111111"
                       "111111"
                       "111111"
                       "111111"
                       "000000"
                       "000000"
                       "000000"
                       "000000"
                       "000000"
                       "000111");
    settings().setInt("CurrentProgress", 10);
    MainMenu* map = winLevelTenAndGoToTheMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(settings().intOf("CurrentProgress", 0), 10) << "the progress waits at the area's end";
    h().advance(2);
    EXPECT_EQ(map->currentPanel, 2) << "the map moves on to show the area reached";
    EXPECT_EQ(settings().textOf("SavePanelData").substr(0, 2), "21");
    EXPECT_EQ(map->mapWithCells->lockStars->text(), "16");
    EXPECT_FALSE(map->mapWithCells->cellMenu(0)->enabled()) << "level 11 stays locked";

    // One star more (kept on level 5), then level 10 won again.
    std::string stars = settings().textOf("OptObj");
    stars[4 * 6 + 3] = '1';
    settings().setText("OptObj", stars);
    map = winLevelTenAndGoToTheMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(settings().intOf("CurrentProgress", 0), 11);
    EXPECT_EQ(settings().textOf("SavePanelData").substr(0, 2), "22");
    h().advance(0.3);
    EXPECT_EQ(map->currentPanel, 2);
    EXPECT_EQ(map->mapWithCells->m_entryAnimationState, 1) << "the lock opening";
    h().advance(1);
    EXPECT_TRUE(map->mapWithCells->lockIconAnim->visible());
    EXPECT_TRUE(map->mapWithCells->cellMenu(0)->enabled()) << "level 11 is open";
}
