/*
 * Runs per-frame updates and timers for nodes, counting time in frames. Scheduling appends a
 * Timer, step walks both lists and fires what is due, and a timer that is dropped or used up is
 * only marked dead. Dead entries are removed by compact, which waits until no step is in progress,
 * so callbacks may schedule and unschedule freely while the lists are being walked. Owners are not
 * retained between steps, so a node must call dropAll before it is destroyed.
 */
#include "Scheduler.h"

#include "Seconds.h"

#include "engine/Clock.h"
#include "engine/Node.h"

namespace engine {
namespace {
constexpr double kEps = 1e-9;
constexpr double kMinInterval = 1e-6;  // shorter intervals count as "every frame"
}  // namespace

Scheduler& Scheduler::shared() {
    static Scheduler s;
    return s;
}

void Scheduler::schedule(Node* owner, std::function<void(float)> fn, float interval, int repeats, float delay,
                         const std::string& key) {
    if (!owner || !fn) return;
    // Timers with an empty key never replace each other, so one owner can have several.
    if (!key.empty()) unschedule(owner, key);  // the same key replaces the pending timer
    auto t = std::make_unique<Timer>();
    t->owner = owner;
    t->fn = std::move(fn);
    t->interval = interval < kMinInterval ? 0 : exactSeconds(interval);
    t->repeats = repeats;
    t->delay = exactSeconds(delay);
    t->key = key;
    t->since = Clock::shared().frame();
    timers_.push_back(std::move(t));
}

void Scheduler::scheduleOnce(Node* owner, std::function<void()> fn, float delay, const std::string& key) {
    if (!owner || !fn) return;
    if (!key.empty()) unschedule(owner, key);
    auto t = std::make_unique<Timer>();
    t->owner = owner;
    t->once = std::move(fn);
    t->interval = 0;
    t->repeats = 0;
    t->delay = exactSeconds(delay);
    t->key = key;
    t->since = Clock::shared().frame();
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    // Goes through the whole list, since an empty key can match several timers of this owner.
    for (auto& t : timers_)
        if (t->alive && t->owner == owner && t->key == key) {
            t->alive = false;
            dirty_ = true;
        }
    if (!stepping_) compact();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    for (const auto& t : timers_)
        if (t->alive && t->owner == owner && t->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Node* owner) {
    // An owner has at most one live update; asking again changes nothing.
    for (const auto& t : updates_)
        if (t->alive && t->owner == owner) return;
    auto t = std::make_unique<Timer>();
    t->owner = owner;
    t->interval = 0;
    t->repeats = -1;
    t->delay = 0;
    t->since = Clock::shared().frame();
    updates_.push_back(std::move(t));
}

void Scheduler::unscheduleUpdate(Node* owner) {
    for (auto& t : updates_)
        if (t->alive && t->owner == owner) {
            t->alive = false;
            dirty_ = true;
        }
    if (!stepping_) compact();
}

void Scheduler::dropAll(Node* owner) {
    for (auto* list : {&updates_, &timers_})
        for (auto& t : *list)
            if (t->alive && t->owner == owner) {
                t->alive = false;
                dirty_ = true;
            }
    if (!stepping_) compact();
}

size_t Scheduler::count() const {
    size_t n = 0;
    for (const auto* list : {&updates_, &timers_})
        for (const auto& t : *list)
            if (t->alive) ++n;
    return n;
}

// The time of the next firing, measured from the frame the timer was scheduled on. Without a
// delay the first firing comes after one interval; with one, after the delay.
double Scheduler::deadline(const Timer& t) const {
    if (t.once) return t.delay;
    // With delay 0.5 and interval 0.1 the firings fall at 0.5, 0.6 and 0.7; without the delay they
    // fall at 0.1, 0.2 and 0.3.
    if (t.delay > 0) return t.delay + double(t.fired) * t.interval;
    return double(t.fired + 1) * t.interval;
}

void Scheduler::fire(Timer* t, double dt) {
    t->frames++;
    // Multiplied out from the frame count, not summed, so rounding errors do not build up.
    const double elapsed = double(t->frames) * dt;
    Node* owner = t->owner;
    owner->retain();  // a callback may remove its own node from the tree
    if (t->interval == 0 && !t->once) {
        // every frame once the delay has passed
        if (elapsed >= t->delay - kEps) {
            t->fired++;
            // repeats counts the firings after the first: 0 fires once and 2 fires three times.
            // The timer is marked dead before its callback runs, so isScheduled already says false
            // inside the last one.
            if (t->repeats >= 0 && t->fired > t->repeats) {
                t->alive = false;
                dirty_ = true;
            }
            auto fn = t->fn;
            fn(float(dt));
        }
    } else {
        // Catches up when several deadlines fall within one frame. With interval 0.01 at 60 frames
        // a second, frame 1 (0.0167) fires once and frame 2 (0.0333) fires twice, for 0.02 and
        // 0.03. The callback gets the time between deadlines, not the frame time, and the loop
        // stops if it unschedules the timer.
        while (t->alive) {
            const double when = deadline(*t);
            if (elapsed < when - kEps) break;
            const double since = when - t->lastDeadline;
            t->lastDeadline = when;
            t->fired++;
            if (t->repeats >= 0 && t->fired > t->repeats) {
                t->alive = false;
                dirty_ = true;
            }
            if (t->once) {
                auto fn = t->once;
                fn();
            } else {
                auto fn = t->fn;
                fn(float(since));
            }
        }
    }
    owner->release();
}

void Scheduler::step(uint64_t frame, double dt) {
    ++stepping_;
    // The size is taken up front, so entries added by callbacks wait for a later step. The lists
    // may reallocate meanwhile, but each Timer is held by pointer and stays put.
    const size_t nu = updates_.size();
    for (size_t i = 0; i < nu; ++i) {
        Timer* t = updates_[i].get();
        // alive is tested first because the owner of a dropped timer may already be destroyed.
        if (!t->alive || frame <= t->since || !t->owner->ticksOn(frame)) continue;
        Node* owner = t->owner;
        // Keeps the node alive through update, which may remove it from the tree.
        owner->retain();
        owner->update(float(dt));
        owner->release();
    }
    const size_t nt = timers_.size();
    for (size_t i = 0; i < nt; ++i) {
        Timer* t = timers_[i].get();
        if (!t->alive || frame <= t->since || !t->owner->ticksOn(frame)) continue;
        fire(t, dt);
    }
    if (--stepping_ == 0) compact();
}

void Scheduler::compact() {
    if (!dirty_) return;
    // Cleared before anything is destroyed, so a nested call from a destructor starts from a
    // correct flag.
    dirty_ = false;
    // Dead timers are moved out first and destroyed last: a callback's captures may release a
    // node whose destructor comes back here.
    std::vector<std::unique_ptr<Timer>> gone;
    for (auto* list : {&updates_, &timers_}) {
        std::vector<std::unique_ptr<Timer>> kept;
        kept.reserve(list->size());
        for (auto& t : *list) (t->alive ? kept : gone).push_back(std::move(t));
        list->swap(kept);
    }
}

void Scheduler::clear() {
    for (auto* list : {&updates_, &timers_})
        for (auto& t : *list) t->alive = false;
    dirty_ = true;
    if (!stepping_) compact();
}

}  // namespace engine
