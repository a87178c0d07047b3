/*
 * Tests calls from C++ to Java without a Java VM, by putting a scripted fake behind Jni. A fixture
 * test registers answers on the fake, calls through Jni::callStatic or Jni::callActivity, then
 * compares the result with what the fake recorded. Jni owns the fake and the fixture keeps only a
 * plain pointer, which is good until TearDown takes the backend away. Log lines are collected as
 * well, since some mismatches are reported there. The last test uses no fixture and runs with no
 * backend at all.
 */
#include <gtest/gtest.h>

#include "engine/FakeJavaSide.h"
#include "engine/Log.h"

using namespace engine;

namespace {

const char* kActivity = "com/qor/games/tolvaro/Tolvaro";

// Installs a fresh fake as the Java side and captures the log.
class FakeJava : public ::testing::Test {
protected:
    void SetUp() override {
        auto f = std::make_unique<FakeJavaSide>();
        // Taken before the move, which leaves f empty.
        fake = f.get();
        Jni::setBackend(std::move(f));
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        setLogSink({});
        Jni::setBackend(nullptr);
    }
    bool logged(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    FakeJavaSide* fake = nullptr;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(FakeJava, HandlersAnswerByClassNameSignatureAndCallKind) {
    // The last argument, true, registers the answer for calls on the activity object. Left out, it
    // means a static call, so the two getLifes answers stand side by side.
    fake->answer(kActivity, "getLifes", "()I", JavaResult::ofInt(4), true);
    fake->answer(kActivity, "getLifes", "()I", JavaResult::ofInt(9));  // static twin
    fake->answer(kActivity, "isOnline", "()Z", JavaResult::ofBool(true), true);
    // 2 to the power of 42 does not fit in 32 bits, so a long cut down to an int would show.
    fake->answer(kActivity, "millis", "()J", JavaResult::ofLong(int64_t(1) << 42));
    fake->on(kActivity, "echo", "(Ljava/lang/String;I)Ljava/lang/String;", [](const std::vector<JavaArg>& a) {
        return JavaResult::ofText(std::get<std::string>(a[0]) + std::to_string(std::get<int32_t>(a[1])));
    });

    EXPECT_EQ(Jni::callActivity(kActivity, "getLifes", "()I").asInt(), 4);
    EXPECT_EQ(Jni::callStatic(kActivity, "getLifes", "()I").asInt(), 9);
    EXPECT_TRUE(Jni::callActivity(kActivity, "isOnline", "()Z").asBool());
    EXPECT_EQ(Jni::callStatic(kActivity, "millis", "()J").asLong(), int64_t(1) << 42);
    const JavaResult echo = Jni::callStatic(kActivity, "echo", "(Ljava/lang/String;I)Ljava/lang/String;",
                                            {std::string("\xF0\x9F\x98\x80"), int32_t(7)});
    EXPECT_TRUE(echo.called);
    EXPECT_EQ(echo.kind, JavaResult::Kind::Text);
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, the 7 would become part of the last byte.
    EXPECT_EQ(echo.asText(),
              "\xF0\x9F\x98\x80"
              "7");

    ASSERT_EQ(fake->calls().size(), 5u);
    const FakeJavaSide::Call& last = fake->calls().back();
    EXPECT_FALSE(last.instance);
    EXPECT_EQ(last.cls, kActivity);
    EXPECT_EQ(last.sig, "(Ljava/lang/String;I)Ljava/lang/String;");
    EXPECT_EQ(last.args, (std::vector<JavaArg>{std::string("\xF0\x9F\x98\x80"), int32_t(7)}));
    EXPECT_TRUE(last.answered);
    const auto lifes = fake->callsOf("getLifes");
    ASSERT_EQ(lifes.size(), 2u);
    // Calls are kept in the order made: the activity call first, then the static one.
    EXPECT_TRUE(lifes[0].instance);
    EXPECT_FALSE(lifes[1].instance);
}

TEST_F(FakeJava, MissingMethodIsAFailedLookupAndTheCallerAnswersItsFallback) {
    fake->answer(kActivity, "getLifes", "()I", JavaResult::ofInt(4), true);
    // Another signature, the other call kind, a forgotten handler: all missing.
    const JavaResult wrongSig = Jni::callActivity(kActivity, "getLifes", "()J");
    const JavaResult wrongKind = Jni::callStatic(kActivity, "getLifes", "()I");
    fake->forget(kActivity, "getLifes", "()I", true);
    const JavaResult forgotten = Jni::callActivity(kActivity, "getLifes", "()I");
    for (const JavaResult& r : {wrongSig, wrongKind, forgotten}) {
        EXPECT_FALSE(r.called);
        EXPECT_EQ(r.kind, JavaResult::Kind::None);
    }
    // The pattern for callers: look at called before using the value, and supply their own
    // fallback, here 6.
    const int lifes = forgotten.called ? forgotten.asInt() : 6;
    EXPECT_EQ(lifes, 6);
    ASSERT_EQ(fake->calls().size(), 3u);
    // A call that finds no handler is still recorded, with answered false.
    for (const auto& c : fake->calls()) EXPECT_FALSE(c.answered);
    fake->clearCalls();
    EXPECT_TRUE(fake->calls().empty());
}

TEST_F(FakeJava, ArgumentsThatDoNotMatchTheSignatureNeverReachTheJavaSide) {
    fake->answer(kActivity, "useLife", "(I)V", JavaResult::ofVoid(), true);
    // A wrong type, too few arguments and too many. Each is turned down before the backend, so the
    // fake records nothing although it has a handler for this signature.
    EXPECT_FALSE(Jni::callActivity(kActivity, "useLife", "(I)V", {2.0}).called);
    EXPECT_FALSE(Jni::callActivity(kActivity, "useLife", "(I)V").called);
    EXPECT_FALSE(Jni::callActivity(kActivity, "useLife", "(I)V", {int32_t(1), int32_t(2)}).called);
    EXPECT_TRUE(fake->calls().empty());
    EXPECT_TRUE(logged("useLife(I)V: the arguments do not match the signature"));
    // The same handler answers once the argument fits, so the refusals above came from the
    // arguments alone.
    EXPECT_TRUE(Jni::callActivity(kActivity, "useLife", "(I)V", {int32_t(1)}).called);
}

TEST_F(FakeJava, AnswersTakeTheKindThatTheSignatureReturns) {
    // A handler written carelessly still answers as the real method would.
    fake->answer(kActivity, "isOnline", "()Z", JavaResult::ofInt(5));
    // 2 to the power of 32 plus 3 keeps only its low 32 bits as an int, which leaves 3.
    fake->answer(kActivity, "count", "()I", JavaResult::ofLong((int64_t(1) << 32) + 3));
    fake->answer(kActivity, "ping", "()V", JavaResult::ofInt(1));
    const JavaResult z = Jni::callStatic(kActivity, "isOnline", "()Z");
    EXPECT_EQ(z.kind, JavaResult::Kind::Bool);
    EXPECT_EQ(z.number, 1);
    const JavaResult i = Jni::callStatic(kActivity, "count", "()I");
    EXPECT_EQ(i.kind, JavaResult::Kind::Int);
    EXPECT_EQ(i.number, 3);
    EXPECT_EQ(Jni::callStatic(kActivity, "ping", "()V").kind, JavaResult::Kind::Void);
    EXPECT_TRUE(logged("answered the wrong kind"));
}

TEST_F(FakeJava, HandlerMayChangeTheRegistryWhileItRuns) {
    // The handler removes its own entry while it is being run. The fake must still deliver this
    // answer, and only the next call finds nothing.
    fake->on(kActivity, "once", "()I", [this](const std::vector<JavaArg>&) {
        fake->forget(kActivity, "once", "()I");
        return JavaResult::ofInt(1);
    });
    EXPECT_EQ(Jni::callStatic(kActivity, "once", "()I").asInt(), 1);
    EXPECT_FALSE(Jni::callStatic(kActivity, "once", "()I").called);
}

TEST(JniWithoutJava, NoBackendAndNoVmAnswerTheFallback) {
    // Clears the backend itself, so the result does not depend on which tests ran before.
    Jni::setBackend(nullptr);
    EXPECT_EQ(Jni::env(), nullptr);
    EXPECT_FALSE(Jni::callStatic("a/B", "f", "()I").called);
    EXPECT_FALSE(Jni::callActivity("a/B", "f", "()V").called);
    // With no environment these helpers must return an empty string and a null reference instead
    // of using the null pointer.
    EXPECT_EQ(Jni::text(nullptr, nullptr), "");
    EXPECT_EQ(Jni::newString(nullptr, "x"), nullptr);
}
