// Opening locked power-up cards after a won level: by the progress level or by stars, three
// cards each, the analytics counter and the inventory saved; nothing saved when nothing opens.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/ObjectiveRules.h"
#include "gameplay/PowerUpManager.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"
#include "platform/Ostrel.h"

namespace {

class PowerUpUnlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConditionManager::destroyInstance();
        Analytics::shutdown();
        Ostrel::qorid = "qor-77";
        engine::Settings::shared().setInt("sessID", 5);
        for (int i = 1; i <= 12; ++i) {
            Inventory::setItemCount(item(i), 0);
            Inventory::setItemState(item(i), Inventory::STATE_LOCKED);
        }
        pm->unloadPowerUpPlist();
        pm->loadPowerUpPlist();
        ASSERT_EQ(pm->cards.size(), 12u);
    }
    void TearDown() override {
        // Back to the process's start: no cards, no list held.
        for (int i = 1; i <= 12; ++i) {
            Inventory::setItemCount(item(i), 0);
            Inventory::setItemState(item(i), 0);
        }
        pm->unloadPowerUpPlist();
        ConditionManager::destroyInstance();
        Analytics::shutdown();
        Ostrel::qorid.clear();
    }

    static Inventory::Items item(int i) { return Inventory::Items(i); }
    const CardData& card(int i) const { return pm->cards[size_t(i - 1)]; }

    static void setProgress(int p) { engine::Settings::shared().setInt("CurrentProgress", p); }
    // Every star of levels 1 .. last kept (won plays and kept digits), `missing` of them taken away.
    static void earnStars(int last, int missing = 0) {
        std::string s = emptyOptObj();
        for (int level = 1; level <= last; ++level)
            for (int i = 0; i < 3; ++i) setOptObjDigit(s, level, 3 + i, true);
        for (int k = 0; k < missing; ++k) setOptObjDigit(s, 1 + k, 5, false);
        engine::Settings::shared().setText("OptObj", s);
    }
    std::string inventoryFile() const { return h.writable() + Inventory::kFileName; }
    std::vector<engine::FakeJavaSide::Call> counters() const { return h.java()->callsOf("logCounter"); }
    static unsigned unlockCounter() { return Analytics::sharedAnalytics()->getValue(UNLOCK_POWERCARD_IN_SESSIONS); }

    engine::testing::Harness h;
    PowerUpManager* pm = PowerUpManager::getInstance();
};

std::vector<std::string> texts(const engine::FakeJavaSide::Call& call) {
    std::vector<std::string> out;
    for (const engine::JavaArg& a : call.args) out.push_back(std::get<std::string>(a));
    return out;
}

}  // namespace

TEST_F(PowerUpUnlockTest, ProgressAtACardsLevelOpensItWithThreeCardsACounterAndASave) {
    const int target = 4;  // "-6 Blck"
    Inventory::setItemCount(item(target), 1);
    setProgress(card(target).LevelToUnlock);  // and no stars at all

    std::vector<int> unlocked = {99};
    EXPECT_TRUE(pm->getPowerUpUnlockedList(unlocked));

    EXPECT_EQ(unlocked, (std::vector<int>{99, target}));  // appended
    EXPECT_EQ(Inventory::getItemCount(item(target)), 3);
    EXPECT_EQ(Inventory::getItemState(item(target)), Inventory::STATE_AVAILABLE);
    EXPECT_EQ(unlockCounter(), 1u);
    const auto calls = counters();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(texts(calls[0]),
              (std::vector<std::string>{"powerup_source", "qor-77", "5", "4", "unlocked", "3", "", "", "", ""}));
    // The other cards stay locked and empty.
    for (int i = 1; i <= 12; ++i) {
        if (i == target) continue;
        EXPECT_EQ(Inventory::getItemState(item(i)), Inventory::STATE_LOCKED) << i;
        EXPECT_EQ(Inventory::getItemCount(item(i)), 0) << i;
    }

    // What was saved is what a later launch reads back.
    ASSERT_TRUE(engine::Files::shared().exists(inventoryFile()));
    Inventory::setItemCount(item(target), 0);
    Inventory::setItemState(item(target), Inventory::STATE_LOCKED);
    ASSERT_TRUE(Inventory::loadFromFile(inventoryFile()));
    EXPECT_EQ(Inventory::getItemCount(item(target)), 3);
    EXPECT_EQ(Inventory::getItemState(item(target)), Inventory::STATE_AVAILABLE);
}

