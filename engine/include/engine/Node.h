#pragma once
// The node tree: every element on screen is a Node. Children are kept in draw order (z, then
// the order they were added). Timers and motions run on a node; pausing a node freezes its own
// timers and motions, not its children's. Destroying or cleaning up a node drops its timers,
// motions and touch handlers, so nothing calls back into it afterwards.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Counted.h"
#include "engine/Geometry.h"

namespace engine {

class Action;

class Node : public Counted {
public:
    static Node* make();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // children
    void add(Node* child, int z = 0, int tag = -1);
    Node* childByTag(int tag) const;
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reorder(Node* child, int z);
    const std::vector<Node*>& children() const { return children_; }
    Node* parent() const { return parent_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    int z() const { return z_; }

    // geometry and looks
    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Point anchor() const { return anchor_; }
    void setAnchor(Point a) { anchor_ = a; }
    Size size() const { return size_; }
    virtual void setSize(Size s) { size_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }  // scaleX when they differ
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float deg) { rotation_ = deg; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }
    // The node ignores its anchor for placement (layers).
    bool ignoresAnchor() const { return ignoreAnchor_; }
    void setIgnoresAnchor(bool v) { ignoreAnchor_ = v; }

    // Bounding box of the node's content in its parent's space (after scale and rotation).
    Rect boundingBox() const;
    // ... and in world (scene) space.
    Rect worldBoundingBox() const;
    Point toLocal(Point world) const;
    Point toWorld(Point local) const;
    // True when this node and all its ancestors are visible.
    bool visibleInTree() const;

    // The user object (a layout's SequencePlayer); retained.
    Counted* userObject() const { return userObject_; }
    void setUserObject(Counted* o);
    // A name given by a layout (its member or id), for lookups and messages.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Node* findByName(const std::string& n) const;  // depth-first, self included

    // motions
    Action* run(Action* a);
    void stop(Action* a);
    void stopAllActions();
    size_t runningActions() const;
    // timers: `key` names a timer so it can be unscheduled; empty keys make anonymous timers.
    // interval 0 = every frame. repeats < 0 = forever; repeats = n fires n + 1 times in total.
    void schedule(std::function<void(float dt)> fn, float interval, int repeats = -1, float delay = 0,
                  const std::string& key = {});
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key = {});
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate();  // calls update(dt) every frame
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // pausing this node's own timers and motions (not the children's)
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // life cycle: entering/leaving the running scene
    virtual void onEnter();
    virtual void onEntered();  // the scene's entry transition finished
    virtual void onExit();
    virtual void cleanup();  // drops timers and motions (also the children's)
    bool running() const { return running_; }

    // drawing order traversal: visits this node and its visible children in draw order
    // (children with z < 0 before their parent, the others after it)
    void visit(const std::function<void(Node*, int depth)>& fn, int depth = 0);

protected:
    std::vector<Node*> children_;
    Node* parent_ = nullptr;

private:
    friend class Scheduler;
    friend class ActionRunner;
    // Timers and motions advance on a frame when the node is in the running scene, is not
    // paused and entered before that frame.
    bool ticksOn(uint64_t frame) const { return running_ && !paused_ && frame > enteredFrame_; }
    void insertChild(Node* child);
    void detachChild(size_t index, bool cleanup);
    int tag_ = -1;
    int z_ = 0;
    Point position_;
    Point anchor_{0.5f, 0.5f};
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool ignoreAnchor_ = false;
    bool paused_ = false;
    bool running_ = false;
    bool entered_ = false;  // onEntered ran since the last onEnter
    bool timed_ = false;    // has had timers (so teardown knows whether to look)
    bool moved_ = false;    // has had motions
    uint64_t enteredFrame_ = 0;
    Counted* userObject_ = nullptr;
    std::string name_;
};

// The static creator that every node class offers, written once:
//   Gem* Gem::create() { return engine::create<Gem>(); }
// A new T (constructed with `a`), autoreleased and initialised; null when init() fails (the
// release pool then frees it).
template <class T, class... A>
T* create(A&&... a) {
    T* p = make<T>(std::forward<A>(a)...);
    return p->init() ? p : nullptr;
}

// Cast helper for nodes found by tag or name.
template <class T>
T* nodeAs(Node* n) {
    return dynamic_cast<T*>(n);
}

}  // namespace engine
