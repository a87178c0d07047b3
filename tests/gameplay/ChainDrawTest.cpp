// Drawing chains through real touches at the tiles' scene positions.
#include <gtest/gtest.h>

#include <tuple>

#include "BoardFixture.h"
#include "engine/Audio.h"
#include "engine/Sprite.h"
#include "gameplay/MyLine.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/RainBow.h"

using boardtest::BoardScene;
using engine::testing::Harness;
using Cells = std::vector<std::pair<int, int>>;

namespace {

struct ChainCase {
    const char* name;
    std::vector<std::string> rows;  // the board, row 0 first (see layoutFromRows)
    Cells path;                     // down on the first cell, then one move per cell
    Cells chain;                    // the chain before the finger lifts
};

void buildBoard(const std::vector<std::string>& rows) {
    boardtest::loadLevel(36);
    LevelManager::getInstance()->gridInit = boardtest::layoutFromRows(rows);
}

size_t linesOnBoard(PuzzleLayer* board) {
    size_t n = 0;
    for (engine::Node* c : board->boardNode->children())
        if (dynamic_cast<MyLine*>(c)) ++n;
    return n;
}

class ChainCaseTest : public ::testing::TestWithParam<ChainCase> {};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(ChainCaseTest, ChainHoldsTheTilesTheRulesAdmit) {
    const ChainCase& c = GetParam();
    Harness h;
    buildBoard(c.rows);
    BoardScene s(h);
    s.finishIntro();
    s.drawPath(c.path);
    EXPECT_EQ(s.chainCells(), c.chain);
    // One line per link, no tile twice.
    EXPECT_EQ(s.board->chain.lines.size(), c.chain.empty() ? 0 : c.chain.size() - 1);
    EXPECT_EQ(linesOnBoard(s.board), c.chain.empty() ? 0 : c.chain.size() - 1);
    s.lift(c.path.back().first, c.path.back().second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainCaseTest,
    ::testing::Values(
        // the blue is refused; another red neighbour of the second red still joins
        ChainCase{"RedRedBlueThenRed", {"rrb", " r"}, {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}},
        ChainCase{"RedJokerBlue", {"rJb"}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}}},
        ChainCase{"RedJokerRed", {"rJr"}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}}},
        // the first blue sets the rainbow's colour; the next blue joins, the red after it does not
        ChainCase{"RainbowThenBlueBlueThenRed",
                  {"rWbbr"},
                  {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
                  {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        // started on a joker: any colour may follow it, then the chain keeps that colour
        ChainCase{"StartedOnJoker", {"Jbbr"}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, 0}, {0, 1}, {0, 2}}},
        ChainCase{"StartedOnJokerThenOtherColour", {"Jbrr"}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}}},
        ChainCase{"StepBackRemovesTheLast", {"rrrr"}, {{0, 0}, {0, 1}, {0, 2}, {0, 1}}, {{0, 0}, {0, 1}}},
        ChainCase{"BackAndForthNeverDuplicates",
                  {"rrrr"},
                  {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}},
                  {{0, 0}, {0, 1}}},
        // a blocker under the finger changes nothing; the chain goes on from its head
        ChainCase{"BlockerUnderTheFinger", {"rrK", "  r"}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, {{0, 0}, {0, 1}, {1, 2}}},
        ChainCase{"BombAndVoidUnderTheFinger", {"rrBX", "    "}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, 0}, {0, 1}}},
        ChainCase{"NotANeighbour", {"rr r"}, {{0, 0}, {0, 1}, {0, 3}}, {{0, 0}, {0, 1}}}),
    [](const ::testing::TestParamInfo<ChainCase>& i) { return std::string(i.param.name); });

