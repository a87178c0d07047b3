#pragma once
// The motions of every node, stepped once per frame by Stage::step after the timers: nodes in
// the order of their first motion, each node's motions in run order.
//
// A motion is started and first stepped on the frame after it was run, and only on frames on
// which its node ticks (in the running scene, not paused); its elapsed time is the number of
// those frames × the frame interval. The runner retains each motion until it finishes or is
// stopped; it never retains the node, whose destruction or clean-up drops its motions.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionRunner {
public:
    static ActionRunner& shared();

    void run(Node* node, Action* action);
    void stop(Node* node, Action* action);
    void stopAll(Node* node);
    // Like stopAll, without telling the motions (the node is being destroyed).
    void dropAll(Node* node);
    size_t running(const Node* node) const;
    size_t total() const;

    void step(uint64_t frame, double dt);
    void clear();

private:
    struct Entry {
        Action* action;
        uint64_t since;
        uint64_t frames;
        bool alive;
    };
    struct Slot {
        Node* node;
        std::vector<Entry> entries;
        size_t live = 0;
        bool alive = true;
    };
    void finish(Slot* s, size_t i, bool tell);
    void compact();

    std::vector<std::unique_ptr<Slot>> slots_;
    std::unordered_map<const Node*, Slot*> index_;
    int stepping_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
