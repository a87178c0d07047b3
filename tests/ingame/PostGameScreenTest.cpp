// The result screen on its own: its layout and both halves of its binding, the tutorial pop-up
// chosen for a lost level, the reward and unlocked-card panels, and its stars.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "LevelEndFixture.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/ScoreManager.h"
#include "ingame/FtuePopUpNew.h"
#include "ingame/InGameUI.h"
#include "ingame/PostGameScreen.h"
#include "ingame/Star.h"
#include "platform/Inventory.h"

using engine::testing::Harness;

namespace {

std::string textOf(const engine::Ref<engine::Label>& l) { return l ? l->text() : "(none)"; }
bool shown(engine::Node* n) { return n && n->visible(); }

// A picture, a text or a button under `n` is on screen.
bool drawsSomething(const engine::Node* n) {
    if (!n->visibleInTree()) return false;
    if ((dynamic_cast<const engine::Sprite*>(n) || dynamic_cast<const engine::Label*>(n) ||
         dynamic_cast<const engine::MenuItem*>(n)) &&
        n->opacity() > 0)
        return true;
    for (const engine::Node* c : n->children())
        if (drawsSomething(c)) return true;
    return false;
}

}  // namespace

TEST(PostGameScreenTest, LoadBindsBothHalvesScalesAndKeepsEverySequence) {
    Harness h;  // strict: a missing picture, frame or member of the layout fails here
    engine::Ref<PostGameScreen> s(PostGameScreen::loadPostGameScreen());
    ASSERT_TRUE(s);
    EXPECT_TRUE(h.alerts().empty()) << h.alerts().front();
    EXPECT_EQ(s->userObject(), nullptr);
    ASSERT_TRUE(s->animationManager);
    for (const char* name : {"GameWonAppear", "GameLost", "Objective_1_In", "Objective_2_In", "Objective_3_In",
                             "ObjectiveOut", "RewardIn", "BtnIn", "PowerUpUnlocked"})
        EXPECT_TRUE(s->animationManager->has(name)) << name;
    EXPECT_EQ(s->animationManager->running(), "");
    EXPECT_EQ(s->position(), engine::Point(0, 0));
    // Ticks and crosses wait for the objectives.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(s->trueIcon(i), nullptr);
        EXPECT_FALSE(s->trueIcon(i)->visible());
        EXPECT_FALSE(s->falseIcon(i)->visible());
    }
    // Both halves: the first (panels .. card faces) and the second (ticket .. tutorial buttons).
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             s->node1.get(), s->node2.get(), s->node3.get(), s->baseElements.get(), s->nodeForStars.get(),
             s->card2Sprite.get(), s->gift.get(), s->ticketNode.get(), s->rewardDoneNode.get(), s->objective3.get(),
             s->objective3_Copy.get(), s->explosionNode.get(), s->mapBtn.get(), s->retryBtn.get(), s->runsText.get()})
        EXPECT_NE(n, nullptr);
    ASSERT_EQ(s->tutorialPopUps.size(), 10u);
    for (const char* name : PostGameScreen::kTutorialPopUps) EXPECT_NE(s->tutorialPopUps[name], nullptr) << name;
    // Panels by the design scale, the base elements by the larger one, the confetti anchor too.
    const GameSharedData* shared = GameSharedData::getSharedInstance();
    EXPECT_FLOAT_EQ(s->node1->scale(), shared->designScale);
    EXPECT_FLOAT_EQ(s->node3->scale(), shared->designScale);
    EXPECT_FLOAT_EQ(s->gift->scale(), shared->designScale);
    EXPECT_FLOAT_EQ(s->baseElements->scale(), shared->maxScale);
    EXPECT_FLOAT_EQ(s->colorLayer->scaleX(), shared->designScale);
    EXPECT_FLOAT_EQ(s->colorLayer->scaleY(), shared->designScale);
    EXPECT_FLOAT_EQ(s->explosionNode->scale(), shared->designScale);
}

