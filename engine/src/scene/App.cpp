#include "engine/Notifications.h"
#include "engine/Stage.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

App::App() { g_app = this; }

App::~App() {
    if (g_app == this) g_app = nullptr;
}

App* App::shared() { return g_app; }

bool App::run() {
    if (!launched_) {
        launched_ = true;
        launchResult_ = didFinishLaunching();
    }
    return launchResult_;
}

void App::enterBackground() {
    didEnterBackground();
    // Always posted after the hook, whatever the hook did.
    Notifications::shared().post("event_come_to_background");
}

void App::enterForeground() { willEnterForeground(); }

}  // namespace engine
