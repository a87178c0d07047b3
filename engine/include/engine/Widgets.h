#pragma once
// Widgets: slider, progress bar, particle system and scroll view.
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Meter.h"
#include "engine/Node.h"
#include "engine/ParticleConfig.h"
#include "engine/Touch.h"
#include "engine/Weak.h"

namespace engine {

class Sprite;
class ProgressBar;
class Texture;

// Setting the value fires the value-changed event (screens keep a suppress flag for that). The
// slider takes touches on its track at the menus' priority; a drag sets the value as it goes.
// The target of the event is not kept alive: once it is gone the event is not sent.
class Slider : public Node, public TouchHandler {
public:
    static Slider* make(const std::string& background, const std::string& fill, const std::string& thumb);
    Sprite* thumb() const { return thumb_; }
    ProgressBar* fill() const { return fill_; }
    void setRange(float min, float max);
    float minimum() const { return min_; }
    float maximum() const { return max_; }
    float value() const { return value_; }
    void setValue(float v);
    void onChanged(Counted* target, std::function<void(Counted* sender)> fn);
    bool touchBegan(TouchPoint*) override;
    void touchMoved(TouchPoint*) override;
    void touchEnded(TouchPoint*) override;
    void touchCancelled(TouchPoint*) override;
    void onEnter() override;
    void onExit() override;

private:
    void valueAt(Point world);
    void place();
    float min_ = 0, max_ = 1, value_ = 0;
    WeakLink target_;
    bool hasTarget_ = false;
    std::function<void(Counted*)> changed_;
    Sprite* thumb_ = nullptr;      // a child
    ProgressBar* fill_ = nullptr;  // a child
    bool tracking_ = false;
};

// The part of a bar meter's picture that shows, in fractions of the picture (0..1 each way):
// along an axis whose change rate is 1 the shown part is `percent` of the picture and grows out
// from the midpoint (0 = the left or bottom edge, 1 = the right or top edge); along an axis whose
// rate is 0 the whole picture shows.
Rect progressBarRegion(Point midpoint, Point changeRate, float percent);

// A bar meter over a sprite: midpoint and change rate choose where it grows from. Percentages
// are kept within 0..100.
class ProgressBar : public Node, public Meter {
public:
    static ProgressBar* bar(Sprite* sprite);
    // The shown part of the sprite in the sprite's own space.
    Rect shownRect() const;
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

// Particles from a particle file (see ParticleConfig.h). Each system draws from its own random
// source, seeded from its file name, never from the game's drand48/lrand48 stream, so particles
// can't change what the game rolls. It emits while it runs; when its duration is over and its
// last particle has died it stops, and with auto-remove it takes itself off its parent.
class ParticleSystem : public Node {
public:
    // Null (and a log naming the file) when the file is missing or malformed.
    static ParticleSystem* fromFile(const std::string& plist);
    ~ParticleSystem() override;
    void setAutoRemove(bool on) { autoRemove_ = on; }
    bool autoRemove() const { return autoRemove_; }
    // Emitting (false once stopped or its duration is over).
    bool active() const { return active_; }
    // Stopped and no particle left.
    bool done() const;
    size_t particleCount() const;
    const std::vector<Particle>& particles() const;
    const ParticleConfig& config() const;
    Texture* texture() const;
    void stopSystem();
    void update(float dt) override;
    void onEnter() override;

private:
    void emit();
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

// A view onto a container larger than itself. The content offset is the container's position:
// (0, 0) shows the container's bottom-left corner at the view's; dragging moves it along the
// view's direction. Without bounce every offset is kept within the scrollable range (an axis
// whose content fits the view keeps the content's top, or left, edge at the view's); with bounce
// a drag may go past the ends and the view springs back when the touch ends. The delegate is
// told of every offset set, by code or by a drag. Clipping is a flag for the renderer.
class ScrollView : public Layer {
public:
    enum Dir { Vertical, Horizontal, Both };
    static ScrollView* make(Size view, Node* container);
    ~ScrollView() override;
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
    int touchId_ = -1;  // the touch dragging the view
    Point touchStart_, offsetStart_;
};

}  // namespace engine
