// The level's power-up panel: its pages turned by swipes and arrows with their sequences, sound
// and wrap-around, the start page chosen from the stored last card and this run's uses, the texts
// of its slots and of the dragged card, a card with a count but still to buy, and its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PowerUpLevel.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "platform/PlayMode.h"

using namespace poweruptest;

namespace {

constexpr int kLevel = 13;

int swipeSounds(Harness& h) {
    int n = 0;
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect" && e.file == "Sound/ui_sounds/ui_powerupmenu_swipe.wav") ++n;
    return n;
}

// A quick slide of the finger across the card row, from `from` to `to` (x), over four frames.
void slide(PowerUpLevel& level, float from, float to, float dy = 0) {
    const float y = level.cardRow();
    std::vector<Point> path;
    for (int i = 0; i <= 4; ++i) path.push_back({from + (to - from) * float(i) / 4, y + dy * float(i) / 4});
    level.h.drag(path);
}

// The sprite shows the cached frame of that name.
bool shows(const engine::Sprite* sprite, const std::string& frame) {
    return sprite && sprite->frame() && sprite->frame() == engine::FrameCache::shared().find(frame);
}

std::vector<std::string> slotNames(const PowerUpUI* panel) {
    return {panel->m_cardName1->text(), panel->m_cardName2->text(), panel->m_cardName3->text()};
}

std::vector<std::string> namesOfPage(int page) {
    static const char* const kNames[12] = {"+2 Joker", "+2 Rbow", "+2 Prox", "-6 Blck",  "-1 WBomb",   "PowerPlay",
                                           "+3 Joker", "+3 Rbow", "+4 Prox", "+4 Joker", "- AllBlock", "- AllWicket"};
    return {kNames[page * 3], kNames[page * 3 + 1], kNames[page * 3 + 2]};
}

}  // namespace

TEST(PowerUpPanelTest, SwipesAndArrowsTurnThePagesRoundWithTheirSequences) {
    Harness h;
    fillInventory(2);
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    PowerUpUI* panel = level.hud->powerUpUI.get();
    ASSERT_EQ(panel->currentPage, 0);
    EXPECT_EQ(slotNames(panel), namesOfPage(0));

    // The finger moves left: the next page. The number changes at once, the cards when the out
    // sequence ends, and the switch is over when "Idle_Cards" starts.
    slide(level, level.W * 0.8f, level.W * 0.2f);
    EXPECT_EQ(panel->currentPage, 1);
    EXPECT_TRUE(panel->isPageSwitching);
    EXPECT_EQ(level.panelSequence(), "Swipe_Left_Out");
    EXPECT_EQ(swipeSounds(h), 1);
    EXPECT_EQ(slotNames(panel), namesOfPage(0));
    h.step(9);
    EXPECT_EQ(slotNames(panel), namesOfPage(1));
    h.step(2);
    EXPECT_EQ(level.panelSequence(), "Swipe_Right_In");
    h.step(9);
    EXPECT_FALSE(panel->isPageSwitching);
    EXPECT_EQ(panel->cardsNode->findByName("cardsGroup")->position(), Point(0, 0)) << "the cards rest in place";
    EXPECT_EQ(level.hud->card->state, CARD_IDLE) << "a swipe picks no card";

    // The finger moves right: back. From page 0 back is page 3, and forward from 3 is 0.
    slide(level, level.W * 0.2f, level.W * 0.8f);
    EXPECT_EQ(level.panelSequence(), "Swipe_Right_Out");
    h.advance(0.5);
    EXPECT_EQ(panel->currentPage, 0);
    slide(level, level.W * 0.2f, level.W * 0.8f);
    h.advance(0.5);
    EXPECT_EQ(panel->currentPage, 3);
    EXPECT_EQ(slotNames(panel), namesOfPage(3));
    EXPECT_FALSE(panel->isPageSwitching);
    ASSERT_TRUE(h.press("leftClicked"));
    h.advance(0.5);
    EXPECT_EQ(panel->currentPage, 0);
    ASSERT_TRUE(h.press("rightClicked"));
    h.advance(0.5);
    EXPECT_EQ(panel->currentPage, 3);

    // Up and down do nothing; a slow slide (700 ms) is no swipe.
    const int sounds = swipeSounds(h);
    slide(level, level.W / 2, level.W / 2 + 5, 80);
    slide(level, level.W / 2, level.W / 2 - 5, -80);
    h.down(0, {level.W * 0.8f, level.cardRow()});
    h.step(30);
    h.move(0, {level.W * 0.5f, level.cardRow()});
    h.step(12);
    h.up(0, {level.W * 0.2f, level.cardRow()});
    h.step();
    EXPECT_EQ(panel->currentPage, 3);
    EXPECT_EQ(swipeSounds(h), sounds);

    // A switch started while another runs turns the page again and its cards are the last page's.
    ASSERT_TRUE(h.press("leftClicked"));
    ASSERT_TRUE(h.press("leftClicked"));
    EXPECT_EQ(panel->currentPage, 1);
    h.advance(0.6);
    EXPECT_FALSE(panel->isPageSwitching);
    EXPECT_EQ(slotNames(panel), namesOfPage(1));

    // With the cards off (the panel closed) neither swipes nor arrows turn a page.
    PowerUpManager::getInstance()->setPowerUpActive(false);
    panel->leftClicked(nullptr);
    level.hud->xtSwipeGesture(ui::SwipeLeft, 100, 1);
    EXPECT_EQ(panel->currentPage, 1);
}

