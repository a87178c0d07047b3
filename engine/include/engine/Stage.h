#pragma once
// The frame loop. step() runs one frame in a fixed order:
//   1. the clock advances by exactly one interval (time = frame × interval, never summed)
//   2. a pending scene replacement is applied
//   3. outside input pumps (HTTP replies) are delivered
//   4. timers: per-frame updates in registration order, then interval/once timers in schedule order
//   5. motions: nodes in the order of their first motion, motions in run order
//   6. transition progress
//   7. the release pool is drained
//   8. the frame is drawn if a renderer is attached
#include <cstdint>
#include <functional>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {

class Stage {
public:
    static Stage& shared();
    // The window size the game sees (the drawing view's frame size).
    void setView(Size window);
    // The drawing view is attached (the app's launch does it); the life-cycle hooks of the app
    // run only while it is. reset() detaches it.
    void attachView() { hasView_ = true; }
    bool hasView() const { return hasView_; }
    Size winSize() const { return win_; }
    void setFrameInterval(double seconds);

    void runFirst(Scene* scene);
    void replace(Scene* scene);  // applied at the start of the next frame
    // The fade counts from the frame it is asked on: over the first half the old scene is
    // covered, at the middle the old scene exits (and is cleaned up) and the new one enters,
    // over the second half the new scene is uncovered; at the end the new scene's onEntered
    // runs and the old scene is released. A 1 s fade asked before frame F swaps on frame
    // F + 29 and ends on frame F + 59. A replacement asked during a fade waits for its end.
    void replaceWithFade(Scene* scene, float seconds, Color3 color = {0, 0, 0});
    Scene* running() const { return running_; }
    // From the moment a replacement is asked until it is done (new touches are ignored).
    bool inTransition() const;
    // How much of the window the fade's colour covers now, 0..1 (for the renderer).
    float coverAmount() const;
    Color3 coverColor() const { return fadeColor_; }

    // Pauses the whole engine: timers, motions and outside input delivery.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    void step();
    // Drops the running scene and everything scheduled (tests, shutdown).
    void reset();
    // Ends the engine (the app closes): from now on step() does nothing, and the host stops
    // its loop when it sees ended(). reset() clears it.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    // A draw hook the renderer installs.
    void setDrawHook(std::function<void(Scene*)> hook);

private:
    void applyPending();
    void swapScenes();
    void progressFade();
    void exitScene(Scene* s);

    Size win_{640, 960};
    bool hasView_ = false;
    bool ended_ = false;
    bool paused_ = false;
    Scene* running_ = nullptr;  // retained
    Scene* next_ = nullptr;     // retained: asked for, applied at the next frame start
    bool nextFades_ = false;
    double nextSeconds_ = 0;
    Color3 nextColor_{0, 0, 0};
    // the fade in progress
    bool fading_ = false;
    bool swapped_ = false;
    Scene* from_ = nullptr;  // retained
    Scene* to_ = nullptr;    // retained
    double fadeSeconds_ = 0;
    uint64_t fadeFrames_ = 0;  // frames the fade has run (not counting paused ones)
    Color3 fadeColor_{0, 0, 0};
    std::function<void(Scene*)> draw_;
};

// The application: launch, background and foreground hooks.
class App {
public:
    App();
    virtual ~App();
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    static App* shared();
    // Launches: calls didFinishLaunching once.
    bool run();
    // The platform's life-cycle entries. The hooks run only while the stage has its view
    // attached; background posts "event_come_to_background" after it in every case.
    void enterBackground();
    void enterForeground();

private:
    bool launched_ = false;
    bool launchResult_ = false;
};

}  // namespace engine
