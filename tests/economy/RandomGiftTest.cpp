// The random gift draw against a model of the drand48 generator: the item and quantity each
// seeded roll must give, what is credited, and the card face a drawn power-up shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "EconomyFixture.h"
#include "economy/RandomGift.h"
#include "ui/CardFace.h"

using namespace economy_test;

namespace {

// The 48-bit linear congruential generator of drand48, written from its definition:
// X' = (0x5DEECE66D X + 0xB) mod 2^48, lrand48 the top 31 bits, srand48(s) X = s << 16 | 0x330E.
struct Drand48Model {
    explicit Drand48Model(long seed) : x((uint64_t(uint32_t(seed)) << 16) | 0x330E) {}
    long next() {
        x = (0x5DEECE66DULL * x + 0xB) & ((1ULL << 48) - 1);
        return long(x >> 17);
    }
    uint64_t x;
};

// The gift table as rows of rolls.
int itemOfRoll(int roll) {
    struct Row {
        int from, to, item;
    };
    static const Row rows[] = {{0, 7, 13}, {8, 26, 1}, {28, 46, 3}, {48, 66, 2}, {68, 77, 4}, {79, 88, 5}, {90, 95, 6}};
    for (const Row& r : rows)
        if (roll >= r.from && roll <= r.to) return r.item;
    return 11;  // 27, 47, 67, 78, 89, 96..99
}

// What the draw must give from `seed` with the locked items: the model rolls, and a locked item
// rolls again below its band (the two-jokers card turns into lives).
int expectedItem(long seed, const std::vector<int>& locked) {
    Drand48Model g(seed);
    int roll = int(g.next() % 100);
    for (;;) {
        const int item = itemOfRoll(roll);
        if (item == 13 || std::find(locked.begin(), locked.end(), item) == locked.end()) return item;
        switch (item) {
            case 1: roll = 7; break;
            case 3: roll = int(g.next() % 27); break;
            case 2: roll = int(g.next() % 47); break;
            case 4: roll = int(g.next() % 67); break;
            case 5: roll = int(g.next() % 78); break;
            case 6: roll = int(g.next() % 89); break;
            default: roll = int(g.next() % 99); break;
        }
    }
}

class RandomGift : public ::testing::Test {
protected:
    void SetUp() override { resetInventory(); }
    void TearDown() override { resetInventory(); }
    engine::testing::Harness h;
    JavaSide java{h.java()};
};

}  // namespace

TEST_F(RandomGift, TheModelIsTheGeneratorTheGameReads) {
    for (long seed : {0L, 1L, 7L, 36L, 123456789L}) {
        srand48(seed);
        Drand48Model model(seed);
        for (int i = 0; i < 50; ++i) ASSERT_EQ(lrand48(), model.next()) << "seed " << seed << " draw " << i;
    }
}

TEST_F(RandomGift, EveryRollLandsOnItsRow) {
    for (int roll = 0; roll < 100; ++roll) EXPECT_EQ(giftItemForRoll(roll), itemOfRoll(roll)) << "roll " << roll;
    for (int roll : {27, 47, 67, 78, 89, 96, 97, 98, 99}) EXPECT_EQ(giftItemForRoll(roll), 11) << roll;
    EXPECT_EQ(giftItemForRoll(7), Inventory::ITEM_TICKETS);
}

TEST_F(RandomGift, SeededDrawsGiveTheTablesItemAndQuantityAndCreditIt) {
    struct Case {
        std::vector<int> locked;
        int quantity;
    };
    const Case cases[] = {{{}, 1}, {{}, 3}, {{1}, 2}, {{1, 3}, 3}, {{1, 2, 3, 4, 5, 6, 11}, 2}, {{11, 6}, 1}};
    int seen[14] = {};
    for (const Case& c : cases) {
        for (long seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " quantity " + std::to_string(c.quantity));
            resetInventory();
            for (int item : c.locked) Inventory::CardStates[item] = Inventory::STATE_LOCKED;
            const int livesBefore = java.lives;
            srand48(seed);
            const int item = drawRandomGift(c.quantity);
            const int want = expectedItem(seed, c.locked);
            ASSERT_EQ(item, want);
            ++seen[item];
            for (int i = 1; i <= 12; ++i)
                EXPECT_EQ(Inventory::getItemCount(Inventory::Items(i)), i == item ? c.quantity : 0);
            EXPECT_EQ(java.lives - livesBefore, item == Inventory::ITEM_TICKETS ? c.quantity : 0);
            for (int i = 1; i <= 12; ++i) {
                const bool locked = std::find(c.locked.begin(), c.locked.end(), i) != c.locked.end();
                EXPECT_EQ(Inventory::getItemState(Inventory::Items(i)), locked ? 2 : 1) << "the draw changes no state";
            }
        }
    }
    for (int never : {7, 8, 9, 10, 12}) EXPECT_EQ(seen[never], 0) << never;
    for (int item : {1, 2, 3, 4, 5, 6, 11, 13}) EXPECT_GT(seen[item], 0) << "the seeds reach item " << item;
}

TEST_F(RandomGift, ALockedJokerBandAlwaysEndsInLives) {
    // Rolls of 8..26 with the jokers locked, and 28..46 with the cleaners and jokers locked.
    for (long seed = 1; seed <= 400; ++seed) {
        Drand48Model g(seed);
        const int roll = int(g.next() % 100);
        const bool jokers = roll >= 8 && roll <= 26;
        const bool cleaners = roll >= 28 && roll <= 46;
        if (!jokers && !cleaners) continue;
        resetInventory();
        Inventory::CardStates[1] = Inventory::STATE_LOCKED;
        if (cleaners) Inventory::CardStates[3] = Inventory::STATE_LOCKED;
        srand48(seed);
        EXPECT_EQ(drawRandomGift(2), Inventory::ITEM_TICKETS) << "seed " << seed << " roll " << roll;
    }
}

TEST_F(RandomGift, CardFacesByItem) {
    struct Case {
        int item;
        int amount;
        const char* frame;
        const char* text;
    };
    const Case cases[] = {
        {1, 2, "card1.png", "+2"},   {7, 3, "card1.png", "+3"}, {10, 4, "card1.png", "+4"},  {2, 2, "card2.png", "+2"},
        {8, 3, "card2.png", "+3"},   {3, 2, "card3.png", "+2"}, {9, 3, "card3.png", "+3"},   {4, 6, "card4.png", "-6"},
        {11, 0, "card4.png", "All"}, {5, 1, "card5.png", "-1"}, {12, 0, "card5.png", "All"}, {6, 0, "card6.png", ""},
    };
    for (const Case& c : cases) {
        const auto face = cardFaceForItem(c.item, c.amount);
        ASSERT_TRUE(face) << c.item;
        EXPECT_EQ(face->frame, c.frame) << c.item;
        EXPECT_EQ(face->amountText, c.text) << c.item;
    }
    for (int item : {0, 13, -1, 14}) EXPECT_FALSE(cardFaceForItem(item, 2)) << item;
    // The amounts come from the power-up list as shipped.
    const int shipped[13] = {0, 2, 2, 2, 6, 1, 0, 3, 3, 3, 4, 0, 0};
    for (int item = 1; item <= 12; ++item) EXPECT_EQ(cardAmountOfItem(item), shipped[item]) << item;
    EXPECT_EQ(cardAmountOfItem(13), 0);
}
