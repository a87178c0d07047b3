/*
 * Passes a named post to the handlers registered for that name, in the order of registration.
 * Handlers may add or remove observers, or post again, while a post runs: removal then only marks
 * an entry, and the outermost post erases the marked ones at its end.
 */
#include "engine/Notifications.h"

#include <algorithm>

namespace engine {
namespace {
void forgetDestroyed(Counted* c) { Notifications::shared().forgetAll(c); }
}  // namespace

Notifications& Notifications::shared() {
    static Notifications n;
    return n;
}

void Notifications::observe(Counted* target, const std::string& name, Handler handler) {
    for (const Entry& e : entries_)
        if (e.alive && e.target == target && e.name == name) return;  // one per target and name
    // A tracked target is forgotten when it is destroyed. An observer with a null target stays
    // until forget(), forgetAll() or reset() removes it.
    if (target) {
        target->markTracked();
        Counted::addDestroyHook(&forgetDestroyed);
    }
    entries_.push_back({target, name, std::move(handler), true});
}

void Notifications::forget(Counted* target, const std::string& name) {
    for (Entry& e : entries_)
        if (e.target == target && e.name == name) e.alive = false;
    if (posting_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                       entries_.end());
}

void Notifications::forgetAll(Counted* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.alive = false;
    if (posting_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                       entries_.end());
}

void Notifications::post(const std::string& name, Counted* object) {
    // A count and not a flag, because posts can nest and an inner one must not erase entries the
    // outer loop still walks.
    ++posting_;
    // Observers added during the post are not called by it; removed ones are skipped.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive || entries_[i].name != name) continue;
        Handler h = entries_[i].handler;  // the entry may go away while it runs
        h(object);
    }
    if (--posting_ == 0)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                       entries_.end());
}

size_t Notifications::observerCount(const std::string& name) const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.alive && e.name == name) ++n;
    return n;
}

void Notifications::reset() {
    if (posting_ == 0) {
        entries_.clear();
    } else {
        for (Entry& e : entries_) e.alive = false;
    }
}

}  // namespace engine
