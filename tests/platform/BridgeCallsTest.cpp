// The game's calls into the Java activity: exact method, signature and kind, the arguments that
// arrive, and what each operation answers when the Java side lacks the method.
#include <climits>

#include "BridgeCallTable.h"
#include "BridgeFixture.h"
#include "challenges/ChallengeEngine.h"

using namespace bridge_test;
using engine::FakeJavaSide;
using engine::JavaArg;
using engine::JavaResult;

namespace {

// Adds nothing to BridgeTest; the name groups these tests. SetUp installs a new FakeJavaSide and
// resets the statics of Ostrel and LeanPlumVariable, so answers registered or values cached in one
// test do not reach the next.
class BridgeCalls : public BridgeTest {};

// Folds kind, name and signature into one text, such as "activity
// showToastMsg(Ljava/lang/String;)V", so that one failure message shows which of the three
// differs.
std::string describe(const FakeJavaSide::Call& c) {
    return std::string(c.instance ? "activity " : "static ") + c.name + c.sig;
}

}  // namespace

// Driven by the table in bridgeCalls(): each row registers its Java method, runs the operation and
// compares the recorded call with the row.
TEST_F(BridgeCalls, EveryOperationReachesItsJavaMethodWithItsArguments) {
    for (const BridgeCall& row : bridgeCalls()) {
        SCOPED_TRACE(row.what);
        java->clearCalls();
        // A guard is a ()Z method that the operation asks first, such as a login query. It has to
        // answer true here, or the call under test would not be made.
        if (row.guard) java->answer(kActivity, row.guard, "()Z", JavaResult::ofBool(true));
        java->answer(kActivity, row.name, row.sig, answerFor(row.sig), row.instance);
        row.invoke();

        const std::vector<FakeJavaSide::Call>& calls = java->calls();
        // A guarded row records the guard and then the operation, any other row the operation
        // alone. ASSERT is needed because calls[0] and calls.back() are undefined on an empty
        // list.
        ASSERT_EQ(calls.size(), row.guard ? 2u : 1u);
        if (row.guard) {
            EXPECT_EQ(calls[0].name, row.guard);
        }
        const FakeJavaSide::Call& c = calls.back();
        EXPECT_EQ(c.cls, kActivity);
        EXPECT_EQ(describe(c), std::string(row.instance ? "activity " : "static ") + row.name + row.sig);
        EXPECT_TRUE(c.answered);
        EXPECT_EQ(c.args, row.args);
        // Withdraws the row's answers, so that a later row cannot succeed on a registration made
        // by an earlier one.
        java->forget(kActivity, row.name, row.sig, row.instance);
        if (row.guard) java->forget(kActivity, row.guard, "()Z");
    }
}

TEST_F(BridgeCalls, MissingJavaMethodsMakeNoCallAndAnswerFallbacks) {
    // Nothing is registered: every lookup fails.
    for (const BridgeCall& row : bridgeCalls()) {
        SCOPED_TRACE(row.what);
        row.invoke();
    }
    // A failed lookup may leave a record, but none that is marked as answered.
    for (const FakeJavaSide::Call& c : java->calls()) EXPECT_FALSE(c.answered) << c.name;

    // 6 and 1 are the start values that resetOstrel gives to lifes and timeDiff. They also show
    // that the operations run in the loop above left both statics alone.
    EXPECT_EQ(LeanPlumVariable::getLifes(), 6);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 1);
    EXPECT_FALSE(LeanPlumVariable::getNotificationStatus());
    EXPECT_FALSE(LeanPlumVariable::isInstalledFromZelto());
    EXPECT_FALSE(LeanPlumVariable::isBonus());
    EXPECT_EQ(LeanPlumVariable::getDayOfBonus(), 0);
    EXPECT_EQ(LeanPlumVariable::getHours(), 0);
    EXPECT_EQ(LeanPlumVariable::getAdSourceJSON(), "");
    EXPECT_FALSE(Ostrel::isLoggedInFB());
    EXPECT_FALSE(Ostrel::isLoggedInGoogle());
    EXPECT_FALSE(Ostrel::isNetworkConnected());
    EXPECT_FALSE(Ostrel::isChallangeModeOn());
    EXPECT_FALSE(Ostrel::getNotifications());
    EXPECT_EQ(Ostrel::getAllNotifications(), "");
    EXPECT_EQ(Ostrel::getCurrentNotification(), "");
    // Here the fallback is the caller's own second argument, not a fixed value.
    EXPECT_EQ(Ostrel::getUserDataLocal("k", "fallback"), "fallback");
    // Both lines are logged when Java does answer, as ResultsAreConvertedAsTheirCallersRelyOn
    // checks. They must be absent here, or the log would report calls that did not happen.
    EXPECT_FALSE(logged("CALLING DO QOR LOGIN"));
    EXPECT_FALSE(logged("Is Installed From Zelto"));
}

