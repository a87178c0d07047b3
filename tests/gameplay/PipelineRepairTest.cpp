// The board's repair of a board without a possible chain (with its toast through the Java
// side), the generator draws of the turn spawns on a real board, the tile swap's refusals and
// the tutorial streams running out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PipelineFixture.h"
#include "engine/FakeJavaSide.h"
#include "gameplay/BlockerGem.h"

using boardtest::BoardScene;
using engine::testing::Harness;
using pipelinetest::Move;

TEST(PipelineRepairTest, BoardWithoutAChainIsRepairedWithAToast) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::noTwoLikeBallsTouch());
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    ASSERT_TRUE(s.board->isUnsolvableGrid());
    engine::Ref<Gem> corner(s.tile(0, 0));
    const std::pair<int, int> repaired[] = {{0, 1}, {1, 0}, {1, 1}};
    std::vector<engine::Ref<Gem>> old;
    for (auto [r, c] : repaired) old.emplace_back(s.tile(r, c));
    h.java()->clearCalls();
    srand48(77);

    s.board->checkForUnsolvableGrid();

    const auto toasts = h.java()->callsOf("showToastMsg");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].args, (std::vector<engine::JavaArg>{std::string("No more matches possible")}));
    // one colour from the dice for the three neighbours of the top-left ball
    const ColorDice& dice = LevelManager::getInstance()->colorDice;
    const int colour = dice[size_t(pipelinetest::nthDraw(77, 1) % long(dice.size()))];
    for (size_t i = 0; i < 3; ++i) {
        Gem* g = s.tile(repaired[i].first, repaired[i].second);
        ASSERT_NE(g, nullptr);
        EXPECT_NE(g, old[i].get());
        EXPECT_EQ(g->tileType, colour);
        EXPECT_EQ(g->colorId, std::to_string(colour));
        EXPECT_EQ(g->position(), old[i]->position());
        EXPECT_EQ(g->parent(), s.board->boardNode);
        EXPECT_EQ(old[i]->parent(), nullptr);
    }
    EXPECT_EQ(s.tile(0, 0), corner.get());
    EXPECT_FALSE(s.board->isUnsolvableGrid());
    h.java()->clearCalls();
    s.board->checkForUnsolvableGrid();
    EXPECT_TRUE(h.java()->callsOf("showToastMsg").empty());
}

// Turn 1 with wicket bombs every turn at 100 %, jokers every turn at 0 %, rainbows every second
// turn and blockers every turn at 100 %: 3 + 1 + 0 + 3 draws. The bomb's drawn cell holds a
// blocker, so it takes the first plain cell from the top-left.
TEST(PipelineRepairTest, SpawnDecisionsMakeTheirDrawsAndTakeTheirCells) {
    constexpr long kSeed = 4242;
    const int bombRow = int(pipelinetest::nthDraw(kSeed, 2) % 8), bombCol = int(pipelinetest::nthDraw(kSeed, 3) % 8);
    const int blockRow = int(pipelinetest::nthDraw(kSeed, 6) % 8), blockCol = int(pipelinetest::nthDraw(kSeed, 7) % 8);
    ASSERT_FALSE(bombRow == 0 && bombCol <= 1) << "pick another seed";
    std::vector<std::string> rows(8, std::string(8, 'w'));
    rows[size_t(bombRow)][size_t(bombCol)] = 'K';
    Harness h;
    pipelinetest::pinnedLevel(rows);
    LevelManager* lm = LevelManager::getInstance();
    lm->wicketBombTurnsToSpawn = 1;
    lm->wicketBombChanceToSpawn = 100;
    lm->jokerTurnsToSpawn = 1;
    lm->jokerChanceToSpawn = 0;
    lm->rainbowTurnsToSpawn = 2;
    lm->rainbowChanceToSpawn = 100;
    lm->blockerTurnsToSpawn = 1;
    lm->blockerChanceToSpawn = 100;
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    srand48(kSeed);
    s.board->spawnTurnBasedTiles();
    EXPECT_EQ(pipelinetest::drawsSince(kSeed), 7);
    EXPECT_EQ(s.board->turnCount, 1);
    EXPECT_NE(pipelinetest::bombAt(s, 0, 0), nullptr);
    const bool blockerCellPlain = !(blockRow == 0 && blockCol == 0) && !(blockRow == bombRow && blockCol == bombCol);
    Gem* blocker = blockerCellPlain ? s.tile(blockRow, blockCol) : s.tile(0, 1);
    ASSERT_NE(blocker, nullptr);
    EXPECT_NE(dynamic_cast<BlockerGem*>(blocker), nullptr);
    EXPECT_FALSE(s.board->wicketBombExploded);
}

