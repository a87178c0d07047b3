// The test harness: sets the engine up as the host would, on the virtual clock, and takes it
// down again so that the next test starts from nothing.
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/AppLifecycle.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Jni.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Notifications.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/Touch.h"

namespace engine {
namespace testing {
namespace {

// The live harness, for current(). The constructor sets it, and the destructor clears it only if
// it still points to that harness.
Harness* g_current = nullptr;

}  // namespace

Harness::Harness(HarnessOptions o) : opts_(o), strict_(o.strict) {
    // Reported but not refused: the newer harness takes over as the current one.
    if (g_current) ADD_FAILURE() << "two engine::testing::Harness objects at once";
    g_current = this;

    // An array and not a pointer to a literal, because mkdtemp writes the chosen name into it.
    char pattern[] = "/tmp/tolvaro-test-XXXXXX";
    if (!opts_.writable.empty()) {
        writable_ = opts_.writable;
        // settingsFile appends its name directly, so the folder has to end in a slash.
        if (writable_.back() != '/') writable_ += '/';
    } else if (!mkdtemp(pattern)) {
        ADD_FAILURE() << "could not make a temp folder";
        // The destructor compares against this exact text, so that the shared folder is not
        // deleted.
        writable_ = "/tmp/";
    } else {
        writable_ = std::string(pattern) + "/";
    }

    logs_.clear();
    // Both sinks capture this, so the destructor has to take them out again.
    setLogSink([this](const std::string& line) { logs_.push_back(line); });
    setAlertSink(
        [this](const std::string& text, const std::string& title) { alerts_.push_back("[" + title + "] " + text); });
    clearMisses();

    // Whatever an earlier test left behind goes first.
    Stage::shared().reset();
    TouchRouter::shared().reset();
    KeyRouter::shared().reset();
    Notifications::shared().reset();
    TextureCache::shared().clear();
    FrameCache::shared().clear();
    LayoutReader::forgetParsedFiles();
    // Drained after the stage, routers and caches have let go, so that objects they handed to the
    // pool are gone before the new test begins.
    ReleasePool::drain();

    Files::shared().setResourceRoots({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
    Files::shared().setWritableFolder(writable_);
    Settings::shared().setFile(settingsFile());

    Clock::shared().setInterval(1.0 / 60.0);
    Clock::shared().reset();
    Clock::shared().useVirtual(opts_.epoch);
    Stage::shared().setView(opts_.window);

    Audio::shared().reset();
    if (opts_.fakeJava) {
        auto fake = std::make_unique<FakeJavaSide>();
        // Only a borrowed pointer: ownership moves to Jni in the next line, and the destructor
        // clears java_ when it removes the backend.
        java_ = fake.get();
        Jni::setBackend(std::move(fake));
    }
}

Harness::~Harness() {
    // A failing test shows what the engine logged (the sink kept it out of the output so far).
    if (::testing::Test::HasFailure()) {
        for (const std::string& l : logs_) std::fprintf(stderr, "  log: %s\n", l.c_str());
    }
    renderer_.reset();
    Stage::shared().reset();
    // The app lives for the process on a phone; a test's launch ends with the test.
    delete App::shared();
    TouchRouter::shared().reset();
    KeyRouter::shared().reset();
    Notifications::shared().reset();
    // The singletons of the test go with it, the level's first.
    Scopes::dropAll();
    TextureCache::shared().clear();
    FrameCache::shared().clear();
    // Again after the scopes and caches are emptied, so that what they left in the pool goes with
    // this test.
    ReleasePool::drain();

    if (strict_) {
        // Each recorded miss fails a strict test, so this has to come before clearMisses. It also
        // runs after the teardown, which means misses recorded during it count.
        for (const Miss& m : misses()) ADD_FAILURE() << "missing " << m.kind << ": " << m.name;
    }
    clearMisses();

    Audio::shared().reset();
    // Only a harness that installed the fake removes the backend.
    if (java_) {
        Jni::setBackend(nullptr);
        java_ = nullptr;
    }
    Settings::shared().setFile({});
    Files::shared().setWritableFolder({});
    Clock::shared().reset();
    Clock::shared().useReal();
    // Empty sinks replace the ones that point into this object before it goes away.
    setLogSink({});
    setAlertSink({});

    // Only a folder made by mkdtemp is deleted; one given in the options belongs to the caller.
    if (writable_ != "/tmp/" && opts_.writable.empty()) {
        std::error_code ec;
        // The error_code form reports failure through ec instead of throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(writable_, ec);
    }
    if (g_current == this) g_current = nullptr;
}

Harness* Harness::current() { return g_current; }

std::string Harness::settingsFile() const { return writable_ + "settings.xml"; }

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) Stage::shared().step();
}

// Rounded to whole frames: 0.5 s at 1/60 is 30 steps. Cutting off instead could lose a frame when
// the division comes out just below a whole number.
void Harness::advance(double seconds) { step(int(std::lround(seconds / Clock::shared().interval()))); }

namespace {

// Scene y runs up and view y runs down: in a window 480 high, scene y 100 becomes 380.
Point toView(Point scene) { return {scene.x, Stage::shared().winSize().height - scene.y}; }

}  // namespace

void Harness::down(int id, Point p) { TouchRouter::shared().feed(Phase::Began, id, toView(p)); }
void Harness::move(int id, Point p) { TouchRouter::shared().feed(Phase::Moved, id, toView(p)); }
void Harness::up(int id, Point p) { TouchRouter::shared().feed(Phase::Ended, id, toView(p)); }

// A frame runs after each phase, so the scene passes one step with the finger down.
void Harness::tap(Point p) {
    down(0, p);
    step();
    up(0, p);
    step();
}

void Harness::drag(const std::vector<Point>& points, int id) {
    if (points.empty()) return;
    down(id, points.front());
    step();
    // Starts at 1 because the first point was the touch down. Each further point gets its own
    // frame, and the finger lifts at the last one; a single point therefore acts as a tap.
    for (size_t i = 1; i < points.size(); ++i) {
        move(id, points[i]);
        step();
    }
    up(id, points.back());
    step();
}

namespace {

// The first node of the running scene's tree (depth-first, in child order) that `pred` accepts.
template <class P>
Node* firstInScene(P pred) {
    Scene* scene = Stage::shared().running();
    if (!scene) return nullptr;
    std::vector<Node*> todo{scene};
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (pred(n)) return n;
        const auto& kids = n->children();
        // Pushed in reverse so that the first child is popped next: for children A and B, A and
        // its whole subtree are visited before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
    }
    return nullptr;
}

}  // namespace

bool Harness::press(const std::string& callback) {
    Node* found = firstInScene([&](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        // The visibility test passes over a hidden button with the same callback and lets the
        // search go on to a shown one.
        return item && item->callbackName() == callback && item->visibleInTree();
    });
    if (!found) {
        ADD_FAILURE() << "no shown button with the callback " << callback;
        return false;
    }
    const Rect box = found->worldBoundingBox();
    // Goes through the touch router like a finger at the button's centre. The result true means
    // the tap was sent, not that the callback ran.
    tap({box.midX(), box.midY()});
    return true;
}

Node* Harness::find(const std::string& member) const {
    // Hidden nodes are found too, unlike in press. Null comes back when no scene is running or no
    // name matches.
    return firstInScene([&](Node* n) { return n->name() == member; });
}

void Harness::back() { KeyRouter::shared().back(); }

void Harness::background() { enterBackground(); }

void Harness::foreground() { enterForeground(); }

Renderer& Harness::renderer() {
    // Made on first use, so tests that draw nothing need no off-screen renderer.
    if (!renderer_) {
        renderer_ = Renderer::offscreen(opts_.window);
        if (!renderer_) {
            ADD_FAILURE() << "no off-screen renderer";
            // ADD_FAILURE only records the failure and carries on, and a reference has to be
            // returned, so the process ends here.
            std::abort();
        }
    }
    return *renderer_;
}

// Draws the stage as it stands, without stepping a frame. The cover is drawn after the scene so
// that it lies on top.
Pixels Harness::draw() {
    Renderer& r = renderer();
    r.begin();
    r.drawTree(Stage::shared().running());
    r.drawCover(Stage::shared().coverAmount(), Stage::shared().coverColor());
    return r.readPixels();
}

// Redraws the whole scene for each call; to test several points of one picture, keep the result of
// draw().
Color4 Harness::colorAt(Point scene) { return draw().atScene(scene); }

std::string Harness::screenshot(const std::string& file) {
    std::string path = file;
    // An absolute path is used as given; other names go into the screenshot folder, which is
    // created when needed.
    if (path.empty() || path[0] != '/') {
        std::error_code ec;
        std::filesystem::create_directories(TOLVARO_SCREENSHOTS, ec);
        path = std::string(TOLVARO_SCREENSHOTS) + "/" + file;
    }
    if (!draw().savePng(path)) {
        ADD_FAILURE() << "screenshot " << path << " not written";
        // The empty string tells the caller that no picture was written.
        return {};
    }
    return path;
}

void Harness::runScene(Scene* s) {
    // runFirst serves only a stage without a running scene; otherwise the new scene replaces the
    // current one.
    if (Stage::shared().running()) {
        Stage::shared().replace(s);
    } else {
        Stage::shared().runFirst(s);
    }
}

AudioLog* Harness::sound() const { return Audio::shared().log(); }

// Matches any part of a line, over everything logged since this harness was built.
bool Harness::logged(const std::string& fragment) const {
    for (const std::string& l : logs_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing
}  // namespace engine
