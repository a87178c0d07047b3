// The level scene as it is built: the game layer's children in their order, z-orders and tags,
// the stadium's live copy above the grid frame, and the HUD's layout step with its children.
#include <gtest/gtest.h>

#include <vector>

#include "../gameplay/BoardFixture.h"
#include "engine/ClipPlayer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/Ambient.h"
#include "ingame/AmbientLayer.h"
#include "ingame/BackGroundLayer.h"
#include "ingame/Character.h"
#include "ingame/FlashText.h"
#include "ingame/GameObjectLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/GlassBreakEffect.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "ingame/ScoreText.h"
#include "ingame/StadiumPlaceholder.h"
#include "ingame/TopLayer.h"
#include "ui/LoadingScreen.h"

using engine::Point;
using engine::testing::Harness;

namespace {

// The level scene of a loaded level, on the stage.
GamePlay* buildScene(Harness& h, int level) {
    boardtest::loadLevel(level);
    engine::Scene* scene = GamePlay::scene(level);
    h.runScene(scene);
    return dynamic_cast<GamePlay*>(scene->childByTag(GamePlay::kSceneTag));
}

}  // namespace

TEST(LevelSceneTest, TheGameLayerBuildsItsChildrenInOrderWithTheirZOrders) {
    Harness h;
    GamePlay* game = buildScene(h, 3);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tag(), 100);
    EXPECT_EQ(game->isChallengeGame, 0);
    EXPECT_FALSE(game->isGameOver);
    ASSERT_NE(game->backGroundLayer, nullptr);
    ASSERT_NE(game->topLayer, nullptr);
    ASSERT_EQ(game->inGameUI, InGameUI::current());
    ASSERT_EQ(game->puzzleLayer, PuzzleLayer::current());
    ASSERT_NE(game->loadingScreen, nullptr);
    EXPECT_EQ(LevelScreens::current(), game->inGameUI);

    // Children are kept in draw order (z, then the order they were added): the background, the
    // stadium and the board at 0 in that order, then the HUD at 100 and the overlay at 102.
    const std::vector<engine::Node*> want{game->backGroundLayer, game->topLayer, game->puzzleLayer, game->inGameUI,
                                          game->loadingScreen};
    EXPECT_EQ(game->children(), want);
    const std::vector<int> zs{0, 0, 0, 100, 102};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i]->z(), zs[i]) << i;
    EXPECT_FALSE(game->loadingScreen->visible());
    EXPECT_EQ(game->inGameUI->gamePlay, game);
    EXPECT_EQ(game->inGameUI->topLayer, game->topLayer);
    EXPECT_EQ(game->puzzleLayer->getGameState(), GAME_STATE_INTRO);

    game->playAnimationForLoadingScreen();
    EXPECT_TRUE(game->loadingScreen->visible());
    EXPECT_TRUE(game->inGameUI->isLoadingOverlayShown());
    InGameUI* old = game->inGameUI;
    GamePlay::leaveLevel();
    EXPECT_EQ(InGameUI::current(), nullptr);
    EXPECT_EQ(old->animationManager, nullptr) << "leaving releases the HUD's own manager";
    // Asked for after the level was left, the HUD is read afresh, without children until a
    // game layer lays it out.
    InGameUI* fresh = InGameUI::getInstance();
    EXPECT_NE(fresh, old);
    EXPECT_NE(fresh->m_BG, nullptr);
    EXPECT_NE(fresh->animationManager, nullptr);
    EXPECT_EQ(fresh->scoreBoard, nullptr);
    EXPECT_EQ(fresh->flashText, nullptr);
}