// The finger goes down on the joker and its first move is already over a ball.
TEST(ChainDrawTest, BallReachedBeforeAnyMoveOverTheStartingJokerIsRefused) {
    Harness h;
    buildBoard({"Jbb"});
    BoardScene s(h);
    s.finishIntro();
    h.down(0, s.at(0, 0));
    h.step();
    h.move(0, s.at(0, 1));
    h.step();
    h.move(0, s.at(0, 2));
    h.step();
    EXPECT_TRUE(s.chainCells().empty());
    s.lift(0, 2);
}

TEST(ChainDrawTest, NinthTileStartsTheLoopSoundAndStepBackStopsIt) {
    Harness h;
    buildBoard({"rrrrrrrr", "       r"});
    BoardScene s(h);
    s.finishIntro();
    const std::string loop = "Sound/ball_sounds/sfx_ball_long_chain_loop.wav";
    Cells path;
    for (int c = 0; c < 8; ++c) path.push_back({0, c});
    s.drawPath(path);
    EXPECT_FALSE(s.board->isLongChainSoundOn);
    h.move(0, s.at(1, 7));
    h.step();
    EXPECT_EQ(s.chainCells().size(), 9u);
    EXPECT_TRUE(s.board->isLongChainSoundOn);
    EXPECT_EQ(h.sound()->loopingEffects(), std::vector<std::string>{loop});
    h.move(0, s.at(0, 7));
    h.step();
    EXPECT_EQ(s.chainCells().size(), 8u);
    EXPECT_FALSE(s.board->isLongChainSoundOn);
    EXPECT_TRUE(h.sound()->loopingEffects().empty());
    s.lift(0, 7);
}

TEST(ChainDrawTest, TwoBallChainIsLetGo) {
    Harness h;
    buildBoard({"rr"});
    BoardScene s(h);
    s.finishIntro();
    // the grid frame covers the board: a chain started on it sends the power-up button out
    auto* frame = engine::Sprite::make();  // the grid frame is a picture
    frame->setAnchor({0, 0});
    frame->setPosition(0, 0);
    frame->setSize({640, 960});
    s.hud->add(frame);
    s.hud->m_BG = frame;
    s.hud->setPowerUpButtonIn(true);
    PowerUpManager::getInstance()->setPowerUpActive(true);
    s.drawPath({{0, 0}, {0, 1}});
    ASSERT_EQ(s.chainCells().size(), 2u);
    EXPECT_FALSE(s.hud->isPowerUpButtonIn());
    EXPECT_FALSE(PowerUpManager::getInstance()->isActive);
    s.lift(0, 1);
    EXPECT_FALSE(s.board->chain.drawn());
    EXPECT_TRUE(s.board->chain.lines.empty());
    EXPECT_EQ(linesOnBoard(s.board), 0u);
    for (int c : {0, 1}) {
        EXPECT_EQ(s.tile(0, c)->requestedState, 0);
        EXPECT_EQ(s.tile(0, c)->currentState, 0);
        EXPECT_FALSE(s.tile(0, c)->isInChain);
    }
    EXPECT_TRUE(s.hud->isPowerUpButtonIn());
    EXPECT_TRUE(PowerUpManager::getInstance()->isActive);
    EXPECT_TRUE(s.board->canStartChain);
    EXPECT_EQ(s.board->collapsesStarted, 0);
    // the next chain can start at once
    s.drawPath({{0, 0}, {0, 1}});
    EXPECT_EQ(s.chainCells().size(), 2u);
    s.lift(0, 1);
}

