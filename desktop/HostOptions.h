#pragma once
// The desktop host's command line:
//   tolvaro [--level N] [--window WxH] [--data DIR] [--resources DIR] [--asset-host URL] [--software] [--log]
//   tolvaro --headless [--level N] --screenshot FILE [--at SECONDS] [...]
//   tolvaro --help
// Without --level the game starts as on a phone, on the splash.
#include <string>

#include "engine/Geometry.h"

struct HostOptions {
    int level = 0;                  // 0: the app's own start (the splash); else straight onto that level
    engine::Size window{640, 960};  // the window the game sees, in points
    bool headless = false;
    std::string screenshot;  // headless: the picture to write
    double at = 6.0;         // headless: seconds of game time before the picture
    std::string data;        // the writable folder (settings, saves, lives); empty: the default
    std::string resources;   // a resource folder searched before the built-in ones
    std::string assetHost;   // where the start-up asks for level data ("http(s)://host[:port]"); empty: nowhere
    bool software = false;   // never a hardware renderer
    bool log = false;        // the engine's log on the error stream
    bool help = false;       // --help: the usage on the output stream, nothing run

    // False, with what is wrong in `error`, for an unknown option or a value out of range.
    // --help anywhere asks for the usage alone: the other options are not read.
    static bool parse(int argc, const char* const* argv, HostOptions& out, std::string& error);
    static const char* usage();
};
