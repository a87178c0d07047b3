// The small layout widgets of the level screen as they load (the result star, the glass crack,
// the score text), and what the level scene does when a layout, a clip or a member is missing:
// it says so and goes on without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Counted.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/SequencePlayer.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/ScoreManager.h"
#include "ingame/BackGroundLayer.h"
#include "ingame/Character.h"
#include "ingame/FlashText.h"
#include "ingame/GlassBreakEffect.h"
#include "ingame/GridTint.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "ingame/ScoreText.h"
#include "ingame/Star.h"
#include "ingame/TopLayer.h"

using engine::testing::Harness;

// The count of live engine objects is compared around one star's whole life, so a star and a
// manager that kept each other alive would show as a difference.
TEST(LevelWidgetsTest, TheStarLoadsAsItsLayoutGivesItAndTakesItsManagerAlong) {
    Harness h;
    { engine::Ref<Star> first(Star::loadStar()); }  // its picture stays in the texture cache
    h.step();
    // The star loaded and dropped above has already filled the texture cache. Without it the
    // cached picture would be counted as left over from the second star. Both counts are taken
    // right after a step, so they compare the same point of a frame.
    const size_t before = engine::Counted::live();
    {
        // The reference ends with this block, before the second count. Held any longer, the star
        // itself would be counted.
        engine::Ref<Star> star(Star::loadStar());
        ASSERT_TRUE(star);
        ASSERT_NE(star->starNode, nullptr);
        EXPECT_FLOAT_EQ(star->scale(), 1.0f) << "the star is not scaled";
        EXPECT_EQ(star->position(), engine::Point(0, 0));
        EXPECT_EQ(star->parent(), nullptr);
        EXPECT_EQ(star->userObject(), nullptr);
        ASSERT_NE(star->animationManager, nullptr);
        EXPECT_EQ(star->animationManager->running(), "") << "the holder runs its sequences";
        for (const char* s : {"In", "Idle"}) EXPECT_TRUE(star->animationManager->has(s)) << s;
    }
    h.step();
    EXPECT_EQ(engine::Counted::live(), before) << "the star's animation manager goes with it";
}

TEST(LevelWidgetsTest, TheBoardTintTakesItsManagerAlongToo) {
    // The measurement is the star's: one load to fill the caches, then a second one between two
    // counts.
    Harness h;
    { engine::Ref<GridTint> first(GridTint::loadGridTint()); }
    h.step();
    const size_t before = engine::Counted::live();
    {
        engine::Ref<GridTint> tint(GridTint::loadGridTint());
        ASSERT_TRUE(tint);
        ASSERT_NE(tint->animationManager, nullptr);
    }
    h.step();
    EXPECT_EQ(engine::Counted::live(), before);
}

TEST(LevelWidgetsTest, TheGlassCrackAndTheScoreTextScaleTheirMembers) {
    Harness h;
    GameSharedData* shared = GameSharedData::getSharedInstance();
    engine::Ref<GlassBreakEffect> glass(GlassBreakEffect::loadGlassEffect());
    ASSERT_TRUE(glass);
    // The crack is sized by designScale, while the score text below is sized by maxScale. The two
    // must not be swapped where the scales differ.
    EXPECT_FLOAT_EQ(glass->rootNode->scale(), 0.5f * shared->designScale);
    EXPECT_EQ(glass->animationManager->running(), "") << "the HUD runs \"Normal\"";
    for (const char* s : {"Normal", "Crack"}) EXPECT_TRUE(glass->animationManager->has(s)) << s;

    engine::Ref<ScoreText> text(ScoreText::loadScoreText());
    ASSERT_TRUE(text);
    EXPECT_TRUE(h.logged("++Loading pauseScreen"));
    EXPECT_TRUE(h.logged("--Loading pauseScreen"));
    for (engine::Node* n : {text->scoreText.get(), text->outText.get(), text->scoreEffect.get()})
        EXPECT_FLOAT_EQ(n->scale(), 0.5f * shared->maxScale);
    // Only the three nodes above take the factor; the picture stays at its own size.
    EXPECT_FLOAT_EQ(text->scoreSprite->scale(), 1.0f);
    EXPECT_FALSE(text->scoreText->visible());
    EXPECT_FALSE(text->outText->visible());
    EXPECT_FALSE(text->blastPending);
    EXPECT_TRUE(text->animationManager->has("TextAnimation"));
    // A member of the wrong kind raises an alert, so an empty list also says that the bound
    // members had the types their fields expect.
    EXPECT_TRUE(h.alerts().empty());
}

