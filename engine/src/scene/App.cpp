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
    // The hooks belong to a running view: before the first one is attached nothing is paused.
    if (Stage::shared().hasView()) didEnterBackground();
    // Always posted after the hook, whatever the hook did.
    Notifications::shared().post("event_come_to_background");
}

void App::enterForeground() {
    if (Stage::shared().hasView()) willEnterForeground();
}

}  // namespace engine