TEST(PostGameScreenTest, WrongKindOrEmptyMemberRaisesTheAssertBoxAndBindingGoesOn) {
    Harness h;
    engine::Ref<PostGameScreen> s(PostGameScreen::create());
    // A picture where a text is required: the box, the member stays empty.
    EXPECT_TRUE(s->bindMember(s.get(), "rewardText", engine::Sprite::make()));
    EXPECT_EQ(s->rewardText, nullptr);
    // Any node will do for a line.
    engine::Ref<engine::Label> label(engine::Label::make("x", "Arial", 12));
    EXPECT_TRUE(s->bindMember(s.get(), "objective1", label.get()));
    EXPECT_EQ(s->objective1.get(), label.get());
    // The same node twice changes nothing.
    engine::Ref<engine::Node> anchor(engine::Node::make());
    const int uses = anchor->uses();
    EXPECT_TRUE(s->bindMember(s.get(), "explosionNode", anchor.get()));
    EXPECT_TRUE(s->bindMember(s.get(), "explosionNode", anchor.get()));
    EXPECT_EQ(anchor->uses(), uses + 1);
    // An empty tutorial pop-up; a name of neither half is ignored.
    EXPECT_TRUE(s->bindMember(s.get(), "23", nullptr));
    EXPECT_FALSE(s->bindMember(s.get(), "24", engine::Node::make()));
    EXPECT_FALSE(s->bindMember(s.get(), "Node1", engine::Node::make()));
    ASSERT_EQ(h.alerts().size(), 2u);
    EXPECT_EQ(h.alerts()[0], "[Assert error] PostGameScreen.h function:bindMember line:45");
    EXPECT_EQ(h.alerts()[1], "[Assert error] PostGameScreen.h function:bindMember line:0");
    EXPECT_EQ(s->tutorialPopUps["23"], nullptr);
}

TEST(PostGameScreenTest, TutorialPopUpOfTheLostLevelByItsExactNumber) {
    struct Case {
        const char* level;
        const char* popUp;  // null: the ordinary loss panel
    };
    for (const Case& c : {Case{"2", "2"}, Case{"23", "23"}, Case{"38", "38"}, Case{"1", nullptr}, Case{"4", nullptr},
                          Case{"3", nullptr}}) {
        SCOPED_TRACE(c.level);
        Harness h;
        engine::Ref<PostGameScreen> s(PostGameScreen::loadPostGameScreen());
        ASSERT_TRUE(s);
        s->setVisibilityForTutorialPopUp(true, c.level);
        for (const auto& p : s->tutorialPopUps)
            EXPECT_EQ(p.second->visible(), c.popUp && p.first == c.popUp) << p.first;
        EXPECT_EQ(shown(s->node1.get()), c.popUp == nullptr);
        EXPECT_FALSE(shown(s->node2.get()));
        EXPECT_EQ(shown(s->node3.get()), c.popUp != nullptr);
        EXPECT_EQ(shown(s->baseElements.get()), c.popUp == nullptr);
        EXPECT_EQ(shown(s->mapBtn.get()), c.popUp != nullptr);
        EXPECT_EQ(shown(s->retryBtn.get()), c.popUp != nullptr);
    }
}

TEST(PostGameScreenTest, TutorialPopUpWithTheShowFlagOffChangesNothing) {
    Harness h;
    engine::Ref<PostGameScreen> s(PostGameScreen::loadPostGameScreen());
    s->node2->setVisible(true);
    s->setVisibilityForTutorialPopUp(false, "2");
    EXPECT_TRUE(s->node2->visible());
    EXPECT_FALSE(s->node3->visible());
    EXPECT_FALSE(s->tutorialPopUps["2"]->visible());
    EXPECT_TRUE(s->baseElements->visible());
}

