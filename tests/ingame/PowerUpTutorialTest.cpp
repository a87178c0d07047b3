// The power-up tutorials in a level being played: the pointer layer as the HUD builds it, the
// press of the power-up button during a card-drag step (the page the panel turns to, the pointer
// sequence), the pick locked to the taught card, pages that do not turn, and the drop that
// resolves the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PowerUpLevel.h"
#include "gameplay/ActionInfo.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "ingame/PowerUpTutorial.h"

using namespace poweruptest;

namespace {

constexpr int kLevel = 13;

ActionInfo action(const std::string& type) {
    ActionInfo a;
    a.actiontype = type;
    return a;
}

// The level plays as tutorial `id` whose script holds `steps`, the first one started.
void runTutorialScript(int id, const std::vector<ActionInfo>& steps) {
    LevelManager* lm = LevelManager::getInstance();
    lm->isTutorialLevel = true;
    lm->tutorialId = id;
    lm->actionSequence = steps;
    lm->actionIndex = 0;
    lm->initializeCurrentAction();
}

std::string pointer(const InGameUI* hud) { return hud->powerUpTutorialAnimationManager()->running(); }

}  // namespace

TEST(PowerUpTutorialTest, TheHudBuildsThePointerOnEveryLevelAtRest) {
    Harness h;
    fillInventory(1);
    PowerUpLevel level(h);
    level.start(kLevel);
    InGameUI* hud = level.hud;
    ASSERT_NE(hud->powerUpTutorial, nullptr);
    EXPECT_EQ(hud->powerUpTutorial->parent(), hud);
    EXPECT_EQ(hud->powerUpTutorial->z(), 4001);
    EXPECT_EQ(hud->powerUpTutorial->position(), Point(0, 0));
    EXPECT_FLOAT_EQ(hud->powerUpTutorial->scale(), 1.0f) << "only its two groups are scaled";
    EXPECT_FLOAT_EQ(hud->powerUpTutorial->handNode->position().y, level.band());
    EXPECT_TRUE(h.logged("++Loading pauseScreen"));
    EXPECT_FALSE(h.find("dragHand")->visible());
    EXPECT_FALSE(h.find("btnHand")->visible());
    // Opening the panel on a level that is no tutorial runs no pointer.
    level.open();
    EXPECT_FALSE(h.find("dragHand")->visible());
}

// Tutorials 12, 18, 25, 31, 40 and 43 with their drag step pending: the panel opens on the
// taught card's page with the pointer from its place, only that card can be picked, the pages
// stay, and its drop resolves the step and closes the panel.
TEST(PowerUpTutorialTest, EachCardTutorialTurnsToItsPageShowsItsPointerAndLocksThePick) {
    Harness h;
    struct Case {
        int tutorial;
        const char* dragType;
        int item;  // the taught card
        int page;
        const char* pointer;
    };
    const Case cases[] = {
        {12, "powerupdrag_joker", 1, 0, "PowerUpDragPointer_1"},
        {18, "powerupdrag_sixblocker", 4, 1, "PowerUpDragPointer_1"},
        {25, "powerupdrag_twopcleaner", 3, 0, "PowerUpDragPointer_3"},
        {31, "powerupdrag_onewicketbomb", 5, 1, "PowerUpDragPointer_2"},
        {40, "powerupdrag_tworainbow", 2, 0, "PowerUpDragPointer_2"},
        {43, "powerupdrag_powerplay", 6, 1, "PowerUpDragPointer_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tutorial " + std::to_string(c.tutorial));
        fillInventory(2);
        engine::Settings::shared().setInt("lastUsed", 10);  // the panel would open on page 3
        PowerUpLevel level(h);
        level.start(kLevel);
        InGameUI* hud = level.hud;
        ASSERT_EQ(hud->powerUpUI->currentPage, 3);
        runTutorialScript(c.tutorial, {action(c.dragType)});
        LevelManager* lm = LevelManager::getInstance();
        ASSERT_EQ(lm->currentAction.powerUpStep, 0);
        EXPECT_EQ(Inventory::getItemCount(Inventory::Items(c.item)), 3) << "the script grants the taught card";
        EXPECT_FALSE(hud->canClosePowerUps);

        level.open();
        EXPECT_EQ(hud->powerUpUI->currentPage, c.page);
        EXPECT_EQ(pointer(hud), c.pointer);
        EXPECT_TRUE(h.find("dragHand")->visible());

        // Pages do not turn while the drag is pending, by swipe or by arrow.
        level.h.drag({level.slot(3), level.slot(2), level.slot(1)});
        ASSERT_TRUE(h.press("leftClicked"));
        h.advance(0.5);
        EXPECT_EQ(hud->powerUpUI->currentPage, c.page);

        // The other cards of the page are refused without a word; the taught one is lifted.
        const int place = (c.item - 1) % 3 + 1;
        for (int third = 1; third <= 3; ++third) {
            if (third == place) continue;
            h.clearLog();
            level.pick(third);
            EXPECT_EQ(hud->card->state, CARD_IDLE) << "third " << third;
            EXPECT_FALSE(h.logged("Show buy pop"));
            h.up(0, level.slot(third));
            h.advance(0.5);
        }
        level.pick(place);
        ASSERT_EQ(hud->card->state, CARD_SELECTED);
        EXPECT_EQ(hud->card->cardData.InventoryId, c.item);
        level.dropOnBoard();
        h.step(90);
        EXPECT_NE(lm->currentAction.powerUpStep, 0) << "the drop resolved the step";
        EXPECT_TRUE(lm->currentAction.actiontype.empty());
        EXPECT_TRUE(hud->canClosePowerUps);
        EXPECT_TRUE(hud->powerUpButtonIn) << "the panel closed";
        EXPECT_FALSE(h.find("dragHand")->visible()) << "the pointer is back at rest";
        lm->isTutorialLevel = false;
        level.leave();
    }
}

