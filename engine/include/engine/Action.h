#pragma once
// Motions and timed steps that run on a node. Factories return autoreleased actions; the action
// runner retains what a node runs until it ends or is stopped. An action is first stepped on the frame after it is run.
// A motion of duration d finishes on the first frame where its elapsed time >= d - 1e-9; chains hand the overshoot on
// to the next step, so long sequences do not drift.
#include <any>
#include <functional>
#include <vector>

#include "engine/Counted.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

enum class Curve { Linear, BounceOut, ExpoIn, ExpoOut, ExpoInOut, EaseIn, EaseOut, EaseInOut, BackOut };
float applyCurve(Curve c, float t);

class Action : public Counted {
public:
    // motions
    static Action* moveTo(float d, Point p);
    static Action* moveBy(float d, Point delta);
    static Action* scaleTo(float d, float s);
    static Action* scaleTo(float d, float sx, float sy);
    static Action* rotateTo(float d, float deg);
    static Action* fadeTo(float d, uint8_t opacity);
    static Action* fadeIn(float d);
    static Action* fadeOut(float d);
    static Action* tintTo(float d, Color3 c);
    // Cardinal spline through the points (absolute positions); tension 0 = Catmull-Rom.
    static Action* spline(float d, std::vector<Point> points, float tension);
    // A progress meter from one percentage to another (the node must be a Meter, such as a
    // ProgressBar; on any other node it logs and does nothing).
    static Action* meterTo(float d, float fromPct, float toPct);
    // instant and timing
    static Action* wait(float d);
    static Action* show();
    static Action* hide();
    static Action* removeSelf(bool cleanup = true);
    // Calls. `keepAlive` (may be null) is retained until the action is destroyed; values travel
    // by value, nothing to free.
    static Action* call(Counted* keepAlive, std::function<void()> fn);
    static Action* callWith(Counted* keepAlive, std::function<void(Node* runner)> fn);
    static Action* callWithValue(Counted* keepAlive, std::any value,
                                 std::function<void(Node* runner, const std::any& value)> fn);
    // composition
    static Action* chain(std::vector<Action*> steps);
    static Action* together(std::vector<Action*> parts);
    static Action* repeat(Action* a, int times);
    static Action* forever(Action* a);
    static Action* eased(Action* a, Curve c);

    // Stepping protocol used by the action runner (and by composites on their parts).
    // start() (re)starts the action on a target; stepTo() advances it to the given elapsed time
    // since start (never backwards) and returns true once it has finished.
    virtual void start(Node* target);
    virtual bool stepTo(double elapsed) = 0;
    virtual double duration() const { return 0; }
    // Stopped from outside before its end: halted() turns true and stopped() runs (composites
    // pass it on to their parts), so a chain whose node was removed by one step goes no further.
    void halt();
    bool halted() const { return halted_; }
    virtual void stopped() {}
    Node* target() const { return target_; }
    bool done() const { return done_; }
    void markDone() { done_ = true; }

    // Actions may be tagged so game code can find or stop them.
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    bool halted_ = false;
    int tag_ = -1;
};

}  // namespace engine