TEST(PostGameScreenTest, RewardPanelsShowAndCreditTheReward) {
    Harness h;
    levelend::Tickets tickets(h, 4);
    LevelFileStarter::getInstance()->processLevelMenuItemData();
    engine::Ref<PostGameScreen> s(PostGameScreen::loadPostGameScreen());
    Inventory::setItemCount(Inventory::ITEM_THREE_PCLEANERS, 1);

    s->setRewardType(ResultScreen::REWARD_CARD, Inventory::ITEM_THREE_PCLEANERS, 2);
    EXPECT_TRUE(shown(s->rewardNode.get()));
    EXPECT_TRUE(shown(s->cardNode.get()));
    EXPECT_FALSE(shown(s->ticketNode.get()));
    EXPECT_FALSE(shown(s->nextRewardNode.get()));
    EXPECT_FALSE(shown(s->rewardDoneNode.get()));
    EXPECT_EQ(s->card1Sprite->pictureName(), "card3.png");
    EXPECT_EQ(s->card2Sprite->pictureName(), "card3.png");
    EXPECT_EQ(textOf(s->cAmountText), "+4");
    EXPECT_EQ(textOf(s->rewardText), "2");
    EXPECT_TRUE(shown(s->rewardText.get()));
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_THREE_PCLEANERS), 3);
    // Saved: the inventory file reads back the new count.
    Inventory::setItemCount(Inventory::ITEM_THREE_PCLEANERS, 0);
    ASSERT_TRUE(Inventory::load());
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_THREE_PCLEANERS), 3);

    // A card count never wraps: near the top it stops there, and nothing is ever taken away.
    Inventory::ItemCounts[Inventory::ITEM_TWO_JOKERS] = Inventory::kMaxCount - 1;
    s->setRewardType(ResultScreen::REWARD_CARD, Inventory::ITEM_TWO_JOKERS, 2);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), INT_MAX);
    Inventory::ItemCounts[Inventory::ITEM_TWO_JOKERS] = 4;
    s->setRewardType(ResultScreen::REWARD_CARD, Inventory::ITEM_TWO_JOKERS, -27);
    EXPECT_EQ(Inventory::ItemCounts[Inventory::ITEM_TWO_JOKERS], 4u);

    s->setRewardType(ResultScreen::REWARD_CARD, Inventory::ITEM_POWERPLAY, 2);
    EXPECT_EQ(textOf(s->cAmountText), "");
    EXPECT_EQ(textOf(s->rewardText), "2");

    s->setRewardType(ResultScreen::REWARD_TICKETS, Inventory::ITEM_TICKETS, 3);
    EXPECT_TRUE(shown(s->ticketNode.get()));
    EXPECT_FALSE(shown(s->cardNode.get()));
    EXPECT_TRUE(shown(s->rewardText.get()));
    EXPECT_EQ(textOf(s->rewardText), "3");
    EXPECT_EQ(tickets.count, 7);

    // The next reward's level, until its reward is given.
    s->setNoReward(5);
    EXPECT_FALSE(shown(s->rewardNode.get()));
    EXPECT_TRUE(shown(s->nextRewardNode.get()));
    EXPECT_FALSE(shown(s->rewardDoneNode.get()));
    EXPECT_EQ(textOf(s->nextRewardText), "5");
    LevelFileStarter::getInstance()->setStateForRewardData(5, '1');
    s->setNoReward(5);
    EXPECT_FALSE(shown(s->nextRewardNode.get()));
    EXPECT_TRUE(shown(s->rewardDoneNode.get()));
}

