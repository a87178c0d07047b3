#include <thread>

#include "JvmFixture.h"
#include "engine/JvmBridge.h"

using namespace engine;
using jvmtest::javaCalls;
using jvmtest::Jvm;
using jvmtest::kActivity;

namespace {

const char* kHelper = "engine/host/HostHelper";
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, four bytes in UTF-8

// The answer stays until clearJava, and setting it is not recorded as a call, so tests can compare
// javaCalls with the probes alone.
void setAnswer(const char* setter, const char* sig, const char* method, JavaArg value) {
    ASSERT_TRUE(Jni::callStatic(kActivity, setter, sig, {std::string(method), value}).called) << setter;
}

// Reads one argument of one recorded call as Java prints it; both indexes start at zero.
std::string callArg(int call, int i) {
    return Jni::callStatic(kActivity, "callArg", "(II)Ljava/lang/String;", {int32_t(call), int32_t(i)}).text;
}

}  // namespace

TEST_F(Jvm, LoadingTheLibraryKeptTheVmAndInstalledTheRealBackend) {
    EXPECT_EQ(Jni::vm(), jvmtest::vm());
    EXPECT_NE(dynamic_cast<JvmBridge*>(Jni::backend()), nullptr);
    // A second load by hand must do no harm: it answers 0x10004, which is JNI_VERSION_1_4, and the
    // environment is still the same afterwards.
    EXPECT_EQ(JNI_OnLoad(jvmtest::vm(), nullptr), 0x10004);
    EXPECT_EQ(Jni::env(), jvmtest::env());
}

TEST_F(Jvm, StaticCallsOfEachReturnKindReachJavaWithTheirSignatures) {
    // With 2^40 + 5, a result cut to 32 bits would read 5 and fail.
    const int64_t big = (int64_t(1) << 40) + 5;
    setAnswer("setIntAnswer", "(Ljava/lang/String;I)V", "probeStaticInt", int32_t(-42));
    setAnswer("setBoolAnswer", "(Ljava/lang/String;Z)V", "probeStaticBool", true);
    setAnswer("setLongAnswer", "(Ljava/lang/String;J)V", "probeStaticLong", big);
    setAnswer("setTextAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", "probeStaticText", std::string("six lives"));

    // A void method has no value to look at, so called is the only sign that it ran, and its kind
    // is Void and not None.
    const JavaResult v = Jni::callStatic(kActivity, "probeStaticVoid", "()V");
    EXPECT_TRUE(v.called);
    EXPECT_EQ(v.kind, JavaResult::Kind::Void);
    const JavaResult i = Jni::callStatic(kActivity, "probeStaticInt", "()I");
    EXPECT_EQ(i.kind, JavaResult::Kind::Int);
    EXPECT_EQ(i.asInt(), -42);
    const JavaResult z = Jni::callStatic(kActivity, "probeStaticBool", "()Z");
    EXPECT_EQ(z.kind, JavaResult::Kind::Bool);
    EXPECT_TRUE(z.asBool());
    const JavaResult j = Jni::callStatic(kActivity, "probeStaticLong", "()J");
    EXPECT_EQ(j.kind, JavaResult::Kind::Long);
    EXPECT_EQ(j.asLong(), big);
    const JavaResult t = Jni::callStatic(kActivity, "probeStaticText", "()Ljava/lang/String;");
    EXPECT_EQ(t.kind, JavaResult::Kind::Text);
    EXPECT_EQ(t.asText(), "six lives");

    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"probeStaticVoid()V", "probeStaticInt()I", "probeStaticBool()Z",
                                                     "probeStaticLong()J", "probeStaticText()Ljava/lang/String;"}));

    // A null Java string reads as empty text.
    jvmtest::clearJava();
    const JavaResult none = Jni::callStatic(kActivity, "probeStaticText", "()Ljava/lang/String;");
    EXPECT_TRUE(none.called);
    EXPECT_EQ(none.text, "");
}

