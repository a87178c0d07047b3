// The window host on SDL's dummy video driver (no display): mouse, keys and window events turned
// into what the engine takes, a drawn chain through the mouse scoring a ball exactly as the same
// chain through the touch path does, toasts in the window, and nothing left behind by a window
// opened on a level, left and closed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "DesktopJavaSide.h"
#include "HeadlessLevelDriver.h"
#include "HostOptions.h"
#include "WindowHost.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Counted.h"
#include "engine/Jni.h"
#include "engine/Layer.h"
#include "engine/Notifications.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/Gem.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "platform/LeanPlumVariable.h"

using engine::Point;

namespace {

// Feeds hand-made SDL events to a hidden window on the dummy video driver and checks what reaches
// the engine's layers, stage and scoring. The helpers only queue events; a test then calls
// pumpEvents to have the host read them, and frame() where the game has to move on. SDL is started
// and shut down around each test, so a window must be gone before TearDown, which holds because
// every host is a local of its test. The harness is declared before the host in each of them, so
// the shared engine state outlives the window.
class Dummy : public ::testing::Test {
protected:
    // SDL reads the driver names when it starts, so they must be in the environment before the
    // first SetUp. The last argument overrides a value already set, which keeps the tests off a
    // real display.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The video subsystem brings SDL's event queue with it, which all the helpers below need. A
    // failed start is fatal here, so gtest skips the test's body.
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // Checks with EXPECT because gtest's fatal assertions work only in functions returning void; a
    // host that failed to open is still returned, with the failure recorded.
    static std::unique_ptr<WindowHost> open(engine::Size size = {}) {
        WindowHost::Options o;
        o.hidden = true;
        o.size = size;
        auto host = std::make_unique<WindowHost>(o);
        EXPECT_TRUE(host->ok());
        return host;
    }
    static Uint32 id(WindowHost& host) { return SDL_GetWindowID(host.window()); }
    // SDL copies the event into its queue, so a local is enough. The result is 1 when queued, 0
    // when a filter dropped it and negative on an error. The assertion leaves only this helper,
    // not the test that called it.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void mouse(WindowHost& host, Uint32 type, Point window) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = id(host);
            // SDL's mouse events carry whole pixels, so the point is rounded to the nearest one:
            // 100.6 + 0.5 is cut to 101. This holds for coordinates that are not negative.
            e.motion.x = int(window.x + 0.5f);
            e.motion.y = int(window.y + 0.5f);
            // The motion reports the left button as held, which makes it a drag and not a hover.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = id(host);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = int(window.x + 0.5f);
            e.button.y = int(window.y + 0.5f);
        }
        push(e);
    }
    static void windowEvent(WindowHost& host, Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = id(host);
        e.window.event = what;
        push(e);
    }
    // Only the key code and the repeat count are filled in; the window id stays 0, unlike in the
    // mouse and window events.
    static void key(SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        push(e);
    }
};

// What one ball leaves: the score keeper's figures and the tiles on the board.
struct Ball {
    int bowled = 0;  // balls bowled by the chain
    // Copied from the score keeper once the turn is over: outcome is its outcomeRuns, while balls
    // and wickets are those left, not those used.
    int chain = 0, runs = 0, outcome = 0, balls = 0, wickets = 0;
    std::string label;
    std::vector<int> tiles;
    // Compares the whole board as well as the figures, so a refill that went differently fails
    // even when the runs agree. A field added to Ball has to be added here too, or a difference in
    // it goes unseen.
    bool operator==(const Ball& o) const {
        return bowled == o.bowled && chain == o.chain && runs == o.runs && outcome == o.outcome && balls == o.balls &&
               wickets == o.wickets && label == o.label && tiles == o.tiles;
    }
};

bool boardOpen(const HeadlessLevelDriver& d) {
    // Either the layer or the game can still be absent while a level is opening, so both are
    // tested before the board is asked.
    const PuzzleLayer* b = PuzzleLayer::current();
    return b && d.game() && b->acceptsChain();
}

