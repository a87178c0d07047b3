/*
 * Counts the uses of heap objects and deletes each at its last release; autoreleased ones wait in
 * a pool for drain().
 */
#include "engine/Counted.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

size_t g_live = 0;
std::vector<Counted::DestroyHook>& hooks() {
    static std::vector<Counted::DestroyHook> h;
    return h;
}
std::vector<Counted*>& pool() {
    static std::vector<Counted*> p;
    return p;
}

}  // namespace

Counted::Counted() { ++g_live; }

Counted::~Counted() {
    if (tracked_) {
        // The derived destructors have already run, so a hook may use the pointer only as an
        // identity.
        for (DestroyHook h : hooks()) h(this);
    }
    --g_live;
}

void Counted::retain() {
    assert(uses_ > 0);
    ++uses_;
}

void Counted::release() {
    assert(uses_ > 0);
    if (--uses_ == 0) delete this;
}

Counted* Counted::autorelease() {
    pool().push_back(this);
    return this;
}

size_t Counted::live() { return g_live; }

void Counted::addDestroyHook(DestroyHook hook) {
    for (DestroyHook h : hooks())
        if (h == hook) return;
    hooks().push_back(hook);
}

void ReleasePool::drain() {
    // Releasing may autorelease more objects (a destructor that makes a temporary); keep going
    // until the pool is empty.
    while (!pool().empty()) {
        // Swapped out because a release may add to the pool, which would invalidate a loop running
        // over it.
        std::vector<Counted*> batch;
        batch.swap(pool());
        for (Counted* c : batch) c->release();
    }
}

size_t ReleasePool::pending() { return pool().size(); }

}  // namespace engine