TEST(LevelWidgetsTest, AMemberOfTheWrongKindIsReportedAndLeftEmpty) {
    Harness h;
    engine::Ref<ScoreText> text(ScoreText::create());
    // The result tells whether the name is known, not whether the node fitted. A known name with a
    // plain node still gives true, but the field stays null and an alert is raised.
    EXPECT_TRUE(text->bindMember(text.get(), "scoreSprite", engine::Node::make()));
    EXPECT_EQ(text->scoreSprite, nullptr);
    // An unknown name gives false and raises no alert, which is why the list below has four
    // entries for five calls on these widgets.
    EXPECT_FALSE(text->bindMember(text.get(), "somethingElse", engine::Node::make()));
    engine::Ref<ScoreBoard> board(ScoreBoard::create());
    EXPECT_TRUE(board->bindMember(board.get(), "toWin", engine::Node::make()));
    engine::Ref<FlashText> flash(FlashText::create());
    EXPECT_TRUE(flash->bindMember(flash.get(), "BlackTint", engine::Node::make()));
    engine::Ref<InGameUI> hud(InGameUI::create());
    EXPECT_TRUE(hud->bindMember(hud.get(), "m_pauseMenu", engine::Node::make()));
    // The alerts are compared as one list, so their order is the order of the calls, and the
    // number after "line:" is part of the text. Changing that number in a bindMember breaks this
    // test.
    const std::vector<std::string> want{"[Assert error] ScoreText.h function:bindMember line:3",
                                        "[Assert error] ScoreBoard.h function:bindMember line:1",
                                        "[Assert error] FlashText.h function:bindMember line:5",
                                        "[Assert error] InGameUI.h function:bindMember line:11"};
    EXPECT_EQ(h.alerts(), want);
}

// Without any of its resources the level's screens are built empty and every step they take
// later finds nothing to touch.
TEST(LevelWidgetsTest, MissingLayoutsAndClipsAreLoggedAndSkipped) {
    Harness h;
    h.setStrict(false);  // the missing files are the point
    const std::string empty = h.writable() + "no-resources/";
    // The roots are moved before the first loader runs, so that none of them finds its layout.
    engine::Files::shared().setResourceRoots({empty});
    EXPECT_EQ(BackGroundLayer::loadBackGroundLayer(), nullptr);
    EXPECT_EQ(TopLayer::readLayout(), nullptr);
    EXPECT_EQ(Star::loadStar(), nullptr);
    EXPECT_EQ(ScoreBoard::loadScoreBoard(), nullptr);

    engine::Scene* scene = engine::Scene::make();
    // The loaders above give null without a layout, but the HUD is still made. Callers may use it
    // without a check, while its members have to be checked one by one.
    InGameUI* hud = InGameUI::getInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(h.logged("InGameUI: no HUD layout; the level goes on with an empty HUD"));
    scene->add(hud);
    // The layout step runs on the empty HUD too and leaves the children it could not load null.
    hud->setScaleBasedOnDesignResoultion(2);
    EXPECT_EQ(hud->scoreBoard, nullptr);
    EXPECT_EQ(hud->flashText, nullptr);
    EXPECT_EQ(hud->scoreText, nullptr);
    EXPECT_EQ(hud->glassBreakEffect, nullptr);
    Character* batsman = Character::create();
    ASSERT_NE(batsman, nullptr);
    // The batsman exists without his clip, so code that plays a shot has to allow for a null
    // batsmanNode.
    EXPECT_EQ(batsman->batsmanNode, nullptr);
    EXPECT_TRUE(h.logged("Character: no clip Animations/Batsman/batsman_01.sam; the batsman goes on without it"));
    scene->add(batsman);
    h.runScene(scene);

    ScoreManager::getInstance()->outcomeRuns = 4;
    batsman->playAnimation("Latecut", false);
    batsman->playAnimation("Win_Shot", false);
    // Without a clip no timed event would come by itself, so the events are sent by hand.
    for (int id = 1; id <= 14; ++id) batsman->clipTimedEvent(1, "Latecut", id);
    hud->setOutComeAnimation(4, true);
    hud->setTarget(3);
    hud->setScore(2);
    hud->setBallsLeft(1);
    hud->setWickets(1);
    hud->playTintAnimation();
    hud->playFlashTextGetReady("GetReady_Out");
    hud->setColorForBallsLeft({1, 2, 3});
    // With the joker the flash is due 0.3 s + 0.75 s = 1.05 s after the call, so two seconds also
    // cover the steps that come late.
    h.advance(2);
    EXPECT_EQ(h.alerts().size(), 0u) << "an empty HUD binds nothing, so nothing is reported";
}
