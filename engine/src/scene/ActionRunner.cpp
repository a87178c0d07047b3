#include "ActionRunner.h"

#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Node.h"

namespace engine {

ActionRunner& ActionRunner::shared() {
    static ActionRunner r;
    return r;
}

void ActionRunner::run(Node* node, Action* action) {
    if (!node || !action) return;
    Slot* s;
    auto it = index_.find(node);
    if (it == index_.end() || !it->second->alive) {
        slots_.push_back(std::make_unique<Slot>());
        s = slots_.back().get();
        s->node = node;
        index_[node] = s;
    } else {
        s = it->second;
    }
    action->retain();
    s->entries.push_back({action, Clock::shared().frame(), 0, true});
    s->live++;
}

// Ends entry i of the slot: the runner lets go of its motion. `tell` calls the motion's stop
// hook (stopped from outside, not at its natural end or with a dying node).
void ActionRunner::finish(Slot* s, size_t i, bool tell) {
    Entry& e = s->entries[i];
    if (!e.alive) return;
    e.alive = false;
    s->live--;
    dirty_ = true;
    Action* a = e.action;
    if (tell && e.frames > 0) a->halt();
    a->release();  // may destroy the motion; `e` is not touched after this
}

// Releasing a motion can release its keep-alive objects and so destroy nodes, which come back
// here; slots are therefore only freed by compact() once no call is in progress.
void ActionRunner::stop(Node* node, Action* action) {
    auto it = index_.find(node);
    if (it == index_.end()) return;
    Slot* s = it->second;
    ++stepping_;
    for (size_t i = 0; i < s->entries.size(); ++i)
        if (s->entries[i].alive && s->entries[i].action == action) finish(s, i, true);
    if (--stepping_ == 0) compact();
}

void ActionRunner::stopAll(Node* node) {
    auto it = index_.find(node);
    if (it == index_.end()) return;
    Slot* s = it->second;
    ++stepping_;
    for (size_t i = 0; i < s->entries.size(); ++i) finish(s, i, true);
    if (--stepping_ == 0) compact();
}

void ActionRunner::dropAll(Node* node) {
    auto it = index_.find(node);
    if (it == index_.end()) return;
    Slot* s = it->second;
    s->alive = false;
    index_.erase(it);
    ++stepping_;
    for (size_t i = 0; i < s->entries.size(); ++i) finish(s, i, false);
    dirty_ = true;
    if (--stepping_ == 0) compact();
}

size_t ActionRunner::running(const Node* node) const {
    auto it = index_.find(node);
    return it == index_.end() ? 0 : it->second->live;
}

size_t ActionRunner::total() const {
    size_t n = 0;
    for (const auto& s : slots_)
        if (s->alive) n += s->live;
    return n;
}

void ActionRunner::step(uint64_t frame, double dt) {
    ++stepping_;
    const size_t ns = slots_.size();
    for (size_t i = 0; i < ns; ++i) {
        Slot* s = slots_[i].get();
        if (!s->alive || s->live == 0 || !s->node->ticksOn(frame)) continue;
        Node* node = s->node;
        node->retain();  // a motion may remove its node from the tree
        const size_t ne = s->entries.size();
        for (size_t j = 0; j < ne && s->alive; ++j) {
            Entry& e = s->entries[j];
            if (!e.alive || e.since >= frame) continue;
            Action* a = e.action;
            a->retain();
            if (e.frames == 0) a->start(node);
            const uint64_t frames = ++e.frames;
            const bool done = a->stepTo(double(frames) * dt);
            // `e` may have moved (motions run from inside a step) or ended (stopped); look again.
            if (done && s->entries[j].alive && s->entries[j].action == a) {
                a->markDone();
                finish(s, j, false);
            }
            a->release();
        }
        node->release();
    }
    if (--stepping_ == 0) compact();
}

void ActionRunner::compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::vector<std::unique_ptr<Slot>> kept;
    kept.reserve(slots_.size());
    for (auto& s : slots_) {
        if (!s->alive || s->live == 0) {
            auto it = index_.find(s->node);
            if (it != index_.end() && it->second == s.get()) index_.erase(it);
            continue;
        }
        if (s->live != s->entries.size()) {
            std::vector<Entry> live;
            live.reserve(s->live);
            for (const Entry& e : s->entries)
                if (e.alive) live.push_back(e);
            s->entries.swap(live);
        }
        kept.push_back(std::move(s));
    }
    slots_.swap(kept);
}

void ActionRunner::clear() {
    ++stepping_;
    for (size_t k = 0; k < slots_.size(); ++k) {
        Slot* s = slots_[k].get();
        s->alive = false;
        for (size_t i = 0; i < s->entries.size(); ++i) finish(s, i, false);
    }
    index_.clear();
    dirty_ = true;
    if (--stepping_ == 0) compact();
}

}  // namespace engine
