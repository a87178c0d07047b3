// The desktop's social side, reached through the game's own bridge calls and the challenge
// engine: the log-in kept between runs, the friend lists, the loopback opponents answering new
// challenges later on the game's clock through the push path, and the friend's challenge that
// waits at each start; nothing is ever answered from inside the game's call, and each message
// arrives once, also across a restart.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>

#include "DesktopJavaSide.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Notifications.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

namespace {

// Checks the loopback social side from the game's end: requests go out through Ostrel and
// ChallengeEngine, and replies come back only when frames are run. The fixture's run steps the
// game and then the Java side, restart puts a new Java side on the same folder, and an observer
// collects the push texts. The messages and the engine's records outlive a restart, so a second
// delivery would show up in their counts.
engine::testing::HarnessOptions withoutFakeJava() {
    engine::testing::HarnessOptions o;
    o.fakeJava = false;
    return o;
}

class DesktopSocial : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend comes first, so that bridge calls made while the shared data is set up have
        // a side to reach.
        restart();
        GameSharedData::getSharedInstance();
        // Ostrel holds just the latest message, so each text is copied as it is announced; two can
        // arrive within one run.
        engine::Notifications::shared().observe(counter.get(), notification::NewMessage,
                                                [this](engine::Counted*) { messages.push_back(Ostrel::newMessgae); });
    }
    void TearDown() override {
        // The observer points back at this fixture and must be dropped before its members go.
        engine::Notifications::shared().forgetAll(counter.get());
        engine::Jni::setBackend(nullptr);
    }
    // A new run of the desktop's Java side on the same data folder.
    void restart() {
        // Both stores lie in the harness's folder, which stays the same for the whole test; that
        // is what lets the new side find what the old one kept.
        auto side = std::make_unique<DesktopJavaSide>(h.writable() + "lives.plist", h.writable());
        java = side.get();
        engine::Jni::setBackend(std::move(side));
    }
    // Frames of the game, each followed by the host's per-frame work.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.0 / 60 gives 1.5, cut to 1, where a product
        // slightly under 1 would otherwise be cut to 0.
        const uint64_t end = engine::Clock::shared().frame() + uint64_t(seconds * 60 + 0.5);
        while (engine::Clock::shared().frame() < end) {
            // The clock moves before the Java side looks at it, so an answer that falls due on a
            // frame goes out on that same frame.
            h.step();
            java->update();
        }
    }
    // The target's parity decides whether a friend wins, and the timestamp comes back in the
    // answer, which lets a test tell which challenge was answered.
    ChallengeParams challenge(int target) const {
        ChallengeParams p;
        p.mapid = 12;
        p.targetscore = target;
        p.ball = 10;
        p.timestamp = engine::Clock::shared().wallTime();
        return p;
    }
    // The one message of a push text.
    static rapidjson::Document one(const std::string& text) {
        rapidjson::Document d;
        d.Parse(text.c_str());
        // EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value.
        EXPECT_TRUE(d.IsArray() && d.Size() == 1) << text;
        return d;
    }

    // Declared first, so it exists before the counted object below is made and is destroyed after
    // it.
    engine::testing::Harness h{withoutFakeJava()};
    DesktopJavaSide* java = nullptr;
    engine::Ref<engine::Counted> counter{engine::make<engine::Counted>()};
    std::vector<std::string> messages;
};

// A missing member and one that isn't a string both give "(none)", so numbers have to arrive as
// text, such as "12", to match.
std::string member(const rapidjson::Value& array, const char* name) {
    const rapidjson::Value& o = array[0];
    auto it = o.FindMember(name);
    return it != o.MemberEnd() && it->value.IsString() ? it->value.GetString() : "(none)";
}

