// The blast resolver on small boards drawn as text: which tiles each cleaner's blast catches,
// the order of the blast lists (chain reactions depth first), the marks, and the blast hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/testing/Harness.h"
#include "gameplay/BlastShapes.h"
#include "gameplay/Gem.h"
#include "gameplay/GemManager.h"
#include "gameplay/GridCells.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/TileHit.h"
#include "gameplay/TileType.h"

namespace {

// Board text, one string per row (row 0 on top):
//   S | - +  proximity cleaner blasting around / its column / its row / both;  ? one of kind 0
//   o .      colour balls (red, blue)
//   B b      blocker needing 2 hits / 1 hit;  T time bomb (0 hits);  W wicket bomb (1 hit)
//   V J R    void cell, joker, rainbow
//   m e      the placeholders "em" and "empty"
engine::Counted* makeCell(char ch, int row, int col) {
    if (ch == 'm') return engine::Str::make("em");
    if (ch == 'e') return engine::Str::make("empty");
    Gem* t = nullptr;
    if (ch == 'S' || ch == '|' || ch == '-' || ch == '+' || ch == '?') {
        SpecialGem* s = SpecialGem::create();
        s->explosionKind = ch == 'S'   ? BLAST_SURROUNDING
                           : ch == '|' ? BLAST_COLUMN
                           : ch == '-' ? BLAST_ROW
                           : ch == '+' ? BLAST_ROW_COLUMN
                                       : 0;
        s->tileType = SPECIALTILE;
        s->colorId = "100";
        s->color = 100;
        t = s;
    } else {
        t = Gem::create();
        struct Kind {
            char ch;
            int type, hits;
            const char* colorId;
        } kinds[] = {{'o', TRED, 1, "1"},      {'.', TBLUE, 1, "3"},      {'B', BLOCKER, 2, "102"},
                     {'b', BLOCKER, 1, "102"}, {'T', TIMEBOMB, 0, "101"}, {'W', WICKETBOMB, 1, "101"},
                     {'V', TVOID, 2000, ""},   {'J', JOKER, 1, "100"},    {'R', RAINBOW, 1, "101"}};
        bool known = false;
        for (const Kind& k : kinds) {
            if (k.ch != ch) continue;
            t->tileType = k.type;
            t->hitsLeft = k.hits;
            t->colorId = k.colorId;
            known = true;
        }
        EXPECT_TRUE(known) << "unknown board character " << ch;
    }
    t->row = row;
    t->col = col;
    return t;
}

class GemManagerTest : public ::testing::Test {
protected:
    GemManagerTest() { gm->clearAfterEffectsArray(); }
    ~GemManagerTest() override {
        gm->clearAfterEffectsArray();
        grid.reset();
    }

    void build(const std::vector<std::string>& rows) {
        grid = engine::List::make();
        for (size_t r = 0; r < rows.size(); ++r) {
            engine::List* cells = engine::List::make();
            for (size_t c = 0; c < rows[r].size(); ++c) cells->add(makeCell(rows[r][c], int(r), int(c)));
            grid->add(cells);
        }
    }

    Gem* at(int row, int col) const { return gemInGrid(grid.get(), row, col); }

    // What the collapse does with a chain: every chained cleaner, in chain order, blasts.
    void blastChain(const std::vector<GridCell>& chain) {
        for (const GridCell& c : chain) {
            Gem* t = at(c.row, c.col);
            ASSERT_NE(t, nullptr) << c.row << "," << c.col;
            if (t->tileType == SPECIALTILE) gm->processSpecialTiles(t, grid.get());
        }
    }

    // The blast lists as "r,c r,c ..." texts, in order.
    std::vector<std::string> lists() const {
        std::vector<std::string> out;
        for (const GemManager::BlastList& list : gm->afterEffects) {
            std::string s;
            for (const engine::Ref<Gem>& t : list) {
                if (!s.empty()) s += ' ';
                s += std::to_string(t->row) + "," + std::to_string(t->col);
            }
            out.push_back(s);
        }
        return out;
    }

    int markedOnBoard() const {
        int n = 0;
        for (size_t r = 0; r < grid->count(); ++r)
            for (size_t c = 0; c < grid->atAs<engine::List>(r)->count(); ++c)
                if (Gem* t = at(int(r), int(c)); t && t->isMarked) ++n;
        return n;
    }