// The statics lifes and timeDiff work as a cache: an answer from Java replaces the stored value,
// and a failed lookup returns it. The lives go 6, 3, 0 and stay at 0 once the method is gone.
TEST_F(BridgeCalls, LivesAndTimerAnswerTheLastValueJavaGave) {
    EXPECT_EQ(LeanPlumVariable::getLifes(), 6);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 1);

    java->answer(kActivity, "getLifesCount", "()I", JavaResult::ofInt(3));
    java->answer(kActivity, "getTimeInterval", "()I", JavaResult::ofInt(17));
    EXPECT_EQ(LeanPlumVariable::getLifes(), 3);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 17);
    java->answer(kActivity, "getLifesCount", "()I", JavaResult::ofInt(0));
    EXPECT_EQ(LeanPlumVariable::getLifes(), 0);  // zero lives is an answer, not a failure

    // From here the lookups fail again. The last answers, 0 and 17, must come back, not the start
    // values 6 and 1.
    java->forget(kActivity, "getLifesCount", "()I");
    java->forget(kActivity, "getTimeInterval", "()I");
    EXPECT_EQ(LeanPlumVariable::getLifes(), 0);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 17);
}

// consumeLife looks at isChallengeMode before it turns to Java: with the flag set not even a
// lookup is recorded, with it cleared the same call arrives once.
TEST_F(BridgeCalls, ChallengeGamesCostNoLife) {
    java->answer(kActivity, "consumeLife", "()V", JavaResult::ofVoid());
    ChallengeEngine::isChallengeMode = true;
    LeanPlumVariable::consumeLife();
    // The fixture does not reset this static, so it is cleared before the first check. Left true,
    // it would change what consumeLife does in later tests.
    ChallengeEngine::isChallengeMode = false;
    EXPECT_TRUE(java->calls().empty());
    LeanPlumVariable::consumeLife();
    EXPECT_EQ(java->callsOf("consumeLife").size(), 1u);
}

// Java sends these flags as ints and anything but 0 counts as true: 2 from isInstalledFromZelto
// gives true, 0 from isBonusGifts gives false. The log lines keep the raw number.
TEST_F(BridgeCalls, ResultsAreConvertedAsTheirCallersRelyOn) {
    java->answer(kActivity, "isInstalledFromZelto", "()I", JavaResult::ofInt(2));
    java->answer(kActivity, "isBonusGifts", "()I", JavaResult::ofInt(0));
    java->answer(kActivity, "getNotificationStatus", "()I", JavaResult::ofInt(1));
    java->answer(kActivity, "dayofBonus", "()I", JavaResult::ofInt(4));
    java->answer(kActivity, "getAdSourceJSON", "()Ljava/lang/String;", JavaResult::ofText("{\"src\":1}"));
    java->answer(kActivity, "getAllNotifications", "()Ljava/lang/String;", JavaResult::ofText("[]"));
    java->answer(kActivity, "doQorLogin", "()V", JavaResult::ofVoid());
    EXPECT_TRUE(LeanPlumVariable::isInstalledFromZelto());
    EXPECT_TRUE(logged("Is Installed From Zelto: 2"));
    EXPECT_FALSE(LeanPlumVariable::isBonus());
    EXPECT_TRUE(logged("Is Bonus present : 0"));
    EXPECT_TRUE(LeanPlumVariable::getNotificationStatus());
    EXPECT_EQ(LeanPlumVariable::getDayOfBonus(), 4);
    EXPECT_EQ(LeanPlumVariable::getAdSourceJSON(), "{\"src\":1}");
    EXPECT_EQ(Ostrel::getAllNotifications(), "[]");
    Ostrel::doQorLogin();
    EXPECT_TRUE(logged("CALLING DO QOR LOGIN"));
}

// Java answers a 64-bit long while getHours returns an int. Values above INT_MAX are held at
// INT_MAX; cut to 32 bits, 1 << 40 would become 0 and INT_MAX + 1 would turn negative.
TEST_F(BridgeCalls, DailyBonusMillisecondsFitTheIntTheRewardShows) {
    struct Case {
        int64_t javaLong;
        int expected;
    };
    // The second row is 3 h 12 min 5 s, that is 11525000 ms. It comes back unchanged: despite its
    // name, getHours does not convert to hours. A negative value passes through as well.
    const Case cases[] = {{0, 0},
                          {3 * 3600 * 1000 + 12 * 60 * 1000 + 5000, 3 * 3600 * 1000 + 12 * 60 * 1000 + 5000},
                          {int64_t(INT_MAX) + 1, INT_MAX},
                          {int64_t(1) << 40, INT_MAX},
                          {-5, -5}};
    for (const Case& c : cases) {
        java->answer(kActivity, "getTimeIntervalForBonus", "()J", JavaResult::ofLong(c.javaLong));
        EXPECT_EQ(LeanPlumVariable::getHours(), c.expected) << c.javaLong;
    }
}

