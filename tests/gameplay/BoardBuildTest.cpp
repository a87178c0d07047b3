// Building the board from a level's layout: tile kinds, colours and generator draws in the
// layout's order, the drop-in on the frame clock, and the layouts the factories don't know.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "BoardFixture.h"
#include "engine/FakeJavaSide.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gameplay/BlockerGem.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/SpecialGem.h"
#include "gameplay/VoidGem.h"
#include "gameplay/WicketBomb.h"

using boardtest::BoardScene;
using boardtest::Lcg;
using engine::testing::Harness;

namespace {

// What the model expects of one cell. voidPicture and visible are compared just for TVOID cells,
// and voidPicture stays empty for the other kinds.
struct Expected {
    int type = 0;
    int color = 0;
    std::string colorId;
    std::string voidPicture = {};
    bool visible = true;
};

// Builds the entry of a cell that is not a void, so the picture stays empty and visible keeps its
// default.
Expected tile(int type, int color, std::string colorId) { return {type, color, std::move(colorId), {}, true}; }

// What the layout must give, drawing from an independent generator in the same order.
std::vector<std::vector<Expected>> expectedBoard(Lcg& lcg) {
    // The caller's generator is taken by reference and left just past the last draw of the layout,
    // so the test can go on to compare the next value with the game's.
    LevelManager* lm = LevelManager::getInstance();
    std::vector<std::vector<Expected>> cells(8, std::vector<Expected>(8));
    // The order of these loops is part of the model. A draw belongs to whichever cell asks for it
    // next, so going row by row would hand the same numbers to other cells.
    for (size_t col = 0; col < lm->gridInit.size(); ++col) {
        for (size_t row = 0; row < lm->gridInit[col].size(); ++row) {
            const LayoutEntry e = decodeLayoutCode(lm->gridInit[col][row]);
            // The layout is indexed column first and the result row first: gridInit[2][1]
            // describes row 1, column 2.
            Expected& x = cells[row][col];
            switch (e.tile) {
                case LayoutTile::DiceBall: {
                    // One draw picks an entry of colorDice by remainder, so with five entries a
                    // draw of 12 takes index 2. A colour listed twice comes up twice as often. The
                    // size is the divisor, so the list must not be empty.
                    const int n = lm->colorDice[size_t(lcg.next() % long(lm->colorDice.size()))];
                    x = tile(n, n, std::to_string(n));
                    break;
                }
                case LayoutTile::FixedBall: x = tile(e.value, e.value, std::to_string(e.value)); break;
                // From here to the rainbow the values are fixed and take no draw. colorId alone
                // does not tell the kinds apart: special tile and joker share "100", and the two
                // bombs and the rainbow share "101".
                case LayoutTile::SpecialTile: x = tile(SPECIALTILE, 100, "100"); break;
                case LayoutTile::Blocker: x = tile(BLOCKER, 0, "102"); break;
                case LayoutTile::TimeBomb: x = tile(TIMEBOMB, 0, "101"); break;
                case LayoutTile::WicketBomb: x = tile(WICKETBOMB, 0, "101"); break;
                case LayoutTile::Joker: x = tile(JOKER, 0, "100"); break;
                case LayoutTile::RainBow: x = tile(RAINBOW, 0, "101"); break;
                // A visible void costs one draw, reduced to 0..99, to choose its picture. A hidden
                // one takes its picture from the code and costs none, so mixing up the two would
                // shift the draws of the cells after it.
                case LayoutTile::VisibleVoid: x = {TVOID, 0, "", voidPictureForDraw(lcg.next() % 100), true}; break;
                case LayoutTile::HiddenVoid: x = {TVOID, 0, "", hiddenVoidPicture(e.value), false}; break;
                case LayoutTile::Unknown: ADD_FAILURE() << "shipped layouts use known codes"; break;
            }
        }
    }
    return cells;
}

}  // namespace

