// The twelve power-up cards on a real board built from shipped levels: the tiles each one takes
// (decided by the board's own random sequence), the new tiles put in their cells above the
// tint, and the colour ranking of the power play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/Counted.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/TileType.h"

using boardtest::BoardScene;
using boardtest::Lcg;

namespace {

constexpr int kTintedZ = 101;  // above the board tint
constexpr int kDice = -1;      // the card's new colour comes from the dice

// The twelve cards as the HUD uses them: the item's effect with a colour drawn once before it.
void useCard(int item, TileType dice) {
    PowerUpManager* pm = PowerUpManager::getInstance();
    switch (item) {
        case 1: pm->removeTileWithTile(2, JOKER); break;
        case 2: pm->removeTileWithTile(2, RAINBOW); break;
        case 3: pm->removeTileWithTile(2, SPECIALTILE); break;
        case 4: pm->removeTileWithTile(BLOCKER, 6, dice); break;
        case 5: pm->removeTileWithTile(WICKETBOMB, 1, dice); break;
        case 6: {
            const engine::Point p = pm->findLastAndSecondLastColor();
            if (p.x != -1) pm->removeColorWithColor(TileType(int(p.x)), 300, TileType(int(p.y)));
            break;
        }
        case 7: pm->removeTileWithTile(3, JOKER); break;
        case 8: pm->removeTileWithTile(3, RAINBOW); break;
        case 9: pm->removeTileWithTile(3, SPECIALTILE); break;
        case 10: pm->removeTileWithTile(4, JOKER); break;
        case 11: pm->removeTileWithTile(BLOCKER, 300, dice); break;
        case 12: pm->removeTileWithTile(WICKETBOMB, 300, dice); break;
        default: break;
    }
}

// The 64 tiles of the board, row by row from the top, held so that replaced ones can be checked.
struct Snapshot {
    std::vector<engine::Ref<Gem>> tiles;
    std::vector<engine::Point> positions;
};

Snapshot snapshot(const BoardScene& s) {
    Snapshot snap;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            Gem* g = s.tile(r, c);
            EXPECT_NE(g, nullptr) << r << "," << c;
            snap.tiles.emplace_back(g);
            snap.positions.push_back(g ? g->position() : engine::Point());
        }
    }
    return snap;
}

std::vector<int> cellsWhere(const Snapshot& snap, const std::function<bool(int kind)>& pred) {
    std::vector<int> cells;
    for (int i = 0; i < 64; ++i)
        if (snap.tiles[size_t(i)] && pred(snap.tiles[size_t(i)]->tileType)) cells.push_back(i);
    return cells;
}

// The game's generator as it stands now, read without disturbing it.
Lcg generatorNow() {
    unsigned short probe[3] = {0, 0, 0};
    unsigned short* old = seed48(probe);
    unsigned short state[3] = {old[0], old[1], old[2]};
    seed48(state);
    Lcg lcg(0);
    lcg.x = uint64_t(state[0]) | (uint64_t(state[1]) << 16) | (uint64_t(state[2]) << 32);
    return lcg;
}

// The first n candidates after the effects' shuffle, drawn from `lcg`.
std::set<int> expectedPicks(std::vector<int> candidates, int n, Lcg& lcg) {
    for (size_t k = 1; k < candidates.size(); ++k)
        std::swap(candidates[k], candidates[size_t(lcg.next() % long(k + 1))]);
    if (candidates.size() > size_t(n)) candidates.resize(size_t(n));
    return std::set<int>(candidates.begin(), candidates.end());
}

// The cells in `changed` hold new tiles of `kind`, put where the old ones stood above the tint;
// the old ones are off the board; every other cell holds the tile it held before.
void expectMorphed(const BoardScene& s, const Snapshot& before, const std::set<int>& changed, int kind) {
    for (int i = 0; i < 64; ++i) {
        const int r = i / 8, c = i % 8;
        SCOPED_TRACE("row " + std::to_string(r) + " col " + std::to_string(c));
        Gem* now = s.tile(r, c);
        Gem* old = before.tiles[size_t(i)].get();
        ASSERT_NE(now, nullptr);
        if (!changed.count(i)) {
            EXPECT_EQ(now, old);
            continue;
        }
        EXPECT_NE(now, old);
        EXPECT_EQ(now->tileType, kind);
        EXPECT_EQ(now->parent(), s.board->boardNode);
        EXPECT_EQ(now->z(), kTintedZ);
        EXPECT_EQ(now->position(), before.positions[size_t(i)]);
        EXPECT_EQ(now->row, r);
        EXPECT_EQ(now->col, c);
        EXPECT_EQ(now->rowBeforeFall, old->rowBeforeFall);
        EXPECT_EQ(old->parent(), nullptr);
    }
}

// A board from a layout of letters (see boardtest::layoutFromRows) on top of a shipped level.
void loadLayout(int level, const std::vector<std::string>& rows) {
    boardtest::loadLevel(level);
    LevelManager::getInstance()->gridInit = boardtest::layoutFromRows(rows);
}

