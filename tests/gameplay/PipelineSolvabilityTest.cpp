// The unsolvable-board check against the finger: on many generated boards (colour balls of few
// or many colours, jokers, special tiles, rainbows, blockers, wicket and time bombs, voids) the
// board's check must answer "no chain" exactly when no path of three cells, tried through the
// board's own touch handlers, leaves a chain of three.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PipelineFixture.h"
#include "engine/Touch.h"

using boardtest::BoardScene;
using engine::testing::Harness;
using pipelinetest::Move;

namespace {

using Cell = std::pair<int, int>;

// One generated board: a kind letter per cell (see boardtest::layoutFromRows). Half of them
// start from a pattern in which no two like balls touch, so that boards without a chain are
// common; then cells are turned into blockers, bombs, voids, jokers, special tiles, rainbows
// or balls of a random colour.
std::vector<std::string> generatedBoard(boardtest::Lcg& g) {
    const std::string balls = "rvbnwpg";
    const bool sparse = g.next() % 2 == 0;
    const int colours = sparse ? 7 : 2 + int(g.next() % 6);  // 2 to 7
    const int changed = sparse ? int(g.next() % 30) : 100;   // % of cells given a random kind
    const int stoppers = int(g.next() % 60);                 // ... of which blockers, bombs, voids
    const int wild = int(g.next() % 15);                     // ... jokers and special tiles
    const int rainbows = int(g.next() % 8);                  // ... rainbows
    std::vector<std::string> rows = pipelinetest::noTwoLikeBallsTouch();
    for (std::string& row : rows) {
        for (char& cell : row) {
            if (int(g.next() % 100) >= changed) continue;
            const int d = int(g.next() % 100);
            if (d < stoppers) {
                cell = "KBTX"[g.next() % 4];
            } else if (d < stoppers + wild) {
                cell = g.next() % 2 ? 'J' : 'S';
            } else if (d < stoppers + wild + rainbows) {
                cell = 'W';
            } else {
                cell = balls[size_t(g.next() % size_t(colours))];
            }
        }
    }
    return rows;
}

// Turns every cell of the ready board into the generated kind.
void paint(BoardScene& s, const std::vector<std::string>& rows) {
    PuzzleLayer* b = s.board;
    const std::string balls = "rvbnwpg";
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const char k = rows[size_t(r)][size_t(c)];
            Gem* to = nullptr;
            if (balls.find(k) != std::string::npos)
                to = b->getColorGem(int(balls.find(k)) + 1);
            else if (k == 'J')
                to = b->getJoker();
            else if (k == 'S')
                to = b->getSpecialGem(c, r);
            else if (k == 'W')
                to = b->getRainBow();
            else if (k == 'K')
                to = b->getBlockerGem();
            else if (k == 'B')
                to = b->getWicketBomb();
            else if (k == 'T')
                to = b->getTimeBomb();
            else if (k == 'X')
                to = b->getVoid();
            ASSERT_NE(b->morphGemFromTo(s.tile(r, c), to), nullptr) << k;
        }
    }
}

// Whether the finger can draw a chain of three: down on a cell, a move over it, a move over one
// of its eight neighbours and one over a neighbour of that, for every such path, through the
// board's handlers; each try is let go (cancelled) before the next. A move adds one tile at
// most, so a path whose first two cells left no chain of two is not taken further.
bool fingerDrawsThree(BoardScene& s, std::vector<Cell>* found) {
    PuzzleLayer* b = s.board;
    auto touch = [&](Cell c) {
        const engine::Point p = s.at(c.first, c.second);
        return engine::Ref<engine::TouchPoint>(engine::make<engine::TouchPoint>(0, p, p));
    };
    // The chain's length after the finger went down on path[0] and over every cell of the path.
    auto draw = [&](const std::vector<Cell>& path) {
        b->touchBegan(touch(path[0]).get());
        for (const Cell& c : path) b->touchMoved(touch(c).get());
        const size_t length = b->chain.length();
        b->touchCancelled(touch(path.back()).get());
        return length;
    };
    auto neighbours = [](Cell of) {
        std::vector<Cell> out;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const Cell n{of.first + dr, of.second + dc};
                if (n != of && n.first >= 0 && n.first < 8 && n.second >= 0 && n.second < 8) out.push_back(n);
            }
        return out;
    };
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Cell a{r, c};
            for (const Cell& second : neighbours(a)) {
                if (draw({a, second}) < 2) continue;
                for (const Cell& third : neighbours(second)) {
                    if (third == a || draw({a, second, third}) < 3) continue;
                    if (found) *found = {a, second, third};
                    return true;
                }
            }
        }
    }
    return false;
}

std::string picture(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& r : rows) out += "\n  " + r;
    return out;
}

}  // namespace

TEST(PipelineSolvabilityTest, CheckAgreesWithTheFingerOnGeneratedBoards) {
    Harness h;
    pipelinetest::pinnedLevel({});
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    ASSERT_TRUE(s.board->isReady());

    boardtest::Lcg g(20261231);
    bool sawSolvable = false, sawUnsolvable = false;
    for (int board = 0; board < 160; ++board) {
        const std::vector<std::string> rows = generatedBoard(g);
        paint(s, rows);
        std::vector<Cell> chain;
        const bool drawable = fingerDrawsThree(s, &chain);
        ASSERT_EQ(s.board->isUnsolvableGrid(), !drawable)
            << "board " << board << picture(rows)
            << (drawable
                    ? "\nthe finger draws " + std::to_string(chain[0].first) + "," + std::to_string(chain[0].second) +
                          " " + std::to_string(chain[1].first) + "," + std::to_string(chain[1].second) + " " +
                          std::to_string(chain[2].first) + "," + std::to_string(chain[2].second)
                    : std::string("\nthe finger draws nothing"));
        (drawable ? sawSolvable : sawUnsolvable) = true;
        h.step();  // the frame's release pool takes the replaced tiles
    }
    // The boards are of both kinds, or the comparison proves little.
    EXPECT_TRUE(sawSolvable);
    EXPECT_TRUE(sawUnsolvable);
}

// The chains a review found misjudged, on the real board: a ball, a rainbow and a ball of
// another colour is a chain; a joker beside two bombs is not.
TEST(PipelineSolvabilityTest, BallRainbowBallIsAChainAndBombsAreNotWild) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool unsolvable;
    };
    // no two like balls touch anywhere else
    std::vector<std::string> ballRainbowBall = pipelinetest::noTwoLikeBallsTouch();
    ballRainbowBall[0][1] = 'W';
    std::vector<std::string> jokerAndBombs = pipelinetest::noTwoLikeBallsTouch();
    jokerAndBombs[0].replace(0, 3, "JBB");
    std::vector<std::string> timeBombs = pipelinetest::noTwoLikeBallsTouch();
    timeBombs[0].replace(0, 3, "JTT");
    const Case cases[] = {
        {"BallRainbowBall", ballRainbowBall, false},
        {"JokerBesideTwoWicketBombs", jokerAndBombs, true},
        {"JokerBesideTwoTimeBombs", timeBombs, true},
    };
    for (const Case& c : cases) {
        Harness h;
        pipelinetest::pinnedLevel({});
        BoardScene s(h);
        Move m(h, s);
        m.settle();
        paint(s, c.rows);
        EXPECT_EQ(fingerDrawsThree(s, nullptr), !c.unsolvable) << c.name;
        EXPECT_EQ(s.board->isUnsolvableGrid(), c.unsolvable) << c.name;
    }
}