// Level 36 holds every kind: dice balls, a fixed ball, voids (visible and hidden), blockers, a
// wicket bomb, a joker, a special tile, a time bomb and a rainbow.
TEST(BoardBuildTest, ShippedLevelGivesTheLayoutsTilesInColumnOrderWithItsDraws) {
    Harness h;
    boardtest::loadLevel(36);
    Lcg lcg(LevelManager::getInstance()->seed);
    // The model keeps its own generator state, so running it before the scene is built uses up
    // none of the numbers the board will get from lrand48.
    const auto expected = expectedBoard(lcg);
    BoardScene s(h);

    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            SCOPED_TRACE("row " + std::to_string(row) + " col " + std::to_string(col));
            Gem* g = s.tile(row, col);
            ASSERT_NE(g, nullptr);
            const Expected& x = expected[row][col];
            EXPECT_EQ(g->tileType, x.type);
            EXPECT_EQ(g->color, x.color);
            EXPECT_EQ(g->colorId, x.colorId);
            EXPECT_EQ(g->row, row);
            EXPECT_EQ(g->col, col);
            if (x.type == TVOID) {
                auto* v = dynamic_cast<VoidGem*>(g);
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(v->picture->pictureName(), x.voidPicture);
                EXPECT_EQ(v->visible(), x.visible);
                EXPECT_EQ(v->z(), -200);
                // The large count keeps a void standing under hits: one hit takes it from 2000 to
                // 1999.
                EXPECT_EQ(v->hitsLeft, 2000);
            } else {
                EXPECT_EQ(g->z(), 5);
            }
            if (x.type == WICKETBOMB) {
                EXPECT_EQ(g->hitsLeft, LevelManager::getInstance()->wicketBombHitsToDestroy);
            }
            if (x.type == BLOCKER) {
                // A new blocker has one hit left whatever the level says; the level's number goes
                // into hitsTotal.
                EXPECT_EQ(g->hitsLeft, 1);
                EXPECT_EQ(g->hitsTotal, LevelManager::getInstance()->blockerHitsToDestroy);
            }
            if (x.type == TIMEBOMB) {
                // Zero is the time bomb's normal starting count. takeHit answers Spent for it, not
                // Destroyed.
                EXPECT_EQ(g->hitsLeft, 0);
            }
            if (x.type == SPECIALTILE) {
                EXPECT_EQ(dynamic_cast<SpecialGem*>(g)->explosionKind, 1);
            }
        }
    }
    // The board drew exactly as often as the model: the generators agree on the next value.
    EXPECT_EQ(lrand48(), lcg.next());
    // Voids count too: 8 x 8 cells give 64, and none has landed before the first frame.
    EXPECT_EQ(s.board->introTilesLeft, 64);
    EXPECT_TRUE(s.board->isReady());
    EXPECT_FALSE(s.board->isIntroDone());
}

TEST(BoardBuildTest, MixedColumnMakesItsTilesWithExactlyTwoDraws) {
    Harness h;
    boardtest::loadLevel(36);
    LevelManager* lm = LevelManager::getInstance();
    lm->gridInit = boardtest::layoutFromRows({});  // all fixed balls: no draws
    // Column 0 from row 0 down: two fixed balls, a dice ball, a visible void, a blocker, a wicket
    // bomb, a joker and a rainbow. Just codes 1 and 9 draw.
    lm->gridInit[0] = {101, 102, 1, 9, 4, 6, 7, 8};
    // Puts the game's generator back to the seed, so draws made while loading do not count. It has
    // to come after loadLevel and before the scene is built.
    srand48(lm->seed);
    Lcg lcg(lm->seed);
    // Taken in row order: the dice ball in row 2 draws before the void in row 3.
    const int dice = lm->colorDice[size_t(lcg.next() % long(lm->colorDice.size()))];
    const char* voidPicture = voidPictureForDraw(lcg.next() % 100);
    BoardScene s(h);

    const int types[8] = {TRED, TVIOLET, dice, TVOID, BLOCKER, WICKETBOMB, JOKER, RAINBOW};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(s.tile(row, 0)->tileType, types[row]) << "row " << row;
    EXPECT_EQ(dynamic_cast<VoidGem*>(s.tile(3, 0))->picture->pictureName(), voidPicture);
    EXPECT_TRUE(s.tile(3, 0)->visible());
    // A missing or a third draw would leave the game's generator at another place in the sequence,
    // and the next values would differ.
    EXPECT_EQ(lrand48(), lcg.next());
}