class MouseChain : public Dummy {
protected:
    // Plays the first ball of level 3 (the longest chain on its board): through the mouse on a
    // 480 x 720 window showing the 640 x 960 view, or through the touch router directly.
    Ball play(bool throughTheMouse) {
        engine::testing::Harness h;
        // The flag is static and keeps its value from one test to the next, so it is cleared
        // before the level starts.
        ChallengeEngine::isChallengeMode = false;
        std::unique_ptr<WindowHost> host = throughTheMouse ? open({480, 720}) : nullptr;
        // One frame by either route. With a window the events are pumped first, so an event queued
        // just before the call acts in that same frame, as a direct touch does.
        auto frame = [&] {
            if (host) {
                host->pumpEvents();
                host->frame();
            } else {
                h.step();
            }
        };
        Ball out;
        HeadlessLevelDriver driver;
        EXPECT_TRUE(driver.start(3));
        // Waits for the level's opening to finish, at most 60 * 30 = 1800 frames, and stops at the
        // first frame on which the board takes a chain.
        for (int i = 0; i < 60 * 30 && !boardOpen(driver); ++i) frame();
        EXPECT_TRUE(boardOpen(driver));
        PuzzleLayer* b = PuzzleLayer::current();
        std::vector<Point> path;
        // A gem's position is relative to the board node, and that node's to the anchor, so the
        // three are added to get the scene point that is touched.
        for (const Gem* g : HeadlessLevelDriver::longestChain(b))
            path.push_back(g->position() + b->boardNode->position() + b->boardAnchor->position());
        EXPECT_GE(path.size(), 3u);
        // The expectation above does not stop the run, and with an empty path the index
        // path.size() - 1 below would wrap around.
        if (path.size() < 3) return out;
        // The window shows the view at three quarters of its size.
        auto inWindow = [](Point scene) { return Point(scene.x * 0.75f, (960 - scene.y) * 0.75f); };
        ScoreManager* score = ScoreManager::getInstance();
        const int ballsBefore = score->ballsLeft;
        // A path of n points takes n + 2 events, with a frame after each. For three points: i = 0
        // presses on point 0, i = 1 to 3 move over points 0, 1 and 2, and i = 4 releases on point
        // 2, since min(3, 2) is 2.
        for (size_t i = 0; i <= path.size() + 1; ++i) {
            const Point p = path[std::min(i == 0 ? 0 : i - 1, path.size() - 1)];
            if (host) {
                mouse(*host,
                      i == 0             ? SDL_MOUSEBUTTONDOWN
                      : i <= path.size() ? SDL_MOUSEMOTION
                                         : SDL_MOUSEBUTTONUP,
                      inWindow(p));
            } else if (i == 0) {
                h.down(0, p);
            } else if (i <= path.size()) {
                h.move(0, p);
            } else {
                h.up(0, p);
            }
            frame();
        }
        // A ball that is never counted ends this wait after 600 frames and shows up as bowled 0.
        for (int i = 0; i < 60 * 10 && score->ballsLeft == ballsBefore; ++i) frame();
        for (int i = 0; i < 60 * 4; ++i) frame();  // the refill and the turn's end
        // The values follow the order in which Ball declares its fields. Most are plain ints, so
        // two of them swapped would still compile.
        out = {ballsBefore - score->ballsLeft,
               score->chainLength,
               score->runs,
               score->outcomeRuns,
               score->ballsLeft,
               score->wicketsLeft,
               score->outcomeLabel,
               {}};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const Gem* g = b->getGemWithRowAndCol(r, c);
                // An empty cell is kept as -1, so the list always has 64 entries and an index
                // means the same cell in both runs: row 2, column 3 is entry 19.
                out.tiles.push_back(g ? g->tileType : -1);
            }
        driver.leave();
        return out;
    }
};

TEST_F(MouseChain, AChainDrawnWithTheMouseScoresABallExactlyAsTheTouchPathDoes) {
    // The touch run is the reference. It must show a real chain and exactly one ball, since two
    // runs in which nothing happened would also compare equal.
    const Ball byTouch = play(false);
    const Ball byMouse = play(true);
    EXPECT_GE(byTouch.chain, 3);
    EXPECT_EQ(byTouch.bowled, 1);
    EXPECT_TRUE(byTouch == byMouse) << "chain " << byTouch.chain << "/" << byMouse.chain << ", runs " << byTouch.runs
                                    << "/" << byMouse.runs << ", \"" << byTouch.label << "\"/\"" << byMouse.label
                                    << "\"";
}

