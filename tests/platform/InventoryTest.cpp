// The power-up inventory: item rules, and the byte layout and safety of "inventory.dat".
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "PersistFixtures.h"
#include "engine/Counted.h"
#include "engine/FakeJavaSide.h"
#include "engine/Jni.h"
#include "engine/Settings.h"
#include "platform/Inventory.h"

using persist_test::fileExists;
using persist_test::hexFixture;
using persist_test::readBytes;
using persist_test::ScratchFolder;
using persist_test::writeBytes;

namespace {

using I = Inventory;

// The three tables are static and outlive each test, so whatever one test leaves in them would be
// seen by the next.
void clearInventory() {
    std::memset(I::ItemCounts, 0, sizeof I::ItemCounts);
    std::memset(I::CardStates, 0, sizeof I::CardStates);
    std::memset(I::ItemCountsMostUsed, 0, sizeof I::ItemCountsMostUsed);
}

// The values that inventory_v1.hex holds.
void setFixtureValues() {
    // 300 and 70000 do not fit in one byte (0x12C and 0x11170), so a wrong byte order or a count
    // cut short would show in the file.
    I::setItemCount(I::ITEM_TWO_JOKERS, 3);
    I::setItemCount(I::ITEM_TWO_PCLEANERS, 5);
    I::setItemCount(I::ITEM_SIX_BLOCKERS, 300);
    I::setItemCount(I::ITEM_POWERPLAY, 1);
    I::setItemCount(I::ITEM_ALL_WICKETBOMBS, 70000);
    // Entry 0 only fills the place of item 0, which is no card; the loop starts at 1 so that the
    // index equals the item number.
    const uint32_t states[13] = {0, 1, 2, 1, 0, 0, 1, 2, 2, 2, 2, 2, 2};
    for (int item = 1; item <= 12; ++item) I::setItemState(I::Items(item), states[item]);
}

// The constructor copies the tables as they are at that moment, so "Snapshot() == before" compares
// the present state with an earlier one. The usage counters are left out, since they are not
// stored in the file.
struct Snapshot {
    uint32_t counts[13], states[13];
    Snapshot() {
        std::memcpy(counts, I::ItemCounts, sizeof counts);
        std::memcpy(states, I::CardStates, sizeof states);
    }
    bool operator==(const Snapshot& o) const {
        return std::memcmp(counts, o.counts, sizeof counts) == 0 && std::memcmp(states, o.states, sizeof states) == 0;
    }
};

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearInventory();
        // Saving the inventory also writes the stored settings, so these are pointed into the
        // scratch folder as well.
        engine::Settings::shared().setFile(folder.path() + "settings.xml");
    }
    void TearDown() override {
        clearInventory();
        engine::Settings::shared().clearMemory();
        engine::ReleasePool::drain();  // what the frame loop does after every frame
    }
    std::string file() const { return folder.path() + "inventory.dat"; }
    ScratchFolder folder;
};

TEST_F(InventoryTest, ItemNumbersOutsideTheCardsAreIgnoredAndReadAsZero) {
    // 0 and 13 lie just outside the cards 1 to 12. The far values would reach well beyond the 13
    // slots if they were used as an index unchecked.
    for (int item : {0, 13, -1, 14, 99, -100000, 1 << 30}) {
        SCOPED_TRACE(item);
        I::setItemCount(I::Items(item), 7);
        I::addItemCount(I::Items(item), 7);
        I::setItemState(I::Items(item), 2);
        I::addItemUsageCounter(I::Items(item), 4);
        EXPECT_EQ(I::getItemCount(I::Items(item)), 0);
        EXPECT_EQ(I::getItemState(I::Items(item)), 0);
    }
    // The tables are read directly because the getters answer 0 for such items anyway and would
    // hide a stray write. Slot 0 exists in memory, so only this loop would notice a write to it.
    for (int slot = 0; slot < I::kSlots; ++slot) {
        EXPECT_EQ(I::ItemCounts[slot], 0u) << slot;
        EXPECT_EQ(I::CardStates[slot], 0u) << slot;
        EXPECT_EQ(I::ItemCountsMostUsed[slot], 0u) << slot;
    }
    // With no uses recorded at all the answer falls back to item 1, not to 0, which is no card.
    EXPECT_EQ(I::getMostUsedPowerUp(), 1);

    I::setItemCount(I::ITEM_ALL_WICKETBOMBS, 4);
    I::addItemCount(I::ITEM_ALL_WICKETBOMBS, 2);
    I::setItemState(I::ITEM_TWO_JOKERS, I::STATE_LOCKED);
    EXPECT_EQ(I::getItemCount(I::ITEM_ALL_WICKETBOMBS), 6);
    EXPECT_EQ(I::getItemState(I::ITEM_TWO_JOKERS), 2);
}

