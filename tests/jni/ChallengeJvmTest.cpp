// Challenges through the real Java VM: what a challenge sends reaches the stand-in activity's
// methods with exactly these arguments, and messages that arrive through the newGcm export and
// through getAllNotifications become records of the thirteen keys.
#include <rapidjson/document.h>

#include <cstdlib>
#include <optional>

#include "BridgeState.h"
#include "JvmFixture.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "gameplay/GameSharedData.h"

using engine::Jni;
using jvmtest::javaCalls;

namespace {

// Call numbers start at zero from the clearJava that ends SetUp, so the numbers used below are
// places in the list that callNames returns.
std::string callArg(size_t call, size_t i) {
    return Jni::callStatic(bridge_test::kActivity, "callArg", "(II)Ljava/lang/String;", {int32_t(call), int32_t(i)})
        .text;
}

// The names of the stand-in's calls, without their signatures.
std::vector<std::string> callNames() {
    std::vector<std::string> names;
    // Cuts at the first parenthesis, so "logCounter(...)V" becomes "logCounter"; overloads of one
    // name would look the same here.
    for (const std::string& c : javaCalls()) names.push_back(c.substr(0, c.find('(')));
    return names;
}

class ChallengeJvm : public jvmtest::Jvm {
protected:
    // The launch scope is dropped before the profile and the engine are fetched, so the pointers
    // used by a test are taken after the drop. The Java record is cleared last, which makes call 0
    // the first one that the test itself causes.
    void SetUp() override {
        Jvm::SetUp();
        engine::Scopes::drop(engine::Scope::Launch);
        scratch.emplace();
        bridge_test::resetOstrel();
        Ostrel::qorid = "q1";
        Ostrel::fbid = "fb-me";
        PlayerProfile* profile = PlayerProfile::getInstance();
        // The quotes in the name make the outgoing JSON depend on escaping; the first test parses
        // the message and expects them back.
        profile->playerName = "Sam \"The\" Bat";
        profile->initUserProfile();
        for (const char* id : {"FB|a", "FB|b", "Bots 1"}) {
            PlayerInfo& o = profile->opponents[id];
            o.name = id;
            // Only the id that begins with B gets the bot picture path; both FB ids get the web
            // address.
            o.fburl = id[0] == 'B' ? "Bots/1.png" : "http://p/f.png";
            o.oppid = id;
        }
        challenges = ChallengeEngine::getInstance();
        jvmtest::clearJava();
    }
    // Takes things down in the reverse of SetUp: the scope goes while the scratch folder still
    // exists, and the base fixture goes last.
    void TearDown() override {
        engine::Scopes::drop(engine::Scope::Launch);
        bridge_test::resetOstrel();
        scratch.reset();
        Jvm::TearDown();
    }
    ChallengeParams newChallenge() const {
        ChallengeParams p;
        p.mapid = 21;
        p.targetscore = 33;
        p.ball = 18;
        // This is above 2147483647, so a signed 32-bit step anywhere on the way would change the
        // text that Java receives.
        p.timestamp = 4102444800;
        return p;
    }

    // Optional so that the folder's life runs from SetUp to TearDown and not with the fixture
    // object, which is built before the base SetUp has run.
    std::optional<bridge_test::ScratchFolder> scratch;
    // Not owned; fetched again in each SetUp.
    ChallengeEngine* challenges = nullptr;
};

}  // namespace