TEST_F(Jvm, InstanceCallsOnTheActivityPassEveryArgumentKind) {
    // Mixes an int, a double, a boolean and a reference in one call, so a value put in the wrong
    // place or read with the wrong width changes the texts checked below.
    const JavaResult v = Jni::callActivity(kActivity, "probeVoid", "(IDZLjava/lang/String;)V",
                                           {int32_t(7), 2.5, true, std::string("SKU_MAN_010")});
    EXPECT_TRUE(v.called);
    EXPECT_EQ(Jni::callActivity(kActivity, "probeInt", "(I)I", {int32_t(-3)}).asInt(), -3);
    EXPECT_FALSE(Jni::callActivity(kActivity, "probeBool", "(Z)Z", {false}).asBool());
    // Negative and wider than 32 bits, so both the sign and the upper half have to survive in each
    // direction.
    EXPECT_EQ(Jni::callActivity(kActivity, "probeLong", "(J)J", {-(int64_t(1) << 50)}).asLong(), -(int64_t(1) << 50));
    EXPECT_EQ(Jni::callActivity(kActivity, "probeText", "(Ljava/lang/String;D)Ljava/lang/String;",
                                {std::string("friend"), 0.75})
                  .asText(),
              "friend");

    // Sixteen texts and two booleans make eighteen arguments. The signature grows in the same loop
    // as the list, which keeps the two in step.
    std::vector<JavaArg> longest;
    std::string sig = "(";
    for (int k = 0; k < 16; ++k) {
        longest.emplace_back("arg" + std::to_string(k));
        sig += "Ljava/lang/String;";
    }
    longest.emplace_back(true);
    longest.emplace_back(false);
    sig += "ZZ)V";
    EXPECT_TRUE(Jni::callActivity(kActivity, "probeLongest", sig.c_str(), longest).called);

    EXPECT_EQ(javaCalls(), (std::vector<std::string>{
                               "probeVoid(IDZLjava/lang/String;)V", "probeInt(I)I", "probeBool(Z)Z", "probeLong(J)J",
                               "probeText(Ljava/lang/String;D)Ljava/lang/String;", "probeLongest" + sig}));
    // Call numbers follow the list above: 0 is probeVoid, 4 probeText and 5 probeLongest, where
    // the texts fill places 0 to 15 and the booleans 16 and 17.
    EXPECT_EQ(callArg(0, 0), "7");
    EXPECT_EQ(callArg(0, 1), "2.5");
    EXPECT_EQ(callArg(0, 2), "true");
    EXPECT_EQ(callArg(0, 3), "SKU_MAN_010");
    EXPECT_EQ(callArg(4, 1), "0.75");
    EXPECT_EQ(callArg(5, 15), "arg15");
    EXPECT_EQ(callArg(5, 16), "true");
    EXPECT_EQ(callArg(5, 17), "false");
}

TEST_F(Jvm, FailedLookupsAnswerTheFallbackAndLeaveNoPendingException) {
    struct Miss {
        bool instance;
        const char* cls;
        const char* name;
        const char* sig;
        const char* why;  // in the log line
    };
    // JNI looks up static and instance methods separately, so a right name and signature with the
    // wrong call kind is a miss too. The last row is different: its method is found and entered,
    // and fails by throwing.
    const std::vector<Miss> misses = {
        {false, kActivity, "noSuchMethod", "()I", "NoSuchMethodError"},
        {false, kActivity, "probeStaticInt", "()J", "NoSuchMethodError"},  // other signature
        {false, kActivity, "probeInt", "(I)I", "NoSuchMethodError"},       // instance method as static
        {true, kActivity, "probeStaticInt", "()I", "NoSuchMethodError"},   // static method on the instance
        {false, "com/qor/games/tolvaro/Nowhere", "f", "()V", "NoClassDefFoundError"},
        {true, kHelper, "getDeviceModel", "()Ljava/lang/String;", "getActivity lookup"},  // no getActivity
        {false, kActivity, "probeThrows", "()I", "IllegalStateException: probe failure"},
    };
    for (const Miss& m : misses) {
        // Emptied for each row so that the expected reason cannot be found in a line logged by an
        // earlier miss.
        lines.clear();
        const std::vector<JavaArg> args =
            std::string(m.sig) == "(I)I" ? std::vector<JavaArg>{int32_t(1)} : std::vector<JavaArg>{};
        const JavaResult r =
            m.instance ? Jni::callActivity(m.cls, m.name, m.sig, args) : Jni::callStatic(m.cls, m.name, m.sig, args);
        EXPECT_FALSE(r.called) << m.name << m.sig;
        EXPECT_EQ(r.kind, JavaResult::Kind::None);
        // An exception left pending would make most later JNI calls on this thread invalid, so
        // each failure has to clear its own.
        EXPECT_FALSE(jvmtest::env()->ExceptionCheck()) << m.name << m.sig;
        EXPECT_TRUE(logged(m.why)) << m.name << m.sig << " logged: " << (lines.empty() ? "" : lines.back());
        // Shows how callers use a failed result: they test called first and use their own default,
        // here 6, and do not read a number that was never set.
        const int lifes = r.called ? r.asInt() : 6;  // as the bridge answers its fallback
        EXPECT_EQ(lifes, 6);
    }
    // Only the method that exists and threw was entered.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"probeThrows()I"}));
}

