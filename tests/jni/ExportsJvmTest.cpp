// The library's exports called from Java code in the real VM: each fixture of the exports' edge
// cases keeps what it should in Ostrel's statics and the stored settings and posts exactly its
// notification; purchases delivered by the store credit, post "buyDone" and save.
#include <cstdio>
#include <fstream>
#include <optional>

#include "BridgeState.h"
#include "ExportsFixtures.h"
#include "JvmFixture.h"
#include "gameplay/GameSharedData.h"
#include "platform/Inventory.h"

using namespace bridge_test;
using engine::Jni;
using jvmtest::javaCalls;

namespace {

class ExportsJvm : public jvmtest::Jvm {
protected:
    // The recorder starts after the reset and is the first thing to go in TearDown, so posted
    // holds only what happens between the two resets.
    void SetUp() override {
        Jvm::SetUp();
        scratch.emplace();
        resetOstrel();
        recorder.emplace();
    }
    void TearDown() override {
        recorder.reset();
        resetOstrel();
        scratch.reset();
        Jvm::TearDown();
    }

    // Java code of the stand-in calls the named export with the text.
    void deliver(const char* exportName, const std::string& text) {
        // Java's answer has to be true as well. A failure is only noted, so a table test goes on
        // to its remaining rows and names the export that failed.
        EXPECT_TRUE(Jni::callStatic(bridge_test::kActivity, "deliver", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                    {std::string(exportName), text})
                        .asBool())
            << exportName;
    }
    void deliverNull(const char* exportName) {
        EXPECT_TRUE(
            Jni::callStatic(bridge_test::kActivity, "deliverNull", "(Ljava/lang/String;)Z", {std::string(exportName)})
                .asBool())
            << exportName;
    }
    const std::vector<std::string>& posted() const { return recorder->posted; }

    // Both are optional so that SetUp and TearDown decide when they start and end, in an order
    // that the fixture's constructor and destructor could not give.
    std::optional<ScratchFolder> scratch;
    std::optional<PostRecorder> recorder;
};

// The call index is a place in the whole list from javaCalls, so a caller that skips entries must
// keep the original index.
std::string callArg(size_t call, size_t i) {
    return Jni::callStatic(bridge_test::kActivity, "callArg", "(II)Ljava/lang/String;", {int32_t(call), int32_t(i)})
        .text;
}

}  // namespace