TEST(PostGameScreenTest, UnlockedCardShowsItsFaceAndWhatItDoes) {
    Harness h;
    PowerUpManager* pm = PowerUpManager::getInstance();
    pm->loadPowerUpPlist();
    ASSERT_GE(pm->cards.size(), 12u);
    engine::Ref<PostGameScreen> s(PostGameScreen::loadPostGameScreen());

    pm->cards[10].Amount = 0;
    s->setCardType(Inventory::ITEM_ALL_BLOCKERS);
    EXPECT_EQ(s->card1->pictureName(), "card4.png");
    EXPECT_EQ(s->card3->pictureName(), "card4.png");
    EXPECT_EQ(textOf(s->cardAmountText), "All");
    pm->cards[10].Amount = 3;
    s->setCardType(Inventory::ITEM_ALL_BLOCKERS);
    EXPECT_EQ(textOf(s->cardAmountText), "-3");
    pm->cards[6].Amount = 3;
    s->setCardType(Inventory::ITEM_THREE_JOKERS);
    EXPECT_EQ(s->card2->pictureName(), "card1.png");
    EXPECT_EQ(textOf(s->cardAmountText), "+3");

    h.clearLog();
    s->setCardType(Inventory::ITEM_TICKETS);
    EXPECT_TRUE(h.logged("Check for all the log times"));
    EXPECT_EQ(s->card2->pictureName(), "card1.png");
    EXPECT_EQ(textOf(s->cardAmountText), "+3");
}

TEST(PostGameScreenTest, StarsTakeTheirPlacesInOrderAtMostThree) {
    Harness h;
    engine::Ref<PostGameScreen> s(PostGameScreen::loadPostGameScreen());
    h.runScene(engine::Scene::make());
    s->incrementStarCounterForPostGameScreen();
    s->addStarInPostGameScreen(s->starCount());
    s->incrementStarCounterForPostGameScreen();
    s->incrementStarCounterForPostGameScreen();
    ASSERT_EQ(s->starCount(), 3);
    ASSERT_EQ(s->stars.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Star* star = s->stars[size_t(i)].get();
        EXPECT_EQ(star->parent(), s->nodeForStars.get());
        EXPECT_EQ(star->position(), s->starPlace(i)->position());
        EXPECT_EQ(star->animationManager->running(), "In");
    }
    s->playStarsIdle();
    for (const auto& star : s->stars) EXPECT_EQ(star->animationManager->running(), "Idle");
}

// Under the result screen the HUD's home button is dimmed: a tap on it does nothing (the
// screen's own buttons lead on).
TEST(PostGameScreenTest, TheHudsHomeButtonDimmedUnderTheResultDoesNothing) {
    Harness h;
    levelend::LevelEnd level(h, 5);
    level.win(true, true);
    level.at(9.5);
    PuzzleLayer* board = PuzzleLayer::current();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(h.press("homeButtonClicked"));
    h.advance(2.0);
    ASSERT_EQ(PuzzleLayer::current(), board);
    EXPECT_NE(level.screen(), nullptr);
}

TEST(PostGameScreenTest, PictureOfAWonLevelWithThreeStars) {
    Harness h;
    levelend::LevelEnd level(h, 5);
    ScoreManager* sm = ScoreManager::getInstance();
    sm->target = 44;
    sm->runs = 47;
    level.win(true, true);
    level.at(9.5);  // the buttons are in, the stars settled
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->starCount(), 3);
    const engine::Pixels px = h.draw();
    for (const auto& star : s->stars) {
        const engine::Rect box = star->starNode->worldBoundingBox();
        const engine::Color4 c = px.atScene({box.midX(), box.midY()});
        EXPECT_GT(c.r, 200) << "a gold star";
        EXPECT_GT(c.g, 140);
        EXPECT_LT(c.b, 120);
    }
    // The win panel's cream body below the reward.
    const engine::Color4 panel = px.atScene(s->node2->toWorld({-100, -90}));
    EXPECT_GT(panel.r, 170);
    EXPECT_GT(panel.g, 160);
    EXPECT_GT(panel.b, 130);
    EXPECT_EQ(s->runsText->text(), "47 runs scored, 45 to win");
    EXPECT_TRUE(s->runsText->visibleInTree());
    EXPECT_FALSE(h.screenshot("result_won_three_stars.png").empty());
}

