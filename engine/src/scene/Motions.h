/*
 * Animates one aspect of a node over a set time. The base class owns the duration and turns
 * elapsed seconds into progress; each subclass turns progress into a value for its target. Those
 * that begin from the node's current state read it in start, so start must run before the first
 * update.
 */
#pragma once
// Motions with a duration: a progress t in [0, 1] (eased curves may overshoot) is applied to the
// target. A motion finishes on the first step whose elapsed time is >= duration - 1e-9.
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class Meter;

class Interval : public Action {
public:
    // Negative and NaN durations fail the test and become 0, which finishes on the first step.
    explicit Interval(double d) : d_(d > 0 ? d : 0) {}
    bool stepTo(double elapsed) override;
    double duration() const override { return d_; }
    virtual void update(float t) = 0;

private:
    double d_;
};

class MoveMotion : public Interval {
public:
    MoveMotion(double d, Point p, bool relative) : Interval(d), p_(p), relative_(relative) {}
    void start(Node* target) override;
    void update(float t) override;

private:
    // p_ is an offset when relative_ is set and a destination otherwise. last_ is the position
    // this motion set most recently; a relative move compares it with the node's to notice outside
    // changes.
    Point p_, from_, delta_, last_;
    bool relative_;
};

class ScaleMotion : public Interval {
public:
    ScaleMotion(double d, float sx, float sy) : Interval(d), sx_(sx), sy_(sy) {}
    void start(Node* target) override;
    void update(float t) override;

private:
    // sx_ and sy_ are the end scales; fx_ and fy_ are overwritten by start.
    float sx_, sy_, fx_ = 1, fy_ = 1;
};

class RotateMotion : public Interval {
public:
    RotateMotion(double d, float deg) : Interval(d), to_(deg) {}
    void start(Node* target) override;
    void update(float t) override;

private:
    float to_, from_ = 0;
};

class FadeMotion : public Interval {
public:
    FadeMotion(double d, uint8_t to) : Interval(d), to_(to) {}
    void start(Node* target) override;
    void update(float t) override;

private:
    uint8_t to_, from_ = 255;
};

class TintMotion : public Interval {
public:
    TintMotion(double d, Color3 to) : Interval(d), to_(to) {}
    void start(Node* target) override;
    void update(float t) override;

private:
    Color3 to_, from_;
};

class MeterMotion : public Interval {
public:
    MeterMotion(double d, float from, float to) : Interval(d), from_(from), to_(to) {}
    void start(Node* target) override;
    void update(float t) override;

private:
    float from_, to_;
    // Set by start, and null when the target is not a Meter.
    Meter* meter_ = nullptr;
};

class WaitMotion : public Interval {
public:
    explicit WaitMotion(double d) : Interval(d) {}
    void update(float) override {}
};

}  // namespace engine
