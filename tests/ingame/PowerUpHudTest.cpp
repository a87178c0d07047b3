// The power-up cards in a level being played, through injected touches: which touches the HUD
// takes, the pick 0.2 s after the touch began, the card's drag states and sequences, the drop on
// the board with its bookkeeping and its effect at 1.5 s, a drop elsewhere, cards that cannot be
// picked, and opening and closing the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "PowerUpLevel.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Settings.h"
#include "gameplay/CounterManager.h"
#include "gameplay/CountersObjective.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/TileType.h"
#include "ingame/JokerTileEffect.h"
#include "ingame/PowerUpButton.h"
#include "ingame/PowerUpEffect.h"
#include "platform/Analytics.h"

using namespace poweruptest;

namespace {

constexpr int kLevel = 13;  // a level past the power-up lock, not a tutorial

bool played(Harness& h, const std::string& file) {
    for (const auto& e : h.sound()->events())
        if (e.what == "playEffect" && e.file == file) return true;
    return false;
}

int countOf(const std::vector<int>& kinds, int kind) { return int(std::count(kinds.begin(), kinds.end(), kind)); }

}  // namespace

TEST(PowerUpHudTest, TheBoardBandAndTheScreenThirdsDecideWhoseTouchItIs) {
    Harness h;
    fillInventory(3);
    PowerUpLevel level(h);
    level.start(kLevel);
    InGameUI* hud = level.hud;

    // The panel closed, the button in: the HUD takes no touch, wherever it is.
    h.down(0, level.slot(2));
    EXPECT_FALSE(hud->isTouchDown);
    h.up(0, level.slot(2));
    h.step();

    level.open();
    ASSERT_FALSE(hud->powerUpButtonIn);
    ASSERT_TRUE(PowerUpManager::getInstance()->isActive);
    struct Case {
        const char* what;
        float y;
        bool hudTakes, picks;
    };
    const Case cases[] = {
        {"on the board", level.gridCentre().y, false, false},
        {"just under the band's top", level.band() - 0.5f, false, false},
        {"on the band's top: neither the board's nor a pick", level.band(), true, false},
        {"just above the band", level.band() + 0.5f, true, true},
        {"on the card row", level.cardRow(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.down(0, {level.W / 2, c.y});
        EXPECT_EQ(hud->isTouchDown, c.hudTakes);
        h.step(12);
        EXPECT_EQ(hud->card->state, c.picks ? CARD_SELECTED : CARD_IDLE);
        h.up(0, {level.W / 2, c.y});
        EXPECT_FALSE(hud->isTouchDown);
        h.step();
        EXPECT_EQ(hud->card->state, CARD_IDLE);
    }
    // The thirds, at their edges.
    const float W = level.W;
    const std::vector<std::pair<float, int>> thirds = {
        {0, 1}, {W / 3 - 0.01f, 1}, {W / 3, 2}, {2 * W / 3 - 0.01f, 2}, {2 * W / 3, 3}, {W - 1, 3}};
    for (const auto& [x, third] : thirds) EXPECT_EQ(hud->checkForBlock({x, 10}), third) << x;
}

TEST(PowerUpHudTest, APickTakesTwoTenthsOfASecondAndTheCardFollowsItsDragStates) {
    Harness h;
    fillInventory(3);
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    InGameUI* hud = level.hud;
    Card* card = hud->card.get();

    // Lifting the finger within 0.2 s picks nothing; so does sliding into the next third.
    h.down(0, level.slot(1));
    h.step(11);
    h.up(0, level.slot(1));
    h.step(3);
    EXPECT_EQ(card->state, CARD_IDLE);
    h.down(0, level.slot(1));
    h.step(5);
    h.move(0, level.slot(2));
    h.step(8);
    EXPECT_EQ(card->state, CARD_IDLE);
    const int start = hud->powerUpUI->currentPage;
    h.up(0, level.slot(2));
    EXPECT_TRUE(hud->powerUpUI->isPageSwitching) << "a quick slide across the panel is a swipe";
    EXPECT_EQ(hud->powerUpUI->currentPage, (start + 3) % 4);
    h.advance(0.5);
    const int page = hud->powerUpUI->currentPage;

    // Held still, the card of the third under the finger is lifted onto its slot after 12 frames.
    h.down(0, level.slot(3));
    h.step(11);
    EXPECT_EQ(card->state, CARD_IDLE);
    h.step();
    ASSERT_EQ(card->state, CARD_SELECTED);
    EXPECT_EQ(card->cardIndex, page * 3 + 2);
    EXPECT_EQ(card->cardData.InventoryId, page * 3 + 3);
    EXPECT_EQ(card->position(), hud->cardSlotPositions[2]);
    EXPECT_FLOAT_EQ(hud->cardSlotPositions[2].x, level.W / 2 + 87 * GameSharedData::getSharedInstance()->designScale);
    EXPECT_FLOAT_EQ(hud->cardSlotPositions[2].y, level.cardRow());
    EXPECT_EQ(level.cardSequence(), "Card_Selected");
    EXPECT_EQ(card->m_cardName->text(), hud->powerUpUI->itemNames[size_t(page * 3 + 2)]);
    EXPECT_EQ(card->m_cardQty->text(), "3");

    // The first move starts the drag and leaves the card on its slot; the next ones carry it.
    const Point first{level.slot(3).x - 30, level.cardRow()};
    h.move(0, first);
    EXPECT_EQ(card->state, CARD_DRAGGING);
    EXPECT_EQ(level.cardSequence(), "Card_Drag");
    EXPECT_EQ(card->position(), hud->cardSlotPositions[2]);
    const Point second{level.W / 2, level.band() + 20};
    h.move(0, second);
    EXPECT_EQ(card->position(), second);
    EXPECT_EQ(card->state, CARD_DRAGGING);

    // Released outside the board: only the exit sequence; nothing is spent or counted.
    const int before = Inventory::getItemCount(Inventory::Items(page * 3 + 3));
    h.up(0, second);
    EXPECT_EQ(card->state, CARD_IDLE);
    EXPECT_EQ(level.cardSequence(), "Card_Exit");
    h.advance(3);
    EXPECT_EQ(Inventory::getItemCount(Inventory::Items(page * 3 + 3)), before);
    for (const auto& [item, uses] : GameSharedData::getSharedInstance()->powerUpUseCounts) EXPECT_EQ(uses, 0) << item;
    EXPECT_FALSE(level.logged("Powerups_Used"));
    EXPECT_FALSE(hud->powerUpButtonIn) << "the panel stays open";
}

// Each card dropped on the board: one card less, saved; the use counted and stored; the tint up
// at once, the board changed as the card says at 1.5 s and the tint down at 2.5 s; the panel
// closed.
TEST(PowerUpHudTest, ADropOnTheBoardSpendsTheCardAndItsEffectLandsAtOneAndAHalfSeconds) {
    Harness h;
    struct Case {
        int item;
        int kind;  // the kind the card makes (0: the power play)
        int made;  // how many
    };
    // "+4 Prox" makes three special tiles, as the card list has it.
    const Case cases[] = {{1, JOKER, 2}, {2, RAINBOW, 2}, {3, SPECIALTILE, 2}, {6, 0, 0},
                          {7, JOKER, 3}, {8, RAINBOW, 3}, {9, SPECIALTILE, 3}, {10, JOKER, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        fillInventory(2);
        GameSharedData::getSharedInstance()->powerUpUseCounts.clear();
        engine::Settings::shared().setInt("lastUsed", c.item);  // the panel opens on its page
        PowerUpLevel level(h);
        level.start(kLevel);
        InGameUI* hud = level.hud;
        ASSERT_EQ(hud->powerUpUI->currentPage, (c.item - 1) / 3);
        level.open();
        const unsigned sessions = Analytics::sharedAnalytics()->getValue(USE_POWERCARD_SESSIONS);
        const int used = CounterManager::getInstance()->getCounterValue(CountersObjective::OBJ_POWER_UPS_USED);
        level.pick((c.item - 1) % 3 + 1);
        ASSERT_EQ(hud->card->state, CARD_SELECTED);
        level.dropOnBoard();
        const std::vector<int> before = PowerUpLevel::kinds();

        const size_t usedEvents = level.count("Powerups_Used");
        // At the drop: the card spent and saved, the use counted and stored.
        const auto item = Inventory::Items(c.item);
        EXPECT_EQ(Inventory::getItemCount(item), 1);
        Inventory::setItemCount(item, 7);
        ASSERT_TRUE(Inventory::load());
        EXPECT_EQ(Inventory::getItemCount(item), 1) << "the inventory file holds the spent card";
        EXPECT_EQ(GameSharedData::getSharedInstance()->powerUpUseCounts[c.item], 1);
        EXPECT_EQ(Inventory::ItemCountsMostUsed[c.item], 1u);
        EXPECT_EQ(engine::Settings::shared().intOf("lastUsed", -1), c.item);
        EXPECT_EQ(hud->card->state, CARD_IDLE);

        h.step();
        EXPECT_TRUE(PuzzleLayer::current()->isTinted) << "the tint comes up at once";
        EXPECT_EQ(hud->powerUpEffect->animNode->section(), "Idle");
        EXPECT_TRUE(hud->powerUpEffect->animNode->playing());
        h.step(88);
        EXPECT_EQ(PowerUpLevel::kinds(), before) << "nothing changes before 1.5 s";
        EXPECT_EQ(level.count("Powerups_Used"), usedEvents);
        h.step();
        const std::vector<int> after = PowerUpLevel::kinds();
        if (c.kind != 0) {
            // Exactly `made` colour balls became the card's kind; nothing else changed.
            int changed = 0;
            for (size_t i = 0; i < after.size(); ++i) {
                if (after[i] == before[i]) continue;
                ++changed;
                EXPECT_TRUE(isColourTile(before[i])) << "cell " << i;
                EXPECT_EQ(after[i], c.kind) << "cell " << i;
            }
            EXPECT_EQ(changed, c.made);
            EXPECT_EQ(countOf(after, c.kind), countOf(before, c.kind) + c.made);
        } else {
            // The power play: every ball of the most frequent colour takes the second one's.
            int best = 0, second = 0, bestN = 0, secondN = 0;
            for (int colour = TRED; colour <= TGREEN; ++colour) {
                const int n = countOf(before, colour);
                if (n > bestN) {
                    second = best, secondN = bestN;
                    best = colour, bestN = n;
                } else if (n > secondN) {
                    second = colour, secondN = n;
                }
            }
            EXPECT_EQ(countOf(after, best), 0);
            EXPECT_EQ(countOf(after, second), bestN + secondN);
            for (size_t i = 0; i < after.size(); ++i)
                if (before[i] != best) {
                    EXPECT_EQ(after[i], before[i]) << "cell " << i;
                }
        }
        EXPECT_EQ(level.count("Powerups_Used"), usedEvents + 1);
        EXPECT_EQ(CounterManager::getInstance()->getCounterValue(CountersObjective::OBJ_POWER_UPS_USED), used + 1);
        EXPECT_EQ(Analytics::sharedAnalytics()->getValue(USE_POWERCARD_SESSIONS), sessions + 1);
        // The use closes the panel (this level lets it close).
        EXPECT_TRUE(played(h, "Sound/ui_sounds/ui_powerupmenu_close.wav"));
        EXPECT_FALSE(PowerUpManager::getInstance()->isActive);
        EXPECT_TRUE(hud->powerUpButtonIn);
        EXPECT_EQ(level.panelSequence(), "Power_Up_Exit");
        h.step(59);
        EXPECT_TRUE(PuzzleLayer::current()->isTinted);
        h.step();
        EXPECT_FALSE(PuzzleLayer::current()->isTinted) << "the tint leaves at 2.5 s";
        level.leave();
    }
}

TEST(PowerUpHudTest, ACardWithNoneLeftOrLockedCannotBePicked) {
    Harness h;
    fillInventory(2);
    Inventory::setItemCount(Inventory::ITEM_TWO_JOKERS, 0);
    Inventory::setItemState(Inventory::ITEM_TWO_JOKERS, Inventory::STATE_BUY);
    Inventory::setItemState(Inventory::ITEM_TWO_RAINBOWS, Inventory::STATE_LOCKED);
    engine::Settings::shared().setInt("lastUsed", 3);  // page 0, with a count
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    InGameUI* hud = level.hud;
    ASSERT_EQ(hud->powerUpUI->currentPage, 0);
    EXPECT_TRUE(hud->powerUpUI->m_cardBuy1->visible());
    EXPECT_TRUE(hud->powerUpUI->m_cardLocked2->visible());
    EXPECT_FALSE(hud->powerUpUI->m_cardBuy3->visible());
    EXPECT_FALSE(hud->powerUpUI->m_cardLocked3->visible());

    h.clearLog();
    level.pick(1);
    EXPECT_EQ(hud->card->state, CARD_IDLE);
    EXPECT_TRUE(h.logged("Show buy pop"));
    h.up(0, level.slot(1));
    h.step();
    h.clearLog();
    level.pick(2);
    EXPECT_EQ(hud->card->state, CARD_IDLE);
    EXPECT_FALSE(h.logged("Show buy pop"));
    h.up(0, level.slot(2));
    h.step();

    // The last card of an item: its slot turns into a card to buy, saved as such.
    level.pick(3);
    ASSERT_EQ(hud->card->state, CARD_SELECTED);
    level.dropOnBoard();
    h.advance(3);
    // The panel closed with the use: nothing is picked until it opens again (the middle slot:
    // with the panel closed the third one is where the power-up button stands).
    level.pick(2);
    EXPECT_EQ(hud->card->state, CARD_IDLE);
    h.up(0, level.slot(2));
    h.advance(1);
    level.open();
    level.pick(3);
    ASSERT_EQ(hud->card->state, CARD_SELECTED);
    level.dropOnBoard();
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_PCLEANERS), 0);
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_TWO_PCLEANERS), int(Inventory::STATE_BUY));
    EXPECT_TRUE(hud->powerUpUI->m_cardBuy3->visible());
    Inventory::setItemState(Inventory::ITEM_TWO_PCLEANERS, Inventory::STATE_AVAILABLE);
    ASSERT_TRUE(Inventory::load());
    EXPECT_EQ(Inventory::getItemState(Inventory::ITEM_TWO_PCLEANERS), int(Inventory::STATE_BUY));
    h.advance(3);
    level.open();
    level.pick(3);
    EXPECT_EQ(hud->card->state, CARD_IDLE);
    EXPECT_TRUE(h.logged("Show buy pop"));
}

