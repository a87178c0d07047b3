// The headless players' chain search: the chains the finger can draw under the board's own rule
// (rainbows passing from one colour to the next, wild starts, tiles that stop the move), every one
// of them found, none the rule refuses; and on a real board, a chain that runs only through a
// rainbow is found and played.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>

#include "../gameplay/BoardFixture.h"
#include "ChainSearch.h"
#include "HeadlessLevelDriver.h"
#include "gameplay/LevelManager.h"

using Path = ChainSearch::Path;

namespace {

bool neighbours(GridCell a, GridCell b) {
    return !(a == b) && std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

// A board of the seven colours where no two neighbours share one, so no chain of three exists
// but through the wild tiles put on it: colour (col + 3 row) mod 7.
std::vector<std::string> noChainRows() {
    std::vector<std::string> rows(8, std::string(8, '1'));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) rows[size_t(r)][size_t(c)] = char('1' + (c + 3 * r) % 7);
    return rows;
}

// A board drawn with lrand48 from `seed`: mostly colour balls of `colours` colours, some wild
// tiles and some tiles that stop the move.
ChainSearch::Cells randomBoard(long seed, int colours) {
    srand48(seed);
    std::vector<std::string> rows(8, std::string(8, '.'));
    const std::string others = "JSRBWTV.";
    for (auto& row : rows)
        for (char& ch : row) {
            const long d = lrand48() % 100;
            ch = d < 88 ? char('1' + lrand48() % colours) : others[size_t(lrand48() % long(others.size()))];
        }
    return ChainSearch::parse(rows);
}

}  // namespace

TEST(ChainSearchTest, TheLongestChainFollowsTheBoardsRule) {
    struct Case {
        const char* row;
        size_t longest;  // the longest chain a finger draws along the row
    };
    const Case cases[] = {
        {"1R2", 3},    // a rainbow takes the colour of the tile after it
        {"11R22", 5},  // ... so a chain passes from one colour to another through it
        {"J11", 3},    // a chain may start on a joker
        {"SS11", 4},   // ... or on special tiles, taking its colour from its first ball
        {"SS12", 3},   // ... and keeping it
        {"1J2", 0},    // a joker joins a colour, it does not change it
        {"11B1", 0},   // a blocker stops the move
        {"11W1T1V1", 0}, {"111", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ChainSearch search(ChainSearch::parse({c.row}));
        const Path best = search.longest();
        EXPECT_EQ(best.size(), c.longest);
        if (!best.empty()) {
            EXPECT_EQ(search.drawnLength(best), best.size());
        }
    }

    // Around a rainbow on a board with no chain of its own, every chain is three long and has
    // the rainbow in its middle.
    std::vector<std::string> rows = noChainRows();
    rows[4][4] = 'R';
    ChainSearch search(ChainSearch::parse(rows));
    int chains = 0;
    search.forEachChain([&](const Path& p) {
        ++chains;
        ASSERT_EQ(p.size(), 3u);
        EXPECT_TRUE(p[1] == (GridCell{4, 4}));
    });
    EXPECT_EQ(chains, 8 * 7) << "each ordered pair of the rainbow's neighbours";
}

// Every chain found is one the rule draws, and every chain of three or four tiles the rule
// draws is found: each path of that length is tried on its own.
TEST(ChainSearchTest, FindsEveryChainTheFingerCanDrawAndNoOther) {
    for (long seed : {1L, 2L, 3L}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ChainSearch search(randomBoard(seed, 4 + int(seed)));
        std::set<std::vector<int>> found;
        search.forEachChain(
            [&](const Path& p) {
                std::vector<int> key;
                for (size_t i = 0; i < p.size(); ++i) {
                    if (i > 0) {
                        ASSERT_TRUE(neighbours(p[i - 1], p[i]));
                    }
                    key.push_back(p[i].row * 8 + p[i].col);
                }
                EXPECT_EQ(std::set<int>(key.begin(), key.end()).size(), key.size()) << "a tile twice";
                if (p.size() <= 4) found.insert(key);
            },
            1 << 30);
        // Each found chain, drawn again from a fresh chain, keeps all its tiles.
        std::set<std::vector<int>> drawn;
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b) {
                const GridCell ca{a / 8, a % 8}, cb{b / 8, b % 8};
                if (!neighbours(ca, cb)) continue;
                for (int c = 0; c < 64; ++c) {
                    const GridCell cc{c / 8, c % 8};
                    if (c == a || !neighbours(cb, cc)) continue;
                    if (search.drawnLength({ca, cb, cc}) == 3) drawn.insert({a, b, c});
                    for (int d = 0; d < 64; ++d) {
                        const GridCell cd{d / 8, d % 8};
                        if (d == a || d == b || !neighbours(cc, cd)) continue;
                        if (search.drawnLength({ca, cb, cc, cd}) == 4) drawn.insert({a, b, c, d});
                    }
                }
            }
        EXPECT_FALSE(drawn.empty());
        EXPECT_EQ(found, drawn);
    }
}

