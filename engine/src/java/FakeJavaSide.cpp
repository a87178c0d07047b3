/*
 * Answers Java calls from handlers kept in a map and records the calls it receives. A call finds
 * its handler only when kind, class, name and signature all match the registration.
 */
#include "engine/FakeJavaSide.h"

namespace engine {

// A static f in a/B with signature ()V gives "s#a/B#f#()V"; an instance one starts with "i#", so
// the two never collide.
std::string FakeJavaSide::key(bool instance, const std::string& cls, const std::string& name, const std::string& sig) {
    return std::string(instance ? "i#" : "s#") + cls + "#" + name + "#" + sig;
}

void FakeJavaSide::on(const std::string& cls, const std::string& name, const std::string& sig, Handler h,
                      bool instance) {
    // Registering the same key again replaces the earlier handler.
    handlers_[key(instance, cls, name, sig)] = std::move(h);
}

void FakeJavaSide::answer(const std::string& cls, const std::string& name, const std::string& sig, JavaResult r,
                          bool instance) {
    on(
        cls, name, sig, [r](const std::vector<JavaArg>&) { return r; }, instance);
}

void FakeJavaSide::forget(const std::string& cls, const std::string& name, const std::string& sig, bool instance) {
    handlers_.erase(key(instance, cls, name, sig));
}

std::vector<FakeJavaSide::Call> FakeJavaSide::callsOf(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

JavaResult FakeJavaSide::call(bool instance, const std::string& cls, const std::string& name, const std::string& sig,
                              const std::vector<JavaArg>& args) {
    auto it = handlers_.find(key(instance, cls, name, sig));
    // Recorded before the handler runs, so calls it makes in turn come later in the list;
    // unanswered calls are kept too, flagged false.
    calls_.push_back({instance, cls, name, sig, args, it != handlers_.end()});
    if (it == handlers_.end()) return JavaResult::none();
    // Copy the handler: it may register or forget handlers while it runs.
    Handler h = it->second;
    return h(args);
}

}  // namespace engine
