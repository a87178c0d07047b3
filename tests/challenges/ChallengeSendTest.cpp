// Sending challenges through the Java side (the fake one here; tests/jni runs the same flows in
// a real VM) and settling answers against the challenges this install sent.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <climits>
#include <cstdlib>

#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "engine/Clock.h"
#include "engine/FakeJavaSide.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/GameSharedData.h"
#include "platform/Ostrel.h"

namespace {

// No test here steps the harness, so this is also the second that newChallenge() stamps, and
// expected arguments can be built from it.
constexpr int64_t kNow = 1798675200;  // the harness's wall clock at frame 0

// Reads a recorded Java argument as text: strings as they are, booleans as "true" or "false", any
// other type as "?". An index past the end throws from at() and fails the test instead of reading
// garbage.
std::string arg(const engine::FakeJavaSide::Call& c, size_t i) {
    if (const auto* s = std::get_if<std::string>(&c.args.at(i))) return *s;
    if (const auto* b = std::get_if<bool>(&c.args.at(i))) return *b ? "true" : "false";
    return "?";
}

// Flattening a whole call lets one comparison check the number, order and value of its arguments.
std::vector<std::string> args(const engine::FakeJavaSide::Call& c) {
    std::vector<std::string> out;
    for (size_t i = 0; i < c.args.size(); ++i) out.push_back(arg(c, i));
    return out;
}

// Each test starts with a signed-in player of level 7, two friends and one bot as known opponents,
// and the difficulty set for level 14, the same level newChallenge() puts in mapid.
class Sending : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::qorid = "q1";
        Ostrel::fbid = "fb-me";
        PlayerProfile* profile = PlayerProfile::getInstance();
        // The quotes in the name are deliberate: unless they are escaped when the push message is
        // built, the message no longer parses as JSON.
        profile->playerName = "Sam \"The\" Bat";
        profile->playerImageUrl = "http://p/me.png";
        profile->initUserProfile();
        profile->userInfo->level = 7;
        addOpponent("FB|a", "Ana", "http://p/a.png", false);
        addOpponent("FB|b", "Bo", "http://p/b.png", false);
        addOpponent("Bots 2", "Bots 2", "Bots/2.png", true);
        challenges->setDifficultyBasedOnLevel(14);
    }
    // The two ids are static and outlive the fixture, so they are emptied here to keep them from
    // reaching the next test.
    void TearDown() override {
        Ostrel::qorid.clear();
        Ostrel::fbid.clear();
    }
    // The map's operator[] creates the entry, or reuses the one already under that id, so adding
    // an id twice overwrites it.
    void addOpponent(const std::string& id, const std::string& name, const std::string& picture, bool bot) {
        PlayerInfo& o = PlayerProfile::getInstance()->opponents[id];
        o.name = name;
        o.fburl = picture;
        o.bot = bot;
        o.oppid = id;
    }
    // resultKind and rundiff keep their defaults, which makes this a new challenge; a test that
    // wants an answer sets resultKind on the copy.
    ChallengeParams newChallenge() const {
        ChallengeParams p;
        p.mapid = 14;
        p.senderId = Ostrel::qorid;
        p.targetscore = 41;
        p.ball = 12;
        p.timestamp = int64_t(engine::Clock::shared().wallTime());
        return p;
    }
    // A key that was never written reads as 0, so an expected 0 also covers a counter that was not
    // touched.
    int stored(const char* key) const { return engine::Settings::shared().intOf(key, 0); }
    std::vector<engine::FakeJavaSide::Call> calls(const char* name) const { return h.java()->callsOf(name); }

    // Members are initialised in declaration order, so the harness has to stay above the pointer
    // for it to be up when getInstance() runs.
    engine::testing::Harness h;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
};

}  // namespace

