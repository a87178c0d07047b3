// tolvaro: the game on a desktop, in a window played with the mouse, or headless (SDL's dummy
// video driver) writing a picture of the window at a moment of game time.
#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "DesktopSession.h"
#include "HostOptions.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "tolvaro: %s\n%s", error.c_str(), HostOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // an offscreen driver given by the caller is kept
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tolvaro: no display: %s\n", SDL_GetError());
        return DesktopSession::kNoWindow;
    }
    int status = 0;
    {
        DesktopSession session(options);
        status = session.run();
    }
    SDL_Quit();
    return status;
}
