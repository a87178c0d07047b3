/*
 * Keeps the node tree: ownership of children, their drawing order, coordinates, and the enter,
 * exit and cleanup hooks. A parent retains its children and keeps them sorted by z, while parent_
 * is a plain back pointer that is cleared whenever a child leaves. Entering has two stages,
 * onEnter and later onEntered, recorded in running_ and entered_, and a child added to a live
 * parent is brought to the same stage. Motions and timers live in ActionRunner and Scheduler,
 * keyed by node, so cleanup and the destructor must drop them there.
 */
#include "engine/Node.h"

#include <algorithm>

#include "ActionRunner.h"
#include "Scheduler.h"
#include "Transform.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace {

Transform localOf(const Node* n) { return Transform::local(*n); }

Transform worldOf(const Node* n) {
    Transform t = localOf(n);
    // Puts each ancestor's transform in front on the way up to the root. Nothing is cached, so
    // every call costs one step per level of depth.
    for (const Node* p = n->parent(); p; p = p->parent()) t = localOf(p).then(t);
    return t;
}

// A retained copy of a child list, for walks during which children may come or go.
struct Snapshot {
    std::vector<Node*> nodes;
    explicit Snapshot(const std::vector<Node*>& from) : nodes(from) {
        for (Node* n : nodes) n->retain();
    }
    ~Snapshot() {
        for (Node* n : nodes) n->release();
    }
};

}  // namespace

Node* Node::make() {
    Node* n = new Node;
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    // Neither service may keep a pointer to a destroyed node. The flags spare nodes that never
    // used them the call.
    if (timed_) Scheduler::shared().dropAll(this);
    if (moved_) ActionRunner::shared().dropAll(this);
    std::vector<Node*> kids;
    // The list is emptied before any release, and each child loses its back pointer first, because
    // a child retained elsewhere outlives this node and must not point to it.
    kids.swap(children_);
    for (Node* c : kids) {
        c->parent_ = nullptr;
        c->release();
    }
    if (userObject_) userObject_->release();
}

// ---- children ---------------------------------------------------------------------------

// After every child of the same z, so children of equal z keep the order they came in.
void Node::insertChild(Node* child) {
    // With children at z 0, 0 and 1, a new child of z 0 goes in at index 2. The search needs a
    // sorted list, so z_ must not change while the child is in it.
    auto at =
        std::upper_bound(children_.begin(), children_.end(), child->z_, [](int z, const Node* n) { return z < n->z_; });
    children_.insert(at, child);
}