TEST_F(InventoryTest, LargestCountAndMostUsedPreferTheLowestItemOnTies) {
    struct Case {
        std::vector<uint32_t> values;  // items 1..n
        int expected;
    };
    // In the first case items 3 and 4 both hold 5 and the lower number wins. In the last,
    // 4000000000 is above the int range; compared as a signed 32-bit number it would be negative
    // and lose to the 1 of item 2.
    const Case cases[] = {
        {{3, 0, 5, 5, 0}, 3},
        {{}, 1},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 12},
        {{2, 2}, 1},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4000000000u, 4000000000u}, 11},
    };
    for (const Case& c : cases) {
        clearInventory();
        // Items are numbered from 1, so values[0] belongs to item 1. Items past the end of the
        // list keep the zero from clearInventory.
        for (size_t i = 0; i < c.values.size(); ++i) {
            I::setItemCount(I::Items(i + 1), c.values[i]);
            I::addItemUsageCounter(I::Items(i + 1), c.values[i]);
        }
        EXPECT_EQ(I::getMaxAvailablePowerUp(), c.expected);
        EXPECT_EQ(I::getMostUsedPowerUp(), c.expected);
    }
}

TEST_F(InventoryTest, SavedFileMatchesTheHandWrittenLayoutAndReadsBack) {
    setFixtureValues();
    I::addItemUsageCounter(I::ITEM_POWERPLAY, 3);  // uses are never stored
    ASSERT_TRUE(I::save());
    std::vector<uint8_t> expected = hexFixture("inventory_v1.hex");
    // The size is 105 bytes: one for the version, then 13 counts and 13 states of four bytes each
    // (1 + 52 + 52). Slot 0 is stored too.
    ASSERT_EQ(expected.size(), I::kFileSize);
    EXPECT_EQ(readBytes(file()), expected);
    EXPECT_FALSE(fileExists(file() + ".tmp"));

    // Taken before the tables are cleared, so the comparison after loading cannot succeed with
    // values that merely stayed in memory.
    Snapshot saved;
    clearInventory();
    ASSERT_TRUE(I::load());
    EXPECT_TRUE(Snapshot() == saved);
    EXPECT_EQ(I::getItemCount(I::ITEM_ALL_WICKETBOMBS), 70000);
    EXPECT_EQ(I::getItemState(I::ITEM_TWO_RAINBOWS), 2);
    EXPECT_EQ(I::ItemCountsMostUsed[I::ITEM_POWERPLAY], 0u);
}

// Reading is checked here without save, so a mistake made the same way in both directions cannot
// cancel itself out.
TEST_F(InventoryTest, HandWrittenFileLoadsIntoTheItems) {
    writeBytes(file(), hexFixture("inventory_v1.hex"));
    ASSERT_TRUE(I::loadFromFile(file()));
    Snapshot loaded;
    clearInventory();
    setFixtureValues();
    EXPECT_TRUE(Snapshot() == loaded);
}

TEST_F(InventoryTest, SaveFlushesTheStoredSettingsFirst) {
    engine::Settings::shared().setBool("isFirstPlayInventory", false);
    ASSERT_TRUE(I::save());
    // Memory is dropped and the file set again, so the value has to come from disk. The default
    // asked for below is true, the opposite of what was stored, so a missing entry would fail the
    // check.
    engine::Settings::shared().clearMemory();
    engine::Settings::shared().setFile(folder.path() + "settings.xml");
    EXPECT_FALSE(engine::Settings::shared().boolOf("isFirstPlayInventory", true));
}

TEST_F(InventoryTest, NewerVersionIsRefusedAndChangesNothing) {
    const std::vector<uint8_t> newer = hexFixture("inventory_v2.hex");
    ASSERT_EQ(newer.size(), I::kFileSize);
    writeBytes(file(), newer);
    setFixtureValues();
    Snapshot before;
    EXPECT_FALSE(I::load());
    // The version is checked before anything is taken over: neither the tables nor the file on
    // disk change when it is refused.
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(readBytes(file()), newer);

    // The next save replaces it with version 1.
    ASSERT_TRUE(I::save());
    EXPECT_EQ(readBytes(file()), hexFixture("inventory_v1.hex"));
}

TEST_F(InventoryTest, MissingEmptyOrShortFiles) {
    setFixtureValues();
    Snapshot before;
    EXPECT_FALSE(I::load());  // no file yet
    EXPECT_TRUE(Snapshot() == before);

    // An empty file lacks even the version byte and counts as a failed load, unlike the cut-off
    // file below.
    writeBytes(file(), {});
    EXPECT_FALSE(I::load());
    EXPECT_TRUE(Snapshot() == before);

    // Version, item 0 and item 1 only: item 1 is read, everything else stays.
    writeBytes(file(), {1, 0, 0, 0, 0, 9, 0, 0, 0, 7, 7});
    // The 11 bytes are the version (1), item 0 (4), item 1 (4) and two bytes of item 2. Half a
    // number is not used, so item 2 keeps its 0, and a file that ends early still counts as
    // loaded.
    EXPECT_TRUE(I::load());
    EXPECT_EQ(I::getItemCount(I::ITEM_TWO_JOKERS), 9);
    EXPECT_EQ(I::getItemCount(I::ITEM_TWO_RAINBOWS), 0);
    EXPECT_EQ(I::getItemCount(I::ITEM_SIX_BLOCKERS), 300);
    EXPECT_EQ(I::getItemState(I::ITEM_ALL_WICKETBOMBS), 2);
}

