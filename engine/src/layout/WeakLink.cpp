// Weak links: a registry from each linked object to the links that point at it, emptied by the
// destroy hook of the object.
#include <unordered_map>
#include <vector>

#include "engine/Weak.h"

namespace engine {

// Keys are plain pointers that hold no reference. An object has an entry only while at least one
// link points at it.
struct WeakLinkRegistry {
    static std::unordered_map<Counted*, std::vector<WeakLink*>>& map() {
        static std::unordered_map<Counted*, std::vector<WeakLink*>> m;
        return m;
    }
    static void onDestroy(Counted* c) {
        auto& m = map();
        auto it = m.find(c);
        if (it == m.end()) return;
        // Clears p_ directly; going through reset() would call remove() and change the list being
        // walked.
        for (WeakLink* l : it->second) l->p_ = nullptr;
        m.erase(it);
    }

    static void add(WeakLink* l, Counted* c) {
        // One hook serves all objects, so it is installed only with the first link.
        static bool hooked = false;
        if (!hooked) {
            Counted::addDestroyHook(&WeakLinkRegistry::onDestroy);
            hooked = true;
        }
        c->markTracked();
        map()[c].push_back(l);
    }

    static void remove(WeakLink* l, Counted* c) {
        auto& m = map();
        auto it = m.find(c);
        if (it == m.end()) return;
        auto& v = it->second;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i] == l) {
                // The last link fills the gap, as order does not matter here.
                v[i] = v.back();
                v.pop_back();
                break;
            }
        }
        if (v.empty()) m.erase(it);
    }
};

void WeakLink::reset(Counted* c) {
    // Also keeps a link from being listed twice under one object.
    if (c == p_) return;
    if (p_) WeakLinkRegistry::remove(this, p_);
    p_ = c;
    if (p_) WeakLinkRegistry::add(this, p_);
}

}  // namespace engine
