// A level's board starts from the level's seed however many numbers were drawn since the level
// was read: the level map reads the level when its cell is tapped, and its loading tip draws one
// before the level starts. A tutorial's taught chain names tiles of that board.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"

namespace {

// The board's tile kinds, row by row, once level `level` is on stage after `draws` numbers were
// drawn between reading it and building its scene.
std::vector<int> boardAfter(int level, int draws) {
    engine::testing::Harness h;
    ScoreManager::getInstance();  // made by a level played before, as in a career
    LevelManager* lm = LevelManager::getInstance();
    lm->clearLevelData();
    lm->currentLevel = level;
    EXPECT_TRUE(lm->loadLevelWithID(level));
    for (int i = 0; i < draws; ++i) lrand48();
    h.runScene(GamePlay::scene(level));
    h.step();
    std::vector<int> kinds;
    PuzzleLayer* board = PuzzleLayer::current();
    EXPECT_NE(board, nullptr);
    for (int r = 0; board && r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const Gem* g = board->getGemWithRowAndCol(r, c);
            kinds.push_back(g ? g->tileType : -1);
        }
    GamePlay::leaveLevel();
    return kinds;
}

TEST(LevelSeedTest, TheBoardIsTheSameWhateverWasDrawnSinceTheLevelWasRead) {
    for (int level : {2, 7}) {
        const std::vector<int> straight = boardAfter(level, 0);
        ASSERT_EQ(straight.size(), 64u);
        EXPECT_EQ(boardAfter(level, 1), straight) << "level " << level;
        EXPECT_EQ(boardAfter(level, 13), straight) << "level " << level;
    }
}

}  // namespace