TEST(BoardBuildTest, HiddenVoidCodesCarryTheirNumberedPicture) {
    Harness h;
    boardtest::loadLevel(36);
    LevelManager* lm = LevelManager::getInstance();
    lm->gridInit = boardtest::layoutFromRows({});
    // Column 2, row 1, which the loop below looks up as row 1, column 2. The picture number is the
    // code less 1000: 1005 gives void_5.png.
    lm->gridInit[2][1] = 1005;
    lm->gridInit[3][4] = 1010;
    BoardScene s(h);
    for (auto [row, col, picture] : {std::tuple{1, 2, "void_5.png"}, std::tuple{4, 3, "void_10.png"}}) {
        auto* v = dynamic_cast<VoidGem*>(s.tile(row, col));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->picture->pictureName(), picture);
        EXPECT_FALSE(v->visible());
    }
}

// Row r lands 1.5 + 0.05 r s after the board enters (90 + 3 r frames); voids after 0.001 s.
TEST(BoardBuildTest, DropInLandsRowByRowOnTheFrameClockAndEndsTheIntro) {
    Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    int voids = 0, perRow[8] = {};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) (s.tile(row, col)->tileType == TVOID ? voids : perRow[row]) += 1;
    // Without a void in the level the checkpoint at frame 1 would have no landing to see.
    ASSERT_GT(voids, 0);

    // The model of the landings. At 60 frames a second 0.001 s is over within the first frame, so
    // voids count from frame 1. Row 0 follows at frame 90 and row 7 at 90 + 3 * 7 = 111.
    auto landedBy = [&](int frame) {
        int n = frame >= 1 ? voids : 0;
        for (int row = 0; row < 8; ++row)
            if (frame >= 90 + 3 * row) n += perRow[row];
        return n;
    };
    int frame = 0;
    // The pairs stand on both sides of a landing: 89 and 90 for row 0, 92 and 93 for row 1, 110
    // and 111 for row 7, which ends the intro.
    for (int checkpoint : {1, 89, 90, 92, 93, 110, 111}) {
        // Checkpoints are absolute frames but step takes a number of frames, so the calls advance
        // 1, 88, 1, 2, 1, 17 and 1.
        h.step(checkpoint - frame);
        frame = checkpoint;
        EXPECT_EQ(s.board->introTilesLeft, 64 - landedBy(frame)) << "frame " << frame;
        EXPECT_EQ(s.board->isIntroDone(), frame >= 111) << "frame " << frame;
    }
    // At rest every tile stands in its cell.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            EXPECT_EQ(s.tile(row, col)->position(), engine::Point(col * s.board->cellSize, -row * s.board->cellSize));
    EXPECT_EQ(s.board->introTilesLeft, 0);
}

TEST(BoardBuildTest, SameSeedGivesTheSameBoardTwice) {
    std::vector<std::string> first, second;
    // Each pass has its own harness and scene, both gone before the next begins. No srand48 is
    // called here: loading the level and building the scene must by themselves bring back the same
    // sequence.
    for (auto* out : {&first, &second}) {
        Harness h;
        boardtest::loadLevel(36);
        BoardScene s(h);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                Gem* g = s.tile(row, col);
                auto* v = dynamic_cast<VoidGem*>(g);
                // One text per cell, such as "5/5" for a ball of colour 5. A void adds its
                // picture, so a changed picture draw shows as well.
                out->push_back(g->colorId + "/" + std::to_string(g->tileType) + (v ? v->picture->pictureName() : ""));
            }
    }
    EXPECT_EQ(first, second);
}

