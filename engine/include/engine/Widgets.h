#pragma once
// Widgets: slider, progress bar, particle system and scroll view.
#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/Meter.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Sprite;

// Setting the value fires the value-changed event (screens keep a suppress flag for that).
class Slider : public Node, public TouchHandler {
public:
    static Slider* make(const std::string& background, const std::string& fill, const std::string& thumb);
    void setRange(float min, float max);
    float minimum() const { return min_; }
    float maximum() const { return max_; }
    float value() const { return value_; }
    void setValue(float v);
    void onChanged(Counted* target, std::function<void(Counted* sender)> fn);
    bool touchBegan(TouchPoint*) override;
    void touchMoved(TouchPoint*) override;
    void touchEnded(TouchPoint*) override;
    void onEnter() override;
    void onExit() override;

private:
    float min_ = 0, max_ = 1, value_ = 0;
    Counted* target_ = nullptr;
    std::function<void(Counted*)> changed_;
};

// A bar meter over a sprite: midpoint and change rate choose where it grows from.
class ProgressBar : public Node, public Meter {
public:
    static ProgressBar* bar(Sprite* sprite);
    void setMidpoint(Point p) { midpoint_ = p; }
    Point midpoint() const { return midpoint_; }
    void setChangeRate(Point p) { rate_ = p; }
    Point changeRate() const { return rate_; }
    float percent() const override { return percent_; }
    void setPercent(float p) override;
    Sprite* sprite() const { return sprite_; }

private:
    Sprite* sprite_ = nullptr;  // a child
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1, 1};
    float percent_ = 0;
};

// Particles from a property list. Uses its own random source, never the game's drand48 stream.
class ParticleSystem : public Node {
public:
    static ParticleSystem* fromFile(const std::string& plist);
    void setAutoRemove(bool on) { autoRemove_ = on; }
    bool autoRemove() const { return autoRemove_; }
    bool active() const { return active_; }
    size_t particleCount() const;
    void stopSystem();
    void update(float dt) override;
    void onEnter() override;

private:
    bool autoRemove_ = false;
    bool active_ = true;
    struct Impl;
    Impl* impl_ = nullptr;
};

class ScrollView;
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrolled(ScrollView* view) = 0;
};

class ScrollView : public Layer {
public:
    enum Dir { Vertical, Horizontal, Both };
    static ScrollView* make(Size view, Node* container);
    void setDirection(Dir d) { dir_ = d; }
    void setBounce(bool b) { bounce_ = b; }
    void setClip(bool c) { clip_ = c; }
    bool clips() const { return clip_; }
    void setContentSize(Size s);
    Size contentSize() const;
    Size viewSize() const { return view_; }
    Point contentOffset() const;
    void setContentOffset(Point p, bool animated = false);
    bool dragging() const { return dragging_; }
    Node* container() const { return container_; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    // 0 by default (buttons inside rows fire directly); tap-forwarding views use -9999999.
    void setTouchPriority(int p);
    int touchPriority() const { return priority_; }
    void registerTouch() override;
    void unregisterTouch() override;
    bool touchBegan(TouchPoint*) override;
    void touchMoved(TouchPoint*) override;
    void touchEnded(TouchPoint*) override;
    void touchCancelled(TouchPoint*) override;

protected:
    Point clamped(Point offset) const;
    Size view_;
    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Dir dir_ = Vertical;
    bool bounce_ = true, clip_ = true, dragging_ = false;
    int priority_ = 0;
    Point touchStart_, offsetStart_;
};

}  // namespace engine