TEST(LevelSceneTest, TheStadiumStandsOnTheGridFrameWithLiveCrowdAndBatsman) {
    Harness h;
    GamePlay* game = buildScene(h, 3);
    ASSERT_NE(game, nullptr);
    const float d = GameSharedData::getSharedInstance()->designScale;
    BackGroundLayer* bg = game->backGroundLayer;
    ASSERT_NE(bg->m_grid, nullptr);
    ASSERT_NE(bg->m_Sky, nullptr);
    // The layout draws at twice the design size: 0.5 there, times the design scale here.
    EXPECT_FLOAT_EQ(bg->m_grid->scale(), 0.5f * d);
    EXPECT_FLOAT_EQ(bg->m_Sky->scale(), 0.5f * d);
    // The stadium rectangle is the scaled grid frame's box, not the 640 × d square.
    const engine::Rect grid = bg->m_grid->boundingBox();
    EXPECT_EQ(GameSharedData::getSharedInstance()->stadiumRect, grid);
    EXPECT_FLOAT_EQ(grid.size.height, 648.0f * 0.5f * d);  // the board's 640 pixels and a margin below

    TopLayer* top = game->topLayer;
    EXPECT_EQ(top->position(), Point(0, grid.size.height));
    ASSERT_NE(top->m_ambientLayer, nullptr);
    ASSERT_NE(top->m_gameObjectLayer, nullptr);
    ASSERT_EQ(top->children().size(), 2u);
    EXPECT_EQ(top->children()[0], top->m_ambientLayer.get()) << "the crowd is drawn first";
    EXPECT_EQ(top->children()[1], top->m_gameObjectLayer.get());
    EXPECT_FLOAT_EQ(top->m_ambientLayer->scale(), 0.5f * d);
    EXPECT_FLOAT_EQ(top->m_gameObjectLayer->scale(), 0.5f * d);

    // One live node per placeholder, where the placeholder stood; the crowd copies its scale.
    ASSERT_EQ(top->m_ambientLayer->children().size(), 1u);
    auto* crowd = dynamic_cast<Ambient*>(top->m_ambientLayer->children()[0]);
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(crowd->position(), Point(0, 110));
    ASSERT_NE(crowd->animationNode, nullptr);
    EXPECT_EQ(crowd->animationNode->section(), "International_stadium");
    EXPECT_TRUE(crowd->animationNode->looping());
    ASSERT_EQ(top->m_gameObjectLayer->children().size(), 1u);
    Character* batsman = top->m_gameObjectLayer->character;
    ASSERT_NE(batsman, nullptr);
    EXPECT_EQ(top->m_gameObjectLayer->children()[0], batsman);
    EXPECT_EQ(batsman->position(), Point(260, 90));
    EXPECT_FLOAT_EQ(batsman->scale(), 1.0f);
    GamePlay::leaveLevel();
}

TEST(LevelSceneTest, PlaceholdersAreKnownByTheirTextureFileOnly) {
    struct Case {
        const char* key;
        const char* name;
    };
    const Case cases[] = {{"stadium_temp.png", "stadium_temp.png"},
                          {"Resources/art/batsman_temp.png", "batsman_temp.png"},
                          {"sheet=batsman_temp.png", "batsman_temp.png"},
                          {"a/b=c/stadium_temp.png", "stadium_temp.png"},
                          {"Stadium/", ""}};
    for (const Case& c : cases) EXPECT_EQ(placeholderFileName(c.key), c.name) << c.key;

    // A layer with two batsman placeholders and one that is no placeholder: two batsmen, the
    // later one the one the score keeper plays; the crowd node copies its placeholder's scale.
    Harness h;
    engine::Ref<GameObjectLayer> layout(GameObjectLayer::create());
    for (const char* file : {"batsman_temp.png", "stadium_temp.png", "batsman_temp.png"}) {
        engine::Sprite* s = engine::Sprite::fromFile(file);
        s->setScale(0.8f);
        layout->add(s);
    }
    engine::Ref<GameObjectLayer> copy(layout->duplicate());
    ASSERT_EQ(copy->children().size(), 2u);
    EXPECT_EQ(copy->character, copy->children()[1]);
    EXPECT_FLOAT_EQ(copy->character->scale(), 1.0f);

    engine::Ref<AmbientLayer> stand(AmbientLayer::create());
    engine::Sprite* s = engine::Sprite::fromFile("stadium_temp.png");
    s->setScale(0.8f);
    s->setPosition(12, 34);
    stand->add(s);
    stand->add(engine::Sprite::fromFile("batsman_temp.png"));
    engine::Ref<AmbientLayer> crowd(stand->duplicate());
    ASSERT_EQ(crowd->children().size(), 1u);
    EXPECT_FLOAT_EQ(crowd->children()[0]->scale(), 0.8f);
    EXPECT_EQ(crowd->children()[0]->position(), Point(12, 34));
}