// A code the factories don't know, and a layout that leaves cells open, still give 64 tiles,
// so the drop-in ends.
TEST(BoardBuildTest, UnknownCodesAndShortLayoutsBecomeDiceBalls) {
    Harness h;
    boardtest::loadLevel(36);
    LevelManager* lm = LevelManager::getInstance();
    lm->gridInit = boardtest::layoutFromRows({});
    // Layout indices are column first, so this is row 2, column 1, and the 777 below is row 5,
    // column 4.
    lm->gridInit[1][2] = 0;
    lm->gridInit[4][5] = 777;
    lm->gridInit[7].resize(6);  // rows 6 and 7 of the last column missing
    BoardScene s(h);
    for (auto [row, col] : {std::pair{2, 1}, std::pair{5, 4}, std::pair{6, 7}, std::pair{7, 7}}) {
        Gem* g = s.tile(row, col);
        ASSERT_NE(g, nullptr) << row << "," << col;
        // The colour comes from a draw, so the check is just that the tile is one of the colour
        // balls.
        EXPECT_TRUE(isColourTile(g->tileType));
    }
    EXPECT_TRUE(h.logged("unknown layout code 777"));
    // The last row lands after 1.5 + 0.05 * 7 = 1.85 s. The intro ends when no tile is left to
    // land, the filled-in ones included.
    s.finishIntro();
    EXPECT_TRUE(s.board->isIntroDone());
    EXPECT_EQ(s.board->introTilesLeft, 0);
}

TEST(BoardBuildTest, PowerUpAccessFollowsTheLevelNumberAndTutorial) {
    struct Case {
        int level;
        bool tutorial;
        bool touchable, canClose, tappable;
    };
    for (const Case& c :
         {Case{11, false, true, false, true}, Case{12, false, true, true, true}, Case{12, true, false, false, false}}) {
        Harness h;
        boardtest::loadLevel(36);
        LevelManager* lm = LevelManager::getInstance();
        // The tiles stay those of level 36; just the number and the tutorial flag change. Both
        // must be set before the scene is built, because the checks read the board without
        // stepping a frame.
        lm->currentLevel = c.level;
        lm->isTutorialLevel = c.tutorial;
        BoardScene s(h);
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.tutorial ? " tutorial" : ""));
        EXPECT_EQ(s.board->isBoardTouchable, c.touchable);
        EXPECT_EQ(s.hud->canClosePowerUps, c.canClose);
        EXPECT_EQ(s.board->isTappable, c.tappable);
        // The level manager is shared and outlives this scene, so the flag would carry over into
        // later tests.
        lm->isTutorialLevel = false;
    }
}

TEST(BoardBuildTest, FactoryOfAKindAnswersNullWhereThereIsNone) {
    Harness h;
    boardtest::loadLevel(36);
    BoardScene s(h);
    // The argument is a tile type, not a layout code: 8 has no factory here, though as a layout
    // code it means a rainbow.
    EXPECT_EQ(s.board->getTileType(0), nullptr);
    EXPECT_EQ(s.board->getTileType(8), nullptr);
    EXPECT_EQ(s.board->getTileType(15), nullptr);
    EXPECT_TRUE(h.logged("Bug : Its not possible"));
    Gem* joker = s.board->getTileType(JOKER);
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(joker->colorId, "100");
    // Type 4 is the ball of colour 4, while layout code 4 is a blocker.
    EXPECT_EQ(s.board->getTileType(4)->colorId, "4");
    // A row or column outside the board answers null.
    EXPECT_EQ(s.board->getGemWithRowAndCol(-1, 0), nullptr);
    EXPECT_EQ(s.board->getGemWithRowAndCol(0, 8), nullptr);
}

namespace {

// Counts the touches that reach it after the board has seen them.
struct LaterDelegate : engine::TouchHandler {
    int began = 0;
    bool touchBegan(engine::TouchPoint*) override {
        ++began;
        return true;
    }
};

}  // namespace