TEST(PowerUpHudTest, OpeningAndClosingThePanelSwitchTheCardsOnAndOffWithTheirSounds) {
    Harness h;
    fillInventory(2);
    PowerUpLevel level(h);
    level.start(kLevel);
    InGameUI* hud = level.hud;
    ASSERT_TRUE(hud->cardButton->enabled());
    ASSERT_FALSE(PowerUpManager::getInstance()->isActive);

    ASSERT_TRUE(h.press("powerUpButtonClicked"));
    EXPECT_TRUE(level.logged("Powerup_UI_open"));
    EXPECT_TRUE(PowerUpManager::getInstance()->isActive);
    EXPECT_FALSE(hud->powerUpButtonIn);
    EXPECT_FALSE(hud->cardButton->enabled());
    EXPECT_EQ(level.panelSequence(), "Power_Up_Appear");
    EXPECT_EQ(hud->powerUpButtonAnimationManager()->running(), "PowerUpBtn_Exit");
    EXPECT_TRUE(hud->powerUpUI->visible());
    EXPECT_EQ(hud->powerUpUI->cardsNode->position(), Point(level.W / 2, level.cardRow()));
    h.advance(0.5);
    EXPECT_TRUE(hud->powerUpUI->cardsNode->visibleInTree());
    EXPECT_TRUE(hud->m_powerUpExit->visible()) << "the HUD's exit button came in";

    // The back key closes the panel first.
    h.back();
    EXPECT_TRUE(played(h, "Sound/ui_sounds/ui_powerupmenu_close.wav"));
    EXPECT_FALSE(PowerUpManager::getInstance()->isActive);
    EXPECT_TRUE(hud->powerUpButtonIn);
    EXPECT_EQ(level.panelSequence(), "Power_Up_Exit");
    EXPECT_EQ(hud->animationManager->running(), "ExitButtonOut");
    EXPECT_EQ(hud->powerUpButtonAnimationManager()->running(), "PowerUpBtn_Enter");
    EXPECT_EQ(PuzzleLayer::current()->getGameState(), GAME_STATE_PLAYING) << "not paused by the back key";
    h.advance(0.5);
    EXPECT_FALSE(hud->powerUpUI->cardsNode->visibleInTree());
    EXPECT_TRUE(hud->cardButton->enabled());

    // Where the panel may not close, neither the exit button nor the back key closes it.
    level.open();
    hud->canClosePowerUps = false;
    h.back();
    ASSERT_TRUE(h.press("exitPowerUpButtonClicked"));
    EXPECT_TRUE(PowerUpManager::getInstance()->isActive);
    EXPECT_FALSE(hud->powerUpButtonIn);
    hud->canClosePowerUps = true;
    ASSERT_TRUE(h.press("exitPowerUpButtonClicked"));
    EXPECT_TRUE(hud->powerUpButtonIn);
    h.advance(0.5);

    // A chain started on the board with the panel open closes it, and the cards are off until
    // the board brings the button back.
    level.open();
    const std::vector<Gem*> chain = HeadlessLevelDriver::longestChain(PuzzleLayer::current());
    ASSERT_GE(chain.size(), 3u);
    const PuzzleLayer* board = PuzzleLayer::current();
    auto centre = [&](const Gem* gem) {
        return gem->position() + board->boardNode->position() + board->boardAnchor->position();
    };
    h.down(0, centre(chain[0]));
    EXPECT_FALSE(PowerUpManager::getInstance()->isActive);
    EXPECT_FALSE(hud->powerUpButtonIn);
    EXPECT_EQ(level.panelSequence(), "Power_Up_Exit");
    for (size_t i = 1; i < chain.size(); ++i) {
        h.step();
        h.move(0, centre(chain[i]));
    }
    h.step();
    h.up(0, centre(chain.back()));
    ASSERT_TRUE(h.stepUntil([&] { return hud->powerUpButtonIn && board->acceptsChain(); }, 20));
    EXPECT_TRUE(PowerUpManager::getInstance()->isActive) << "the board switches the cards on again after its ball";
}

