#pragma once
// The real-JVM integration tests: one Java VM for the process, started before the tests with
// -Xcheck:jni; everything the VM prints goes through a hook so tests can see the checker's
// reports. Loading the stand-in activity class runs System.loadLibrary("tolvaro"), so our
// JNI_OnLoad runs exactly as on the phone.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "engine/Jni.h"

namespace jvmtest {

constexpr const char* kActivity = "com/qor/games/tolvaro/Tolvaro";

JavaVM* vm();
JNIEnv* env();
// What the VM has printed since the last clearVmOutput().
std::string vmOutput();
void clearVmOutput();

// The stand-in's call log, "name(sig)" entries, oldest first.
std::vector<std::string> javaCalls();
void clearJava();  // call log and answers
// What the engine's Java helper answers for the app's folders (resources separated by ':').
void setHostFolders(const std::string& writable, const std::string& resources);

// Every test: a clean stand-in, the engine log captured, and at the end no pending exception
// and nothing reported by -Xcheck:jni.
class Jvm : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool logged(const std::string& part) const;
    std::vector<std::string> lines;
};

}  // namespace jvmtest