// The construction steps that the other tests do not reach: nodes and their placement, the
// first-game event, the objectives listener, the power-up manager, the touch delegate, the
// smallest special-tile length, the music, the background observer and the challenge pause button.
TEST(BoardBuildTest, ConstructionSetsUpNodesServicesAndState) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "challenge" : "level");
        Harness h;
        boardtest::loadLevel(36);
        LevelManager* lm = LevelManager::getInstance();
        // Must precede the scene, since the board works out its smallest chain length while it is
        // built.
        lm->specialTileSlots[3].chainLength = 5;  // the smallest need not be the first slot
        InGameUI* hud = InGameUI::getInstance();
        // The HUD gets a bare pointer, so this reference keeps the button alive for the pass. The
        // pointer is cleared at the end of the pass, before the reference goes.
        engine::Ref<engine::Node> pauseButton(engine::Node::make());
        hud->m_pauseButton = pauseButton.get();
        // Set after loadLevel, which turns challenge mode off, and put back once the scene is
        // built because the flag is static.
        ChallengeEngine::isChallengeMode = challenge;
        BoardScene s(h);
        ChallengeEngine::isChallengeMode = false;
        PuzzleLayer* b = s.board;

        const float ds = GameSharedData::getSharedInstance()->designScale;
        EXPECT_EQ(b->boardAnchor->parent(), b);
        EXPECT_EQ(b->boardAnchor->z(), 112);
        EXPECT_EQ(b->boardAnchor->position(),
                  engine::Point(boardtest::kMarkerX,
                                boardtest::kMarkerY - GameSharedData::getSharedInstance()->boardOffsetY - 8 * ds));
        EXPECT_EQ(b->boardNode->parent(), b->boardAnchor);
        // Half a cell to the right, because tiles are placed by their centres. With a design scale
        // of 1 a cell is 40 wide, so column 0 is centred at x = 20 and column 2 at x = 100.
        EXPECT_EQ(b->boardNode->position(), engine::Point(b->cellSize / 2, 0));
        EXPECT_FLOAT_EQ(b->cellSize, 40 * ds);
        EXPECT_EQ(b->handSprite->parent(), b->boardNode);
        EXPECT_EQ(b->handSprite->pictureName(), "hand.png");
        EXPECT_FALSE(b->handSprite->visible());
        EXPECT_EQ(b->handSprite->z(), 4500);
        EXPECT_FLOAT_EQ(b->handSprite->scale(), 0.5f * ds);

        // First game ever: stored and sent once.
        EXPECT_EQ(engine::Settings::shared().intOf("GameStrt", 0), 1);
        // Both passes expect the event, so the stored mark of the first must not reach the second.
        // The assert also guards the [0] below.
        ASSERT_EQ(h.java()->callsOf("logEvent").size(), 1u);
        EXPECT_EQ(h.java()->callsOf("logEvent")[0].args.at(0), engine::JavaArg(std::string("Game_start")));

        const auto& listeners = ConditionManager::getInstance()->listeners;
        EXPECT_NE(std::find(listeners.begin(), listeners.end(), b), listeners.end());
        EXPECT_FALSE(PowerUpManager::getInstance()->isActive);
        // The same list object, not an equal copy: a tile changed in the board's grid is seen by
        // the power-up manager.
        EXPECT_EQ(PowerUpManager::getInstance()->grid.get(), b->grid.get());
        EXPECT_EQ(b->specialTileChainLength, 5);
        EXPECT_TRUE(b->isReady());
        EXPECT_TRUE(b->canStartChain);
        EXPECT_FALSE(b->isIntroDone());
        EXPECT_FALSE(b->isGameOverStarted);
        EXPECT_FALSE(b->isPostGameOver);
        EXPECT_EQ(b->turnCount, 0);
        EXPECT_EQ(h.sound()->music(), "Sound/game_ambience_bg_loop.ogg");
        EXPECT_TRUE(h.sound()->musicPlaying());
        EXPECT_EQ(engine::Notifications::shared().observerCount("event_come_to_background"), 1u);
        // The button was made visible, so in challenge mode it is the board's setup that hides it.
        EXPECT_EQ(pauseButton->visible(), !challenge);

        // The board takes every touch first and does not swallow it.
        EXPECT_TRUE(engine::TouchRouter::shared().has(b));
        LaterDelegate later;
        engine::TouchRouter::shared().addTargeted(&later, s.hud, 5, false);
        // Touches are tried after the drop-in, when the tiles stand in their cells.
        s.finishIntro();
        s.drawPath({{0, 0}});
        s.lift(0, 0);
        // One press gives one call; the move in drawPath does not count. Had the board swallowed
        // the press, the count would be 0.
        EXPECT_EQ(later.began, 1);
        // The delegate is a local of this pass and the router holds its address, so it has to be
        // taken out before it goes.
        engine::TouchRouter::shared().remove(&later);
        hud->m_pauseButton = nullptr;
        boardtest::loadLevel(36);  // the slots back from the constant list
    }
}
