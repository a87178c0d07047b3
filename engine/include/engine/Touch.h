#pragma once
// Touches and the back key. Targeted handlers are offered a touch in rising priority (ties: the
// topmost-drawn owner first); the first that claims it in touchBegan gets its moves and end, and
// when it swallows, nobody else sees the touch. Touches nobody swallowed go to the all-at-once
// layers. A registered handler's owner node is retained until the handler is removed.
#include <vector>

#include "engine/Counted.h"
#include "engine/Geometry.h"

namespace engine {

class Node;
class Layer;

enum class Phase { Began, Moved, Ended, Cancelled };

class TouchPoint : public Counted {
public:
    TouchPoint(int id, Point view, Point scene) : id_(id), view_(view), scene_(scene), prevScene_(scene) {}
    int id() const { return id_; }
    Point location() const { return scene_; }     // scene coordinates, y up
    Point viewLocation() const { return view_; }  // view coordinates, y down
    Point previousLocation() const { return prevScene_; }
    Point startLocation() const { return startScene_; }
    void moveTo(Point view, Point scene) {
        prevScene_ = scene_;
        view_ = view;
        scene_ = scene;
    }
    void setStart(Point scene) { startScene_ = scene; }

private:
    int id_;
    Point view_, scene_, prevScene_, startScene_;
};

class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual bool touchBegan(TouchPoint*) { return false; }
    virtual void touchMoved(TouchPoint*) {}
    virtual void touchEnded(TouchPoint*) {}
    virtual void touchCancelled(TouchPoint*) {}
};

class TouchRouter {
public:
    static TouchRouter& shared();
    void addTargeted(TouchHandler* h, Node* owner, int priority, bool swallow);
    void addGroup(Layer* layer);  // all-at-once
    void remove(TouchHandler* h);
    void removeGroup(Layer* layer);
    void removeAllOwnedBy(Node* owner);
    bool has(TouchHandler* h) const;
    void setPriority(TouchHandler* h, int priority);
    // A touch in view coordinates (y down), as the platform delivers it.
    void feed(Phase phase, int id, Point view);
    // Cancels every touch in progress (a scene change, the app going to the background).
    void cancelAll();
    void reset();  // tests
};

class KeyRouter {
public:
    static KeyRouter& shared();
    void add(Layer* layer);
    void remove(Layer* layer);
    // The back key: to every running layer that enabled it, most recently enabled first.
    void back();
    void reset();
};

}  // namespace engine
