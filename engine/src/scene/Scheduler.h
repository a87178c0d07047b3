#pragma once
// The timers of every node, stepped once per frame by Stage::step (after the outside pumps,
// before the motions). Per-frame updates run in registration order, then interval and
// one-shot timers in schedule order.
//
// A timer counts only the frames on which its owner ticks (in the running scene, not paused),
// starting with the frame after it was scheduled, and its time is frames × interval: deadlines
// are absolute (delay + k × interval), so repeating timers do not drift. The scheduler does not
// retain owners; a destroyed or cleaned-up owner's timers are dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static Scheduler& shared();

    void schedule(Node* owner, std::function<void(float)> fn, float interval, int repeats, float delay,
                  const std::string& key);
    void scheduleOnce(Node* owner, std::function<void()> fn, float delay, const std::string& key);
    void unschedule(Node* owner, const std::string& key);
    bool isScheduled(const Node* owner, const std::string& key) const;
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(Node* owner);
    // Drops every timer and the update of `owner`.
    void dropAll(Node* owner);
    size_t count() const;  // live timers and updates

    void step(uint64_t frame, double dt);
    void clear();

private:
    struct Timer {
        Node* owner;
        std::function<void(float)> fn;
        std::function<void()> once;
        double interval;
        int repeats;  // < 0: forever
        double delay;
        std::string key;
        uint64_t since;       // frame it was scheduled on
        uint64_t frames = 0;  // frames its owner ticked since
        long fired = 0;
        double lastDeadline = 0;
        bool alive = true;
    };
    double deadline(const Timer& t) const;
    void fire(Timer* t, double dt);
    void compact();

    std::vector<std::unique_ptr<Timer>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    int stepping_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