struct CardCase {
    int item;
    std::function<bool(int)> takes;  // what the card may take
    int n;                           // how many at most
    int becomes;                     // new kind, or kDice
};

}  // namespace

// Level 36 as shipped (with its seed) holds colour balls, six blockers and a wicket bomb.
TEST(PowerUpEffectsTest, EachCardChangesTheTilesTheBoardsDrawsChoose) {
    const auto ball = [](int k) { return isColourTile(k); };
    const auto blocker = [](int k) { return k == BLOCKER; };
    const auto bomb = [](int k) { return k == WICKETBOMB; };
    const CardCase cases[] = {
        {1, ball, 2, JOKER},  {2, ball, 2, RAINBOW},     {3, ball, 2, SPECIALTILE}, {4, blocker, 6, kDice},
        {5, bomb, 1, kDice},  {7, ball, 3, JOKER},       {8, ball, 3, RAINBOW},     {9, ball, 3, SPECIALTILE},
        {10, ball, 4, JOKER}, {11, blocker, 300, kDice}, {12, bomb, 300, kDice},
    };
    for (const CardCase& cc : cases) {
        SCOPED_TRACE("item " + std::to_string(cc.item));
        engine::testing::Harness h;
        boardtest::loadLevel(36);
        BoardScene s(h);
        s.finishIntro();
        ASSERT_EQ(PowerUpManager::getInstance()->grid.get(), s.board->grid.get());
        const Snapshot before = snapshot(s);
        const std::vector<int> candidates = cellsWhere(before, cc.takes);
        ASSERT_FALSE(candidates.empty());

        const auto dice = TileType(LevelManager::getInstance()->generateColorTile());
        Lcg lcg = generatorNow();
        const std::set<int> picks = expectedPicks(candidates, cc.n, lcg);
        useCard(cc.item, dice);

        EXPECT_EQ(picks.size(), std::min(candidates.size(), size_t(cc.n)));
        expectMorphed(s, before, picks, cc.becomes == kDice ? int(dice) : cc.becomes);
    }
}

TEST(PowerUpEffectsTest, PowerPlayTurnsTheMostFrequentColourIntoTheSecond) {
    engine::testing::Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    s.finishIntro();
    const Snapshot before = snapshot(s);
    int counts[8] = {};
    for (const auto& t : before.tiles)
        if (isColourTile(t->tileType)) counts[t->tileType] += 1;

    const engine::Point found = PowerUpManager::getInstance()->findLastAndSecondLastColor();
    const int best = int(found.x), second = int(found.y);
    ASSERT_TRUE(isColourTile(best));
    ASSERT_TRUE(isColourTile(second));
    ASSERT_NE(best, second);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_GE(counts[best], counts[c]) << c;
        if (c != best) {
            EXPECT_GE(counts[second], counts[c]) << c;
        }
    }

    useCard(6, TRED);
    std::set<int> cells;
    for (int i : cellsWhere(before, [&](int k) { return k == best; })) cells.insert(i);
    expectMorphed(s, before, cells, second);
}

TEST(PowerUpEffectsTest, PowerPlayOnCountsTenTenFiveTakesTheLowerOfTheTiedColours) {
    engine::testing::Harness h;
    std::vector<std::string> rows = {"vvvvvvvv", "vvnnnnnn", "nnnnpppp", "pKKKKKKK",
                                     "KKKKKKKK", "KKKKKKKK", "KKKKKKKK", "KKKKKKKK"};
    loadLayout(36, rows);
    BoardScene s(h);
    s.finishIntro();
    const Snapshot before = snapshot(s);

    EXPECT_EQ(PowerUpManager::getInstance()->findLastAndSecondLastColor(), engine::Point(2, 4));
    useCard(6, TRED);
    std::set<int> violet;
    for (int i : cellsWhere(before, [](int k) { return k == TVIOLET; })) violet.insert(i);
    ASSERT_EQ(violet.size(), 10u);
    expectMorphed(s, before, violet, TBROWN);
}

TEST(PowerUpEffectsTest, ColourRankingOnTheBoard) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        engine::Point expected;
    };
    const Case cases[] = {
        {"12 of colour 3 and 9 of colour 1", {"bbbbbbbb", "bbbbrrrr", "rrrrrKKK"}, {3, 1}},
        {"one colour only, among jokers and rainbows", {"wwwwJJJJ", "WWWWSSSS"}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        std::vector<std::string> rows = c.rows;
        while (rows.size() < 8) rows.push_back("KKKKKKKK");
        loadLayout(36, rows);
        BoardScene s(h);
        s.finishIntro();
        const Snapshot before = snapshot(s);
        EXPECT_EQ(PowerUpManager::getInstance()->findLastAndSecondLastColor(), c.expected);
        // With one colour the power play leaves the board as it was.
        if (c.expected.x == -1) {
            useCard(6, TRED);
            expectMorphed(s, before, {}, 0);
        }
    }
}

