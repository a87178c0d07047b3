// What the exports do with Java's answers: the text or records they keep in Ostrel's statics and
// the stored settings, and the one notification each posts (or none). The JNI exports are
// one-liners over these receivers; the real-VM tests call the same table through them.
#include <functional>

#include "BridgeFixture.h"
#include "ExportsFixtures.h"
#include "platform/JavaJson.h"

using namespace bridge_test;
using Texts = std::vector<std::string>;

namespace {

class ExportsJson : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        acceptJavaLog();
    }
};

}  // namespace

TEST_F(ExportsJson, EachFixtureKeepsWhatItShouldAndPostsItsNotification) {
    for (const ExportCase& c : exportCases()) {
        SCOPED_TRACE(c.what);
        resetOstrel();
        engine::Settings::shared().clearMemory();
        clearPosted();
        if (c.before) c.before();
        c.receive(c.json);
        EXPECT_EQ(posted(), c.posts);
        c.check();
    }
}

TEST_F(ExportsJson, FacebookListsAreRebuiltAndGooglePlusListsGrow) {
    Ostrel::onFBInAppFriendData(kThreeFbFriends);
    Ostrel::onFBInAppFriendData(kThreeFbFriends);
    EXPECT_EQ(Ostrel::inAppFbFriends.size(), 3u);
    Ostrel::onGPlusInAppFriendData(kThreeGpFriends);
    Ostrel::onGPlusInAppFriendData(kThreeGpFriends);
    EXPECT_EQ(Ostrel::inAppGpFriends.size(), 6u);
    Ostrel::onGPlusAllFriendData(kThreeGpFriends);
    Ostrel::onGPlusAllFriendData("not json");  // a failed answer keeps what is there
    EXPECT_EQ(Ostrel::allGpFriends.size(), 3u);
    Ostrel::onFBInAppFriendData("{\"responseStatus\":\"FAILURE\"}");
    EXPECT_TRUE(Ostrel::inAppFbFriends.empty());
}

TEST_F(ExportsJson, MalformedAnswersAreSkippedWithALogNeverACrash) {
    Ostrel::onFBInAppFriendData("{\"responseStatus\":\"SUCCESS\",\"data\":[");
    EXPECT_TRUE(logged("Error Parsing: "));
    lines.clear();
    Ostrel::onFBInAppFriendData("{\"responseStatus\":\"SUCCESS\",\"data\":{\"fname\":\"x\"}}");
    EXPECT_TRUE(Ostrel::inAppFbFriends.empty());
    EXPECT_TRUE(logged("\"data\" is not an array"));
    lines.clear();
    Ostrel::onFbRequestData("{\"responseStatus\":\"SUCCESS\",\"data\":\"Gift\"}");
    EXPECT_TRUE(logged("\"data\" is not an array"));
    lines.clear();
    Ostrel::onQorUserData("{\"responseStatus\":\"SUCCESS\",\"data\":[\"q\"]}");
    EXPECT_TRUE(logged("\"data\" is not an object"));
    EXPECT_EQ(Ostrel::qorid, "");
    // Top-level values of other kinds, a status that is no string, an empty text.
    for (const char* json : {"[1,2]", "\"SUCCESS\"", "{\"responseStatus\":1,\"data\":[{}]}", "", "null"}) {
        Ostrel::onFBAllFriendData(json);
        Ostrel::onFbRequestData(json);
        Ostrel::onFbUserData(json);
        EXPECT_TRUE(Ostrel::inviteFbFriends.empty()) << json;
        EXPECT_TRUE(Ostrel::m_fbTicketUser.empty()) << json;
        EXPECT_EQ(Ostrel::fbid, "") << json;
    }
    EXPECT_EQ(posted().back(), "FBUSERDATA_JSON");
}

TEST_F(ExportsJson, DeepNestingIsReadWithoutRecursionAndTextOverTheCapIsRefused) {
    // 200,000 nested arrays as the one element of the data: far deeper than any stack holds
    // when parsed recursively. Read whole, the element is no record and is skipped.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string deepAnswer = "{\"responseStatus\":\"SUCCESS\",\"data\":[" + deep + "]}";
    using Receiver = void (*)(const std::string&);
    for (Receiver receive :
         {Receiver(Ostrel::onFBInAppFriendData), Receiver(Ostrel::onFBAllFriendData),
          Receiver(Ostrel::onGPlusInAppFriendData), Receiver(Ostrel::onGPlusAllFriendData),
          Receiver(Ostrel::onFbRequestData), Receiver(Ostrel::onFBPickerInvitableFriendData),
          Receiver(Ostrel::onFbUserData), Receiver(Ostrel::onQorUserData), Receiver(Ostrel::onGPlusUserData)})
        receive(deepAnswer);
    EXPECT_TRUE(Ostrel::inAppFbFriends.empty() && Ostrel::inviteFbFriends.empty() && Ostrel::inAppGpFriends.empty() &&
                Ostrel::allGpFriends.empty() && Ostrel::m_fbGiftUser.empty() && Ostrel::m_fbTicketUser.empty());
    EXPECT_FALSE(logged("Error Parsing"));
    EXPECT_TRUE(logged("a friend is not an object"));

    // A friend list padded with blanks up to the cap is read; one byte more is refused.
    std::string atCap = kThreeFbFriends;
    atCap.append(kMaxJavaJsonBytes - atCap.size(), ' ');
    Ostrel::onFBInAppFriendData(atCap);
    EXPECT_EQ(Ostrel::inAppFbFriends.size(), 3u);
    lines.clear();
    clearPosted();
    Ostrel::onFBInAppFriendData(atCap + " ");
    EXPECT_TRUE(Ostrel::inAppFbFriends.empty());
    EXPECT_TRUE(logged("Error Parsing: text of " + std::to_string(kMaxJavaJsonBytes + 1) +
                       " bytes is over the limit of " + std::to_string(kMaxJavaJsonBytes)));
    EXPECT_EQ(posted(), (std::vector<std::string>{"FBINAPPFRIENDS_DATA_JSON"})) << "the screens are still told";
}

TEST_F(ExportsJson, NoTokenAndNoWholeAnswerReachesALog) {
    for (const ExportCase& c : exportCases()) {
        if (c.before) c.before();
        c.receive(c.json);
    }
    for (const std::string& text : allLogText()) {
        for (const char* secret : kSecrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
        EXPECT_EQ(text.find("responseStatus"), std::string::npos) << text;
    }
    // What the logs do say: status and record counts.
    bool counted = false;
    for (const std::string& text : allLogText()) counted |= text == "setFbInAppFriends : status SUCCESS, 3 records";
    EXPECT_TRUE(counted);
}

TEST_F(ExportsJson, LivesUpdateOnlyTellsTheScreens) {
    Ostrel::onLifesUpdated();
    EXPECT_EQ(posted(), (std::vector<std::string>{"LIFE_UPDATED"}));
    EXPECT_TRUE(java->calls().empty());
}
