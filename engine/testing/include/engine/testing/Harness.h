#pragma once
// The test harness: a temp writable folder and settings file, the recording audio backend and
// the fake Java side installed, a window size, and the frame loop stepped by hand on the
// virtual clock. Touches go through the real router. In strict mode any missing resource
// (file, frame, section, sequence) recorded during the test fails it. When it ends it takes the
// engine down, deletes the app object when one was made (engine::App) and drops every singleton
// scope (engine/Scope.h), so the next test starts afresh.
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace engine {
class FakeJavaSide;
class Scene;
class Node;
namespace testing {

struct HarnessOptions {
    Size window{640, 960};
    bool strict = true;
    time_t epoch = 1798675200;  // 2026-12-31T00:00:00Z: the virtual wall clock at frame 0
    bool fakeJava = true;
    // A writable folder to use instead of a new temporary one (a later launch of the same
    // install); it is left in place at the end.
    std::string writable = {};
};

class Harness {
public:
    explicit Harness(HarnessOptions o = {});
    ~Harness();  // resets the stage, routers, notifications; fails the test on strict misses

    const std::string& writable() const { return writable_; }
    std::string settingsFile() const;

    void step(int frames = 1);
    // Steps whole frames until `seconds` of frame time have passed (rounded to frames).
    void advance(double seconds);
    // Steps until pred() holds or `maxSeconds` pass; returns whether it held.
    template <class P>
    bool stepUntil(P pred, double maxSeconds = 10) {
        const int frames = int(maxSeconds / Clock::shared().interval() + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            step();
        }
        return pred();
    }

    // Touches in scene coordinates (y up); the harness converts to view coordinates.
    void down(int id, Point p);
    void move(int id, Point p);
    void up(int id, Point p);
    void tap(Point p);  // down and up on one frame each
    // down at the first point, a move per point (one frame each), up at the last point
    void drag(const std::vector<Point>& points, int id = 0);
    // Taps the centre of the shown button bound to the layout callback `callback` in the running
    // scene, through the touch router (down, one frame, up, one frame). Fails the test and
    // answers false when no shown button carries that callback.
    bool press(const std::string& callback);
    // The node bound to the layout member `member` in the running scene (the first found,
    // depth-first); null when there is none.
    Node* find(const std::string& member) const;
    void back();
    void background();
    void foreground();

    // Pictures: the running scene as the window shows it now (scene, fade cover), drawn off-screen
    // by the software renderer at the window's size, one pixel per point. Nothing is drawn while
    // the stage steps; each call draws a frame of its own.
    Pixels draw();
    // The colour under a point of the scene (y up) in a frame drawn now.
    Color4 colorAt(Point scene);
    // Draws a frame and writes it as a PNG. A relative name goes to the build tree's
    // "screenshots" folder (made when missing); returns the path written, empty on failure.
    std::string screenshot(const std::string& file);
    // The off-screen renderer those use (made on first use, dropped with the harness).
    Renderer& renderer();

    void runScene(Scene* s);  // runFirst, or replace when a scene runs
    AudioLog* sound() const;
    FakeJavaSide* java() const { return java_; }
    std::vector<std::string> alerts() const { return alerts_; }
    std::vector<std::string> logLines() const { return logs_; }
    bool logged(const std::string& fragment) const;
    void clearLog() { logs_.clear(); }

    void setStrict(bool s) { strict_ = s; }
    static Harness* current();

private:
    HarnessOptions opts_;
    std::string writable_;
    bool strict_;
    FakeJavaSide* java_ = nullptr;
    std::vector<std::string> alerts_;
    std::vector<std::string> logs_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace testing
}  // namespace engine
