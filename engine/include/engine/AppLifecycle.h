#pragma once
// The platform's background and foreground entries, as a host calls them (the phone's activity,
// the desktop window losing or regaining focus, the test harness). With an app they go to its
// hooks (App::enterBackground / enterForeground). Without one (before the app shell exists) the
// engine does what an app would: touches in progress are cancelled, the stage and the sound
// pause and "event_come_to_background" is posted; the foreground resumes both.
namespace engine {

void enterBackground();
void enterForeground();

}  // namespace engine