// The search's shortcuts (cell masks for the starts whose chains hold no rainbow, the starts and
// moves longest() leaves out) change nothing: the same chains in the same order for any budget,
// the same longest chain, on boards with and without rainbows.
TEST(ChainSearchTest, ShortcutsFindTheSameChainsInTheSameOrderAsTheRule) {
    for (long seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ChainSearch::Cells cells = randomBoard(seed + 100, 2 + int(seed % 4));
        if (seed % 2)  // no rainbow: every start takes a shortcut
            for (auto& row : cells)
                for (ChainSearch::Cell& cell : row)
                    if (cell.tileType == RAINBOW) cell = ChainSearch::Cell::of(TRED + int(seed % 3));
        ChainSearch fast(cells), rule(cells);
        rule.setShortcuts(false);
        for (int budget : {40, 400}) {
            std::vector<Path> a, b;
            fast.forEachChain([&](const Path& p) { a.push_back(p); }, budget);
            rule.forEachChain([&](const Path& p) { b.push_back(p); }, budget);
            EXPECT_FALSE(a.empty());
            EXPECT_TRUE(a == b) << "budget " << budget << ": " << a.size() << " and " << b.size() << " chains";
        }
        EXPECT_TRUE(fast.longest(100) == rule.longest(100));
        EXPECT_TRUE(fast.longest(1000) == rule.longest(1000));
    }
    // Rainbows next to wild tiles and to each other, where a rainbow takes a colour, keeps it or
    // lets go of it again.
    for (const char* row : {"1RS2", "1RJ2", "1RSS2R3", "11RR22", "1R2R3", "S1R2", "JR12", "1RS1J2S3"}) {
        SCOPED_TRACE(row);
        ChainSearch fast(ChainSearch::parse({row})), rule(ChainSearch::parse({row}));
        rule.setShortcuts(false);
        std::vector<Path> a, b;
        fast.forEachChain([&](const Path& p) { a.push_back(p); });
        rule.forEachChain([&](const Path& p) { b.push_back(p); });
        EXPECT_TRUE(a == b);
        EXPECT_EQ(fast.longest().size(), rule.longest().size());
    }
}

// On a real board whose only chains run through a rainbow, the headless player finds one and
// the board plays it as a ball.
TEST(ChainSearchTest, TheHeadlessPlayerDrawsAChainThroughARainbow) {
    engine::testing::Harness h;
    boardtest::loadLevel(3);
    LevelManager* lm = LevelManager::getInstance();
    ASSERT_FALSE(lm->isTutorialLevel);
    // The same board in the layout's letters: r v b n w p g are colours 1..7, W a rainbow.
    std::vector<std::string> rows = noChainRows();
    const std::string letters = "rvbnwpg";
    for (auto& row : rows)
        for (char& ch : row) ch = letters[size_t(ch - '1')];
    rows[4][4] = 'W';
    lm->gridInit = boardtest::layoutFromRows(rows);
    boardtest::BoardScene s(h);
    s.finishIntro();
    ASSERT_TRUE(h.stepUntil([&] { return s.board->acceptsChain(); }, 5));

    const std::vector<Gem*> chain = HeadlessLevelDriver::longestChain(s.board);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[1]->tileType, RAINBOW);
    std::vector<std::pair<int, int>> cells;
    for (const Gem* g : chain) cells.emplace_back(g->row, g->col);
    s.drawPath(cells);
    EXPECT_EQ(s.board->chain.length(), 3u);
    s.lift(cells.back().first, cells.back().second);
    EXPECT_EQ(s.board->collapsesStarted, 1);
}
