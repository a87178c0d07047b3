// The desktop host started without a level: the app's own start, the splash and its downloads
// (asked of the loopback server), up to the hand-over to the hub, with nothing missing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DesktopSession.h"
#include "HostOptions.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/testing/HttpStub.h"

namespace {

TEST(DesktopStart, HeadlessTheSplashRunsToTheHubsHandOverWithNothingMissing) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::testing::HttpStub stub;  // answers 404 to everything: the start file never comes
    char pattern[] = "/tmp/tolvaro-desktop-start-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string picture = std::string(pattern) + "/at-nine.png";

    HostOptions o;
    std::string error;
    const std::string host = "http://127.0.0.1:" + std::to_string(stub.port());
    const char* args[] = {"tolvaro",      "--headless", "--screenshot", picture.c_str(), "--at", "9",
                          "--asset-host", host.c_str(), "--data",       pattern,         "--log"};
    ASSERT_TRUE(HostOptions::parse(11, args, o, error)) << error;
    EXPECT_EQ(o.level, 0);
    EXPECT_EQ(o.assetHost, host);

    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    engine::clearMisses();
    {
        DesktopSession session(o);
        EXPECT_EQ(session.run(), 0);
        for (const engine::Miss& m : engine::misses()) ADD_FAILURE() << "missing " << m.kind << ": " << m.name;
    }
    engine::clearMisses();
    engine::setLogSink({});
    SDL_Quit();

    auto logged = [&lines](const std::string& part) {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("/games-assets/Tolvaro/ver14/LevelStart.plist"));
    EXPECT_TRUE(logged("+File download didnt happen in allotted time"));
    // The launch registers the shell's hub, so the splash hands over to it.
    EXPECT_FALSE(logged("the home hub is not built yet"));
    EXPECT_EQ(stub.requests(), std::vector<std::string>{"/games-assets/Tolvaro/ver14/LevelStart.plist"});
    EXPECT_TRUE(std::filesystem::exists(picture));
    // The launch's flags are stored in the given folder, the hub's first visit among them.
    const std::string settings = std::string(pattern) + "/settings.xml";
    EXPECT_TRUE(std::filesystem::exists(settings));
    std::ifstream in(settings);
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("HomeScr_sess"), std::string::npos);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

}  // namespace
