#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "JvmFixture.h"
#include "engine/Log.h"

namespace jvmtest {
namespace {

JavaVM* g_vm = nullptr;
std::mutex g_outMutex;
std::string g_out;

// The VM's own printing (warnings of -Xcheck:jni included) lands here as well as on stderr.
jint JNICALL capture(FILE* stream, const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char buf[4096];
    const int n = std::vsnprintf(buf, sizeof buf, fmt, copy);
    va_end(copy);
    if (n > 0) {
        std::lock_guard<std::mutex> lock(g_outMutex);
        g_out.append(buf, std::min<size_t>(size_t(n), sizeof buf - 1));
    }
    return std::vfprintf(stream, fmt, args);
}

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = "-Djava.class.path=" TOLVARO_JAR;
        std::string libraryPath = "-Djava.library.path=" TOLVARO_LIB_DIR;
        JavaVMOption options[4] = {};
        options[0].optionString = &classPath[0];
        options[1].optionString = &libraryPath[0];
        options[2].optionString = const_cast<char*>("-Xcheck:jni");
        options[3].optionString = const_cast<char*>("vfprintf");
        options[3].extraInfo = reinterpret_cast<void*>(&capture);
        JavaVMInitArgs init = {};
        init.version = JNI_VERSION_1_8;
        init.nOptions = 4;
        init.options = options;
        init.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &init), JNI_OK);
        // Loading the activity class runs its static block: System.loadLibrary("tolvaro").
        jclass c = e->FindClass(kActivity);
        if (e->ExceptionCheck()) {
            e->ExceptionDescribe();
            e->ExceptionClear();
        }
        ASSERT_NE(c, nullptr) << "the stand-in activity did not load";
        e->DeleteLocalRef(c);
    }
    // The VM stays: HotSpot cannot be restarted in a process and tears down at exit.
};

}  // namespace

JavaVM* vm() { return g_vm; }

JNIEnv* env() {
    JNIEnv* e = nullptr;
    if (g_vm) g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
    return e;
}

std::string vmOutput() {
    std::lock_guard<std::mutex> lock(g_outMutex);
    return g_out;
}

void clearVmOutput() {
    std::lock_guard<std::mutex> lock(g_outMutex);
    g_out.clear();
}

std::vector<std::string> javaCalls() {
    const engine::JavaResult r = engine::Jni::callStatic(kActivity, "callLog", "()Ljava/lang/String;");
    std::vector<std::string> out;
    if (!r.called || r.text.empty()) return out;
    std::istringstream in(r.text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

void clearJava() {
    engine::Jni::callStatic(kActivity, "clearCalls", "()V");
    engine::Jni::callStatic(kActivity, "clearAnswers", "()V");
}

void setHostFolders(const std::string& writable, const std::string& resources) {
    constexpr const char* helper = "engine/host/HostHelper";
    engine::Jni::callStatic(helper, "setWritableFolder", "(Ljava/lang/String;)V", {writable});
    engine::Jni::callStatic(helper, "setResourceFolders", "(Ljava/lang/String;)V", {resources});
}

void Jvm::SetUp() {
    ASSERT_NE(env(), nullptr);
    clearJava();
    clearVmOutput();
    engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
}

void Jvm::TearDown() {
    engine::setLogSink({});
    JNIEnv* e = env();
    EXPECT_FALSE(e->ExceptionCheck()) << "a Java exception was left pending";
    e->ExceptionClear();
    // One more JNI round trip: the checker reports some faults only at the next JNI call.
    jclass c = e->FindClass(kActivity);
    EXPECT_FALSE(e->ExceptionCheck());
    if (c) e->DeleteLocalRef(c);
    const std::string out = vmOutput();
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    EXPECT_EQ(out.find("FATAL"), std::string::npos) << out;
}

bool Jvm::logged(const std::string& part) const {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace jvmtest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new jvmtest::JvmEnvironment);
    return RUN_ALL_TESTS();
}