TEST(PowerUpEffectsTest, CardsTakeWhatThereIsAndNoMore) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::string> rows;  // empty: the level's own layout
        int item;
        std::function<bool(int)> takes;
        int n;           // what the card takes at most
        size_t changed;  // what it can take on this board
    };
    const auto ball = [](int k) { return isColourTile(k); };
    const auto blocker = [](int k) { return k == BLOCKER; };
    const auto bomb = [](int k) { return k == WICKETBOMB; };
    const std::vector<std::string> threeBalls = {"JJJJJJJJ", "JJJrJJJJ", "KKKKKgKK", "SSSSSSSW",
                                                 "WWWWWWWW", "KKKKKKKK", "KKKKKKKK", "KKKKKKKb"};
    const std::vector<std::string> nineBlockers = {"KKKKKKKK", "Krrrrrrr", "gggggggg", "bbbbbbbb"};
    const std::vector<std::string> threeBombs = {"BrrrrrrB", "gggggggg", "bbbbBbbb"};
    const Case cases[] = {
        {"four jokers on a board of three balls", 36, threeBalls, 10, ball, 4, 3},
        {"six blockers of nine", 36, nineBlockers, 4, blocker, 6, 6},
        {"all of nine blockers", 36, nineBlockers, 11, blocker, 300, 9},
        {"one wicket bomb of three", 36, threeBombs, 5, bomb, 1, 1},
        {"all of three wicket bombs", 36, threeBombs, 12, bomb, 300, 3},
        {"a wicket bomb card on a board without any", 3, {}, 5, bomb, 1, 0},
        {"a blocker card on a board without any", 3, {}, 11, blocker, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        if (c.rows.empty()) {
            boardtest::loadLevel(c.level);
        } else {
            std::vector<std::string> rows = c.rows;
            while (rows.size() < 8) rows.push_back("wwwwwwww");
            loadLayout(c.level, rows);
        }
        BoardScene s(h);
        s.finishIntro();
        const Snapshot before = snapshot(s);
        const auto dice = TileType(LevelManager::getInstance()->generateColorTile());
        Lcg lcg = generatorNow();
        const std::set<int> picks = expectedPicks(cellsWhere(before, c.takes), c.n, lcg);
        ASSERT_EQ(picks.size(), c.changed);

        useCard(c.item, dice);

        const bool toBalls = c.item != 10;
        expectMorphed(s, before, picks, toBalls ? int(dice) : JOKER);
    }
}

// A new kind without a tile (a colour the dice should never give, kind 8) is refused: the
// candidates stay where they are.
TEST(PowerUpEffectsTest, ACardWithoutANewKindChangesNothing) {
    engine::testing::Harness h;
    loadLayout(36, {"KKKKKKKK", "Krrrrrrr", "gggggggg", "bbbbbbbb", "BBwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww"});
    BoardScene s(h);
    s.finishIntro();
    const Snapshot before = snapshot(s);
    PowerUpManager* pm = PowerUpManager::getInstance();
    pm->removeTileWithTile(BLOCKER, 6, TNONE);
    pm->removeTileWithTile(WICKETBOMB, 300, TNONE);
    pm->removeTileWithTile(3, TileType(8));
    pm->removeColorWithColor(TRED, 300, TNONE);
    expectMorphed(s, before, {}, 0);
}

// Leaving a level: the clean-up makes the manager forget the board's grid, so no card reaches
// the left board, and a grid whose board is gone is never reached again.
TEST(PowerUpEffectsTest, NoEffectReachesTheBoardOfALeftLevel) {
    {
        engine::testing::Harness h;
        PowerUpManager* pm = PowerUpManager::getInstance();
        boardtest::loadLevel(36);
        BoardScene s(h);
        s.finishIntro();
        s.board->performCleanUp();
        EXPECT_FALSE(pm->grid);
        for (int item = 1; item <= 12; ++item) useCard(item, TRED);
        EXPECT_EQ(pm->findLastAndSecondLastColor(), engine::Point(-1, -1));
        EXPECT_FALSE(pm->grid);
        for (engine::Node* n : s.board->boardNode->children()) EXPECT_EQ(dynamic_cast<Gem*>(n), nullptr);
    }
    {
        // (Each harness ends with fresh singletons, so this board's manager is asked within it.)
        engine::testing::Harness h;
        PowerUpManager* pm = PowerUpManager::getInstance();
        boardtest::loadLevel(36);
        BoardScene s(h);
        s.finishIntro();
        ASSERT_TRUE(pm->grid);
        // The board goes with its scene, without a clean-up; the manager's link turns null with it.
        h.runScene(engine::Scene::make());
        h.step(2);
        EXPECT_FALSE(pm->grid);
        for (int item = 1; item <= 12; ++item) useCard(item, TRED);
        EXPECT_EQ(pm->findLastAndSecondLastColor(), engine::Point(-1, -1));
    }
}