TEST(ChainDrawTest, LongerChainIsHandedOnWithItsLinesRotated) {
    Harness h;
    buildBoard({"rr", " rr", "   r"});
    BoardScene s(h);
    s.finishIntro();
    s.drawPath({{0, 0}, {0, 1}, {1, 2}, {2, 3}, {1, 2}, {1, 1}});
    const Cells chain{{0, 0}, {0, 1}, {1, 2}, {1, 1}};
    ASSERT_EQ(s.chainCells(), chain);
    ASSERT_EQ(s.board->chain.lines.size(), 3u);
    // -atan2(dy, dx) - 90: right -90, down-right -45, left -270
    const float rotations[3] = {-90, -45, -270};
    std::vector<engine::Ref<engine::Node>> lines;
    for (size_t i = 0; i < 3; ++i) {
        auto* line = dynamic_cast<MyLine*>(s.board->chain.lines[i].get());
        ASSERT_NE(line, nullptr);
        lines.emplace_back(line);
        Gem* from = s.tile(chain[i].first, chain[i].second);
        Gem* to = s.tile(chain[i + 1].first, chain[i + 1].second);
        EXPECT_NEAR(line->rotation(), rotations[i], 0.01) << "line " << i;
        EXPECT_EQ(line->position(), from->position());
        EXPECT_EQ(line->anchor(), engine::Point(0, 0.5f));
        EXPECT_EQ(line->z(), to->z() - 200);
        EXPECT_EQ(line->parent(), s.board->boardNode);
    }
    const int before = s.board->collapsesStarted;
    s.lift(1, 1);
    EXPECT_EQ(s.board->collapsesStarted, before + 1);
    EXPECT_FALSE(s.board->isChaining);
    EXPECT_EQ(s.board->chain.reference.get(), nullptr);
    // The collapse got the chain as drawn, its lines with it.
    if (s.board->chain.drawn()) {
        ASSERT_EQ(s.board->chain.lines.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.board->chain.lines[i].get(), lines[i].get());
    }
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            Gem* g = s.tile(row, col);
            if (!g) continue;  // a cell the collapse has emptied
            EXPECT_FALSE(g->isInChain);
            EXPECT_EQ(g->rowBeforeFall, row);
        }
}