TEST_F(Sending, ANewChallengeToTwoFriendsAndOneBot) {
    const ChallengeParams p = newChallenge();
    challenges->sendChallenge({"FB|a", "FB|b"}, p, false);
    // Seeding again with the same value replays the first draw of the bot send. A remainder of 26
    // to 49 makes the bot win, so 24 of the 50 remainders do. An extra draw before that one in the
    // send would break this prediction.
    srand48(99);
    challenges->sendChallengeToBots({"Bots 2"}, p, false);
    srand48(99);
    const bool botWins = lrand48() % 50 > 25;

    // The friend send adds one to both counts although it has two recipients; the bot send adds
    // one to newChallengeCount only, giving 1 and 2.
    EXPECT_EQ(stored("challengeCount"), 1);
    EXPECT_EQ(stored("newChallengeCount"), 2);
    const auto counters = calls("logCounter");
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(args(counters[0]),
              (std::vector<std::string>{"challenge_sent", "q1", std::to_string(kNow), "1", "41", "2", "", "", "", ""}));
    // Argument 5 is the number of ids passed to the send: 2 for the friends, 1 for the bot.
    EXPECT_EQ(arg(counters[1], 5), "1");

    const auto gcm = calls("sendGcmWithFbIds");
    ASSERT_EQ(gcm.size(), 1u);
    EXPECT_EQ(arg(gcm[0], 0), R"(["FB|a","FB|b"])");
    rapidjson::Document message;
    message.Parse(arg(gcm[0], 1).c_str());
    ASSERT_FALSE(message.HasParseError()) << arg(gcm[0], 1);
    // rapidjson keeps members in the order of the text, so this comparison pins the order of the
    // fields as well as their names, and an extra field fails it.
    std::vector<std::string> members;
    for (auto m = message.MemberBegin(); m != message.MemberEnd(); ++m) members.push_back(m->name.GetString());
    EXPECT_EQ(members, (std::vector<std::string>{"mtype", "title", "message", "ball", "targetscore", "rundiff",
                                                 "balldiff", "mapid", "sendername", "challengetype", "senderfbid",
                                                 "fbimgurl", "timestamp", "playerlevel"}));
    EXPECT_STREQ(message["mtype"].GetString(), "CHALLENGE");
    EXPECT_STREQ(message["title"].GetString(), "Tolvaro New Challenge");
    EXPECT_STREQ(message["message"].GetString(), "Sam \"The\" Bat has challenged you");
    EXPECT_STREQ(message["sendername"].GetString(), "Sam \"The\" Bat");
    EXPECT_EQ(message["ball"].GetInt(), 12);
    EXPECT_EQ(message["targetscore"].GetInt(), 41);
    EXPECT_EQ(message["rundiff"].GetInt(), 0);
    EXPECT_EQ(message["mapid"].GetInt(), 14);
    EXPECT_EQ(message["challengetype"].GetInt(), 2);
    EXPECT_STREQ(message["senderfbid"].GetString(), "fb-me");
    EXPECT_STREQ(message["fbimgurl"].GetString(), "http://p/me.png");
    EXPECT_STREQ(message["timestamp"].GetString(), std::to_string(kNow).c_str());
    EXPECT_EQ(message["playerlevel"].GetInt(), 7);

    const auto bots = calls("processBotsChallange");
    // One call for each friend, in the order of the ids, then one for the bot.
    ASSERT_EQ(bots.size(), 3u);
    const std::string sender = ChallengeEngine::pushSenderNumber;
    EXPECT_EQ(args(bots[0]),
              (std::vector<std::string>{"Ana", "http://p/a.png", "Ana has lost the challange", "Tolvaro New Challenge",
                                        std::to_string(kNow), "", "", "", sender, "0", "", "from", "CHALLENGE", "0",
                                        "0", "7", "false", "false"}));
    EXPECT_EQ(arg(bots[1], 0), "Bo");
    // The bot's call differs in layout from a friend's: argument 4 holds a fixed key where the
    // friend's has the timestamp, and the timestamp moves to argument 15. The drawn result shows
    // up twice, as "1" or "0" in argument 9 and as a boolean in argument 17.
    EXPECT_EQ(args(bots[2]), (std::vector<std::string>{"Bots 2", "Bots/2.png", "Bots 2 has challenged you",
                                                       "Tolvaro New Challenge", "Collapse_key", "2", "12", "14", sender,
                                                       botWins ? "1" : "0", "Bots 2", "from", "CHALLENGE", "10", "10",
                                                       std::to_string(kNow), "true", botWins ? "true" : "false"}));
    // One entry per recipient.
    ASSERT_EQ(challenges->sentChallenges.entries().size(), 3u);
    EXPECT_EQ(challenges->sentChallenges.entries()[1].recipient, "FB|b");
    EXPECT_TRUE(challenges->sentChallenges.entries()[2].bot);
}