TEST(PowerUpPanelTest, TheSlotsShowFacesNamesCountsAndAmountsAndTheDraggedCardItsOwn) {
    Harness h;
    fillInventory(4);
    Inventory::setItemCount(Inventory::ITEM_ALL_BLOCKERS, 7);
    engine::Settings::shared().setInt("lastUsed", 11);  // page 3: "+4 Joker", "- AllBlock", "- AllWicket"
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    PowerUpUI* panel = level.hud->powerUpUI.get();
    ASSERT_EQ(panel->currentPage, 3);
    EXPECT_EQ(slotNames(panel), namesOfPage(3));
    EXPECT_EQ(panel->card1AmountText->text(), "+4");
    EXPECT_EQ(panel->card2AmountText->text(), "All");
    EXPECT_EQ(panel->card3AmountText->text(), "All");
    EXPECT_EQ(panel->m_card1Count->text(), "4");
    EXPECT_EQ(panel->m_card2Count->text(), "7");
    EXPECT_TRUE(shows(panel->m_card1.get(), "card1.png"));
    EXPECT_TRUE(shows(panel->m_card2.get(), "card4.png"));
    EXPECT_TRUE(shows(panel->m_card3.get(), "card5.png"));

    // The dragged card of an amount of 0 says "-0".
    level.pick(2);
    Card* card = level.hud->card.get();
    ASSERT_EQ(card->state, CARD_SELECTED);
    EXPECT_EQ(card->m_amountText->text(), "-0");
    EXPECT_EQ(card->m_cardName->text(), "- AllBlock");
    EXPECT_EQ(card->m_cardQty->text(), "7");
    EXPECT_TRUE(shows(card->m_cardSprite.get(), "card4.png"));
    h.up(0, level.slot(2));
    h.advance(0.5);
    ASSERT_TRUE(h.press("rightClicked"));
    h.advance(0.5);
    ASSERT_EQ(panel->currentPage, 2);
    EXPECT_EQ(slotNames(panel), namesOfPage(2));
    EXPECT_EQ(panel->card3AmountText->text(), "+3") << "\"+4 Prox\" keeps its card list amount";
    ASSERT_TRUE(h.press("rightClicked"));
    h.advance(0.5);
    EXPECT_EQ(panel->card1AmountText->text(), "-6");
    EXPECT_EQ(panel->card3AmountText->text(), "");
    level.pick(1);
    EXPECT_EQ(card->m_amountText->text(), "-6");
    h.up(0, level.slot(1));
    h.step();

    // A card type outside the faces changes nothing of the card but its record.
    CardData odd;
    odd.CardType = 9;
    odd.Name = "odd";
    card->setCardData(odd);
    EXPECT_EQ(card->m_cardName->text(), "-6 Blck");
    // The card's states: a drag start becomes dragging at once; dragging and idle play nothing.
    card->state = CARD_DRAGGING;
    card->update();
    EXPECT_EQ(card->state, CARD_DRAGGING);
}