TEST(PostGameScreenTest, PictureOfALostLevel) {
    Harness h;
    levelend::Tickets tickets(h, 3);
    levelend::LevelEnd level(h, 5);
    level.lose(12, 0, 1);
    level.at(9.5);  // the panel and its buttons are in
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->node1->visibleInTree());
    EXPECT_EQ(s->leftText->text(), "12");
    EXPECT_FALSE(h.screenshot("result_lost.png").empty());
}

TEST(PostGameScreenTest, PictureOfAPowerUpCardUnlockedByTheWin) {
    Harness h;
    // 45 stars kept over levels 1 to 15 open the cleaner card; reaching 16 opens the rainbow card.
    for (int l = 1; l <= 15; ++l) levelend::keepStars(l, true, true, true);
    engine::Settings::shared().setInt("CurrentProgress", 15);
    Inventory::setItemState(Inventory::ITEM_TWO_RAINBOWS, Inventory::STATE_LOCKED);
    Inventory::setItemState(Inventory::ITEM_TWO_PCLEANERS, Inventory::STATE_LOCKED);
    levelend::LevelEnd level(h, 15);
    level.win(true, true);
    level.at(5.5);  // the first unlocked card is in
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(level.running(), "PowerUpUnlocked");
    EXPECT_TRUE(s->gift->visibleInTree());
    EXPECT_EQ(s->card1->pictureName(), "card2.png");
    EXPECT_FALSE(h.screenshot("result_card_unlocked.png").empty());
}

TEST(PostGameScreenTest, PictureOfALostTutorialLevelWithItsTutorialPopUp) {
    Harness h;
    levelend::Tickets tickets(h, 5);
    levelend::LevelEnd level(h, 8);
    // The level's own tutorial messages were answered while it was played.
    ASSERT_TRUE(level.hud->ftuePopUp);
    level.hud->ftuePopUp->setVisible(false);
    level.lose(10, 0, 0);
    level.at(9.5);  // the level's own "Get Ready" long gone, as after an innings
    PostGameScreen* s = level.screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->tutorialPopUps["8"]);
    EXPECT_TRUE(s->tutorialPopUps["8"]->visibleInTree());
    EXPECT_FALSE(s->node1->visibleInTree());
    EXPECT_FALSE(h.screenshot("result_lost_tutorial.png").empty());
}

// Nothing of a panel is drawn before its sequence brings it in: on the sequence's first frame
// the panel stands at the first key's scale, and the close button comes with it.
TEST(PostGameScreenTest, EachPanelComesInFromItsSequencesFirstKey) {
    struct Case {
        bool won;
        const char* sequence;
    };
    for (const Case& c : {Case{false, "GameLost"}, Case{true, "GameWonAppear"}}) {
        SCOPED_TRACE(c.sequence);
        Harness h;
        levelend::Tickets tickets(h, 3);
        levelend::LevelEnd level(h, 5);
        if (c.won)
            level.win(true, false);
        else
            level.lose(12, 0, 1);
        PostGameScreen* s = level.screen();
        ASSERT_NE(s, nullptr);
        engine::Node* panel = c.won ? s->node2.get() : s->node1.get();
        ASSERT_FALSE(panel->children().empty());
        engine::Node* body = panel->children().front();
        int frame = 0;
        for (; level.running() != c.sequence && frame < 120; ++frame) {
            EXPECT_FALSE(drawsSomething(panel)) << "frame " << frame;
            EXPECT_FALSE(drawsSomething(s->baseElements.get())) << "frame " << frame;
            level.at((frame + 1) / 60.0);
        }
        ASSERT_EQ(level.running(), c.sequence);
        EXPECT_GT(frame, 30);  // it waited for its moment
        EXPECT_TRUE(body->visibleInTree());
        EXPECT_FLOAT_EQ(body->scale(), 0.2f);
        level.at(frame / 60.0 + 0.6);
        EXPECT_FLOAT_EQ(body->scale(), 1.0f);
        EXPECT_TRUE(drawsSomething(s->baseElements.get()));  // the close button
    }
}
