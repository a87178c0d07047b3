// tolvaro_play: runs the engine headless for a number of frames and prints what happened, one
// line per event, then a summary. The demo scene has a few nodes, a falling ball, a delay, a
// timer and a "play" button that an injected touch taps; the button fades to a second scene.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace {

using namespace engine;

struct Options {
    int frames = 180;
};

void usage() { std::fprintf(stderr, "usage: tolvaro_play [--frames N]\n"); }

// Reads the next argument as a whole number in [lo, hi].
bool intArg(int argc, char** argv, int& i, int lo, int hi, int& out) {
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    long v = std::strtol(argv[++i], &end, 10);
    if (!end || *end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames") {
            if (!intArg(argc, argv, i, 0, 10000000, o.frames)) return false;
        } else {
            return false;
        }
    }
    return true;
}

int g_events = 0, g_ticks = 0, g_taps = 0;

void say(const std::string& what) {
    ++g_events;
    std::printf("frame %llu: %s\n", (unsigned long long)Clock::shared().frame(), what.c_str());
}

// A layer that reports when it enters the running scene.
class DemoLayer : public Layer {
public:
    static DemoLayer* make(const std::string& name) {
        DemoLayer* l = engine::make<DemoLayer>();
        l->init();
        l->name_ = name;
        return l;
    }
    void onEnter() override {
        Layer::onEnter();
        say("scene '" + name_ + "' entered");
    }

private:
    std::string name_;
};

Scene* secondScene() {
    Scene* s = Scene::make();
    s->add(DemoLayer::make("level"));
    return s;
}

Scene* demoScene(Point buttonAt) {
    Size win = Stage::shared().winSize();
    Scene* scene = Scene::make();
    DemoLayer* layer = DemoLayer::make("home");
    scene->add(layer);
    layer->add(ColorLayer::make({20, 110, 40, 255}, win), -1);

    Label* title = Label::make("Tolvaro", "GameUI/Dimbo Regular.ttf", 48);
    title->setPosition(win.width / 2, win.height - 120);
    layer->add(title);

    Sprite* ball = Sprite::make();
    ball->setSize({80, 80});
    ball->setPosition(win.width / 2, win.height + 80);
    layer->add(ball, 1);
    ball->run(Action::chain({Action::eased(Action::moveTo(1.0f, {win.width / 2, win.height / 2}), Curve::BounceOut),
                             Action::call(nullptr, [] { say("ball landed"); })}));
    layer->run(Action::chain({Action::wait(0.5f), Action::call(nullptr, [] { say("delay fired"); })}));
    layer->schedule([](float) { say("timer tick " + std::to_string(++g_ticks)); }, 1.0f, -1, 0, "tick");

    MenuItem* play = MenuItem::make("", "", "", [](Counted* sender) {
        ++g_taps;
        say("button '" + static_cast<MenuItem*>(sender)->callbackName() + "' tapped");
        Stage::shared().replaceWithFade(secondScene(), 0.5f);
    });
    play->setCallbackName("play");
    play->setSize({200, 80});
    play->setPosition(buttonAt);
    layer->add(Menu::make({play}), 2);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    Options opts;
    if (!parseArgs(argc, argv, opts)) {
        usage();
        return 2;
    }
    Stage::shared().setView({640, 960});
    const Point button{320, 200};
    Stage::shared().runFirst(demoScene(button));

    // The injected input: a tap on the button, down at frame 119 and up at frame 120. Touches
    // arrive in view coordinates (y down), as a platform delivers them.
    const Point view{button.x, Stage::shared().winSize().height - button.y};
    for (int f = 1; f <= opts.frames; ++f) {
        Stage::shared().step();
        if (f == 119) TouchRouter::shared().feed(Phase::Began, 0, view);
        if (f == 120) TouchRouter::shared().feed(Phase::Ended, 0, view);
    }
    std::printf("done: %d frames (%.2f s of frame time), %d events, %d timer ticks, %d taps\n", opts.frames,
                Clock::shared().now(), g_events, g_ticks, g_taps);

    Stage::shared().reset();
    TouchRouter::shared().reset();
    KeyRouter::shared().reset();
    ReleasePool::drain();
    return 0;
}