// The first card tutorial as a player meets it: the panel open on the joker's page, the pointer
// showing the drag.
TEST(PowerUpTutorialTest, PictureOfTheDragPointerOverTheOpenPanel) {
    Harness h;
    fillInventory(2);
    PowerUpLevel level(h);
    level.start(kLevel);
    runTutorialScript(12, {action("powerupdrag_joker")});
    level.open();
    h.advance(0.6);
    EXPECT_EQ(pointer(level.hud), "PowerUpDragPointer_1");
    EXPECT_TRUE(h.find("dragHand")->visibleInTree());
    EXPECT_FALSE(h.screenshot("powerup_tutorial.png").empty());
    LevelManager::getInstance()->isTutorialLevel = false;
    level.leave();
}

TEST(PowerUpTutorialTest, ThePowerUpButtonStepResolvesAndTheSamePressRunsTheNextDragPointer) {
    Harness h;
    fillInventory(1);
    PowerUpLevel level(h);
    level.start(kLevel);
    InGameUI* hud = level.hud;
    runTutorialScript(12, {action("powerupbtn"), action("powerupdrag_joker")});
    LevelManager* lm = LevelManager::getInstance();
    EXPECT_EQ(lm->currentAction.powerUpStep, 1);
    EXPECT_EQ(pointer(hud), "PowerUpBtnPointer");
    h.advance(0.2);
    EXPECT_TRUE(h.find("btnHand")->visible());

    level.open();
    EXPECT_EQ(lm->currentAction.actiontype, "powerupdrag_joker");
    EXPECT_EQ(lm->currentAction.powerUpStep, 0);
    EXPECT_EQ(hud->powerUpUI->currentPage, 0);
    EXPECT_FALSE(h.find("btnHand")->visible());
    EXPECT_TRUE(h.find("dragHand")->visible());
    EXPECT_EQ(pointer(hud), "PowerUpDragPointer_1");
    lm->isTutorialLevel = false;
}

TEST(PowerUpTutorialTest, AStepOfAnotherTypeTurnsThePageButRunsNoPointer) {
    Harness h;
    struct Case {
        const char* what;
        int tutorial;
        const char* dragType;
        int page;  // the page the panel opens on (it would open on page 3)
    };
    const Case cases[] = {
        {"tutorial 12 waiting for another card", 12, "powerupdrag_sixblocker", 0},
        {"tutorial 43 waiting for another card", 43, "powerupdrag_joker", 1},
        {"a tutorial that teaches no card", 16, "powerupdrag_joker", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillInventory(2);
        engine::Settings::shared().setInt("lastUsed", 10);
        PowerUpLevel level(h);
        level.start(kLevel);
        runTutorialScript(c.tutorial, {action(c.dragType)});
        level.open();
        EXPECT_EQ(level.hud->powerUpUI->currentPage, c.page);
        EXPECT_FALSE(h.find("dragHand")->visible());
        LevelManager::getInstance()->isTutorialLevel = false;
        level.leave();
    }
}

TEST(PowerUpTutorialTest, DuringATapStepTheButtonDoesNothing) {
    Harness h;
    fillInventory(1);
    PowerUpLevel level(h);
    level.start(kLevel);
    LevelManager* lm = LevelManager::getInstance();
    lm->isTutorialLevel = true;
    lm->tutorialId = 12;
    lm->currentAction = action("tap");
    level.hud->powerUpButtonClicked(nullptr);
    EXPECT_FALSE(level.logged("Powerup_UI_open"));
    EXPECT_TRUE(level.hud->powerUpButtonIn);
    lm->isTutorialLevel = false;
}
