/*
 * Drives the frame and changes scenes. Each step advances the clock, applies a pending scene
 * change, runs pumps, timers, motions and the fade, then drains the release pool and draws. Scene
 * requests wait in next_ until a step begins, so the running scene is not replaced in the middle
 * of a callback. A fade holds both scenes and swaps them at its halfway point. running_, next_,
 * from_ and to_ each own one retain, which is handed over or released when the pointer changes.
 */
#include "engine/Stage.h"

#include <algorithm>

#include "ActionRunner.h"
#include "Scheduler.h"
#include "Seconds.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Touch.h"

namespace engine {
namespace {
constexpr double kEps = 1e-9;
}

Stage& Stage::shared() {
    static Stage s;
    return s;
}

void Stage::setView(Size window) { win_ = window; }

void Stage::setFrameInterval(double seconds) {
    if (seconds > 0) Clock::shared().setInterval(seconds);
}

void Stage::runFirst(Scene* scene) {
    if (!scene) return;
    // Only an empty stage enters the scene at once; otherwise it becomes an ordinary request for
    // the next step.
    if (running_ || fading_ || next_) {
        replace(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    scene->onEnter();
    scene->onEntered();
}

void Stage::replace(Scene* scene) {
    if (!scene) return;
    scene->retain();
    if (next_) next_->release();  // the latest request wins
    next_ = scene;
    nextFades_ = false;
}

void Stage::replaceWithFade(Scene* scene, float seconds, Color3 color) {
    if (!scene) return;
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
    nextFades_ = true;
    nextSeconds_ = exactSeconds(seconds);
    nextColor_ = color;
}

bool Stage::inTransition() const { return fading_ || next_ != nullptr; }

float Stage::coverAmount() const {
    if (!fading_ || fadeSeconds_ <= 0) return 0;
    const double half = fadeSeconds_ / 2;
    const double e = double(fadeFrames_) * Clock::shared().interval();
    // Rises to 1 at the halfway point and falls back to 0. For a 0.5 second fade at 60 frames a
    // second, frames 10 and 20 both give about 0.67.
    const double c = swapped_ ? 1 - (e - half) / half : e / half;
    return float(std::clamp(c, 0.0, 1.0));
}

void Stage::exitScene(Scene* s) {
    if (s->running()) s->onExit();
    s->cleanup();
}

void Stage::applyPending() {
    // A request made during a fade waits until the fade has ended.
    if (!next_ || fading_) return;
    Scene* incoming = next_;
    next_ = nullptr;
    TouchRouter::shared().cancelAll();  // touches in progress belong to the old scene
    // With no running scene there is nothing to fade from, so the new scene is entered directly.
    if (nextFades_ && running_) {
        fading_ = true;
        swapped_ = false;
        from_ = running_;
        from_->retain();
        to_ = incoming;  // keeps the request's retain
        fadeSeconds_ = nextSeconds_;
        fadeColor_ = nextColor_;
        fadeFrames_ = 0;
        return;
    }
    Scene* old = running_;
    if (old) exitScene(old);
    running_ = incoming;  // keeps the request's retain
    incoming->onEnter();
    incoming->onEntered();
    if (old) old->release();
}

void Stage::swapScenes() {
    swapped_ = true;
    exitScene(from_);
    Scene* old = running_;  // from_ still holds the old scene until the end
    running_ = to_;
    // to_ keeps its own retain until the fade ends, so running_ needs another.
    running_->retain();
    if (old) old->release();
    running_->onEnter();
}

void Stage::progressFade() {
    if (!fading_) return;
    ++fadeFrames_;
    const double elapsed = double(fadeFrames_) * Clock::shared().interval();
    // A fade no longer than one frame passes both tests in the same step. The swap comes first, so
    // onEnter still precedes onEntered.
    if (!swapped_ && elapsed >= fadeSeconds_ / 2 - kEps) swapScenes();
    if (elapsed >= fadeSeconds_ - kEps) {
        fading_ = false;
        Scene* in = to_;
        Scene* out = from_;
        to_ = from_ = nullptr;
        in->onEntered();
        in->release();
        out->release();
    }
}

void Stage::pause() { paused_ = true; }

void Stage::resume() { paused_ = false; }

void Stage::step() {
    if (ended_) return;
    Clock& clock = Clock::shared();
    clock.advanceFrame();
    const uint64_t frame = clock.frame();
    const double dt = clock.interval();
    applyPending();
    // While paused, scene requests are still applied and the scene is still drawn, but a fade
    // stands still.
    if (!paused_) {
        FramePumps::runAll();
        Scheduler::shared().step(frame, dt);
        ActionRunner::shared().step(frame, dt);
        progressFade();
    }
    // Autoreleased objects that nothing has retained during the frame are freed here, before
    // drawing.
    ReleasePool::drain();
    if (draw_ && running_) draw_(running_);
}

void Stage::reset() {
    Scene* run = running_;
    Scene* from = from_;
    Scene* to = to_;
    Scene* next = next_;
    running_ = from_ = to_ = next_ = nullptr;
    fading_ = swapped_ = false;
    paused_ = false;
    hasView_ = false;
    ended_ = false;
    if (run) {
        exitScene(run);
        run->release();
    }
    // Before the halfway swap this is the same scene as run. It has its own retain, and the
    // running() test in exitScene avoids a second onExit.
    if (from) {
        exitScene(from);
        from->release();
    }
    if (to) to->release();
    if (next) next->release();
    Scheduler::shared().clear();
    ActionRunner::shared().clear();
    ReleasePool::drain();
}

void Stage::setDrawHook(std::function<void(Scene*)> hook) { draw_ = std::move(hook); }

}  // namespace engine