void Node::add(Node* child, int z, int tag) {
    if (!child) {
        log("Node::add: no child given");
        return;
    }
    if (child->parent_) {
        log("Node::add: the child already has a parent; not added");
        return;
    }
    // A node under itself would make the tree a loop (endless walks, never freed).
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) {
            log("Node::add: the child is this node or one of its ancestors; not added");
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    // A tag of -1 means none was given, and the child keeps the one it has.
    if (tag != -1) child->tag_ = tag;
    insertChild(child);
    // entered_ is read after onEnter returns. A parent still between its two stages gives the
    // child only onEnter here; its own onEntered reaches the child later.
    if (running_) {
        child->onEnter();
        if (entered_) child->onEntered();
    }
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* c = children_[index];
    // The hooks run while the child is still in the list and still has its parent. Without cleanup
    // its motions and timers stay registered, so it can be added again and carry on.
    if (c->running_) c->onExit();
    if (cleanup) c->cleanup();
    // The hooks above may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it == children_.end()) return;
    children_.erase(it);
    c->parent_ = nullptr;
    c->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* c = childByTag(tag);
    if (!c) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(c, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    {
        // Every child gets its hooks before any is detached. The copy allows hooks to change the
        // list, and the parent test skips a child that one of them has already removed.
        Snapshot all(children_);
        for (Node* c : all.nodes) {
            if (c->parent_ != this) continue;
            if (c->running_) c->onExit();
            if (cleanup) c->cleanup();
        }
    }
    std::vector<Node*> kids;
    // Swapped out first, so code run by a child's destructor finds an empty list instead of one
    // being walked.
    kids.swap(children_);
    for (Node* c : kids) {
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::reorder(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->z_ = z;
    insertChild(child);  // a reordered child goes last among its new z
}

// ---- geometry -----------------------------------------------------------------------------

Rect Node::boundingBox() const { return localOf(this).bounds(Rect({0, 0}, size_)); }

// Only the node's own rectangle, from (0, 0) to size_, is covered; children reaching beyond it do
// not widen the box.
Rect Node::worldBoundingBox() const { return worldOf(this).bounds(Rect({0, 0}, size_)); }

Point Node::toWorld(Point local) const { return worldOf(this).apply(local); }

Point Node::toLocal(Point world) const { return worldOf(this).inverted().apply(world); }

bool Node::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setUserObject(Counted* o) {
    // The new object is retained before the old one is released, so setting the same object again
    // cannot free it.
    if (o) o->retain();
    if (userObject_) userObject_->release();
    userObject_ = o;
}

Node* Node::findByName(const std::string& n) const {
    if (name_ == n) return const_cast<Node*>(this);
    for (Node* c : children_)
        if (Node* f = c->findByName(n)) return f;
    return nullptr;
}

// ---- motions and timers -------------------------------------------------------------------

Action* Node::run(Action* a) {
    if (!a) return nullptr;
    // Notes that the runner may hold entries for this node; stop, stopAllActions, runningActions
    // and the destructor ask it only when this is set. timed_ does the same for the scheduler.
    moved_ = true;
    ActionRunner::shared().run(this, a);
    return a;
}

void Node::stop(Action* a) {
    if (moved_) ActionRunner::shared().stop(this, a);
}

void Node::stopAllActions() {
    if (moved_) ActionRunner::shared().stopAll(this);
}

size_t Node::runningActions() const { return moved_ ? ActionRunner::shared().running(this) : 0; }

void Node::schedule(std::function<void(float dt)> fn, float interval, int repeats, float delay,
                    const std::string& key) {
    timed_ = true;
    Scheduler::shared().schedule(this, std::move(fn), interval, repeats, delay, key);
}

void Node::scheduleOnce(std::function<void()> fn, float delay, const std::string& key) {
    timed_ = true;
    Scheduler::shared().scheduleOnce(this, std::move(fn), delay, key);
}

void Node::unschedule(const std::string& key) {
    if (timed_) Scheduler::shared().unschedule(this, key);
}

void Node::unscheduleAll() {
    if (timed_) Scheduler::shared().dropAll(this);
}

bool Node::isScheduled(const std::string& key) const { return timed_ && Scheduler::shared().isScheduled(this, key); }

void Node::scheduleUpdate() {
    timed_ = true;
    Scheduler::shared().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (timed_) Scheduler::shared().unscheduleUpdate(this);
}

void Node::pause() { paused_ = true; }

void Node::resume() { paused_ = false; }

// ---- life cycle ---------------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    entered_ = false;
    enteredFrame_ = Clock::shared().frame();
    Snapshot kids(children_);
    // Since running_ is already true, a child added by another child's onEnter is entered by add
    // itself. It is not in the copy, and the running_ test skips any listed child that has been
    // entered by then.
    for (Node* c : kids.nodes)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEntered() {
    entered_ = true;
    Snapshot kids(children_);
    for (Node* c : kids.nodes)
        if (c->parent_ == this && c->running_) c->onEntered();
}

void Node::onExit() {
    {
        Snapshot kids(children_);
        // Children exit before this node's own flags are cleared, so their hooks still see a
        // running parent.
        for (Node* c : kids.nodes)
            if (c->parent_ == this && c->running_) c->onExit();
    }
    running_ = false;
    entered_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    Snapshot kids(children_);
    for (Node* c : kids.nodes) c->cleanup();
}

// ---- drawing order ------------------------------------------------------------------------

void Node::visit(const std::function<void(Node*, int depth)>& fn, int depth) {
    // A hidden node hides its whole subtree.
    if (!visible_) return;
    size_t i = 0;
    // Relies on the z order: children below 0 come before the node, the rest after it. With
    // children at z -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(fn, depth + 1);
    fn(this, depth);
    for (; i < children_.size(); ++i) children_[i]->visit(fn, depth + 1);
}

}  // namespace engine
