#include "engine/Scope.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    Scope scope;
    const void* key;
    std::function<void()> drop;
};

// Oldest first. A function-level static, so singletons made during static initialisation
// find it built.
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}

}  // namespace

void Scopes::enter(Scope scope, const void* key, std::function<void()> drop) {
    leave(key);
    entries().push_back({scope, key, std::move(drop)});
}

void Scopes::leave(const void* key) {
    auto& e = entries();
    e.erase(std::remove_if(e.begin(), e.end(), [key](const Entry& x) { return x.key == key; }), e.end());
}

void Scopes::drop(Scope scope) {
    // Taken out first, so a drop may make (and register) something new.
    std::vector<Entry> going;
    auto& e = entries();
    for (auto it = e.begin(); it != e.end();) {
        if (it->scope == scope) {
            going.push_back(std::move(*it));
            it = e.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = going.rbegin(); it != going.rend(); ++it) it->drop();
}

void Scopes::dropAll() {
    drop(Scope::Level);
    drop(Scope::Launch);
    drop(Scope::Process);
}

size_t Scopes::count(Scope scope) {
    const auto& e = entries();
    return size_t(std::count_if(e.begin(), e.end(), [scope](const Entry& x) { return x.scope == scope; }));
}

}  // namespace engine
