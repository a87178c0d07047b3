// Leaving a level and starting the next, again and again, leaves nothing of the left levels:
// the engine's object count and every level-scoped singleton return to where they were.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Counted.h"
#include "engine/Scope.h"
#include "engine/testing/Harness.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/InGameUI.h"

namespace {

// Levels with every tile kind between them; each is left in the middle of its first moves.
const std::vector<int> kLevels{3, 12, 20, 36, 50};

void playAWhileAndLeave(HeadlessLevelDriver& driver, int level) {
    ASSERT_TRUE(driver.start(level)) << "level " << level;
    // The drop-in and intro take about 3.6 s; a little more plays a chain or two.
    driver.play({}, 5.0);
    driver.leave();
}

}  // namespace

TEST(LeaveAndStartTest, TwentyLevelsLeftAndStartedLeaveNothingBehind) {
    engine::testing::Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    LevelScreens* none = LevelScreens::current();
    // One round first: the caches the engine keeps for the run (textures, frames, the launch's
    // singletons) fill on first use.
    for (int level : kLevels) playAWhileAndLeave(driver, level);
    const size_t live = engine::Counted::live();
    ASSERT_EQ(engine::Scopes::count(engine::Scope::Level), 0u);

    for (int round = 0; round < 20; ++round) {
        const int level = kLevels[size_t(round) % kLevels.size()];
        SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(level));
        playAWhileAndLeave(driver, level);
        EXPECT_EQ(engine::Counted::live(), live);
        EXPECT_EQ(engine::Scopes::count(engine::Scope::Level), 0u);
        EXPECT_EQ(PuzzleLayer::current(), nullptr);
        EXPECT_EQ(InGameUI::current(), nullptr);
        EXPECT_EQ(ConditionManager::existing(), nullptr);
        EXPECT_EQ(LevelScreens::current(), none);
    }
}
