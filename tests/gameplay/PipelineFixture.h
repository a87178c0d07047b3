#pragma once
// A level scene whose board plays whole moves on the frame clock: the level's rules pinned so
// the innings neither ends nor spawns unless a test says so, a chain drawn with real touches,
// and the frame count since the chain was let go.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/Clock.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/WicketBomb.h"

namespace pipelinetest {

// Level 36 with the given board; no spawns, 20 balls, 10 wickets, an unreachable target and
// wicket bombs that start at `bombTurns`.
inline void pinnedLevel(const std::vector<std::string>& rows, int bombTurns = 3) {
    boardtest::loadLevel(36);
    LevelManager* lm = LevelManager::getInstance();
    lm->gridInit = boardtest::layoutFromRows(rows);
    lm->wicketBombTurnsToSpawn = lm->jokerTurnsToSpawn = lm->rainbowTurnsToSpawn = lm->blockerTurnsToSpawn = 1000;
    lm->balls = 20;
    lm->wickets = 10;
    lm->runsToScore = 1000;
    lm->wicketBombTurnsToTrigger = bombTurns;
}

// Row 3 starts with three reds; everything else is white but the cells the rows give.
inline std::vector<std::string> redChainBoard(const std::string& row7 = "") {
    return {"", "", "", "rrr", "", "", "", row7};
}

class Move {
public:
    // The score keeper ends the innings on the HUD's game layer.
    Move(engine::testing::Harness& h, boardtest::BoardScene& s) : h_(h), s_(s) { s.hud->gamePlay = s.game; }

    // Settles the drop-in and the score board's set-up.
    void settle() {
        s_.finishIntro();
        h_.step(2);
    }
    // Draws the three reds of row 3 and lets go; frame 0 is the frame on which the lift is
    // delivered (and the chain collapses).
    void playRedChain() {
        s_.drawPath({{3, 0}, {3, 1}, {3, 2}});
        liftAt(3, 2);
    }
    void liftAt(int row, int col) {
        start_ = engine::Clock::shared().frame();
        s_.lift(row, col);
    }
    // Frame 0 is now.
    void mark() { start_ = engine::Clock::shared().frame(); }
    int frame() const { return int(engine::Clock::shared().frame() - start_); }
    // Steps until pred() holds; answers the frame (since the lift) on which it first held, or -1.
    int frameWhen(const std::function<bool()>& pred, double maxSeconds = 12) {
        if (h_.stepUntil(pred, maxSeconds)) return frame();
        return -1;
    }
    void stepTo(int frameSinceLift) {
        while (frame() < frameSinceLift) h_.step();
    }

private:
    engine::testing::Harness& h_;
    boardtest::BoardScene& s_;
    uint64_t start_ = 0;
};

// A board on which no two like balls touch: colour (3 row + col) % 7 + 1.
inline std::vector<std::string> noTwoLikeBallsTouch() {
    const std::string balls = "rvbnwpg";
    std::vector<std::string> rows;
    for (int r = 0; r < 8; ++r) {
        std::string line;
        for (int c = 0; c < 8; ++c) line += balls[size_t((3 * r + c) % 7)];
        rows.push_back(line);
    }
    return rows;
}

// The n-th draw (from 1) of the generator after srand48(seed).
inline long nthDraw(long seed, int n) {
    boardtest::Lcg g(seed);
    long v = 0;
    for (int i = 0; i < n; ++i) v = g.next();
    return v;
}

// How many draws the generator has made since srand48(seed), told by the draw it gives next
// (which it takes); -1 when that is not among the first 1000.
inline int drawsSince(long seed) {
    const long next = lrand48();
    boardtest::Lcg g(seed);
    for (int n = 0; n < 1000; ++n)
        if (g.next() == next) return n;
    return -1;
}

inline WicketBomb* bombAt(boardtest::BoardScene& s, int row, int col) {
    return dynamic_cast<WicketBomb*>(s.tile(row, col));
}

}  // namespace pipelinetest