TEST(PowerUpHudTest, InChallengeModeThePanelAndTheButtonAreHiddenAndTheButtonDoesNothing) {
    Harness h;
    fillInventory(2);
    PowerUpLevel level(h);
    ChallengeEngine::isChallengeMode = true;
    ASSERT_TRUE(level.driver.start(kLevel));
    InGameUI* hud = InGameUI::current();
    h.advance(8);
    EXPECT_FALSE(hud->powerUpUI->visible());
    EXPECT_FALSE(hud->powerUpButton->visible());
    hud->powerUpButtonIn = true;
    hud->powerUpButtonClicked(nullptr);
    EXPECT_FALSE(PowerUpManager::getInstance()->isActive);
    EXPECT_FALSE(level.logged("Powerup_UI_open"));
    ChallengeEngine::isChallengeMode = false;
}

// The cards that take blockers and wicket bombs, dropped on boards that hold some: up to their
// amount (all for the "- All" cards) become balls of one colour drawn from the dice.
TEST(PowerUpHudTest, BlockerAndWicketBombCardsTurnThemIntoBallsOfOneColour) {
    Harness h;
    struct Case {
        int item;
        int kind;
        int most;  // how many of them the card takes at most
    };
    const Case cases[] = {{4, BLOCKER, 6}, {11, BLOCKER, 300}, {5, WICKETBOMB, 1}, {12, WICKETBOMB, 300}};
    const int levels[] = {13, 4, 8, 9, 14, 15, 16, 17, 18, 19, 21, 22};
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        bool found = false;
        for (int number : levels) {
            fillInventory(2);
            engine::Settings::shared().setInt("lastUsed", c.item);
            PowerUpLevel level(h);
            level.start(number);
            if (LevelManager::getInstance()->isTutorialLevel || countOf(PowerUpLevel::kinds(), c.kind) == 0) {
                level.leave();
                continue;
            }
            found = true;
            level.open();
            level.pick((c.item - 1) % 3 + 1);
            ASSERT_EQ(level.hud->card->state, CARD_SELECTED);
            level.dropOnBoard();
            h.step(89);
            const std::vector<int> before = PowerUpLevel::kinds();
            h.step();
            const std::vector<int> after = PowerUpLevel::kinds();
            const int had = countOf(before, c.kind);
            EXPECT_EQ(countOf(after, c.kind), had - std::min(had, c.most)) << "level " << number;
            std::set<int> colours;
            int changed = 0;
            for (size_t i = 0; i < after.size(); ++i) {
                if (after[i] == before[i]) continue;
                ++changed;
                EXPECT_EQ(before[i], c.kind) << "cell " << i;
                EXPECT_TRUE(isColourTile(after[i])) << "cell " << i;
                colours.insert(after[i]);
            }
            EXPECT_EQ(changed, std::min(had, c.most));
            EXPECT_EQ(colours.size(), 1u) << "one colour from the dice";
            level.leave();
            break;
        }
        EXPECT_TRUE(found) << "no level of the list holds any";
    }
}

