// The game's bridge in the real Java VM: every operation reaches the stand-in activity's method of
// that exact name, signature and kind with its arguments, and results come back as callers need.
#include <climits>
#include <cstdio>

#include "BridgeCallTable.h"
#include "BridgeState.h"
#include "JvmFixture.h"

using namespace bridge_test;
using engine::JavaArg;
using engine::Jni;
using jvmtest::javaCalls;

namespace {

class BridgeJvm : public jvmtest::Jvm {
protected:
    // The reset runs after the base fixture is up, and TearDown resets again before the base goes
    // down, so statics set by one test do not reach the next.
    void SetUp() override {
        Jvm::SetUp();
        resetOstrel();
    }
    void TearDown() override {
        resetOstrel();
        Jvm::TearDown();
    }
};

void setAnswer(const char* setter, const char* sig, const std::string& method, JavaArg value) {
    ASSERT_TRUE(Jni::callStatic(bridge_test::kActivity, setter, sig, {method, value}).called) << setter;
}

void answerBool(const std::string& method, bool v) { setAnswer("setBoolAnswer", "(Ljava/lang/String;Z)V", method, v); }
void answerInt(const std::string& method, int32_t v) { setAnswer("setIntAnswer", "(Ljava/lang/String;I)V", method, v); }
void answerLong(const std::string& method, int64_t v) {
    setAnswer("setLongAnswer", "(Ljava/lang/String;J)V", method, v);
}

// Both indexes count from zero, over the calls recorded since the last clearJava. Setters and
// callArg itself are not recorded, so reading arguments does not shift the numbering.
std::string callArg(size_t call, size_t i) {
    return Jni::callStatic(bridge_test::kActivity, "callArg", "(II)Ljava/lang/String;", {int32_t(call), int32_t(i)})
        .text;
}

// An argument as Java's String.valueOf shows it.
std::string javaText(const JavaArg& a) {
    // The alternative held decides the text, with no conversion between kinds: true gives "true"
    // while int32_t 1 gives "1".
    if (auto s = std::get_if<std::string>(&a)) return *s;
    if (auto b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    if (auto i = std::get_if<int32_t>(&a)) return std::to_string(*i);
    if (auto j = std::get_if<int64_t>(&a)) return std::to_string(*j);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::get<double>(a));  // the table uses x.5 values
    return buf;
}

}  // namespace

TEST_F(BridgeJvm, WholeCallTableReachesTheActivityWithExactSignaturesAndArguments) {
    for (const BridgeCall& row : bridgeCalls()) {
        SCOPED_TRACE(row.what);
        // Clearing also drops the programmed answers, so it has to come before the guard's answer
        // is set.
        jvmtest::clearJava();
        if (row.guard) answerBool(row.guard, true);
        row.invoke();
        std::vector<std::string> expected;
        // A guarded operation asks Java first and goes on only when told true, so it leaves two
        // calls, the guard and then the operation.
        if (row.guard) expected.push_back(std::string(row.guard) + "()Z");
        expected.push_back(row.name + row.sig);
        const std::vector<std::string> calls = javaCalls();
        ASSERT_EQ(calls, expected);
        // The operation is the last call in either case: index 1 with a guard, 0 without.
        for (size_t i = 0; i < row.args.size(); ++i)
            EXPECT_EQ(callArg(calls.size() - 1, i), javaText(row.args[i])) << "argument " << i;
    }
}

TEST_F(BridgeJvm, ResultsComeBackAsTheirCallersNeed) {
    answerInt("getLifesCount", 2);
    answerInt("getTimeInterval", 12);
    answerInt("isInstalledFromZelto", 1);
    // 2^40 does not fit an int, and getHours is expected to stop at INT_MAX; the later 3600000
    // fits and comes back unchanged.
    answerLong("getTimeIntervalForBonus", (int64_t(1) << 40));
    answerBool("isNetworkConnected", false);
    EXPECT_EQ(LeanPlumVariable::getLifes(), 2);
    EXPECT_EQ(LeanPlumVariable::numberOfMinsForNextLife(), 12);
    EXPECT_TRUE(LeanPlumVariable::isInstalledFromZelto());
    EXPECT_EQ(LeanPlumVariable::getHours(), INT_MAX);
    EXPECT_FALSE(Ostrel::isNetworkConnected());
    answerLong("getTimeIntervalForBonus", 3600 * 1000);
    EXPECT_EQ(LeanPlumVariable::getHours(), 3600 * 1000);
    // The stand-in answers null texts by default: empty text, or the caller's fallback.
    EXPECT_EQ(Ostrel::getAllNotifications(), "");
    EXPECT_EQ(LeanPlumVariable::getAdSourceJSON(), "");
    EXPECT_EQ(Ostrel::getUserDataLocal("k", "fallback"), "fallback");
}

TEST_F(BridgeJvm, EmojiTextArrivesInJavaUnchanged) {
    // The escaped bytes are one character of four UTF-8 bytes, which JNI's own modified UTF-8
    // would write as two surrogates of three bytes each.
    const std::string text = "Asha \xF0\x9F\x8F\x8F sent you a Gift";
    Ostrel::showToastWithMsg(text);
    Ostrel::sendFbRequest({"\xF0\x9F\x8F\x8F", "2"}, text);
    EXPECT_EQ(callArg(0, 0), text);
    EXPECT_EQ(callArg(1, 0), "\xF0\x9F\x8F\x8F,2");
    EXPECT_EQ(callArg(1, 1), text);
}