TEST_F(ExportsJvm, EveryFixtureThroughItsExportKeepsAndPostsWhatItShould) {
    for (const ExportCase& c : exportCases()) {
        SCOPED_TRACE(c.what);
        // Statics, settings in memory and recorded posts are emptied before the case's own
        // preparation runs; the other way round, the reset could wipe what before() had just put
        // in place.
        resetOstrel();
        engine::Settings::shared().clearMemory();
        recorder->posted.clear();
        if (c.before) c.before();
        deliver(c.exportName, c.json);
        // Whole lists are compared, so an extra post, a missing one or a changed order fails the
        // case.
        EXPECT_EQ(posted(), c.posts);
        c.check();
    }
    // Whatever went to the Java side's log carries no token.
    const std::vector<std::string> calls = javaCalls();
    for (size_t n = 0; n < calls.size(); ++n) {
        // rfind from position 0 is a prefix test, and the parenthesis keeps longer names that
        // begin with Log out. Other calls are skipped in place so that n still fits callArg.
        if (calls[n].rfind("Log(", 0) != 0) continue;
        for (size_t i = 0; i < 2; ++i)
            for (const char* secret : kSecrets) EXPECT_EQ(callArg(n, i).find(secret), std::string::npos);
    }
    for (const std::string& line : lines)
        for (const char* secret : kSecrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(ExportsJvm, NullJavaStringsAreEmptyText) {
    // An old value is planted so that an export which ignored the null would be noticed: the text
    // has to become empty, not stay as it was.
    Ostrel::newMessgae = "old";
    deliverNull("newGcm");
    EXPECT_EQ(Ostrel::newMessgae, "");
    deliverNull("setFBInAppFriendData");
    deliverNull("setQorUserData");
    deliverNull("onConsumed");
    // Four deliveries leave three posts, in the order of delivery, so a null is handled like any
    // other text and does not stop the export from posting.
    EXPECT_EQ(posted(), (std::vector<std::string>{"New_Message", "FBINAPPFRIENDS_DATA_JSON", "buyDone"}));
    EXPECT_TRUE(logged("Error Parsing: "));
}

TEST_F(ExportsJvm, LivesUpdatedHasNoArgumentAndOnlyPosts) {
    ASSERT_TRUE(Jni::callStatic(bridge_test::kActivity, "deliverLifesUpdated", "()V").called);
    EXPECT_EQ(posted(), (std::vector<std::string>{"LIFE_UPDATED"}));
}

TEST_F(ExportsJvm, StoreDeliveriesCreditPostAndSave) {
    // Item 0 marks a product that credits nothing; it still has to post and save.
    struct Case {
        const char* sku;
        int item;
        int quantity;
    };  // item 13: lives
    const Case table[] = {
        {"SKU_MAN_001", 1, 3},  {"SKU_MAN_002", 2, 3},  {"SKU_MAN_003", 3, 3},   {"SKU_MAN_004", 4, 3},
        {"SKU_MAN_005", 5, 3},  {"SKU_MAN_006", 6, 3},  {"SKU_MAN_007", 7, 3},   {"SKU_MAN_008", 8, 3},
        {"SKU_MAN_009", 9, 3},  {"SKU_MAN_010", 10, 2}, {"SKU_MAN_011", 11, 3},  {"SKU_MAN_012", 12, 3},
        {"SKU_MAN_013", 13, 3}, {"SKU_MAN_014", 13, 5}, {"SKU_MAN_015", 13, 10}, {"SKU_MAN_016", 0, 0},
    };
    // Counts start at 1 so that adding can be told from setting: three bought have to give 4, not
    // 3.
    for (int item = 1; item <= 12; ++item) Inventory::ItemCounts[item] = 1;
    GameSharedData::getSharedInstance()->lastPurchaseQuantity = 0;
    // Follows what lastPurchaseQuantity should be. A product without an item leaves it alone, so
    // after SKU_MAN_016 it is still the 10 of SKU_MAN_015.
    int lastQuantity = 0;
    for (const Case& c : table) {
        SCOPED_TRACE(c.sku);
        jvmtest::clearJava();
        recorder->posted.clear();
        // The file is removed before each delivery, so finding it afterwards proves that this
        // row's purchase saved it.
        std::remove(Inventory::filePath().c_str());
        ASSERT_TRUE(
            Jni::callStatic(bridge_test::kActivity, "deliverPurchase", "(Ljava/lang/String;)V", {std::string(c.sku)})
                .called);
        // The loop stops at 12, so for lives and for the product without an item all twelve counts
        // must still be 1.
        for (int item = 1; item <= 12; ++item)
            EXPECT_EQ(Inventory::getItemCount(Inventory::Items(item)), item == c.item ? 1 + c.quantity : 1) << item;
        // Lives are not kept in the inventory counts here: they are handed to Java in a single
        // call that carries the quantity, and other products make no Java call.
        if (c.item == Inventory::ITEM_TICKETS) {
            EXPECT_EQ(javaCalls(), (std::vector<std::string>{"addLifes(I)V"}));
            EXPECT_EQ(callArg(0, 0), std::to_string(c.quantity));
        } else {
            EXPECT_TRUE(javaCalls().empty());
        }
        if (c.item) lastQuantity = c.quantity;
        EXPECT_EQ(GameSharedData::getSharedInstance()->lastPurchaseQuantity, lastQuantity);
        EXPECT_EQ(posted(), (std::vector<std::string>{"buyDone"}));
        EXPECT_TRUE(std::ifstream(Inventory::filePath()).good());
        // Puts the credited count back to 1 for the next row; items 0 and 13 changed no count and
        // are left out.
        if (c.item && c.item < Inventory::ITEM_TICKETS) Inventory::ItemCounts[c.item] = 1;
    }
    // The counts are static and outlive the fixture, so they are zeroed for whatever runs next in
    // this process.
    for (uint32_t& count : Inventory::ItemCounts) count = 0;
}
