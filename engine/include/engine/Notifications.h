#pragma once
// Synchronous named notifications. At most one observer per target and name (a repeat is
// ignored); observers run inside post() in registration order. A destroyed target is forgotten.
#include <functional>
#include <string>
#include <vector>

#include "engine/Counted.h"

namespace engine {

class Notifications {
public:
    static Notifications& shared();
    using Handler = std::function<void(Counted* object)>;
    void observe(Counted* target, const std::string& name, Handler handler);
    void forget(Counted* target, const std::string& name);
    void forgetAll(Counted* target);
    void post(const std::string& name, Counted* object = nullptr);
    size_t observerCount(const std::string& name) const;
    void reset();  // tests

private:
    struct Entry {
        Counted* target;
        std::string name;
        Handler handler;
        bool alive;
    };
    std::vector<Entry> entries_;
    int posting_ = 0;
};

}  // namespace engine
