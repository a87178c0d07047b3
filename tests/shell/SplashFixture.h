#pragma once
// The app started as on the phone (the first surface-created call) in the strict harness, with
// the asset host served from the loopback. Every reply the test cares about is held at the
// server and let go on the frame the test chooses, so the race runs at exact frame times.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HttpStub.h"
#include "shell/SplashLayer.h"
#include "shell/SurfaceInit.h"

namespace splash_test {

inline constexpr const char* kStart = "/games-assets/Tolvaro/ver14/LevelStart.plist";
inline constexpr const char* kConstant = "/games-assets/Tolvaro/ver14/Constant.plist";
inline std::string packPath(int id) { return "/games-assets/Tolvaro/ver14/Level" + std::to_string(id) + ".plist"; }

// A resource file of the app as text.
inline std::string resourceText(const std::string& name) {
    std::ifstream in(std::string(TOLVARO_SOURCE_RESOURCES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A start file with `packs` entries in "LevelToDownload" and areas of the given sizes (the last
// one "ComingSoon"), each level (up to a thousand) with no reward.
inline std::string startFile(int packs, const std::vector<int>& areas) {
    std::string s = "<plist version=\"1.0\"><dict><key>LevelToDownload</key><array>";
    for (int i = 1; i <= packs; ++i) s += "<integer>" + std::to_string(i) + "</integer>";
    s += "</array><key>LevelData</key><array>";
    long long levels = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        const bool last = i + 1 == areas.size();
        s += "<dict><key>AreaHeading</key><string>" +
             (last ? std::string("ComingSoon") : "Area " + std::to_string(i + 1)) +
             "</string><key>NoOfLevelInArea</key><integer>" + std::to_string(areas[i]) +
             "</integer><key>StarsToUnlock</key><integer>" + std::to_string(5 * (int(i) + 1)) + "</integer></dict>";
        levels += areas[i];
    }
    s += "</array><key>RewardList</key><array>";
    for (long long i = 0; i < std::min(levels, 1000LL); ++i)
        s += "<dict><key>Rewardtype</key><integer>0</integer></dict>";
    return s + "</array></dict></plist>";
}

class SplashLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        SplashLayer::assetHost = "http://127.0.0.1:" + std::to_string(stub.port());
        launchHarness();
    }
    void TearDown() override {
        harness.reset();
        SplashLayer::assetHost.clear();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // A new harness on the test's writable folder: a later launch of the same install.
    void launchHarness() {
        if (folder.empty()) {
            char pattern[] = "/tmp/tolvaro-splash-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder = std::string(pattern) + "/";
        }
        engine::testing::HarnessOptions o;
        o.writable = folder;
        harness.reset();
        harness = std::make_unique<engine::testing::Harness>(o);
    }
    engine::testing::Harness& h() { return *harness; }

    // Holds the reply of `path` at the server until arriveNextFrame lets it go.
    void hold(const std::string& path) { stub.hold(path); }
    // The held reply of `path` is delivered on the next frame: let go at the server and waited
    // for (in real time) until it is ready. Every other reply sent so far has been delivered,
    // so all the others still in flight are held.
    void arriveNextFrame(const std::string& path) {
        const size_t inFlight = engine::Http::shared().pending();
        ASSERT_GE(inFlight, 1u) << path;
        stub.release(path);
        ASSERT_TRUE(engine::Http::shared().waitInFlightAtMost(inFlight - 1, 5000)) << path;
    }
    // Waits until the replies of every request sent and not held (`heldInFlight` are) are ready.
    void settle(size_t heldInFlight = 0) { ASSERT_TRUE(engine::Http::shared().waitInFlightAtMost(heldInFlight, 5000)); }

    static uint64_t frame() { return engine::Clock::shared().frame(); }
    void stepToFrame(uint64_t f) {
        while (frame() < f) h().step();
    }
    // The app's start: the first surface-created call.
    SplashLayer* launch() {
        surfaceCreated(640, 960);
        return splash();
    }
    static SplashLayer* splash() {
        engine::Scene* s = engine::Stage::shared().running();
        if (!s) return nullptr;
        for (engine::Node* n : s->children())
            if (auto* l = dynamic_cast<SplashLayer*>(n)) return l;
        return nullptr;
    }
    static std::string section(SplashLayer* s) { return s && s->m_splashAnim ? s->m_splashAnim->section() : ""; }

    // The first frame (from now, up to `last`) on which the splash clip plays `name`; 0 if none.
    uint64_t frameOfSection(SplashLayer* s, const std::string& name, uint64_t last) {
        while (frame() < last) {
            h().step();
            if (section(s) == name) return frame();
        }
        return 0;
    }
    // The first frame (from now, up to `last`) on which a scene change is asked; 0 if none.
    uint64_t frameOfFade(uint64_t last) {
        while (frame() < last) {
            h().step();
            if (engine::Stage::shared().inTransition()) return frame();
        }
        return 0;
    }

    engine::testing::HttpStub stub;  // outlives the harness: the downloads it cancels end here
    std::unique_ptr<engine::testing::Harness> harness;
    std::string folder;
};

}  // namespace splash_test