TEST(ChainDrawTest, NoChainBeforeTheDropInEnds) {
    Harness h;
    buildBoard({"rrr"});
    BoardScene s(h);
    h.step(60);
    s.drawPath({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_TRUE(s.chainCells().empty());
    s.lift(0, 2);
    EXPECT_EQ(s.board->collapsesStarted, 0);
}

TEST(ChainDrawTest, BlockerBombOrVoidStartsNoChain) {
    for (const char* row : {"K", "B", "X", "T"}) {
        Harness h;
        buildBoard({std::string(row) + "rr"});
        BoardScene s(h);
        s.finishIntro();
        s.drawPath({{0, 0}, {0, 1}, {0, 2}});
        EXPECT_EQ(s.board->chain.reference.get(), nullptr) << row;
        EXPECT_TRUE(s.chainCells().empty()) << row;
        s.lift(0, 2);
        EXPECT_FALSE(s.board->isChaining);
    }
}

// The chained tiles' states follow the chain every 0.2 s: the head 1, the rest 4 above 8 tiles.
TEST(ChainDrawTest, TickMovesChainedTilesThroughTheirStates) {
    Harness h;
    buildBoard({"rrrrrrrr", "       r"});
    BoardScene s(h);
    s.finishIntro();
    Cells path;
    for (int c = 0; c < 8; ++c) path.push_back({0, c});
    path.push_back({1, 7});
    s.drawPath(path);
    h.advance(0.25);
    EXPECT_EQ(s.tile(1, 7)->requestedState, 1);
    for (int c = 1; c < 8; ++c) EXPECT_EQ(s.tile(0, c)->currentState, 4) << c;
    h.move(0, s.at(0, 7));
    h.step();
    h.advance(0.25);
    EXPECT_EQ(s.tile(0, 7)->currentState, 1);
    for (int c = 1; c < 7; ++c) EXPECT_EQ(s.tile(0, c)->currentState, 3) << c;
    // a ball back at 3 in a chain of 8 runs at 0.5 x 8
    EXPECT_FLOAT_EQ(s.tile(0, 3)->animNode->speed(), 4.0f);
    s.lift(0, 7);
}

TEST(ChainDrawTest, ProximityCleanerInTheChainPreviewsItsBlast) {
    Harness h;
    buildBoard({"rS", "vJ"});
    BoardScene s(h);
    s.finishIntro();
    s.drawPath({{0, 0}, {0, 1}});
    ASSERT_EQ(s.chainCells().size(), 2u);
    // the cleaner at (0, 1) catches (0, 0), (0, 2), (1, 0), (1, 1), (1, 2)
    for (auto [row, col] : Cells{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}})
        EXPECT_TRUE(s.tile(row, col)->isPcEffectOn) << row << "," << col;
    EXPECT_FALSE(s.tile(2, 1)->isPcEffectOn);
    EXPECT_TRUE(s.tile(1, 1)->pcEffectNode->visible());
    s.lift(0, 1);
    for (auto [row, col] : Cells{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}) {
        EXPECT_FALSE(s.tile(row, col)->isPcEffectOn);
        EXPECT_FALSE(s.tile(row, col)->isMarked);
    }
}

// A finger lifted while the game is paused, or a touch the engine cancels, lets the chain go:
// no collapse, and the next touch draws again.
TEST(ChainDrawTest, PausedLiftOrCancelledTouchLetsTheChainGo) {
    for (bool cancel : {false, true}) {
        Harness h;
        buildBoard({"rrr"});
        BoardScene s(h);
        s.finishIntro();
        s.drawPath({{0, 0}, {0, 1}, {0, 2}});
        ASSERT_EQ(s.chainCells().size(), 3u);
        if (cancel) {
            engine::TouchRouter::shared().cancelAll();
        } else {
            s.game->gameState = GAME_STATE_PAUSED;
            s.lift(0, 2);
            s.game->gameState = GAME_STATE_PLAYING;
        }
        h.step();
        EXPECT_EQ(s.board->collapsesStarted, 0) << cancel;
        EXPECT_FALSE(s.board->isChaining);
        EXPECT_EQ(linesOnBoard(s.board), 0u);
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(s.tile(0, c)->isInChain);
        s.drawPath({{0, 0}, {0, 1}});
        EXPECT_EQ(s.chainCells().size(), 2u) << cancel;
        s.lift(0, 1);
    }
}

// Cells holding the placeholders "em" or "empty" (as during a move's resolution) are no tiles:
// the hit test, the blast preview and the end of the touch pass them by.
TEST(ChainDrawTest, PlaceholderCellsAreSkippedByEveryWalker) {
    Harness h;
    buildBoard({"rSr", "r r"});
    BoardScene s(h);
    s.finishIntro();
    for (auto [row, col, text] : {std::tuple{0, 2, "empty"}, std::tuple{1, 1, "em"}}) {
        s.tile(row, col)->removeFromParent();
        dynamic_cast<engine::List*>(s.board->grid->at(size_t(row)))->replaceAt(size_t(col), engine::Str::make(text));
    }
    EXPECT_EQ(s.board->getGemAtStagePointWithPoint(s.at(0, 2)), nullptr);
    EXPECT_EQ(s.board->getGemAtStagePointWithPoint(s.at(1, 1)), nullptr);
    // The finger crosses both holes: nothing joins there, and the cleaner's preview passes them by.
    s.drawPath({{0, 0}, {0, 1}, {0, 2}, {1, 1}});
    EXPECT_EQ(s.chainCells(), (Cells{{0, 0}, {0, 1}}));
    for (auto [row, col] : Cells{{0, 0}, {1, 0}, {1, 2}})
        EXPECT_TRUE(s.tile(row, col)->isPcEffectOn) << row << "," << col;
    s.lift(1, 1);
    EXPECT_FALSE(s.board->chain.drawn());
    for (auto [row, col] : Cells{{0, 0}, {0, 1}, {1, 0}, {1, 2}}) {
        EXPECT_FALSE(s.tile(row, col)->isInChain);
        EXPECT_FALSE(s.tile(row, col)->isPcEffectOn);
    }
}