// These operations ask for their login first and give up when the answer is false.
TEST_F(BridgeCalls, GameServiceAndSharingNeedTheirLoginAndAreNotQueued) {
    java->answer(kActivity, "isLoggedInGoogle", "()Z", JavaResult::ofBool(false));
    java->answer(kActivity, "isLoggedInFB", "()Z", JavaResult::ofBool(false));
    // Registered although no call is expected, so that one slipping past the login check would
    // find its method and be recorded.
    java->answer(kActivity, "unlockAchievement", "(Ljava/lang/String;)V", JavaResult::ofVoid());
    java->answer(kActivity, "sharePhotoOnFB", "(Ljava/lang/String;)V", JavaResult::ofVoid());
    Ostrel::unlockAchievement("ach_1");
    Ostrel::displayAchievements();
    Ostrel::displayAllLeaderboards();
    Ostrel::updateLeaderboardScore("lb", "1");
    Ostrel::sharePhotoOnFB("/a.png");
    for (const FakeJavaSide::Call& c : java->calls())
        EXPECT_TRUE(c.name == "isLoggedInGoogle" || c.name == "isLoggedInFB") << c.name;

    // Logging in later does not replay the unlock.
    java->answer(kActivity, "isLoggedInGoogle", "()Z", JavaResult::ofBool(true));
    // Drops the calls made while logged out. An unlockAchievement found after this point could
    // come only from a replay.
    java->clearCalls();
    Ostrel::displayAchievements();
    EXPECT_TRUE(java->callsOf("unlockAchievement").empty());
}

// An empty list still leads to a call: sendFbRequest passes an empty text, clearFbData an object
// with an empty array. The quote in a"b has to arrive escaped, or it would end the JSON string
// early.
TEST_F(BridgeCalls, FriendIdsAndRequestIdsAreJoinedAsJavaExpects) {
    java->answer(kActivity, "sendFbRequest", "(Ljava/lang/String;Ljava/lang/String;)V", JavaResult::ofVoid());
    java->answer(kActivity, "clearFbData", "(Ljava/lang/String;)V", JavaResult::ofVoid());
    Ostrel::sendFbRequest({}, "{}");
    Ostrel::clearFbData({});
    Ostrel::clearFbData({"a\"b"});
    EXPECT_EQ(java->callsOf("sendFbRequest")[0].args[0], JavaArg(std::string()));
    EXPECT_EQ(java->callsOf("clearFbData")[0].args[0], JavaArg(std::string("{\"ids\":[]}")));
    EXPECT_EQ(java->callsOf("clearFbData")[1].args[0], JavaArg(std::string("{\"ids\":[\"a\\\"b\"]}")));
}

// The ids travel as one comma-separated text, so "200,300" would read as two ids. It is left out
// whole and the request still goes out for the other two.
TEST_F(BridgeCalls, AnIdHoldingTheSeparatorIsDroppedBeforeTheJoin) {
    java->answer(kActivity, "sendFbRequest", "(Ljava/lang/String;Ljava/lang/String;)V", JavaResult::ofVoid());
    Ostrel::sendFbRequest({"100", "200,300", "400"}, "{}");
    ASSERT_EQ(java->callsOf("sendFbRequest").size(), 1u);
    EXPECT_EQ(java->callsOf("sendFbRequest")[0].args[0], JavaArg(std::string("100,400")));
    EXPECT_TRUE(logged("sendFbRequest: an id holding \",\" is dropped"));
}

// The emoji takes four bytes in UTF-8 but a surrogate pair in Java's strings, which makes it a
// good probe for a lossy conversion on the way.
TEST_F(BridgeCalls, EmojiTextReachesJavaUnchanged) {
    java->answer(kActivity, "showToastMsg", "(Ljava/lang/String;)V", JavaResult::ofVoid(), true);
    const std::string text = "Gift from Asha \xF0\x9F\x8F\x8F";  // cricket bat and ball
    Ostrel::showToastWithMsg(text);
    EXPECT_EQ(java->callsOf("showToastMsg")[0].args[0], JavaArg(text));
}
