// Touch dispatch: targeted handlers in rising priority (ties: the owner drawn on top first), then
// the all-at-once layers for every touch that no claiming handler swallowed.
//
// Registrations hold their owner (and an all-at-once layer itself) retained until they are
// removed. Removal while a touch is being delivered only marks the registration dead; the
// release waits until the delivery is over, so a handler that removes itself (or makes its
// owner go away) never runs on freed memory. A registration whose handler or owner is destroyed
// anyway is forgotten through the destroy hook.
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/Layer.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace engine {
namespace {

struct Targeted {
    TouchHandler* handler;
    Counted* handlerObj;  // the handler as a counted object (null when it is not one)
    Node* owner;          // retained while alive (null once released)
    int priority;
    bool swallow;
    bool alive = true;
};

struct Group {
    Layer* layer;  // retained while alive
    bool alive = true;
};

struct ActiveTouch {
    TouchPoint* point;                              // owned: one use
    std::vector<std::shared_ptr<Targeted>> claims;  // in offer order
    bool swallowed = false;
};

struct RouterState {
    std::vector<std::shared_ptr<Targeted>> targeted;  // registration order
    std::vector<std::shared_ptr<Group>> groups;       // registration order
    std::map<int, ActiveTouch> touches;
    std::vector<Counted*> pendingRelease;
    int dispatching = 0;
};

RouterState& state() {
    static RouterState s;
    return s;
}

void releaseLater(Counted* c) {
    if (!c) return;
    RouterState& s = state();
    if (s.dispatching > 0) {
        s.pendingRelease.push_back(c);
    } else {
        c->release();
    }
}

void compact() {
    RouterState& s = state();
    if (s.dispatching > 0) return;
    auto& t = s.targeted;
    t.erase(std::remove_if(t.begin(), t.end(), [](const auto& e) { return !e->alive; }), t.end());
    auto& g = s.groups;
    g.erase(std::remove_if(g.begin(), g.end(), [](const auto& e) { return !e->alive; }), g.end());
}

void kill(Targeted& e) {
    if (!e.alive) return;
    e.alive = false;
    Node* owner = e.owner;
    e.owner = nullptr;
    releaseLater(owner);
}

void kill(Group& g) {
    if (!g.alive) return;
    g.alive = false;
    releaseLater(g.layer);
}

// Draw order of the running scene for the nodes asked about: higher numbers are drawn later,
// i.e. on top. Nodes that are not drawn (hidden, or outside the running scene) rank below
// everything.
std::unordered_map<const Node*, int> drawRanks(const std::vector<const Node*>& asked) {
    std::unordered_map<const Node*, int> ranks;
    Scene* scene = Stage::shared().running();
    if (!scene) return ranks;
    std::unordered_map<const Node*, int> wanted;
    for (const Node* n : asked) wanted.emplace(n, 0);
    int next = 0;
    scene->visit([&](Node* n, int) {
        const int rank = next++;
        if (wanted.count(n)) ranks[n] = rank;
    });
    return ranks;
}

int rankOf(const std::unordered_map<const Node*, int>& ranks, const Node* n) {
    auto it = ranks.find(n);
    return it == ranks.end() ? -1 : it->second;
}

// Handlers in the order they are offered a new touch.
std::vector<std::shared_ptr<Targeted>> offerOrder() {
    RouterState& s = state();
    std::vector<std::shared_ptr<Targeted>> order;
    for (auto& e : s.targeted)
        if (e->alive) order.push_back(e);
    // The draw order only parts handlers of the same priority.
    std::vector<const Node*> tied;
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = 0; j < order.size(); ++j)
            if (i != j && order[i]->priority == order[j]->priority) {
                tied.push_back(order[i]->owner);
                break;
            }
    auto ranks = drawRanks(tied);
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return rankOf(ranks, a->owner) > rankOf(ranks, b->owner);
    });
    return order;
}

