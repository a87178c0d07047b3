// Friends' pictures fetched over HTTP into their rows, against the loopback server: a picture
// replaces its row's placeholder; anything else (an error, a body that is no picture, a picture
// over the size cap, an address that is not http or https) leaves the placeholder; a reply that
// comes after its row or its pop-up is gone reaches nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "economy/FriendPicture.h"
#include "economy/TicketCounterUI.h"
#include "engine/Http.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HttpStub.h"

using engine::testing::Harness;
using engine::testing::HttpStub;
using namespace friendstest;

namespace {

// A PNG header that claims 5000 x 5000 pixels, over the decoder's cap.
const std::string kHugePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x13\x88\x00\x00\x13\x88\x08\x06"
    "\x00\x00\x00\x5d\x98\x87\xcb\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\xa0\x0c\x00\x00\x00\x40\x00"
    "\x01\xb7\x34\x7c\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);

class FriendPictures : public ::testing::Test {
protected:
    void SetUp() override {
        resetSocialState();
        answerJava(h.java(), true);
        stub.serveFolder(TOLVARO_BUILD_RESOURCES);
        host = TestHost::make(FriendsPopUpHost::Kind::Hub);
        popUp = TicketCounterUI::createGiftPopUp();
        ASSERT_TRUE(popUp);
        showOnHost(h, host.get(), popUp.get());
    }
    void TearDown() override { resetSocialState(); }

    // The ask-friends list with one friend who plays per picture address.
    void open(const std::vector<std::string>& urls) {
        Ostrel::inAppFbFriends.clear();
        for (size_t i = 0; i < urls.size(); ++i)
            Ostrel::inAppFbFriends.push_back(player("F" + std::to_string(i), std::to_string(i + 1), urls[i]));
        popUp->floodList();
    }

    // Steps frames until every request sent has been delivered.
    void deliverAll() {
        for (int i = 0; i < 500 && engine::Http::shared().pending() > 0; ++i) {
            engine::Http::shared().waitIdle(20);
            h.step();
        }
        ASSERT_EQ(engine::Http::shared().pending(), 0u);
    }

    static bool showsPlaceholder(FriendElements* row) {
        return row->picture && row->picture->pictureName() == "GameUI/Social/friend_placeholder.png" &&
               row->picture->parent() != nullptr;
    }

    Harness h;
    HttpStub stub;
    engine::Ref<TestHost> host;
    engine::Ref<TicketCounterUI> popUp;
};

TEST_F(FriendPictures, APictureReplacesItsRowsPlaceholderAndNothingElseDoes) {
    stub.setStatus("/missing.png", 404);
    stub.setBody("/text.png", "this is no picture");
    stub.setBody("/huge.png", kHugePng);
    open({stub.url("GameUI/Social/row_tick.png"), stub.url("missing.png"), stub.url("text.png"), stub.url("huge.png"),
          "ftp://127.0.0.1:" + std::to_string(stub.port()) + "/GameUI/Social/row_tick.png", "file:///etc/passwd", ""});
    ASSERT_EQ(popUp->sendRows.rows.size(), 7u);
    FriendElements* first = popUp->sendRows.rowAt(0);
    engine::Node* tickParent = first->tick->parent();
    deliverAll();

    ASSERT_TRUE(first->picture);
    EXPECT_NE(first->picture->pictureName(), "GameUI/Social/friend_placeholder.png");
    ASSERT_NE(first->picture->bitmap(), nullptr);
    EXPECT_EQ(first->picture->bitmap()->pixelSize(), engine::Size(48, 48));
    EXPECT_FLOAT_EQ(first->picture->scale(), 0.85f);
    EXPECT_EQ(first->picture->parent(), tickParent);
    EXPECT_EQ(first->picture->z(), first->tick->z() - 1);
    EXPECT_EQ(first->picture->position(), engine::Point(-160, 0));
    for (int k = 1; k < 7; ++k) EXPECT_TRUE(showsPlaceholder(popUp->sendRows.rowAt(k))) << k;

    // Only the http addresses were asked for.
    const std::vector<std::string> asked = stub.requests();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_TRUE(h.logged("response failed: HTTP status 404"));
    EXPECT_TRUE(h.logged("friend picture 4: not an http or https address, not fetched"));
    EXPECT_FALSE(h.logged("friend picture 6:"));  // no address at all is no fault
}

TEST_F(FriendPictures, HttpsIsFetchedAsHttpsAndOtherSchemesNever) {
    struct Case {
        const char* url;
        bool fetched;
    };
    for (const Case& c : std::vector<Case>{{"http://a.example/p.png", true},
                                           {"https://a.example/p.png", true},
                                           {"HTTPS://a.example/p.png", true},
                                           {"ftp://a.example/p.png", false},
                                           {"file:///data/p.png", false},
                                           {"javascript:alert(1)", false},
                                           {"httpx://a.example/p.png", false},
                                           {"", false}})
        EXPECT_EQ(friendpicture::isFetchable(c.url), c.fetched) << c.url;
}

TEST_F(FriendPictures, ASlowPictureAfterThePopUpIsGoneTouchesNothing) {
    stub.hold("/GameUI/Social/row_tick.png");
    open({stub.url("GameUI/Social/row_tick.png")});
    ASSERT_TRUE(stub.waitForRequests("/GameUI/Social/row_tick.png", 1, 5000));
    engine::Weak<TicketCounterUI> gone(popUp.get());
    popUp->removeFromParent();
    popUp = nullptr;
    h.step(2);
    ASSERT_EQ(gone.get(), nullptr);  // nothing keeps the pop-up for its pictures
    stub.release("/GameUI/Social/row_tick.png");
    deliverAll();
    h.step(2);
}

TEST_F(FriendPictures, APictureForARowOfAnEarlierListReachesNothing) {
    stub.hold("/GameUI/Social/row_tick.png");
    open({stub.url("GameUI/Social/row_tick.png")});
    ASSERT_TRUE(stub.waitForRequests("/GameUI/Social/row_tick.png", 1, 5000));
    // The list is built again (a send): row 0 is a new row with no address.
    Ostrel::inAppFbFriends = {player("Other", "9")};
    popUp->processAllFriends();
    FriendElements* row = popUp->sendRows.rowAt(0);
    stub.release("/GameUI/Social/row_tick.png");
    deliverAll();
    EXPECT_TRUE(showsPlaceholder(row));
}

}  // namespace