TEST(PipelineRepairTest, SwapWithoutATileIsRefused) {
    Harness h;
    pipelinetest::pinnedLevel({});
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    engine::Ref<Gem> before(s.tile(2, 2));
    EXPECT_EQ(s.board->morphGemFromTo(before.get(), nullptr), nullptr);
    // a tile of no kind (what a colour outside 1-7 would give), or none from a kind without a
    // factory
    EXPECT_EQ(s.board->morphGemFromTo(before.get(), Gem::create()), nullptr);
    EXPECT_EQ(s.board->morphGemFromToWithTint(before.get(), s.board->getTileType(HAZARD)), nullptr);
    EXPECT_EQ(s.board->morphGemFromTo(nullptr, s.board->getJoker()), nullptr);
    EXPECT_EQ(s.tile(2, 2), before.get());
    EXPECT_EQ(before->parent(), s.board->boardNode);
    Gem* joker = s.board->morphGemFromToWithTint(before.get(), s.board->getJoker());
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(s.tile(2, 2), joker);
    EXPECT_EQ(joker->z(), 101);
    EXPECT_EQ(joker->row, 2);
    EXPECT_EQ(joker->col, 2);
}

// A column stream: a ball code, an entry of 9 or less (a colour-1 ball the next turn turns into
// a joker), a code of no ball (the dice), then past its end (the dice).
TEST(PipelineRepairTest, StreamThatRunsOutFallsBackToTheDice) {
    Harness h;
    pipelinetest::pinnedLevel({});
    LevelManager* lm = LevelManager::getInstance();
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    lm->allStreams = {{103, 5, 100}};
    lm->streamPositions[0] = 0;
    srand48(9);
    engine::Ref<Gem> a(s.board->getStreamedTile(0));
    engine::Ref<Gem> b(s.board->getStreamedTile(0));
    EXPECT_EQ(pipelinetest::drawsSince(9), 0);
    srand48(9);
    engine::Ref<Gem> c(s.board->getStreamedTile(0));
    engine::Ref<Gem> d(s.board->getStreamedTile(0));
    EXPECT_EQ(pipelinetest::drawsSince(9), 2);
    EXPECT_EQ(a->tileType, 3);
    EXPECT_EQ(b->tileType, 1);
    ASSERT_TRUE(s.board->streamedSpecialTiles);
    EXPECT_EQ(s.board->streamedSpecialTiles->count(), 1u);
    EXPECT_EQ(s.board->streamedSpecialTiles->at(0), b.get());
    const ColorDice& dice = lm->colorDice;
    EXPECT_EQ(c->tileType, dice[size_t(pipelinetest::nthDraw(9, 1) % long(dice.size()))]);
    EXPECT_EQ(d->tileType, dice[size_t(pipelinetest::nthDraw(9, 2) % long(dice.size()))]);
    EXPECT_EQ(lm->streamPositions[0], 3);
    // the other columns have no stream at all
    srand48(9);
    engine::Ref<Gem> e(s.board->getStreamedTile(5));
    EXPECT_EQ(pipelinetest::drawsSince(9), 1);
    lm->allStreams.clear();
}
