// Delivery of store purchases: what each product id credits, the "buyDone" notification and the
// inventory save that follows it.
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "BridgeFixture.h"
#include "gameplay/GameSharedData.h"
#include "platform/Inventory.h"
#include "platform/PurchaseDelivery.h"

using namespace bridge_test;
using engine::JavaArg;
using engine::JavaResult;

namespace {

// Identity for the test's own "buyDone" callback, separate from the observer that PostRecorder
// registers. It needs no members, since an observer is only passed as a Counted pointer.
struct Peek : engine::Counted {};

// Gives each test a known stock and a Java side that accepts lives, and sets the static counts
// back to zero afterwards.
class BridgePurchase : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Each item starts with its own number as count, so a credit that lands on the wrong item
        // shows in the comparison of the whole stock.
        for (int item = 1; item <= 12; ++item) Inventory::ItemCounts[item] = uint32_t(item);
        // Lives are not kept in ItemCounts but handed to this Java method, registered as an
        // instance method by the last argument.
        java->answer(kActivity, "addLifes", "(I)V", JavaResult::ofVoid(), true);
        // GameSharedData is shared by the whole process and not reset by BridgeTest; a quantity
        // from an earlier test could otherwise pass for this one's.
        GameSharedData::getSharedInstance()->lastPurchaseQuantity = 0;
    }
    void TearDown() override {
        for (uint32_t& c : Inventory::ItemCounts) c = 0;
        BridgeTest::TearDown();
    }
    // The counts that the inventory file holds now (empty when there is no file).
    std::vector<uint32_t> savedCounts() const {
        std::vector<uint32_t> out;
        std::ifstream in(Inventory::filePath(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        // A missing file reads as zero bytes and fails this check just like one of the wrong
        // length; both give an empty list.
        if (bytes.size() != Inventory::kFileSize) return out;
        for (int item = 0; item < Inventory::kSlots; ++item) {
            // Byte 0 is skipped, then come four bytes per item, low byte first. Item 2 lies at
            // bytes 9 to 12, and 05 00 00 00 there reads as 5.
            const unsigned char* p = &bytes[1 + 4 * item];
            out.push_back(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        }
        return out;
    }
    int lastQuantity() const { return GameSharedData::getSharedInstance()->lastPurchaseQuantity; }
};

}  // namespace

// Counts carry over from row to row, so each row takes a snapshot first and expects a change to
// its own item alone.
TEST_F(BridgePurchase, EachProductCreditsItsItemOrLivesThenPostsAndSaves) {
    struct Case {
        const char* sku;
        int item;
        int quantity;
    };  // item 13: lives
    // Products 001 to 012 credit the item of the same number, three at a time except 010 with two.
    // Products 013 to 015 are 3, 5 and 10 lives.
    const Case table[] = {
        {"SKU_MAN_001", 1, 3},  {"SKU_MAN_002", 2, 3},  {"SKU_MAN_003", 3, 3},   {"SKU_MAN_004", 4, 3},
        {"SKU_MAN_005", 5, 3},  {"SKU_MAN_006", 6, 3},  {"SKU_MAN_007", 7, 3},   {"SKU_MAN_008", 8, 3},
        {"SKU_MAN_009", 9, 3},  {"SKU_MAN_010", 10, 2}, {"SKU_MAN_011", 11, 3},  {"SKU_MAN_012", 12, 3},
        {"SKU_MAN_013", 13, 3}, {"SKU_MAN_014", 13, 5}, {"SKU_MAN_015", 13, 10},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.sku);
        std::vector<uint32_t> before(Inventory::ItemCounts, Inventory::ItemCounts + Inventory::kSlots);
        java->clearCalls();
        clearPosted();
        // Without this the callback would find the file of the previous row, and the check that
        // nothing was saved before the post would fail.
        std::remove(Inventory::filePath().c_str());
        // The dummy entry keeps the list non-empty until the callback replaces it. If "buyDone"
        // were not delivered, the emptiness check below would fail instead of passing by accident.
        std::vector<uint32_t> savedWhenPosted{99};
        Peek* peek = new Peek;
        engine::Notifications::shared().observe(peek, "buyDone",
                                                [&](engine::Counted*) { savedWhenPosted = savedCounts(); });

        deliverPurchase(c.sku);

        peek->release();
        std::vector<uint32_t> expected = before;
        // For lives the expected stock stays equal to the snapshot; the quantity shows up only as
        // the argument of addLifes.
        if (c.item == Inventory::ITEM_TICKETS) {
            ASSERT_EQ(java->callsOf("addLifes").size(), 1u);
            EXPECT_EQ(java->callsOf("addLifes")[0].args, (std::vector<JavaArg>{int32_t(c.quantity)}));
        } else {
            EXPECT_TRUE(java->callsOf("addLifes").empty());
            expected[size_t(c.item)] += uint32_t(c.quantity);
        }
        EXPECT_EQ(std::vector<uint32_t>(Inventory::ItemCounts, Inventory::ItemCounts + Inventory::kSlots), expected);
        EXPECT_EQ(lastQuantity(), c.quantity);
        EXPECT_EQ(posted(), (std::vector<std::string>{"buyDone"}));
        // The store refreshes first; the file is written after it.
        EXPECT_TRUE(savedWhenPosted.empty());
        EXPECT_EQ(savedCounts(), expected);
    }
}