TEST_F(ChallengeJvm, ANewChallengeToTwoFriendsAndOneBotReachesTheJavaSide) {
    challenges->setDifficulty(2);
    challenges->sendChallenge({"FB|a", "FB|b"}, newChallenge(), false);
    challenges->sendChallengeToBots({"Bots 1"}, newChallenge(), false);
    // The friends' send logs once, sends one message for both ids and then makes one call per
    // friend; the bot's send logs once and makes one call without a message. That fixes the
    // indexes used below: 0 to 3 for friends, 4 and 5 for the bot.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"logCounter", "sendGcmWithFbIds", "processBotsChallange",
                                                     "processBotsChallange", "logCounter", "processBotsChallange"}));
    EXPECT_EQ(engine::Settings::shared().intOf("challengeCount", 0), 1);
    // This counter goes up once per send and not per recipient: two sends to three recipients give
    // 2.
    EXPECT_EQ(engine::Settings::shared().intOf("newChallengeCount", 0), 2);
    // Place 5 is the number of recipients, "2" here and "1" in the bot's log call, which is call
    // 4. The last four places must be there as empty texts.
    const std::vector<std::string> counter = {"challenge_sent", "q1", "4102444800", "2", "33", "2", "", "", "", ""};
    for (size_t i = 0; i < counter.size(); ++i) EXPECT_EQ(callArg(0, i), counter[i]) << i;
    EXPECT_EQ(callArg(4, 5), "1");

    EXPECT_EQ(callArg(1, 0), R"(["FB|a","FB|b"])");
    rapidjson::Document message;
    // The message is parsed, not compared as text, so the order of its keys is free. The timestamp
    // has to be a JSON string while mapid has to be a number.
    message.Parse(callArg(1, 1).c_str());
    ASSERT_FALSE(message.HasParseError()) << callArg(1, 1);
    EXPECT_STREQ(message["sendername"].GetString(), "Sam \"The\" Bat");
    EXPECT_STREQ(message["timestamp"].GetString(), "4102444800");
    EXPECT_EQ(message["mapid"].GetInt(), 21);

    EXPECT_EQ(callArg(2, 0), "FB|a");
    EXPECT_EQ(callArg(3, 0), "FB|b");
    // Both friends' calls carry the timestamp at place 4 and "false" at place 16; the bot's call
    // has the timestamp at place 15 and "true" at 16.
    for (size_t call : {2, 3}) {
        EXPECT_EQ(callArg(call, 4), "4102444800");
        EXPECT_EQ(callArg(call, 16), "false");
        EXPECT_EQ(callArg(call, 17), "false");
    }
    EXPECT_EQ(callArg(5, 0), "Bots 1");
    EXPECT_EQ(callArg(5, 10), "Bots 1");
    EXPECT_EQ(callArg(5, 15), "4102444800");
    EXPECT_EQ(callArg(5, 16), "true");
    // Place 9 is not pinned to one value; the check is that place 17 agrees with it, "true"
    // exactly when place 9 is "1".
    EXPECT_EQ(callArg(5, 17), callArg(5, 9) == "1" ? "true" : "false");
    // One entry per recipient, two friends and one bot, although there were only two sends.
    EXPECT_EQ(challenges->sentChallenges.entries().size(), 3u);
}

TEST_F(ChallengeJvm, AReplyToABotIsOneBotCall) {
    challenges->sendChallengeToBots({"Bots 1"}, newChallenge(), false);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"logCounter", "processBotsChallange"}));
    EXPECT_EQ(callArg(0, 5), "1");
    EXPECT_EQ(engine::Settings::shared().intOf("newChallengeCount", 0), 1);
}

TEST_F(ChallengeJvm, MessagesArriveThroughTheExportAndThePendingListAsRecords) {
    GameSharedData::getSharedInstance();
    // The message has sixteen keys and a record thirteen. Since isDirty is among the thirteen but
    // not in the message, at most twelve keys are taken over, and mtype is one of those left out.
    const std::string message =
        R"([{"mtype":"CHALLENGE","title":"t","message":"m","from":"1","sendername":"Ana","collapse_key":"k",)"
        R"("mapid":"11","targetscore":"40","challengetype":"2","senderfbid":"fb1","ball":"12","fbimgurl":"u",)"
        R"("timestamp":"1798675200","balldiff":"0","rundiff":"0","playerlevel":"3"}])";
    ASSERT_TRUE(Jni::callStatic(bridge_test::kActivity, "deliver", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                {std::string("newGcm"), message})
                    .asBool());
    ASSERT_EQ(challenges->records.size(), 1u);
    ASSERT_TRUE(Jni::callStatic(bridge_test::kActivity, "setTextAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                                {std::string("getAllNotifications"), message})
                    .called);
    // The same message, now from the pending list, makes a second record: equal messages are not
    // merged.
    challenges->parseNotifications();
    ASSERT_EQ(challenges->records.size(), 2u);
    // "[]" from the Java side adds nothing.
    ASSERT_TRUE(Jni::callStatic(bridge_test::kActivity, "setTextAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                                {std::string("getAllNotifications"), std::string("[]")})
                    .called);
    challenges->parseNotifications();
    challenges->loadXMLintoDictionary("");
    ASSERT_EQ(challenges->records.size(), 2u);
    for (const ChallengeRecord& r : challenges->records) {
        EXPECT_EQ(r.size(), 13u);
        EXPECT_EQ(r.count("mtype"), 0u);
        EXPECT_EQ(r.at("isDirty"), "false");
        EXPECT_EQ(r.at("sendername"), "Ana");
    }
}
