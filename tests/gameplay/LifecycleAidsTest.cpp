// The tutorial aids on a real board: active and inactive tiles, the "Tap to continue" text, the
// pointing hand's path and timing, the tutorial clean-up; and the appeals.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>

#include "BoardFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/ScoreManager.h"

using boardtest::BoardScene;
using engine::testing::Harness;

namespace {

engine::List* tilesAt(BoardScene& s, const std::vector<std::pair<int, int>>& cells) {
    engine::List* l = engine::List::make();
    for (const auto& c : cells) l->add(s.tile(c.first, c.second));
    return l;
}

int activeCount(BoardScene& s) {
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (Gem* g = s.tile(r, c); g && g->isActive) ++n;
    return n;
}

int tapLabels(InGameUI* hud) {
    int n = 0;
    for (engine::Node* c : hud->children())
        if (auto* l = dynamic_cast<engine::Label*>(c); l && l->text() == "Tap to continue") ++n;
    return n;
}

float distance(engine::Point a, engine::Point b) { return (a - b).length(); }

}  // namespace

TEST(LifecycleAidsTest, ActiveStateOfAllTilesAndOfListedTiles) {
    Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    s.board->setAllGemsActive(false);
    EXPECT_EQ(activeCount(s), 0);
    s.board->setGemsActiveState(tilesAt(s, {{0, 0}, {3, 4}}), true);
    EXPECT_EQ(activeCount(s), 2);
    EXPECT_TRUE(s.tile(3, 4)->isActive);
    s.board->setTintsForAllGems(false);  // no tint: every tile active
    EXPECT_EQ(activeCount(s), 64);
    s.board->setTintsForAllGems(true);
    EXPECT_EQ(activeCount(s), 0);
    s.board->cleanTutorial();
    EXPECT_EQ(activeCount(s), 64);
    EXPECT_FALSE(s.board->highlightedTiles);
}

TEST(LifecycleAidsTest, TapToContinueIsMadeOnceAndStartsHiddenWhenFirstAskedToHide) {
    Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    auto* frame = engine::Sprite::make();  // the grid frame is a picture
    frame->setSize({320, 300});
    s.hud->add(frame);
    s.hud->m_BG = frame;

    s.board->setTouchToContinueMsg(false);
    ASSERT_EQ(tapLabels(s.hud), 1);
    engine::Node* label = s.board->tapToContinueLabel.get();
    EXPECT_FALSE(label->visible());
    EXPECT_EQ(label->z(), 4400);
    EXPECT_FLOAT_EQ(label->position().x, 160);
    EXPECT_FLOAT_EQ(label->position().y, 150);
    s.board->setTouchToContinueMsg(true);
    s.board->setTouchToContinueMsg(true);
    EXPECT_EQ(tapLabels(s.hud), 1);
    EXPECT_TRUE(label->visible());
}

// Three tiles: the spline takes 3 × 0.4 = 1.2 s after a 0.1 s fade-in; a whole cycle with the
// 1.0 s fade-out and the 0.5 s wait is 2.8 s, then it starts over.
TEST(LifecycleAidsTest, HandFollowsItsPathInTimeAndRepeats) {
    Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    s.finishIntro();
    s.board->addControlPointsForGems(tilesAt(s, {{0, 0}, {0, 1}, {1, 1}}));
    ASSERT_EQ(s.board->handPath.size(), 3u);
    const float ds = GameSharedData::getSharedInstance()->designScale;
    const engine::Point first = s.tile(0, 0)->position() + engine::Point(44 * ds, -42 * ds);
    const engine::Point last = s.tile(1, 1)->position() + engine::Point(44 * ds, -42 * ds);
    EXPECT_LT(distance(s.board->handPath.front(), first), 1e-3f);

    engine::Sprite* hand = s.board->handSprite;
    s.board->runHandAnimation();
    EXPECT_TRUE(hand->visible());
    h.advance(0.1 + 1.2 - 0.05);
    EXPECT_GT(distance(hand->position(), last), 0.5f) << "the hand is still on its way";
    h.advance(0.1);
    EXPECT_LT(distance(hand->position(), last), 1e-2f);
    h.advance(1.0);  // fading out
    EXPECT_LT(hand->opacity(), 40);
    // The second cycle begins at 2.8 s: back at the first point, fading in.
    h.advance(0.5 + 0.05);
    EXPECT_LT(distance(hand->position(), first), 1e-2f);

    s.board->stopHandAnimation();
    EXPECT_FALSE(hand->visible());
    EXPECT_EQ(hand->runningActions(), 0u);
}

TEST(LifecycleAidsTest, AppealsGiveAWicketBackOrNotThenPlayATurn) {
    for (int want = 0; want < 2; ++want) {
        SCOPED_TRACE(want == 1 ? "out upheld" : "not out");
        Harness h;
        boardtest::loadLevel(36);
        BoardScene s(h);
        s.finishIntro();
        // Find a seed whose first draw gives the wanted ruling (a draw of 1 modulo 4 upholds the out).
        long seed = 1;
        for (;; ++seed) {
            srand48(seed);
            if ((lrand48() % 4 == 1) == (want == 1)) break;
        }
        srand48(seed);
        ScoreManager* score = ScoreManager::getInstance();
        const int wickets = score->wicketsLeft;
        const int turns = s.board->turnCount;
        s.board->appealClicked();
        EXPECT_EQ(score->wicketsLeft, want == 1 ? wickets : wickets + 1);
        EXPECT_EQ(s.board->turnCount, turns);
        h.advance(0.15);
        EXPECT_EQ(s.board->turnCount, turns + 1) << "a turn spawn 0.1 s after the appeal";
    }
}