TEST(PowerUpHudTest, TheJokerGridEffectPlaysItsTwoSectionsOnceAndHidesWithTheOutcome) {
    Harness h;
    fillInventory(1);
    PowerUpLevel level(h);
    level.start(kLevel);
    JokerTileEffect* effect = level.hud->jokerTileEffect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->visible());
    EXPECT_EQ(effect->z(), 1020);
    level.hud->playJokerEffect();
    EXPECT_TRUE(effect->visible());
    EXPECT_EQ(effect->animNode->section(), "ball_spawn");
    h.step(30);  // 15 frames at 30 a second
    EXPECT_EQ(effect->animNode->section(), "ball_selected");
    h.step(45);
    EXPECT_EQ(effect->animNode->section(), "ball_selected");
    EXPECT_FALSE(effect->animNode->playing()) << "played once";
    level.hud->playJokerEffect();
    EXPECT_EQ(effect->animNode->section(), "ball_spawn");
    level.hud->setOutComeAnimationToFlash(4);
    EXPECT_FALSE(effect->visible());
}

// Card records come from a data file: one whose "InventoryId" is no card item (outside 1..12)
// can be neither picked nor spent, and touches nothing of the inventory.
TEST(PowerUpHudTest, ARecordNamingNoItemIsNeitherPickedNorSpent) {
    Harness h;
    fillInventory(2);
    PowerUpLevel level(h);
    level.start(kLevel);
    level.open();
    InGameUI* hud = level.hud;
    const int page = hud->powerUpUI->currentPage;
    for (int bad : {0, 13, -1, 1 << 30}) {
        SCOPED_TRACE(bad);
        hud->powerUpUI->cards[size_t(page * 3)].InventoryId = bad;
        level.pick(1);
        EXPECT_EQ(hud->card->state, CARD_IDLE);
        h.up(0, level.slot(1));
        h.advance(0.3);
    }
    // A held card whose record names no item is released without spending anything.
    level.pick(2);
    ASSERT_EQ(hud->card->state, CARD_SELECTED);
    hud->card->cardData.InventoryId = 13;
    level.dropOnBoard();
    h.advance(3);
    for (int item = 1; item <= 12; ++item) EXPECT_EQ(Inventory::getItemCount(Inventory::Items(item)), 2) << item;
    EXPECT_FALSE(level.logged("Powerups_Used"));
    EXPECT_EQ(engine::Settings::shared().intOf("lastUsed", -1), -1);
}