// All-at-once layers, the one drawn on top first.
std::vector<std::shared_ptr<Group>> groupOrder() {
    RouterState& s = state();
    std::vector<std::shared_ptr<Group>> order;
    for (auto& g : s.groups)
        if (g->alive) order.push_back(g);
    if (order.size() < 2) return order;
    std::vector<const Node*> layers;
    for (auto& g : order) layers.push_back(g->layer);
    auto ranks = drawRanks(layers);
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto& a, const auto& b) { return rankOf(ranks, a->layer) > rankOf(ranks, b->layer); });
    return order;
}

void deliverToGroups(Phase phase, TouchPoint* t) {
    const std::vector<TouchPoint*> one{t};
    for (auto& g : groupOrder()) {
        if (!g->alive) continue;
        Layer* l = g->layer;
        switch (phase) {
            case Phase::Began: l->touchesBegan(one); break;
            case Phase::Moved: l->touchesMoved(one); break;
            case Phase::Ended: l->touchesEnded(one); break;
            case Phase::Cancelled: l->touchesCancelled(one); break;
        }
    }
}

// Moves, ends and cancels go to the handlers that claimed the touch, in the order they claimed
// it, up to the first one that swallows; then to the all-at-once layers when nobody swallowed.
void deliverClaimed(Phase phase, ActiveTouch& at) {
    TouchPoint* t = at.point;
    // copy: a handler may start another touch or cancel all
    std::vector<std::shared_ptr<Targeted>> claims = at.claims;
    bool swallowed = at.swallowed;
    for (auto& e : claims) {
        if (!e->alive) continue;
        switch (phase) {
            case Phase::Moved: e->handler->touchMoved(t); break;
            case Phase::Ended: e->handler->touchEnded(t); break;
            case Phase::Cancelled: e->handler->touchCancelled(t); break;
            case Phase::Began: break;
        }
        if (e->swallow) break;
    }
    if (!swallowed) deliverToGroups(phase, t);
}

void beginDispatch() { ++state().dispatching; }

void endDispatch() {
    RouterState& s = state();
    if (--s.dispatching > 0) return;
    compact();
    // Releasing can destroy nodes whose clean-up removes more registrations; keep going.
    while (!s.pendingRelease.empty()) {
        std::vector<Counted*> batch;
        batch.swap(s.pendingRelease);
        for (Counted* c : batch) c->release();
    }
}

struct Dispatching {
    Dispatching() { beginDispatch(); }
    ~Dispatching() { endDispatch(); }
};

// Runs when a tracked object is destroyed. A registration normally keeps its owner alive, so
// this catches handlers that are separate objects (and owners released by someone else).
void forgetDestroyed(Counted* c) {
    RouterState& s = state();
    Dispatching guard;  // releases and compaction wait until the loops are done
    for (auto& e : s.targeted) {
        if (!e->alive) continue;
        if (static_cast<Counted*>(e->owner) == c) {
            e->owner = nullptr;  // being destroyed: not ours to release any more
            e->alive = false;
        } else if (e->handlerObj == c) {
            kill(*e);
        }
    }
    for (auto& g : s.groups)
        if (g->alive && static_cast<Counted*>(g->layer) == c) g->alive = false;
    auto& pending = s.pendingRelease;
    pending.erase(std::remove(pending.begin(), pending.end(), c), pending.end());
}

void track(Counted* c) {
    if (!c) return;
    c->markTracked();
    Counted::addDestroyHook(&forgetDestroyed);
}

}  // namespace

TouchRouter& TouchRouter::shared() {
    static TouchRouter r;
    return r;
}

void TouchRouter::addTargeted(TouchHandler* h, Node* owner, int priority, bool swallow) {
    if (!h || has(h)) return;
    auto e = std::make_shared<Targeted>();
    e->handler = h;
    e->handlerObj = dynamic_cast<Counted*>(h);
    e->owner = owner;
    e->priority = priority;
    e->swallow = swallow;
    if (owner) owner->retain();
    track(owner);
    track(e->handlerObj);
    state().targeted.push_back(std::move(e));
}

void TouchRouter::addGroup(Layer* layer) {
    if (!layer) return;
    for (auto& g : state().groups)
        if (g->alive && g->layer == layer) return;
    layer->retain();
    track(layer);
    state().groups.push_back(std::make_shared<Group>(Group{layer}));
}