TEST_F(InventoryTest, CountsStopAtTheTopOfTheIntRangeAndNeverReadAsNegative) {
    // A file whose first three counts are past the int range or at its top.
    std::vector<uint8_t> bytes = {1, 0, 0, 0, 0};
    // Numbers are stored with the lowest byte first: 0x7fffffff becomes ff ff ff 7f. The five
    // bytes above are the version and the count of item 0, so these three land in items 1 to 3.
    for (uint32_t v : {0xffffffffu, 0x80000000u, 0x7fffffffu})
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    writeBytes(file(), bytes);
    ASSERT_TRUE(I::load());
    for (int item = 1; item <= 3; ++item) EXPECT_EQ(I::getItemCount(I::Items(item)), INT_MAX) << "item " << item;

    // What the game adds stops there as well.
    I::setItemCount(I::ITEM_POWERPLAY, UINT32_MAX);
    EXPECT_EQ(I::getItemCount(I::ITEM_POWERPLAY), INT_MAX);
    I::setItemCount(I::ITEM_FOUR_JOKERS, uint32_t(INT_MAX) - 2);
    // INT_MAX - 2 + 5 would be 3 past the top; the sum stays at INT_MAX instead of turning
    // negative.
    I::addItemCount(I::ITEM_FOUR_JOKERS, 5);
    EXPECT_EQ(I::getItemCount(I::ITEM_FOUR_JOKERS), INT_MAX);
    I::addItemUsageCounter(I::ITEM_FOUR_JOKERS, UINT32_MAX);
    // Added as plain 32-bit numbers, the two would wrap round to 0xfffffffe. The counter is read
    // straight from its table, which shows that the stored value itself is limited.
    I::addItemUsageCounter(I::ITEM_FOUR_JOKERS, UINT32_MAX);
    EXPECT_EQ(I::ItemCountsMostUsed[I::ITEM_FOUR_JOKERS], uint32_t(INT_MAX));
    // One card used from the top leaves one less.
    I::setItemCount(I::ITEM_POWERPLAY, uint32_t(I::getItemCount(I::ITEM_POWERPLAY) - 1));
    EXPECT_EQ(I::getItemCount(I::ITEM_POWERPLAY), INT_MAX - 1);
}

TEST_F(InventoryTest, SaveIntoAFolderThatCannotBeWrittenFails) {
    // The writable folder lies below a plain file, so nothing can be created in it (whoever
    // runs the test).
    writeBytes(folder.path() + "plain", {1});
    engine::Files::shared().setWritableFolder(folder.path() + "plain/sub");
    setFixtureValues();
    Snapshot before;
    EXPECT_FALSE(I::save());
    // A failed save or load leaves the counts and states in memory as they were.
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(I::load());
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(InventoryTest, AFileThatCannotBeOpenedIsReportedThroughTheLog) {
    persist_test::expectOpenFailuresLogged(folder, I::load, I::save, "inventory.dat");
}

TEST_F(InventoryTest, DiskFullMidWriteKeepsTheOldFile) {
    setFixtureValues();
    ASSERT_TRUE(I::save());
    const std::vector<uint8_t> old = readBytes(file());

    I::setItemCount(I::ITEM_TWO_JOKERS, 99);
    // The 105-byte write breaks off after 40 bytes.
    bool ok = persist_test::withFileSizeLimit(40, [] { return I::save(); });

    EXPECT_FALSE(ok);
    // The write broke off in the temporary file, which takes the real name only once it is
    // complete. That is why the old inventory is still whole and nothing is left over.
    EXPECT_EQ(readBytes(file()), old);
    EXPECT_FALSE(fileExists(file() + ".tmp"));
    EXPECT_EQ(I::getItemCount(I::ITEM_TWO_JOKERS), 99);  // memory keeps the change
}

TEST_F(InventoryTest, DeviceModelComesFromTheJavaHelper) {
    auto fake = std::make_unique<engine::FakeJavaSide>();
    // setBackend takes ownership of the fake, so a plain pointer is kept for adding the answer
    // later. It is good only until the backend is replaced at the end of the test.
    engine::FakeJavaSide* java = fake.get();
    engine::Jni::setBackend(std::move(fake));
    EXPECT_EQ(I::getCurrJNI(), nullptr);  // method missing

    java->answer("engine/host/HostHelper", "getDeviceModel", "()Ljava/lang/String;",
                 engine::JavaResult::ofText("GT-I9100"));
    const char* model = I::getCurrJNI();
    ASSERT_NE(model, nullptr);
    EXPECT_STREQ(model, "GT-I9100");
    engine::ReleasePool::drain();
    // Takes the fake out again, since the backend is shared and would otherwise stay in place for
    // later tests.
    engine::Jni::setBackend(nullptr);
}

}  // namespace