// The HUD layout's tag-driven buttons: an effect by tag, no card spent, the panel left open.
TEST(PowerUpHudTest, TagDrivenButtonsApplyTheirEffectWhileTheCardsAreOn) {
    Harness h;
    fillInventory(2);
    PowerUpLevel level(h);
    level.start(kLevel);
    InGameUI* hud = level.hud;
    engine::Ref<engine::Node> button(engine::Node::make());
    button->setTag(32);
    std::vector<int> before = PowerUpLevel::kinds();
    hud->powerUpClicked(button.get());  // the cards are off: only the sound
    EXPECT_TRUE(played(h, "Sound/ui_sounds/ui_powerupmenu_open.wav"));
    EXPECT_EQ(PowerUpLevel::kinds(), before);

    level.open();
    before = PowerUpLevel::kinds();
    hud->powerUpClicked(button.get());
    const std::vector<int> after = PowerUpLevel::kinds();
    EXPECT_EQ(countOf(after, SPECIALTILE), countOf(before, SPECIALTILE) + 4) << "tag 32 makes four";
    EXPECT_FALSE(hud->powerUpButtonIn) << "the panel stays open";
    for (int item = 1; item <= 12; ++item) EXPECT_EQ(Inventory::getItemCount(Inventory::Items(item)), 2);
    h.clearLog();
    button->setTag(99);
    hud->powerUpClicked(button.get());
    EXPECT_TRUE(h.logged("This is not possible"));
    EXPECT_EQ(PowerUpLevel::kinds(), after);
}