void TouchRouter::remove(TouchHandler* h) {
    Dispatching guard;  // owners let go once the loops are done
    for (auto& e : state().targeted)
        if (e->alive && e->handler == h) kill(*e);
}

void TouchRouter::removeGroup(Layer* layer) {
    Dispatching guard;  // owners let go once the loops are done
    for (auto& g : state().groups)
        if (g->alive && g->layer == layer) kill(*g);
}

void TouchRouter::removeAllOwnedBy(Node* owner) {
    Dispatching guard;  // owners let go once the loops are done
    for (auto& e : state().targeted)
        if (e->alive && e->owner == owner) kill(*e);
    for (auto& g : state().groups)
        if (g->alive && static_cast<Node*>(g->layer) == owner) kill(*g);
}

bool TouchRouter::has(TouchHandler* h) const {
    for (auto& e : state().targeted)
        if (e->alive && e->handler == h) return true;
    return false;
}

void TouchRouter::setPriority(TouchHandler* h, int priority) {
    for (auto& e : state().targeted)
        if (e->alive && e->handler == h) e->priority = priority;
}

void TouchRouter::feed(Phase phase, int id, Point view) {
    RouterState& s = state();
    const Point scene{view.x, Stage::shared().winSize().height - view.y};
    Dispatching guard;

    if (phase == Phase::Began) {
        // A second start under the same id: the platform lost the end of the first one.
        if (s.touches.count(id)) feed(Phase::Cancelled, id, s.touches[id].point->viewLocation());
        if (Stage::shared().inTransition()) return;  // new touches wait for the new scene

        TouchPoint* t = new TouchPoint(id, view, scene);
        t->setStart(scene);
        s.touches[id] = ActiveTouch{t, {}, false};
        std::vector<std::shared_ptr<Targeted>> claims;
        bool swallowed = false;
        for (auto& e : offerOrder()) {
            if (!e->alive) continue;
            if (!e->handler->touchBegan(t)) continue;
            claims.push_back(e);
            if (e->swallow) {
                swallowed = true;
                break;
            }
        }
        auto it = s.touches.find(id);
        if (it == s.touches.end() || it->second.point != t) return;  // cancelled by a handler
        it->second.claims = std::move(claims);
        it->second.swallowed = swallowed;
        if (!swallowed) deliverToGroups(Phase::Began, t);
        return;
    }

    auto it = s.touches.find(id);
    if (it == s.touches.end()) return;  // never started (or started during a transition)
    TouchPoint* t = it->second.point;
    t->moveTo(view, scene);
    if (phase == Phase::Moved) {
        ActiveTouch copy = it->second;
        deliverClaimed(Phase::Moved, copy);
        return;
    }
    // Ended / Cancelled: forget the touch first so handlers that feed or cancel see it gone.
    ActiveTouch done = std::move(it->second);
    s.touches.erase(it);
    deliverClaimed(phase, done);
    releaseLater(t);
}

void TouchRouter::cancelAll() {
    RouterState& s = state();
    Dispatching guard;
    while (!s.touches.empty()) {
        auto it = s.touches.begin();
        ActiveTouch done = std::move(it->second);
        s.touches.erase(it);
        deliverClaimed(Phase::Cancelled, done);
        releaseLater(done.point);
    }
}

void TouchRouter::reset() {
    RouterState& s = state();
    // Take everything out first: releasing may destroy objects whose hooks look at the router.
    std::vector<Counted*> drop;
    for (auto& e : s.targeted) {
        if (e->alive && e->owner) drop.push_back(e->owner);
        e->alive = false;
        e->owner = nullptr;
    }
    for (auto& g : s.groups) {
        if (g->alive) drop.push_back(g->layer);
        g->alive = false;
    }
    for (auto& kv : s.touches) drop.push_back(kv.second.point);
    s.targeted.clear();
    s.groups.clear();
    s.touches.clear();
    if (s.dispatching > 0) {  // reset from inside a handler: the releases wait for its return
        s.pendingRelease.insert(s.pendingRelease.end(), drop.begin(), drop.end());
        return;
    }
    for (Counted* c : drop) c->release();
}

}  // namespace engine