TEST_F(DesktopSocial, TheLogInAndTheFriendListsAreAnsweredOnALaterFrameAndTheLogInIsKept) {
    EXPECT_TRUE(Ostrel::isChallangeModeOn());
    EXPECT_TRUE(Ostrel::isNetworkConnected());
    EXPECT_FALSE(Ostrel::isLoggedInFB());
    size_t logins = 0;
    engine::Notifications::shared().observe(counter.get(), notification::FbUserData,
                                            [&logins](engine::Counted*) { ++logins; });
    Ostrel::doFacebookLogin();
    // The Java side does its work here, but no frame has passed since the request, so the reply
    // must still be held back.
    java->update();
    EXPECT_EQ(logins, 0u) << "never from inside the frame of the call";
    run(1.0 / 60);
    EXPECT_EQ(logins, 1u);
    EXPECT_TRUE(Ostrel::isLoggedInFB());
    EXPECT_EQ(Ostrel::fbid, DesktopSocialSide::kPlayerId);

    Ostrel::getInAppFbFriends();
    Ostrel::getAllFbFriends();
    size_t requests = 0;
    // Observed before the request is made, so a reply that came too early would be counted too.
    engine::Notifications::shared().observe(counter.get(), notification::FbRequestData,
                                            [&requests](engine::Counted*) { ++requests; });
    Ostrel::getFbRequestData();
    run(1.0 / 60);
    ASSERT_EQ(Ostrel::inAppFbFriends.size(), DesktopSocialSide::friends().size());
    EXPECT_EQ(Ostrel::inAppFbFriends[0].fname, "Asha");
    EXPECT_EQ(Ostrel::inAppFbFriends[0].nid, "100001");
    for (const friendInAppPerson& f : Ostrel::inAppFbFriends) EXPECT_EQ(f.imageUrl, "") << f.fname;
    EXPECT_EQ(Ostrel::inviteFbFriends.size(), DesktopSocialSide::invitable().size());
    EXPECT_EQ(requests, 1u);
    EXPECT_TRUE(Ostrel::m_fbGiftUser.empty());

    restart();
    // Asked before any frame is run: the log-in state is answered directly from what was kept,
    // while the shared folder below takes a frame to arrive.
    EXPECT_TRUE(Ostrel::isLoggedInFB()) << "kept in the store";
    run(1.0 / 60);
    EXPECT_EQ(Ostrel::externalPath, h.writable() + "shared");
}

TEST_F(DesktopSocial, AFriendAndABotAnswerANewChallengeOnceSomeSecondsLaterAndAnAnswerGetsNoReply) {
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    // The bot has to be among the opponents under its id, and the picture set here is the one its
    // answer must carry back.
    PlayerInfo& bot = profile->opponents["Ravi"];
    bot.name = "Ravi";
    bot.fburl = "Bots/1.png";
    bot.bot = true;
    bot.oppid = "Ravi";
    ChallengeEngine* engine = ChallengeEngine::getInstance();
    ChallengeParams even = challenge(14);
    engine->sendChallenge({"FB|100002", "FB|555"}, even, false);  // 555 is nobody on this machine
    engine->sendChallengeToBots({"Ravi"}, even, false);
    const std::vector<engine::FakeJavaSide::Call> botCalls = java->callsOf("processBotsChallange");
    ASSERT_EQ(botCalls.size(), 1u);
    // A bot's result does not follow the target's parity. It travels in the call, so the test
    // reads it there and expects the answer to agree.
    const bool botWins = std::get<bool>(botCalls[0].args.at(17));
    // One for Ben and one for the bot; 555 adds none.
    EXPECT_EQ(java->social().waitingAnswers(), 2u);

    // Stops half a second short of the wait; the next run ends half a second past it, so the delay
    // is pinned from both sides.
    run(DesktopSocialSide::kAnswerSeconds - 0.5);
    EXPECT_TRUE(messages.empty());
    run(1);
    ASSERT_EQ(messages.size(), 2u);
    rapidjson::Document fromFriend = one(messages[0]);
    EXPECT_EQ(member(fromFriend, push::SenderName), "Ben");
    EXPECT_EQ(member(fromFriend, push::SenderFbId), "100002");
    EXPECT_EQ(member(fromFriend, push::Timestamp), std::to_string(even.timestamp));
    EXPECT_EQ(member(fromFriend, push::MapId), "12");
    EXPECT_EQ(member(fromFriend, push::TargetScore), "14");
    EXPECT_EQ(member(fromFriend, push::Ball), "10");
    EXPECT_EQ(member(fromFriend, push::ChallengeType), "1") << "an even target: the friend wins";
    rapidjson::Document fromBot = one(messages[1]);
    EXPECT_EQ(member(fromBot, push::SenderName), "Ravi");
    EXPECT_EQ(member(fromBot, push::FbImageUrl), "Bots/1.png");
    EXPECT_EQ(member(fromBot, push::Timestamp), std::to_string(even.timestamp));
    EXPECT_EQ(member(fromBot, push::ChallengeType), botWins ? "1" : "0");
    // Both became records, and both settle against what was sent.
    ASSERT_EQ(engine->records.size(), 2u);
    // Both challenges carry the same timestamp, so each record has to find its own sent challenge
    // and not merely one of that time.
    EXPECT_TRUE(engine->takeSentChallengeFor(0));
    EXPECT_TRUE(engine->takeSentChallengeFor(1));

    // An odd target: the friend loses. An answer to a friend's challenge: nobody replies.
    engine->sendChallenge({"FB|100003"}, challenge(9), false);
    ChallengeParams answer = challenge(9);
    // The result kind is what makes this an answer and not a new challenge; the target is the same
    // 9 as in the challenge to Chen.
    answer.resultKind = ACCEPTOR_WON;
    engine->sendChallenge({"FB|100001"}, answer, false);
    // Three times the wait, long enough for a wrong reply to the answer to show up. Only Chen's is
    // added: 2 + 1 = 3.
    run(DesktopSocialSide::kAnswerSeconds * 3);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(member(one(messages[2]), push::SenderName), "Chen");
    EXPECT_EQ(member(one(messages[2]), push::ChallengeType), "0");
    EXPECT_EQ(java->social().waitingAnswers(), 0u);
}