TEST_F(PowerUpUnlockTest, StarsAboveACardsThresholdOpenItBeforeItsLevel) {
    const int target = 2;  // "+2 Rbow"; every other card is available already
    for (int i = 1; i <= 12; ++i)
        if (i != target) Inventory::setItemState(item(i), Inventory::STATE_AVAILABLE);
    const int threshold = card(target).StarsToUnlock;
    ASSERT_EQ(threshold % 3, 2) << "the cases below give 3 stars per level";
    const int levels = threshold / 3 + 1;  // 3 stars each: one more than the threshold
    const int progress = levels + 1;
    ASSERT_LT(progress, card(target).LevelToUnlock);
    setProgress(progress);

    // Exactly the threshold is not enough.
    earnStars(levels, 1);
    std::vector<int> unlocked;
    EXPECT_FALSE(pm->getPowerUpUnlockedList(unlocked));
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(Inventory::getItemState(item(target)), Inventory::STATE_LOCKED);
    EXPECT_FALSE(engine::Files::shared().exists(inventoryFile()));

    // One star more opens it.
    earnStars(levels);
    EXPECT_TRUE(pm->getPowerUpUnlockedList(unlocked));
    EXPECT_EQ(unlocked, (std::vector<int>{target}));
    EXPECT_EQ(Inventory::getItemCount(item(target)), 3);
    EXPECT_EQ(Inventory::getItemState(item(target)), Inventory::STATE_AVAILABLE);
    EXPECT_EQ(unlockCounter(), 1u);
    EXPECT_EQ(counters().size(), 1u);
    EXPECT_TRUE(engine::Files::shared().exists(inventoryFile()));
}

TEST_F(PowerUpUnlockTest, NothingToOpenSavesNothing) {
    // Every card available or to be bought at its own level: neither kind is ever opened again.
    for (int i = 1; i <= 12; ++i) {
        Inventory::setItemState(item(i), i % 2 ? Inventory::STATE_AVAILABLE : Inventory::STATE_BUY);
        Inventory::setItemCount(item(i), uint32_t(i));
    }
    earnStars(40);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("progress at the level of card " + std::to_string(i));
        setProgress(card(i).LevelToUnlock);
        std::vector<int> unlocked;
        EXPECT_FALSE(pm->getPowerUpUnlockedList(unlocked));
        EXPECT_TRUE(unlocked.empty());
    }
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(Inventory::getItemCount(item(i)), i);
    EXPECT_FALSE(engine::Files::shared().exists(inventoryFile()));
    EXPECT_TRUE(counters().empty());
    EXPECT_EQ(unlockCounter(), 0u);
}

TEST_F(PowerUpUnlockTest, TheListIsLoadedOnDemand) {
    const int target = 7;  // "+3 Joker"
    setProgress(card(target).LevelToUnlock);
    pm->unloadPowerUpPlist();
    ASSERT_FALSE(pm->powerUpPlist);

    std::vector<int> unlocked;
    EXPECT_TRUE(pm->getPowerUpUnlockedList(unlocked));
    EXPECT_EQ(unlocked, (std::vector<int>{target}));
    EXPECT_TRUE(pm->powerUpPlist);
    EXPECT_EQ(pm->cards.size(), 12u);
    EXPECT_EQ(Inventory::getItemCount(item(target)), 3);
}

TEST_F(PowerUpUnlockTest, AddingACardMakesItAvailableAndSaves) {
    Inventory::setItemCount(item(6), 2);
    pm->addPowerUpWithId(6);
    EXPECT_EQ(Inventory::getItemCount(item(6)), 3);
    EXPECT_EQ(Inventory::getItemState(item(6)), Inventory::STATE_AVAILABLE);
    ASSERT_TRUE(engine::Files::shared().exists(inventoryFile()));
    // A count at the top of its range stays there, and reads as a count.
    Inventory::setItemCount(item(6), UINT32_MAX);
    pm->addPowerUpWithId(6);
    EXPECT_EQ(Inventory::getItemCount(item(6)), INT_MAX);

    // No such item: nothing changes and nothing more is written.
    std::remove(inventoryFile().c_str());
    pm->addPowerUpWithId(13);
    pm->addPowerUpWithId(0);
    EXPECT_FALSE(engine::Files::shared().exists(inventoryFile()));
}
