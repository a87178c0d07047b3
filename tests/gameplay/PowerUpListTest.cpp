// The power-up list: "PowerUp.plist" as shipped, and the card records the manager builds from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayFixtures.h"
#include "engine/Data.h"
#include "engine/testing/Harness.h"
#include "gameplay/LayoutCode.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "platform/Inventory.h"

namespace {

constexpr int kLastShippedLevel = 50;

struct ShippedCard {
    const char* name;
    int cardType;  // the face: 0 joker, 1 rainbow, 2 cleaner, 3 blocker, 4 wicket bomb, 5 power play
    int amount;    // tiles the card changes, 0 for all of them
};

// The twelve cards in inventory item order, with what each one does to the board.
const ShippedCard kCards[12] = {
    {"+2 Joker", 0, 2}, {"+2 Rbow", 1, 2},   {"+2 Prox", 2, 2},    {"-6 Blck", 3, 6},
    {"-1 WBomb", 4, 1}, {"PowerPlay", 5, 0}, {"+3 Joker", 0, 3},   {"+3 Rbow", 1, 3},
    {"+4 Prox", 2, 3},  {"+4 Joker", 0, 4},  {"- AllBlock", 3, 0}, {"- AllWicket", 4, 0},
};

void setInventory(uint32_t count, uint32_t state) {
    for (int i = 1; i <= 12; ++i) {
        Inventory::setItemCount(Inventory::Items(i), count + uint32_t(i));
        Inventory::setItemState(Inventory::Items(i), state);
    }
}

// The first shipped level on which a tile of `tile` can stand: in its layout or by a spawn.
int firstLevelWith(LayoutTile tile) {
    LevelManager* lm = LevelManager::getInstance();
    for (int level = 1; level <= kLastShippedLevel; ++level) {
        gameplay_test::load(level);
        const bool spawns =
            tile == LayoutTile::Blocker ? lm->blockerChanceToSpawn > 0 : lm->wicketBombChanceToSpawn > 0;
        if (spawns) return level;
        for (const auto& column : lm->gridInit)
            for (int code : column)
                if (decodeLayoutCode(code).tile == tile) return level;
    }
    return kLastShippedLevel + 1;
}

}  // namespace

TEST(PowerUpListTest, CardsComeFromTheFileWithCountsAndStatesFromTheInventory) {
    engine::testing::Harness h;
    PowerUpManager* pm = PowerUpManager::getInstance();
    pm->unloadPowerUpPlist();
    setInventory(10, Inventory::STATE_BUY);
    Inventory::setItemState(Inventory::ITEM_POWERPLAY, Inventory::STATE_LOCKED);

    pm->loadPowerUpPlist();
    ASSERT_TRUE(pm->powerUpPlist);
    ASSERT_EQ(pm->cards.size(), 12u);
    engine::List* entries = pm->powerUpPlist->list("PowerUp");
    ASSERT_NE(entries, nullptr);
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1));
        const CardData& c = pm->cards[i];
        const engine::Dict* e = entries->atAs<engine::Dict>(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(c.Name, kCards[i].name);
        EXPECT_EQ(c.CardType, kCards[i].cardType);
        EXPECT_EQ(c.Amount, kCards[i].amount);
        EXPECT_EQ(c.InventoryId, int(i) + 1);
        EXPECT_FALSE(c.Text.empty());
        EXPECT_EQ(c.TileSprite, "card" + std::to_string(kCards[i].cardType + 1) + ".png");
        // The inventory's values, not the file's starting ones.
        EXPECT_EQ(c.Qty, 10 + int(i) + 1);
        EXPECT_EQ(c.State, i == 5 ? 2 : 0);
        // The store's fields are left out of the in-game list; the unlock fields are read.
        EXPECT_EQ(c.InventoryBundle, 0);
        EXPECT_TRUE(c.SKUID.empty());
        EXPECT_EQ(c.LevelToUnlock, e->intOf("LevelToUnlock"));
        EXPECT_EQ(c.StarsToUnlock, e->intOf("StarsToUnlock"));
        // The store reads its own copy of the entry.
        EXPECT_EQ(e->textOf("SKUID"), "SKU_MAN_" + std::string(i < 9 ? "00" : "0") + std::to_string(i + 1));
        EXPECT_EQ(e->intOf("InventoryBundle"), i == 9 ? 2 : 3);
    }

    // Later loads keep the list of the first one.
    setInventory(0, Inventory::STATE_AVAILABLE);
    engine::Dict* held = pm->powerUpPlist.get();
    pm->loadPowerUpPlist();
    EXPECT_EQ(pm->powerUpPlist.get(), held);
    ASSERT_EQ(pm->cards.size(), 12u);
    EXPECT_EQ(pm->cards[0].Qty, 11);

    // Dropped and read again: one record per entry, never twice as many.
    pm->unloadPowerUpPlist();
    EXPECT_FALSE(pm->powerUpPlist);
    EXPECT_TRUE(pm->cards.empty());
    pm->loadPowerUpPlist();
    ASSERT_EQ(pm->cards.size(), 12u);
    EXPECT_EQ(pm->cards[0].Qty, 1);
    EXPECT_EQ(pm->cards[0].State, 1);

    setInventory(0, Inventory::STATE_BUY);
    for (int i = 1; i <= 12; ++i) Inventory::setItemCount(Inventory::Items(i), 0);
    pm->unloadPowerUpPlist();
}

TEST(PowerUpListTest, StartingCardsAndUnlockLevelsFitTheShippedLevels) {
    engine::testing::Harness h;
    gameplay_test::startClean();
    PowerUpManager* pm = PowerUpManager::getInstance();
    pm->unloadPowerUpPlist();
    pm->loadPowerUpPlist();
    engine::List* entries = pm->powerUpPlist->list("PowerUp");
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->count(), 12u);

    const int blockersFrom = firstLevelWith(LayoutTile::Blocker);
    const int bombsFrom = firstLevelWith(LayoutTile::WicketBomb);
    ASSERT_LE(blockersFrom, kLastShippedLevel);
    ASSERT_LE(bombsFrom, kLastShippedLevel);

    int availableAtStart = 0;
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1));
        const engine::Dict* e = entries->atAs<engine::Dict>(i);
        const int state = e->intOf("State");
        const int qty = e->intOf("Qty");
        const int level = e->intOf("LevelToUnlock");
        // The first-launch grant: available cards come with some to use, locked ones with none.
        ASSERT_TRUE(state == 1 || state == 2);
        if (state == 1) {
            ++availableAtStart;
            EXPECT_GT(qty, 0);
        } else {
            EXPECT_EQ(qty, 0);
            // A locked card opens as a shipped level opens (progress 2 is the first a win gives).
            EXPECT_GE(level, 2);
            EXPECT_LE(level, kLastShippedLevel);
            // A player with nearly every star so far opens it a little before its level.
            EXPECT_GT(e->intOf("StarsToUnlock"), 0);
            EXPECT_LT(e->intOf("StarsToUnlock"), 3 * (level - 1));
        }
        // A card that acts on blockers or wicket bombs opens no earlier than they appear.
        const int item = int(i) + 1;
        if (item == Inventory::ITEM_SIX_BLOCKERS || item == Inventory::ITEM_ALL_BLOCKERS) {
            EXPECT_GE(level, blockersFrom);
        }
        if (item == Inventory::ITEM_ONE_WICKETBOMB || item == Inventory::ITEM_ALL_WICKETBOMBS) {
            EXPECT_GE(level, bombsFrom);
        }
    }
    EXPECT_GE(availableAtStart, 1);
    pm->unloadPowerUpPlist();
}
