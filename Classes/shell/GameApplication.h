#pragma once
// The game's application object: the engine calls its launch hook once the first drawing
// surface exists, and its background and foreground hooks while a drawing view exists. One is
// made, with new, by the first surface-created call (SurfaceInit.h) and lives for the process.
#include "engine/Stage.h"

class GameApplication : public engine::App {
public:
    GameApplication();
    ~GameApplication() override;

    // The launch: the view attached, the frame clock at 1/60 s, the shared state made, the
    // shell's openers registered and the splash scene run first. Always true.
    bool didFinishLaunching() override;
    // The Java side's "Loading...." overlay, then the engine, the music and the effects paused.
    void didEnterBackground() override;
    // The engine, the music and the effects resumed (the overlay stays until the shared state
    // hears "event_come_to_foreground" or the hub is built).
    void willEnterForeground() override;
};
