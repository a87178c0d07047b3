#pragma once
// One run of the game on a desktop, from the command line's options: the folders, the engine set
// up as the phone's entry leaves it (resources, writable folder and settings, the frame clock,
// the window size the game sees), the desktop's Java side, sound, the window, and the game
// started: on the splash as on a phone, or straight on a level (--level N); headless, the frames
// run on the virtual clock and the window is written as a picture at the time asked.
#include <memory>
#include <string>

#include "HostOptions.h"

class DesktopJavaSide;
class HeadlessLevelDriver;
class WindowHost;

class DesktopSession {
public:
    explicit DesktopSession(HostOptions options);
    // Leaves the level, flushes the stored settings and takes the engine down.
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Runs until the window is closed (or, headless, until the picture is written). The process's
    // exit status: 0; 1 when the level can't be loaded or the picture can't be written; 3 when
    // no window can be opened.
    int run();

    static constexpr int kNoWindow = 3;

private:
    bool prepareFolders();
    void prepareEngine();
    HostOptions opts_;
    std::string writable_;
    bool temporary_ = false;           // the writable folder is removed at the end
    DesktopJavaSide* java_ = nullptr;  // owned by the engine's Java backend slot
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<HeadlessLevelDriver> level_;
    bool engineReady_ = false;
};