TEST_F(Dummy, TheMouseLandsOnTheViewWhereverTheWindowShowsIt) {
    engine::testing::Harness h;
    struct Case {
        engine::Size window;
        Point at, view;  // a point of the window and where it lands in the 640 x 960 view (y down)
    };
    // 400 x 400 shows the view at 400/960 with bars of (400 - 640 * 400/960) / 2 at each side.
    const float s = 400.0f / 960.0f, bar = (400 - 640 * s) / 2;
    // The middle of the 400 x 400 window, worked through: the bar is 66.67 wide and the scale
    // 0.4167, so (200 - 66.67) / 0.4167 = 320 across and 200 / 0.4167 = 480 down.
    const Case table[] = {{{640, 960}, {10, 20}, {10, 20}},
                          {{320, 480}, {160, 240}, {320, 480}},
                          {{400, 400}, {bar, 0}, {0, 0}},
                          {{400, 400}, {200, 200}, {320, 480}},
                          {{400, 400}, {400 - bar, 400}, {640, 960}}};
    for (const Case& c : table) {
        auto host = open(c.window);
        const Point v = host->toView(c.at.x, c.at.y);
        EXPECT_NEAR(v.x, c.view.x, 0.01) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(v.y, c.view.y, 0.01) << c.window.width << "x" << c.window.height;
    }
}

// Hears every touch at once, as a layer with touches enabled does.
struct TouchProbe : engine::Layer {
    std::vector<std::string> heard;  // "began 1 at (x, y)", ...
    void note(const char* what, const std::vector<engine::TouchPoint*>& ts) {
        for (engine::TouchPoint* t : ts) {
            const Point v = t->viewLocation();
            heard.push_back(std::string(what) + " " + std::to_string(t->id()) + " at " + std::to_string(int(v.x)) +
                            "," + std::to_string(int(v.y)));
        }
    }
    void touchesBegan(const std::vector<engine::TouchPoint*>& ts) override { note("began", ts); }
    void touchesMoved(const std::vector<engine::TouchPoint*>& ts) override { note("moved", ts); }
    void touchesEnded(const std::vector<engine::TouchPoint*>& ts) override { note("ended", ts); }
};

TEST_F(Dummy, EachFingerIsATouchOfItsOwnBesideTheMouse) {
    engine::testing::Harness h;
    auto host = open({320, 480});  // half the view's size
    engine::Scene* s = engine::Scene::make();
    auto* probe = new TouchProbe;
    probe->init();
    probe->autorelease();
    probe->setTouchEnabled(true);
    s->add(probe);
    h.runScene(s);
    h.step();
    // Pumps after each event, so the probe hears them one at a time and in order. The mouse press
    // below is only queued and needs its own pump.
    auto finger = [&](Uint32 type, SDL_FingerID f, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = f;
        e.tfinger.x = x;  // fractions of the window
        e.tfinger.y = y;
        push(e);
        host->pumpEvents();
    };
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 99, 0.75f, 0.25f);
    mouse(*host, SDL_MOUSEBUTTONDOWN, {160, 240});
    host->pumpEvents();
    finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 55, 1.0f, 1.0f);  // takes the first finger's free slot
    // The mouse is touch 0 and the fingers count from 1, whatever ids SDL gives them. Finger 99 at
    // (0.75, 0.25) lands at 0.75 * 640 = 480 and 0.25 * 960 = 240; the mouse at (160, 240) is
    // doubled, as the window is half the view.
    const std::vector<std::string> want = {"began 1 at 160,480", "began 2 at 480,240", "began 0 at 320,480",
                                           "moved 2 at 320,480", "ended 1 at 160,480", "began 1 at 640,960"};
    EXPECT_EQ(probe->heard, want);
}

struct BackProbe : engine::Layer {
    int backs = 0;
    void onBackKey() override { ++backs; }
};