    engine::testing::Harness h;
    GemManager* gm = GemManager::getInstance();
    engine::Ref<engine::List> grid;
};

struct BlastCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<GridCell> chain;
    std::vector<std::string> lists;
};

TEST_F(GemManagerTest, BlastListsAndTheirOrder) {
    const BlastCase cases[] = {
        {"a corner cleaner catches 3 cells", {"S..", "...", "..."}, {{0, 0}}, {"0,1 1,0 1,1"}},
        {"an edge cleaner catches 5 cells", {"..S..", "....."}, {{0, 2}}, {"0,1 0,3 1,2 1,1 1,3"}},
        {"a cleaner in the middle catches its 8 neighbours in the fixed order",
         {"...", ".S.", "..."},
         {{1, 1}},
         {"1,0 1,2 2,1 2,0 2,2 0,1 0,0 0,2"}},
        {"every kind of tile is caught", {"BTW", "VSJ", "Ro."}, {{1, 1}}, {"1,0 1,2 2,1 2,0 2,2 0,1 0,0 0,2"}},
        {"placeholder cells are skipped", {"e.m", "mSe", "o.e"}, {{1, 1}}, {"2,1 2,0 0,1"}},
        {"a cleaner among placeholders only catches nothing", {"me", "Sm"}, {{1, 0}}, {}},
        {"a chain without cleaners blasts nothing", {"oo.", "..."}, {{0, 0}, {0, 1}, {1, 1}}, {}},
        {"a cleaner of an unknown kind blasts nothing", {"?..", "..."}, {{0, 0}}, {}},
        {"two adjacent chained cleaners: two lists, each holding the other",
         {"SS.", "..."},
         {{0, 0}, {0, 1}},
         {"0,1 1,0 1,1", "0,0 0,2 1,2"}},
        {"chain reaction is depth first: the cleaner a blast catches goes off before the next tile",
         {"....", "SSS.", "S...", "...."},
         {{1, 0}},
         {"1,1 2,0 2,1 0,0 0,1", "1,0 1,2 2,2 0,2", "1,3 2,3 0,3", "3,0 3,1"}},
        {"a column blast takes its own cell, whose second run catches nothing",
         {".|.", "...", "..."},
         {{0, 1}},
         {"0,1 1,1 2,1"}},
        {"a row blast", {"...", "..-", "..."}, {{1, 2}}, {"1,0 1,1 1,2"}},
        {"a row-and-column blast: the column, then the rest of the row",
         {"...", ".+.", "..."},
         {{1, 1}},
         {"0,1 1,1 2,1 1,0 1,2"}},
        {"a row blast sets off a column cleaner in its row",
         {"...", "-.|", "..."},
         {{1, 0}},
         {"1,0 1,1 1,2", "0,2 2,2"}},
        {"a row cleaner caught by its chained neighbour catches that neighbour back",
         {"S-", ".."},
         {{0, 0}, {0, 1}},
         {"0,1 1,0 1,1", "0,0"}},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        gm->clearAfterEffectsArray();
        build(c.board);
        blastChain(c.chain);
        EXPECT_EQ(lists(), c.lists);
        // Every caught tile is marked, and no other.
        size_t caught = 0;
        for (const GemManager::BlastList& list : gm->afterEffects) {
            caught += list.size();
            for (const engine::Ref<Gem>& t : list) EXPECT_TRUE(t->isMarked);
        }
        EXPECT_EQ(size_t(markedOnBoard()), caught);
        EXPECT_TRUE(gm->workList.empty());
    }
}

TEST_F(GemManagerTest, ClearingUnmarksSoTheSameBlastCanBeComputedAgain) {
    build({"SS.", "..."});
    blastChain({{0, 0}, {0, 1}});
    const std::vector<std::string> first = lists();

    // Without clearing, every tile is taken: a second run adds nothing.
    blastChain({{0, 0}, {0, 1}});
    EXPECT_EQ(lists(), first);

    gm->clearAfterEffectsArray();
    EXPECT_TRUE(gm->afterEffects.empty());
    EXPECT_EQ(markedOnBoard(), 0);
    blastChain({{0, 0}, {0, 1}});
    EXPECT_EQ(lists(), first);
}