TEST_F(DesktopSocial, EachStartAFriendHasOneFreshChallengeWaiting) {
    ChallengeEngine* engine = ChallengeEngine::getInstance();
    // No frames are needed: the waiting challenge is fetched by this call, not pushed.
    engine->parseNotifications();
    ASSERT_EQ(engine->records.size(), 1u);
    EXPECT_EQ(engine->getValueInGCM(0, push::ChallengeType), "2");
    EXPECT_EQ(engine->getValueInGCM(0, push::SenderFbId), "100001");
    // Tests that the timestamp is there and is a number; the comparison below reads the value
    // itself.
    EXPECT_TRUE(engine->getNumberInGCM(0, push::Timestamp));
    engine->parseNotifications();
    EXPECT_EQ(engine->records.size(), 1u) << "handed over once";

    restart();
    engine->parseNotifications();
    // The engine is not restarted, so the first record stays at 0 and the new one lands at 1, this
    // time from the next friend.
    ASSERT_EQ(engine->records.size(), 2u);
    EXPECT_EQ(engine->getValueInGCM(1, push::SenderFbId), "100002");
    // No frame has run in this test, so the clock alone would give both the same time; the second
    // must still be later.
    EXPECT_GT(*engine->getNumberInGCM(1, push::Timestamp), *engine->getNumberInGCM(0, push::Timestamp))
        << "a new challenge, also on a clock that starts from the same time";
}

TEST_F(DesktopSocial, AnAnswerNotYetHandedOverArrivesAfterARestartAndOnlyOnce) {
    ChallengeEngine::getInstance()->sendChallenge({"FB|100001"}, challenge(20), false);
    run(1);
    restart();  // the run ended (or was killed) with the answer still on its way
    // With the second before the restart this passes the full wait, so the answer is due whether
    // or not that second still counts.
    run(DesktopSocialSide::kAnswerSeconds);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(member(one(messages[0]), push::SenderName), "Asha");
    restart();
    run(DesktopSocialSide::kAnswerSeconds * 2);
    // The list was not cleared by either restart, so 1 means that the new side did not hand over
    // the same answer again.
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