TEST_F(Dummy, EscBackspaceAndTheBackButtonAreTheBackKeyAndClosingEndsTheRun) {
    engine::testing::Harness h;
    auto host = open();
    engine::Scene* s = engine::Scene::make();
    auto* probe = new BackProbe;
    probe->init();
    probe->autorelease();
    probe->setBackKeyEnabled(true);
    s->add(probe);
    h.runScene(s);
    h.step();
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_AC_BACK);
    key(SDLK_ESCAPE, 1);  // a held key's repeats are not more presses
    key(SDLK_a);
    // One pump drains all five keys and still returns true, as none of them ends the run; three
    // count as back.
    EXPECT_TRUE(host->pumpEvents());
    EXPECT_EQ(probe->backs, 3);
    windowEvent(*host, SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(host->pumpEvents());
    EXPECT_TRUE(host->quitRequested());
}

TEST_F(Dummy, MinimisingOrLosingFocusIsTheBackgroundAndComingBackTheForeground) {
    engine::testing::Harness h;
    auto host = open();
    struct Listener : engine::Counted {
        int heard = 0;
    };
    engine::Ref<Listener> l(engine::make<Listener>());
    // The lambda refers to locals of this test and the notification centre is shared, so the
    // observer is removed at the end.
    engine::Notifications::shared().observe(l.get(), "event_come_to_background", [&](engine::Counted*) { ++l->heard; });
    struct Pair {
        Uint8 away, back;
    };
    int times = 0;
    // In the first pair the window is minimised and also loses focus, yet being restored is enough
    // to bring it back. In the second the same loss comes twice. Either way the count rises by one
    // for each pair, to 1 and then 2.
    for (const Pair& p : {Pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                          Pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}}) {
        windowEvent(*host, p.away);
        windowEvent(*host, SDL_WINDOWEVENT_FOCUS_LOST);  // a second "away" changes nothing
        host->pumpEvents();
        ++times;
        EXPECT_TRUE(host->inBackground());
        EXPECT_TRUE(engine::Stage::shared().paused());
        EXPECT_EQ(l->heard, times);
        windowEvent(*host, p.back);
        host->pumpEvents();
        EXPECT_FALSE(host->inBackground());
        EXPECT_FALSE(engine::Stage::shared().paused());
    }
    engine::Notifications::shared().forgetAll(l.get());
}

TEST_F(Dummy, AToastShowsInTheWindowOverTheGameAndGoes) {
    engine::testing::HarnessOptions o;
    o.fakeJava = false;
    engine::testing::Harness h(o);
    auto side = std::make_unique<DesktopJavaSide>();
    // Ownership moves to Jni two lines down; this plain pointer is valid only until the backend is
    // replaced.
    DesktopJavaSide* java = side.get();
    engine::Jni::setBackend(std::move(side));
    auto host = open();
    host->showToastsOf(java);
    h.runScene(engine::Scene::make());
    host->frame();
    // Counts the pixels that are not opaque black in rows 800 to 859 of the view. The scene is
    // empty, so whatever is lit there belongs to the toast.
    auto lit = [&] {
        const engine::Pixels p = host->renderer().capture(engine::Stage::shared().running());
        int n = 0;
        for (int y = 800; y < 860; ++y)
            for (int x = 0; x < 640; ++x) n += p.at(x, y) == engine::Color4{0, 0, 0, 255} ? 0 : 1;
        return n;
    };
    EXPECT_EQ(lit(), 0);
    showToastMsg("No Tickets..... ");
    host->frame();
    EXPECT_GT(lit(), 1000) << "the toast's box near the bottom";
    for (int i = 0; i < 60 * 3; ++i) host->frame();
    EXPECT_EQ(lit(), 0);
    // The window was given the Java side's pointer, so it goes first, before the backend is taken
    // away.
    host.reset();
    engine::Jni::setBackend(nullptr);
}

