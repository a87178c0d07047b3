#pragma once
// The real Java backend: every call looks the class and method up afresh on the VM that
// JNI_OnLoad kept, passes arguments as a jvalue array (text as UTF-16 Java strings), clears and
// logs any Java exception after each lookup and call, and deletes every local reference it made
// (threads attached from native code never pop their local frame).
#include "engine/Jni.h"

namespace engine {

class JvmBridge : public JavaBackend {
public:
    JavaResult call(bool instance, const std::string& cls, const std::string& name, const std::string& sig,
                    const std::vector<JavaArg>& args) override;

    // Clears a pending Java exception, logging `what` with the exception's text. True when one
    // was pending.
    static bool clearException(JNIEnv* env, const std::string& what);
};

}  // namespace engine