// One more increment at INT_MAX would be signed overflow, which is undefined behaviour. Both kinds
// of send are tried because both raise newChallengeCount.
TEST_F(Sending, TheStoredCountsStopAtTheTopOfTheirRange) {
    engine::Settings::shared().setInt("challengeCount", INT_MAX);
    engine::Settings::shared().setInt("newChallengeCount", INT_MAX);
    challenges->sendChallenge({"FB|a"}, newChallenge(), false);
    challenges->sendChallengeToBots({"Bots 2"}, newChallenge(), false);
    EXPECT_EQ(stored("challengeCount"), INT_MAX);
    EXPECT_EQ(stored("newChallengeCount"), INT_MAX);
}

TEST_F(Sending, AnAnswerToAFriendIsCountedOnceAndRemembersNothing) {
    for (int kind : {ACCEPTOR_WON, ACCEPTOR_LOST}) {
        // Calls pile up in the fake, so they are cleared for each kind to keep the count of one
        // push meaningful; the stored counts are not reset and add up to 2 over the loop.
        h.java()->clearCalls();
        ChallengeParams p = newChallenge();
        // Above 2147483647, the largest signed 32-bit value, so passing it through an int anywhere
        // on the way would change the digits expected below.
        p.timestamp = 4102444800;  // the received challenge's own, past 32 bits
        p.resultKind = kind;
        p.rundiff = 5;
        challenges->sendChallenge({"fb9"}, p, false);
        ASSERT_EQ(calls("sendGcmWithFbIds").size(), 1u);
        rapidjson::Document message;
        message.Parse(arg(calls("sendGcmWithFbIds")[0], 1).c_str());
        ASSERT_FALSE(message.HasParseError());
        // The two answers travel as 1 for ACCEPTOR_WON and 0 for ACCEPTOR_LOST, while a new
        // challenge travels as 2.
        EXPECT_EQ(message["challengetype"].GetInt(), kind == ACCEPTOR_WON ? 1 : 0);
        EXPECT_STREQ(message["timestamp"].GetString(), "4102444800");
        EXPECT_EQ(message["rundiff"].GetInt(), 5);
        EXPECT_TRUE(calls("logCounter").empty());
        EXPECT_TRUE(calls("processBotsChallange").empty());
    }
    EXPECT_EQ(stored("challengeCount"), 2);
    EXPECT_EQ(stored("newChallengeCount"), 0);
    EXPECT_TRUE(challenges->sentChallenges.entries().empty());
}

