/*
 * Runs the game in an SDL window: pumpEvents() turns mouse, finger, key and window events into
 * engine calls, and run() steps the stage at the engine clock's fixed interval however fast the
 * loop turns. Pointer positions pass through toView() before they reach the touch router. The
 * constructor makes the window first and the renderer on it, and leaves both null if either fails;
 * toView() and screenshot() need both. The Java side is borrowed, and its toasts are drawn by the
 * renderer's overlay.
 */
#include "WindowHost.h"

#include <algorithm>
#include <cmath>

#include "DesktopJavaSide.h"
#include "ToastView.h"
#include "engine/AppLifecycle.h"
#include "engine/Clock.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {

// The largest size of the view's aspect that fits the display's usable area (never larger than
// the view itself).
engine::Size fitted(engine::Size view) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return view;
    // Room for the window's frame and title bar.
    const float s = std::min({1.0f, float(usable.w) * 0.95f / view.width, float(usable.h) * 0.9f / view.height});
    // One factor for both sides keeps the aspect. A 640 x 960 view on a usable area of 1280 x 800
    // gives 0.75, so a window of 480 x 720.
    return engine::Size(std::max(1.0f, std::floor(view.width * s)), std::max(1.0f, std::floor(view.height * s)));
}

}  // namespace

WindowHost::WindowHost(const Options& options) : opts_(options), toasts_(std::make_unique<ToastView>()) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is touch 0, not a finger too
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and a finger is not the mouse
    engine::Size size = options.size;
    // A hidden window takes the view's own size, so its pictures do not depend on the display of
    // the machine.
    if (size.width < 1 || size.height < 1) size = options.hidden ? options.view : fitted(options.view);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                               int(size.height), flags);
    if (!window_) {
        engine::log("desktop: no window: %s", SDL_GetError());
        return;
    }
    renderer_ = engine::Renderer::forWindow(window_, options.accelerated);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    renderer_->setViewSize(options.view);
    // The overlay keeps this, so the host must not move while the renderer lives. It looks up
    // java_ on each draw, which lets showToastsOf() come later.
    renderer_->setOverlay([this](engine::Renderer& r) {
        const DesktopJavaSide::Toast* t = java_ ? java_->showing(engine::Clock::shared().now()) : nullptr;
        if (t) toasts_->draw(r, t->text, opts_.view);
    });
    renderer_->install();
}

WindowHost::~WindowHost() {
    renderer_.reset();  // takes the draw hook off the stage
    // The window goes last because the renderer was made on it.
    if (window_) SDL_DestroyWindow(window_);
}

void WindowHost::showToastsOf(DesktopJavaSide* java) { java_ = java; }

engine::Point WindowHost::toView(float windowX, float windowY) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const engine::Size out = renderer_->outputSize();
    // Window coordinates to output pixels (they differ on high-density displays).
    const float px = ww > 0 ? windowX * out.width / float(ww) : windowX;
    // In a 640 x 960 window with 1280 x 1920 output pixels, the point (320, 240) becomes (640,
    // 480). The last line turns y over: scene y 200 in a view 960 high gives 760.
    const float py = wh > 0 ? windowY * out.height / float(wh) : windowY;
    const engine::Point scene = renderer_->toScene({px, py});
    return {scene.x, opts_.view.height - scene.y};
}

void WindowHost::touch(int phase, int id, engine::Point view) {
    engine::TouchRouter::shared().feed(static_cast<engine::Phase>(phase), id, view);
}

int WindowHost::fingerSlot(SDL_FingerID finger, bool make) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == finger) return int(i);
    if (!make) return -1;
    // Reuses a slot freed with -1 before adding one, and never shifts the others, so a finger
    // keeps its touch id while it is down. If the first of two fingers lifts, the next new one
    // takes slot 0 and the second stays in slot 1.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == -1) {
            fingers_[i] = finger;
            return int(i);
        }
    if (fingers_.size() >= 10) return -1;  // ten fingers at most
    fingers_.push_back(finger);
    return int(fingers_.size() - 1);
}

void WindowHost::onWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Minimizing can bring a focus loss as well; the flag lets only the first of them
            // enter the background, and likewise only one event bring the game back.
            if (!background_) {
                background_ = true;
                mouseDown_ = false;
                engine::enterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (background_) {
                background_ = false;
                engine::enterForeground();
            }
            break;
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        default: break;
    }
}

bool WindowHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT: onWindowEvent(e.window); break;
            case SDL_KEYDOWN:
                // Repeats are skipped so that a held key goes back one step, not many.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                      e.key.keysym.sym == SDLK_AC_BACK))
                    engine::KeyRouter::shared().back();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
                mouseDown_ = true;
                touch(int(engine::Phase::Began), 0, toView(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                touch(int(engine::Phase::Moved), 0, toView(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                touch(int(engine::Phase::Ended), 0, toView(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a press may claim a slot. Moves and lifts of a finger that never got one,
                // such as an eleventh, are ignored.
                const int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // window coordinates first.
                const engine::Point at = toView(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
                const engine::Phase phase = e.type == SDL_FINGERDOWN ? engine::Phase::Began
                                            : e.type == SDL_FINGERUP ? engine::Phase::Ended
                                                                     : engine::Phase::Moved;
                touch(int(phase), slot + 1, at);
                // Freed only after the Ended touch is fed, which still needs the slot's id.
                // Fingers use ids 1 to 10, as 0 is the mouse.
                if (e.type == SDL_FINGERUP) fingers_[size_t(slot)] = -1;
                break;
            }
            default: break;
        }
    }
    // The game ended itself (the quit pop-up's "yes").
    if (engine::Stage::shared().ended()) quit_ = true;
    return !quit_;
}

void WindowHost::frame() {
    if (java_) java_->update();
    engine::Stage::shared().step();
}

void WindowHost::run(const std::function<void()>& everyFrame) {
    const double interval = engine::Clock::shared().interval();
    const double ticks = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    while (pumpEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        owed += double(now - last) / ticks;
        last = now;
        // A long stall (a dragged window, a debugger) is not caught up: the game goes on from here.
        if (owed > 0.25) owed = interval;
        int stepped = 0;
        // With an interval of 1/60, 0.04 seconds owed gives two steps and carries about 0.007
        // over. At most four steps run before events are read again, so a slow game still reacts
        // to input.
        while (owed >= interval && stepped < 4) {
            if (everyFrame) everyFrame();
            frame();
            owed -= interval;
            ++stepped;
        }
        // Sleeps only when no step was due, for the time left until the next one. The minimum of 1
        // ms keeps the loop from spinning.
        if (stepped == 0) SDL_Delay(Uint32(std::max(1.0, (interval - owed) * 1000)));
    }
}

bool WindowHost::screenshot(const std::string& path) {
    // Steps nothing itself: the picture shows the scene as the last frame() left it.
    const engine::Pixels p = renderer_->capture(engine::Stage::shared().running());
    return p.savePng(path);
}