// An id must match exactly: letter case, length, a leading blank and trailing bytes all make it
// unknown.
TEST_F(BridgePurchase, UnknownProductCreditsNothingButStillPostsAndSaves) {
    // A known purchase first sets the last quantity to 2, which differs from the 0 of SetUp. The
    // later checks can then tell a value left alone from one that was cleared.
    deliverPurchase("SKU_MAN_010");
    ASSERT_EQ(lastQuantity(), 2);
    const std::vector<uint32_t> counts(Inventory::ItemCounts, Inventory::ItemCounts + Inventory::kSlots);
    for (const char* sku : {"", "SKU_MAN_016", "SKU_MAN_000", "sku_man_001", "SKU_MAN_01", "SKU_MAN_0011",
                            " SKU_MAN_001", "SKU_MAN_001\xF0\x9F\x8F\x8F"}) {
        SCOPED_TRACE(sku);
        clearPosted();
        java->clearCalls();
        std::remove(Inventory::filePath().c_str());
        deliverPurchase(sku);
        EXPECT_EQ(std::vector<uint32_t>(Inventory::ItemCounts, Inventory::ItemCounts + Inventory::kSlots), counts);
        EXPECT_EQ(lastQuantity(), 2);
        EXPECT_TRUE(java->calls().empty());
        EXPECT_EQ(posted(), (std::vector<std::string>{"buyDone"}));
        EXPECT_EQ(savedCounts(), counts);
    }
}

// The credit stops at INT32_MAX: 2147483642 + 3 gives 2147483645, but 2147483646 + 3 gives
// 2147483647. A count already beyond the limit, UINT32_MAX, is brought down to it; plain addition
// would wrap to 2.
TEST_F(BridgePurchase, CreditAtTheTopOfTheCountNeitherOverflowsNorWraps) {
    struct Case {
        uint32_t before;
        uint32_t after;
    };
    // The top of a count is the top of the int range it is read as.
    const Case cases[] = {{uint32_t(INT32_MAX) - 5u, uint32_t(INT32_MAX) - 2u},
                          {uint32_t(INT32_MAX) - 1u, uint32_t(INT32_MAX)},
                          {uint32_t(INT32_MAX), uint32_t(INT32_MAX)},
                          {UINT32_MAX, uint32_t(INT32_MAX)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Inventory::ItemCounts[Inventory::ITEM_TWO_JOKERS] = c.before;
        deliverPurchase("SKU_MAN_001");
        EXPECT_EQ(Inventory::ItemCounts[Inventory::ITEM_TWO_JOKERS], c.after);
        EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), int(c.after));
        // The quantity reported is that of the product, 3, even where less or nothing could be
        // added.
        EXPECT_EQ(lastQuantity(), 3);
    }
}
