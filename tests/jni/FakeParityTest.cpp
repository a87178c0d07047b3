/*
 * Runs one list of probe calls twice through the same Jni functions, first against the real VM and
 * then against a FakeJavaSide given the same answers, and requires both runs to agree. Results are
 * paired by their place in the list, and the calls that reached a method are compared as name plus
 * signature. The backend is shared by the whole process, so the order matters: the real run is
 * finished and its calls are copied before the fake goes in, and the real bridge is back before
 * anything is asserted.
 */
#include "JvmFixture.h"
#include "engine/FakeJavaSide.h"
#include "engine/JvmBridge.h"

using namespace engine;
using jvmtest::Jvm;
using jvmtest::kActivity;

namespace {

// The instance flag chooses between callActivity and callStatic, so the same name and signature
// can be tried both ways.
struct Probe {
    bool instance;
    const char* name;
    const char* sig;
    std::vector<JavaArg> args;
};

const std::string kEmoji = "\xF0\x9F\x98\x80";

// The order is part of the test: places 8 and 10 are checked by number at the end, so new rows
// belong after the last one.
std::vector<Probe> probes() {
    return {
        {false, "probeStaticVoid", "()V", {}},
        {false, "probeStaticInt", "()I", {}},
        {false, "probeStaticBool", "()Z", {}},
        {false, "probeStaticLong", "()J", {}},
        {false, "probeStaticText", "()Ljava/lang/String;", {}},
        {true, "probeInt", "(I)I", {int32_t(-9)}},
        {true, "probeText", "(Ljava/lang/String;D)Ljava/lang/String;", {"x" + kEmoji, 0.5}},
        {true, "probeVoid", "(IDZLjava/lang/String;)V", {int32_t(1), 1.5, true, std::string("s")}},
        {false, "probeInt", "(I)I", {int32_t(1)}},  // missing: wrong call kind
        {false, "noSuchMethod", "()Z", {}},         // missing
        {true, "probeInt", "(I)I", {2.0}},          // arguments do not match: no call
    };
}

std::vector<JavaResult> runAll() {
    std::vector<JavaResult> out;
    for (const Probe& p : probes())
        out.push_back(p.instance ? Jni::callActivity(kActivity, p.name, p.sig, p.args)
                                 : Jni::callStatic(kActivity, p.name, p.sig, p.args));
    return out;
}

}  // namespace

TEST_F(Jvm, FakeJavaSideAnswersTheSameCallsWithTheSameResults) {
    // The value is 25769803777, whose low 32 bits are just 1, so a cut to an int would show at
    // once.
    const int64_t big = (int64_t(3) << 33) + 1;
    Jni::callStatic(kActivity, "setIntAnswer", "(Ljava/lang/String;I)V", {std::string("probeStaticInt"), int32_t(4)});
    Jni::callStatic(kActivity, "setBoolAnswer", "(Ljava/lang/String;Z)V", {std::string("probeStaticBool"), true});
    Jni::callStatic(kActivity, "setLongAnswer", "(Ljava/lang/String;J)V", {std::string("probeStaticLong"), big});
    Jni::callStatic(kActivity, "setTextAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                    {std::string("probeStaticText"), kEmoji});
    const std::vector<JavaResult> real = runAll();
    const std::vector<std::string> realCalls = jvmtest::javaCalls();

    // The same Java side, described as a flow test would describe it.
    auto fakeOwned = std::make_unique<FakeJavaSide>();
    // Ownership passes to Jni below; this pointer is kept to read the calls and must not be used
    // once the real bridge replaces the fake.
    FakeJavaSide* fake = fakeOwned.get();
    fake->answer(kActivity, "probeStaticVoid", "()V", JavaResult::ofVoid());
    fake->answer(kActivity, "probeStaticInt", "()I", JavaResult::ofInt(4));
    fake->answer(kActivity, "probeStaticBool", "()Z", JavaResult::ofBool(true));
    fake->answer(kActivity, "probeStaticLong", "()J", JavaResult::ofLong(big));
    fake->answer(kActivity, "probeStaticText", "()Ljava/lang/String;", JavaResult::ofText(kEmoji));
    auto echoInt = [](const std::vector<JavaArg>& a) { return JavaResult::ofInt(std::get<int32_t>(a[0])); };
    auto echoText = [](const std::vector<JavaArg>& a) { return JavaResult::ofText(std::get<std::string>(a[0])); };
    // The last argument registers an instance method, so the static call of probeInt finds no
    // match, as in the VM.
    fake->on(kActivity, "probeInt", "(I)I", echoInt, true);
    fake->on(kActivity, "probeText", "(Ljava/lang/String;D)Ljava/lang/String;", echoText, true);
    fake->answer(kActivity, "probeVoid", "(IDZLjava/lang/String;)V", JavaResult::ofVoid(), true);
    Jni::setBackend(std::move(fakeOwned));
    const std::vector<JavaResult> faked = runAll();
    std::vector<std::string> fakeCalls;
    // The fake also lists calls it had no answer for, while the Java side records only methods
    // that were entered.
    for (const FakeJavaSide::Call& c : fake->calls())
        if (c.answered) fakeCalls.push_back(c.name + c.sig);
    // Put back before the checks, because a failed ASSERT returns at once and would leave the fake
    // in place for later tests.
    Jni::setBackend(std::make_unique<JvmBridge>());

    ASSERT_EQ(real.size(), faked.size());
    for (size_t i = 0; i < real.size(); ++i) {
        SCOPED_TRACE(probes()[i].name + std::string(probes()[i].sig));
        EXPECT_EQ(real[i].called, faked[i].called);
        EXPECT_EQ(real[i].kind, faked[i].kind);
        EXPECT_EQ(real[i].number, faked[i].number);
        EXPECT_EQ(real[i].text, faked[i].text);
    }
    EXPECT_EQ(realCalls, fakeCalls);
    EXPECT_FALSE(real[8].called);
    EXPECT_FALSE(real[10].called);
}