TEST_F(Sending, BotsOnlyGetNewChallengesAndOnlyWhenKnown) {
    // A rematch against a bot is a new challenge: one counter, one bot call.
    challenges->sendChallengeToBots({"Bots 2"}, newChallenge(), false);
    EXPECT_EQ(stored("newChallengeCount"), 1);
    EXPECT_EQ(stored("challengeCount"), 0);
    ASSERT_EQ(calls("logCounter").size(), 1u);
    ASSERT_EQ(calls("processBotsChallange").size(), 1u);
    EXPECT_EQ(arg(calls("processBotsChallange")[0], 16), "true");

    h.java()->clearCalls();
    // The unknown bot comes first to show that it is skipped with a log line and does not stop the
    // known one after it.
    challenges->sendChallengeToBots({"Bots 9", "Bots 2"}, newChallenge(), false);
    EXPECT_TRUE(h.logged("Bot info is not present in the map"));
    ASSERT_EQ(calls("processBotsChallange").size(), 1u);
    EXPECT_EQ(arg(calls("processBotsChallange")[0], 10), "Bots 2");
    // The logged number counts the ids asked for, so the unknown bot is included: 2, though only
    // one bot call was made.
    EXPECT_EQ(arg(calls("logCounter")[0], 5), "2");

    h.java()->clearCalls();
    ChallengeParams answer = newChallenge();
    answer.resultKind = ACCEPTOR_LOST;
    challenges->sendChallengeToBots({"Bots 2"}, answer, false);
    EXPECT_TRUE(calls("processBotsChallange").empty());
    EXPECT_EQ(stored("newChallengeCount"), 3);
    // One entry from each of the first two sends; neither the unknown bot nor the answer left one.
    EXPECT_EQ(challenges->sentChallenges.entries().size(), 2u);
}

TEST_F(Sending, AnswersAreSettledOnlyAgainstWhatWasSentAndOnlyOnce) {
    GameSharedData::getSharedInstance();
    challenges->sendChallenge({"FB|a"}, newChallenge(), false);
    challenges->sendChallengeToBots({"Bots 2"}, newChallenge(), false);
    const std::string t = std::to_string(kNow);
    // Ana's answer carries her login id without the prefix, and a target of its own.
    const std::string fromAna = R"({"sendername":"Ana","senderfbid":"a","mapid":"14","targetscore":"99",)"
                                R"("challengetype":"0","ball":"12","fbimgurl":"http://p/a.png","timestamp":")" +
                                t + R"("})";
    Ostrel::onNewGcm("[" + fromAna + "]");
    Ostrel::onNewGcm("[" + fromAna + "]");  // the same answer delivered again
    Ostrel::onNewGcm(R"([{"sendername":"Zed","senderfbid":"z","mapid":"14","challengetype":"0","timestamp":")" + t +
                     R"("}])");
    // A bot answer from a Java side that does not echo the timestamp.
    Ostrel::onNewGcm(R"([{"sendername":"Bots 2","senderfbid":"Bots 2","mapid":"14","challengetype":"1",)"
                     R"("fbimgurl":"Bots/2.png"}])");
    // Receiving does not filter: the repeat and the stranger's answer are stored too. The records
    // are 0 Ana, 1 her repeat, 2 Zed and 3 the bot, and matching happens only when a sent
    // challenge is taken.
    ASSERT_EQ(challenges->records.size(), 4u);

    const std::optional<SentChallenge> first = challenges->takeSentChallengeFor(0);
    ASSERT_TRUE(first);
    // 41 is the target that was sent; the 99 claimed in Ana's answer is not used.
    EXPECT_EQ(first->target, 41);
    EXPECT_EQ(first->mapid, 14);
    EXPECT_EQ(first->balls, 12);
    // Cleared so that the line looked for next can only come from the call for record 1.
    h.clearLog();
    // Record 1 is the repeat of an answer whose sent challenge was used up by record 0, so nothing
    // is left to match it.
    EXPECT_FALSE(challenges->takeSentChallengeFor(1));
    EXPECT_TRUE(h.logged("Challenge answer 1 matches no challenge sent from here"));
    EXPECT_FALSE(challenges->takeSentChallengeFor(2));
    const std::optional<SentChallenge> bot = challenges->takeSentChallengeFor(3);
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->recipient, "Bots 2");
    EXPECT_FALSE(challenges->takeSentChallengeFor(3));
    // Four records end at index 3, so 4 is past the end and gives an empty result.
    EXPECT_FALSE(challenges->takeSentChallengeFor(4));

    // What was taken stays taken in the file.
    SentChallenges onDisk(challenges->sentChallenges.path());
    // A second object reading the same path sees only what was written to disk, so entries removed
    // just in memory would show up here.
    onDisk.load();
    EXPECT_TRUE(onDisk.entries().empty());
}
