/*
 * Passes background and foreground changes to the App if one exists, and otherwise pauses or
 * resumes the stage and audio directly.
 */
#include "engine/AppLifecycle.h"

#include "engine/Audio.h"
#include "engine/Notifications.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

namespace engine {

void enterBackground() {
    if (App* app = App::shared()) {
        app->enterBackground();
        // App::enterBackground posts the same notification itself, so going on would post it
        // twice.
        return;
    }
    TouchRouter::shared().cancelAll();
    Stage::shared().pause();
    Audio::shared().pauseMusic();
    Audio::shared().pauseAllEffects();
    Notifications::shared().post("event_come_to_background");
}

void enterForeground() {
    if (App* app = App::shared()) {
        app->enterForeground();
        return;
    }
    Stage::shared().resume();
    Audio::shared().resumeMusic();
    Audio::shared().resumeAllEffects();
}

}  // namespace engine