TEST(PowerUpPanelTest, TheStartPageFollowsTheLastCardThenThisRunsUsesThenTheLargestCount) {
    Harness h;
    PowerUpManager::getInstance()->loadPowerUpPlist();
    struct Case {
        const char* what;
        int lastUsed;             // stored; -100 for none stored
        std::vector<int> counts;  // items 1..12
        int mostUsed;             // the item used most this run (0: none)
        int page;
    };
    const std::vector<int> none(12, 0);
    auto with = [](std::vector<int> c, int item, int n) {
        c[size_t(item - 1)] = n;
        return c;
    };
    const Case cases[] = {
        {"the last card, with a count", 5, with(with(none, 5, 1), 12, 9), 8, 1},
        {"the last card spent: this run's most used", 5, with(with(none, 8, 1), 12, 9), 8, 2},
        {"most used spent too: the largest count", 5, with(with(none, 12, 9), 2, 3), 8, 3},
        {"nothing stored, nothing used: the largest count", -100, with(with(none, 7, 2), 2, 1), 0, 2},
        {"no cards at all", 4, none, 0, 0},
        {"a stored number that names no card: 13", 13, with(none, 11, 1), 0, 3},
        {"a stored number that names no card: 0", 0, with(none, 4, 1), 0, 1},
        {"a stored number that names no card: far out", -2000000000, with(none, 9, 1), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillInventory(0);
        for (int item = 1; item <= 12; ++item)
            Inventory::setItemCount(Inventory::Items(item), uint32_t(c.counts[size_t(item - 1)]));
        if (c.mostUsed) Inventory::addItemUsageCounter(Inventory::Items(c.mostUsed), 2);
        if (c.lastUsed == -100)
            engine::Settings::shared().remove("lastUsed");
        else
            engine::Settings::shared().setInt("lastUsed", c.lastUsed);
        engine::Ref<PowerUpUI> panel(PowerUpUI::loadPowerUpUI());
        ASSERT_NE(panel.get(), nullptr);
        panel->initData();
        EXPECT_EQ(panel->showPanelBasedOnSortLogic(), c.page);
        EXPECT_EQ(panel->currentPage, c.page);
    }
}

TEST(PowerUpPanelTest, ACardWithACountStillToBuyBecomesAvailableAndIsSavedWhenItsPageShows) {
    Harness h;
    fillInventory(1);
    Inventory::setItemState(Inventory::ITEM_SIX_BLOCKERS, Inventory::STATE_BUY);  // e.g. just bought
    Inventory::setItemCount(Inventory::ITEM_SIX_BLOCKERS, 3);
    Inventory::setItemCount(Inventory::ITEM_ONE_WICKETBOMB, 0);
    Inventory::setItemState(Inventory::ITEM_ONE_WICKETBOMB, Inventory::STATE_BUY);
    engine::Settings::shared().setInt("lastUsed", 4);
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    PowerUpUI* panel = level.hud->powerUpUI.get();
    ASSERT_EQ(panel->currentPage, 1);
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_SIX_BLOCKERS), int(Inventory::STATE_AVAILABLE));
    EXPECT_FALSE(panel->m_cardBuy1->visible());
    EXPECT_TRUE(panel->m_cardBuy2->visible()) << "none left: to buy";
    Inventory::setItemState(Inventory::ITEM_SIX_BLOCKERS, Inventory::STATE_BUY);
    ASSERT_TRUE(Inventory::load());
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_SIX_BLOCKERS), int(Inventory::STATE_AVAILABLE));
    // A state outside the three changes no look.
    h.clearLog();
    panel->setCardState(3, 0);
    EXPECT_TRUE(h.logged("Wrong state passed"));
    EXPECT_FALSE(panel->m_cardBuy1->visible());
}

TEST(PowerUpPanelTest, PictureOfTheOpenPanelWithThreeCards) {
    Harness h;
    fillInventory(3);
    engine::Settings::shared().setInt("lastUsed", 1);
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    h.advance(0.5);
    const engine::Pixels px = h.draw();
    // Each slot shows its face: joker violet, rainbow pink, cleaner blue (the card list's first page).
    const engine::Color4 faces[3] = {{150, 60, 190, 255}, {220, 80, 120, 255}, {40, 150, 200, 255}};
    for (int i = 0; i < 3; ++i) {
        const Point p = level.hud->powerUpUI->cardsNode->toWorld(level.hud->powerUpUI->m_card1->position() +
                                                                 Point(float(i) * 174, 0) + Point(-34, 20));
        const engine::Color4 c = px.atScene(p);
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        EXPECT_NEAR(c.r, faces[i].r, 40);
        EXPECT_NEAR(c.g, faces[i].g, 40);
        EXPECT_NEAR(c.b, faces[i].b, 40);
    }
    // Above the board band the level is darkened behind the panel; the board below is not.
    h.screenshot("powerup_panel_open.png");
}