TEST_F(Dummy, AWindowOpenedOnALevelLeftAndClosedLeavesNothingBehind) {
    engine::testing::Harness h;
    ChallengeEngine::isChallengeMode = false;
    auto cycle = [&] {
        auto host = open();
        HeadlessLevelDriver driver;
        ASSERT_TRUE(driver.start(36));
        for (int i = 0; i < 200; ++i) {
            // The press and the drag are never released, so the level is left with a touch still
            // down.
            if (i == 150) mouse(*host, SDL_MOUSEBUTTONDOWN, {100, 300});
            if (i == 151) mouse(*host, SDL_MOUSEMOTION, {180, 300});
            host->pumpEvents();
            host->frame();
        }
        driver.leave();  // the touch still down is cancelled with the scene
        host.reset();
    };
    cycle();
    // The first round sets the baseline, so objects that the engine creates once and keeps are not
    // taken for leaks. Only growth in the second round fails.
    const size_t afterFirst = engine::Counted::live();
    cycle();
    EXPECT_LE(engine::Counted::live(), afterFirst) << "a second window and level left objects behind";
}

TEST(HostOptions, TheCommandLineIsReadAndRefusedWhereItIsWrong) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    // Some rows are refused for the combination and not for a value: a headless run needs a
    // screenshot, and a screenshot needs a headless run. The last row shows that --help is
    // accepted even after a level that would be refused.
    const Case table[] = {{{"tolvaro"}, true},
                          {{"tolvaro", "--level", "12", "--window", "720x1280", "--software"}, true},
                          {{"tolvaro", "--headless", "--level", "3", "--screenshot", "a.png", "--at", "2.5"}, true},
                          {{"tolvaro", "--headless", "--level", "3"}, false},
                          {{"tolvaro", "--screenshot", "a.png"}, false},
                          {{"tolvaro", "--level", "0"}, false},
                          {{"tolvaro", "--level", "2.5"}, false},
                          {{"tolvaro", "--level"}, false},
                          {{"tolvaro", "--window", "640"}, false},
                          {{"tolvaro", "--window", "50x960"}, false},
                          {{"tolvaro", "--headless", "--screenshot", "a", "--at", "nan"}, false},
                          {{"tolvaro", "--fullscreen"}, false},
                          {{"tolvaro", "--headless", "--screenshot", "a.png"}, true},
                          {{"tolvaro", "--asset-host", "https://assets.example.com/"}, true},
                          {{"tolvaro", "--asset-host", "file:///etc"}, false},
                          {{"tolvaro", "--asset-host", "http://"}, false},
                          {{"tolvaro", "--asset-host", "http:///"}, false},
                          {{"tolvaro", "--asset-host", "http://a b"}, false},
                          {{"tolvaro", "--asset-host"}, false},
                          {{"tolvaro", "--help"}, true},
                          {{"tolvaro", "--level", "0", "--help"}, true}};
    for (const Case& c : table) {
        HostOptions o;
        std::string error;
        EXPECT_EQ(HostOptions::parse(int(c.args.size()), c.args.data(), o, error), c.ok)
            << c.args.back() << " " << error;
        // The error text is empty exactly when the line is accepted.
        EXPECT_EQ(error.empty(), c.ok);
    }
    // The same options object goes through three parses. The level is 7 after the second and must
    // be 0 after the third, so parse has to start from the defaults each time.
    HostOptions o;
    std::string error;
    // --help asks for the usage and nothing else.
    const char* help[] = {"tolvaro", "--headless", "--help"};
    ASSERT_TRUE(HostOptions::parse(3, help, o, error));
    EXPECT_TRUE(o.help);
    EXPECT_FALSE(o.headless);
    const char* args[] = {"tolvaro", "--headless", "--level", "7",        "--screenshot",
                          "x.png",   "--at",       "3",       "--window", "720x1280"};
    ASSERT_TRUE(HostOptions::parse(10, args, o, error));
    EXPECT_EQ(o.level, 7);
    EXPECT_DOUBLE_EQ(o.at, 3);
    EXPECT_EQ(o.window, engine::Size(720, 1280));
    EXPECT_EQ(o.screenshot, "x.png");
    // No level: the app's own start; the host keeps no trailing '/'.
    const char* start[] = {"tolvaro", "--asset-host", "https://assets.example.com/"};
    ASSERT_TRUE(HostOptions::parse(3, start, o, error));
    EXPECT_EQ(o.level, 0);
    EXPECT_EQ(o.assetHost, "https://assets.example.com");
}

}  // namespace
