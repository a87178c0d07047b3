#pragma once
// An in-process stand-in for the Java activity: handlers registered by class, method name and
// signature, and a log of every call. A call with no registered handler behaves as a failed
// lookup (called == false), exactly like a missing Java method.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Jni.h"

namespace engine {

class FakeJavaSide : public JavaBackend {
public:
    using Handler = std::function<JavaResult(const std::vector<JavaArg>& args)>;
    struct Call {
        bool instance;
        std::string cls, name, sig;
        std::vector<JavaArg> args;
        bool answered;  // a handler was found
    };

    // Registers (or replaces) the handler of one method; `instance` as the call kind.
    void on(const std::string& cls, const std::string& name, const std::string& sig, Handler h, bool instance = false);
    // Convenience: answer a fixed result.
    void answer(const std::string& cls, const std::string& name, const std::string& sig, JavaResult r,
                bool instance = false);
    void forget(const std::string& cls, const std::string& name, const std::string& sig, bool instance = false);

    const std::vector<Call>& calls() const { return calls_; }
    // Calls of one method name, in order.
    std::vector<Call> callsOf(const std::string& name) const;
    void clearCalls() { calls_.clear(); }

    JavaResult call(bool instance, const std::string& cls, const std::string& name, const std::string& sig,
                    const std::vector<JavaArg>& args) override;

private:
    static std::string key(bool instance, const std::string& cls, const std::string& name, const std::string& sig);
    std::map<std::string, Handler> handlers_;
    std::vector<Call> calls_;
};

}  // namespace engine
