#pragma once
// The game's window on a desktop: a phone-portrait window (scaled to fit the display, resizable)
// drawn by the engine's renderer, with SDL's events turned into what a phone gives the engine:
// the mouse is one touch (touch screens give each finger its own), Esc and Backspace are the back
// key, minimising or losing focus sends the game to the background and restoring brings it back,
// and closing the window ends the run. Frames are stepped at 60 a second on the wall clock by
// run(), or one at a time by frame() (tests, headless screenshots). With SDL's dummy or offscreen
// video driver the window needs no display and the same pixels are drawn.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

class DesktopJavaSide;
class ToastView;

class WindowHost {
public:
    struct Options {
        engine::Size view{640, 960};  // the window the game sees, in points
        engine::Size size;            // the window's own size; 0: the view, shrunk to fit the display
        bool hidden = false;          // headless: no window on screen (dummy/offscreen drivers)
        bool accelerated = true;      // try a hardware renderer first
        std::string title = "Tolvaro";
    };
    // SDL's video subsystem must be started. Check ok(): false (and a log line) when no window or
    // renderer could be made. The renderer is installed as the stage's draw hook.
    explicit WindowHost(const Options& options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    bool ok() const { return window_ && renderer_; }
    SDL_Window* window() const { return window_; }
    engine::Renderer& renderer() { return *renderer_; }

    // Toasts of this Java side are drawn over every frame (may be null).
    void showToastsOf(DesktopJavaSide* java);

    // Handles every pending SDL event; false once the window was closed or the app asked to quit.
    bool pumpEvents();
    // One frame: the Java side's update, then the stage's step (which draws the frame).
    void frame();
    // Frames at 60 a second on the wall clock until the window is closed; `everyFrame` runs
    // before each frame.
    void run(const std::function<void()>& everyFrame = {});
    // The current frame written as a PNG (what the window shows).
    bool screenshot(const std::string& path);

    // A point of the window (in SDL's window coordinates) in the view's points, y down: what
    // the touch router takes.
    engine::Point toView(float windowX, float windowY) const;
    bool inBackground() const { return background_; }
    bool quitRequested() const { return quit_; }

private:
    void onWindowEvent(const SDL_WindowEvent& e);
    void touch(int phase, int id, engine::Point view);
    int fingerSlot(SDL_FingerID finger, bool make);
    Options opts_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<ToastView> toasts_;
    DesktopJavaSide* java_ = nullptr;
    bool mouseDown_ = false;
    bool background_ = false;
    bool quit_ = false;
    std::vector<SDL_FingerID> fingers_;  // slot i is touch id i + 1 (the mouse is touch 0)
};