// The HUD's layout step, checked on the built tree against the geometry it is given: W × H the
// window, d the design scale, g the grid box height, s the score board frame's height.
TEST(LevelSceneTest, TheHudPlacesItsMembersAndChildrenWithTheirZOrders) {
    Harness h;
    GamePlay* game = buildScene(h, 3);
    ASSERT_NE(game, nullptr);
    InGameUI* hud = game->inGameUI;
    EXPECT_TRUE(h.alerts().empty()) << "every member of the HUD layout is bound";
    const engine::Size win = engine::Stage::shared().winSize();
    const float W = win.width, H = win.height, d = GameSharedData::getSharedInstance()->designScale;
    ASSERT_TRUE(hud->m_BG && hud->m_topBG && hud->m_scoreBoard && hud->m_color && hud->appealNode &&
                hud->noBallAppealNode && hud->m_powerUpExit && hud->m_powerUpEntry && hud->cardButton &&
                hud->m_pauseButton && hud->m_pauseMenu);

    const float g = hud->getGridBoundingBox().size.height;
    EXPECT_FLOAT_EQ(g, 648 * 0.5f * d);
    const float s = hud->m_scoreBoard->boundingBox().size.height;
    EXPECT_FLOAT_EQ(s, 100 * 0.5f * d);
    // The layout puts the backdrop two thirds up the window; the board sits that much lower.
    EXPECT_NEAR(GameSharedData::getSharedInstance()->boardOffsetY, H * 2 / 3 - g, 0.01);
    EXPECT_EQ(hud->m_topBG->position().y, g);
    EXPECT_FLOAT_EQ(hud->m_topBG->scale(), 0.5f * d);
    EXPECT_FLOAT_EQ(hud->m_color->scale(), 0.5f * d);
    EXPECT_EQ(hud->m_scoreBoard->position(), Point(0, g));
    EXPECT_EQ(hud->m_scoreBoard->anchor(), Point(0, 0));
    EXPECT_FALSE(hud->m_scoreBoard->visible());
    EXPECT_EQ(hud->appealNode->position(), Point(hud->getGridBoundingBox().size.width / 2, g / 2));
    EXPECT_EQ(hud->m_powerUpEntry->position(), Point(W, g + s));
    for (engine::Node* n :
         {hud->appealNode.get(), hud->m_powerUpExit.get(), hud->m_powerUpEntry.get(), hud->m_pauseButton.get()})
        EXPECT_FLOAT_EQ(n->scale(), 0.5f * d);
    const float cardY = g + s / 2 + (H - g) / 2;
    EXPECT_EQ(hud->cardSlotPositions[0], Point(W / 2 - 87 * d, cardY));
    EXPECT_EQ(hud->cardSlotPositions[2], Point(W / 2 + 87 * d, cardY));

    ASSERT_NE(hud->scoreBoard, nullptr);
    EXPECT_EQ(hud->scoreBoard->position(), Point(W / 2, g + s / 2));
    EXPECT_FLOAT_EQ(hud->scoreBoard->scale(), 0.5f * d);
    EXPECT_EQ(hud->scoreBoardAnimationManager(), hud->scoreBoard->animationManager.get());
    ASSERT_NE(hud->flashText, nullptr);
    EXPECT_EQ(hud->flashText->position(), Point(hud->getGridBoundingBox().size.width / 2, g / 2));
    EXPECT_FLOAT_EQ(hud->flashText->scale(), 0.5f * d);
    EXPECT_EQ(hud->flashText->animationManager->running(), "GetReady_In");
    EXPECT_TRUE(hud->flashText->sixAnimation->visible());
    ASSERT_NE(hud->scoreText, nullptr);
    EXPECT_EQ(hud->scoreText->position(), Point(0, 0));
    EXPECT_FALSE(hud->scoreText->scoreText->visible());
    EXPECT_FALSE(hud->scoreText->outText->visible());
    ASSERT_NE(hud->glassBreakEffect, nullptr);
    EXPECT_EQ(hud->glassBreakEffect->animationManager->running(), "Normal");
    EXPECT_EQ(hud->ftuePopUp, nullptr) << "level 3 is no tutorial level";

    // The z-orders of the HUD's children that exist so far.
    struct Z {
        engine::Node* node;
        int z;
    };
    const Z zs[] = {{hud->m_topBG.get(), -1000},        {hud->m_scoreBoard.get(), 1003},
                    {hud->m_powerUpExit.get(), 1001},   {hud->scoreBoard.get(), 2000},
                    {hud->scoreText.get(), 4000},       {hud->flashText.get(), 5015},
                    {hud->glassBreakEffect.get(), 8000}};
    for (const Z& z : zs) {
        EXPECT_EQ(z.node->parent(), hud);
        EXPECT_EQ(z.node->z(), z.z) << z.node->name();
    }
    // The score text and the crack are moved down by the board's offset.
    const float o = GameSharedData::getSharedInstance()->boardOffsetY;
    EXPECT_NEAR(hud->scoreText->scoreText->position().y, H / 3 - o, 0.01);
    EXPECT_NEAR(hud->scoreText->outText->position().y, H / 3 - 2 * o, 0.01);
    EXPECT_NEAR(hud->glassBreakEffect->rootNode->position().y, H / 2 - o, 0.01);

    // The board hangs below the layout's grid marker: its cells fill the grid box.
    PuzzleLayer* board = game->puzzleLayer;
    const float cell = board->cellSize;
    const Point topLeft = board->boardNode->position() + board->boardAnchor->position();
    EXPECT_NEAR(topLeft.x, cell / 2, 0.01);
    EXPECT_NEAR(topLeft.y, g - cell / 2, 0.5);
    GamePlay::leaveLevel();
}