TEST_F(Jvm, FourByteCharacterSurvivesBothDirections) {
    // Java lists the code points it sees. The four bytes have to arrive as the single 1f600, not
    // as two surrogates, and the two bytes C3 A9 as e9.
    const JavaResult in = Jni::callStatic(kActivity, "probeCodePoints", "(Ljava/lang/String;)Ljava/lang/String;",
                                          {"a" + kEmoji + "\xC3\xA9"});
    EXPECT_EQ(in.asText(), "61,1f600,e9");
    const JavaResult out =
        Jni::callStatic(kActivity, "probeFromCodePoint", "(I)Ljava/lang/String;", {int32_t(0x1F600)});
    EXPECT_EQ(out.asText(), "<" + kEmoji + ">");
    // Through an instance call and back unchanged.
    const std::string name = "Ana " + kEmoji + " \xE2\x82\xAC";
    // The name mixes characters of one, three and four UTF-8 bytes, and has to come back byte for
    // byte.
    EXPECT_EQ(
        Jni::callActivity(kActivity, "probeText", "(Ljava/lang/String;D)Ljava/lang/String;", {name, 1.0}).asText(),
        name);
    // The string helpers themselves.
    JNIEnv* e = jvmtest::env();
    jstring s = Jni::newString(e, kEmoji);
    ASSERT_NE(s, nullptr);
    // Java counts UTF-16 units, so one character outside the basic plane has length 2.
    EXPECT_EQ(e->GetStringLength(s), 2);  // one surrogate pair
    EXPECT_EQ(Jni::text(e, s), kEmoji);
    e->DeleteLocalRef(s);
}

TEST_F(Jvm, DeviceModelComesFromTheEnginesHelperClass) {
    EXPECT_EQ(Jni::callStatic(kHelper, "getDeviceModel", "()Ljava/lang/String;").asText(), "desktop");
    ASSERT_TRUE(Jni::callStatic(kHelper, "setDeviceModel", "(Ljava/lang/String;)V", {std::string("GT-I9100")}).called);
    EXPECT_EQ(Jni::callStatic(kHelper, "getDeviceModel", "()Ljava/lang/String;").asText(), "GT-I9100");
    // The helper keeps the model in the VM, and this test begins by expecting "desktop", so the
    // value is put back for whatever runs later.
    Jni::callStatic(kHelper, "setDeviceModel", "(Ljava/lang/String;)V", {std::string("desktop")});
}

TEST_F(Jvm, CallsFromAnotherThreadAttachItForTheCall) {
    JavaResult r;
    bool attached = false;
    std::thread worker([&] {
        r = Jni::callActivity(kActivity, "probeInt", "(I)I", {int32_t(11)});
        JNIEnv* e = nullptr;
        // GetEnv never attaches a thread, it only reports. JNI_OK here means that the call before
        // it attached the worker, and that the thread is still attached after the call has
        // returned.
        attached = jvmtest::vm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) == JNI_OK;
    });
    // The worker writes r and attached by reference, so they may be read only after the join.
    worker.join();
    EXPECT_TRUE(attached);
    EXPECT_EQ(r.asInt(), 11);
}

TEST_F(Jvm, ManyCallsLeaveNoLocalReferencesBehind) {
    // The test thread never returns to Java, so any reference a call forgot would pile up here
    // and -Xcheck:jni would report the frame over its capacity.
    for (int k = 0; k < 200; ++k) {
        Jni::callActivity(kActivity, "probeText", "(Ljava/lang/String;D)Ljava/lang/String;", {std::string("x"), 1.0});
        // The failing path is repeated too, since a lookup that misses can still have taken a
        // class or an exception reference before giving up.
        Jni::callStatic(kActivity, "noSuchMethod", "()V");
    }
    // Drops the calls recorded by the loop so that they do not stay in the VM for the next test.
    jvmtest::clearJava();
    SUCCEED();
}

// The checker itself: a JNI fault made on purpose must show in the captured output, or the
// "reports nothing" checks above would prove nothing.
TEST(JvmChecker, ReportsAFaultMadeOnPurpose) {
    JNIEnv* e = jvmtest::env();
    // Emptied first so that the warning found below can only come from the fault made here.
    jvmtest::clearVmOutput();
    jclass c = e->FindClass(kActivity);
    jmethodID m = e->GetStaticMethodID(c, "probeStaticVoid", "()V");
    e->CallStaticVoidMethod(c, m);
    jclass again = e->FindClass(kActivity);  // no ExceptionCheck after the call: a fault
    // Makes the check that was left out, so the clean-up calls below do not run with it still
    // owed.
    e->ExceptionCheck();
    EXPECT_NE(jvmtest::vmOutput().find("WARNING in native method"), std::string::npos) << jvmtest::vmOutput();
    e->DeleteLocalRef(again);
    e->DeleteLocalRef(c);
    jvmtest::clearJava();
    // The warning was wanted here only; left in the buffer, it would be counted against a later
    // test that expects silence.
    jvmtest::clearVmOutput();
}