TEST_F(GemManagerTest, BlastHitTakesOneHitPerCollapse) {
    // A blocker needing 2 hits between two chained cleaners, a time bomb, a wicket bomb and
    // a void next to one of them.
    build({"SBS", "TWV"});
    blastChain({{0, 0}, {0, 2}});
    ASSERT_EQ(lists(), (std::vector<std::string>{"0,1 1,0 1,1", "1,2"}));

    // The chain's own hit comes first: each cleaner is destroyed by it.
    for (GridCell c : std::vector<GridCell>{{0, 0}, {0, 2}})
        EXPECT_EQ(takeHit(at(c.row, c.col)->hitsLeft), HitResult::Destroyed);

    std::vector<std::string> destroyed;
    gm->hitBlastedTiles([&](Gem* t) { destroyed.push_back(std::to_string(t->row) + "," + std::to_string(t->col)); });

    Gem* blocker = at(0, 1);
    EXPECT_EQ(blocker->hitsLeft, 1) << "one hit, however many cleaners reach it";
    EXPECT_FALSE(blocker->isMarked);
    Gem* timeBomb = at(1, 0);
    EXPECT_EQ(timeBomb->hitsLeft, 0);
    EXPECT_FALSE(timeBomb->isMarked);
    Gem* wicketBomb = at(1, 1);
    EXPECT_EQ(wicketBomb->hitsLeft, 0);
    EXPECT_TRUE(wicketBomb->isMarked) << "a destroyed tile stays marked";
    Gem* voidCell = at(1, 2);
    EXPECT_EQ(voidCell->hitsLeft, 1999);
    EXPECT_FALSE(voidCell->isMarked);
    // Only the wicket bomb is destroyed: the time bomb had nothing left to lose.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"1,1"}));
}

TEST_F(GemManagerTest, ChainedAndBlastedTileIsDestroyedOnce) {
    // Two adjacent chained cleaners blast each other; the chain hit destroys them, so the blast
    // hit finds them spent and destroys only the balls around them, in list order.
    build({"SS.", "..."});
    blastChain({{0, 0}, {0, 1}});
    for (GridCell c : std::vector<GridCell>{{0, 0}, {0, 1}})
        EXPECT_EQ(takeHit(at(c.row, c.col)->hitsLeft), HitResult::Destroyed);

    std::vector<std::string> destroyed;
    gm->hitBlastedTiles([&](Gem* t) { destroyed.push_back(std::to_string(t->row) + "," + std::to_string(t->col)); });
    EXPECT_EQ(destroyed, (std::vector<std::string>{"1,0", "1,1", "0,2", "1,2"}));
    EXPECT_EQ(at(0, 0)->hitsLeft, 0);
    EXPECT_EQ(at(0, 1)->hitsLeft, 0);
}

TEST_F(GemManagerTest, BlastListsKeepTheirTilesAliveUntilEmptied) {
    // A first blast creates the process-wide services it reaches (counters, achievements);
    // count only what this blast keeps.
    build({"S.", ".."});
    blastChain({{0, 0}});
    gm->clearAfterEffectsArray();
    build({"S.", ".."});
    engine::ReleasePool::drain();
    const size_t before = engine::Counted::live();
    blastChain({{0, 0}});
    Gem* caught = at(0, 1);
    // The tile leaves the board and its cell becomes a placeholder.
    grid->atAs<engine::List>(0)->replaceAt(1, engine::Str::make("empty"));
    engine::ReleasePool::drain();
    EXPECT_EQ(caught->uses(), 1) << "only the blast list holds it";
    EXPECT_EQ(caught->row, 0);

    // Emptying the lists lets it go; nothing else of the computation holds a tile.
    gm->clearAfterEffectsArray();
    // Alive now: what the board was built with, plus the "empty" text, minus the caught tile.
    EXPECT_EQ(engine::Counted::live(), before);
}

TEST_F(GemManagerTest, WithoutABoardNothingIsCaught) {
    build({"S."});
    gm->processSpecialTiles(at(0, 0), nullptr);
    EXPECT_TRUE(gm->afterEffects.empty());
    gm->processSpecialTiles(nullptr, grid.get());
    EXPECT_TRUE(gm->afterEffects.empty());
    EXPECT_EQ(markedOnBoard(), 0);
}

}  // namespace
