#include "DesktopSession.h"

#include <SDL.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "DesktopJavaSide.h"
#include "HeadlessLevelDriver.h"
#include "WindowHost.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/MixerAudio.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "platform/Ostrel.h"
#include "shell/SplashLayer.h"
#include "shell/SurfaceInit.h"

namespace {

// 2027-01-01T00:00:00Z: the wall clock at frame 0 of a headless run, so every run repeats.
constexpr time_t kHeadlessEpoch = 1798675200;

}  // namespace

DesktopSession::DesktopSession(HostOptions options) : opts_(std::move(options)) {}

bool DesktopSession::prepareFolders() {
    std::error_code ec;
    if (!opts_.data.empty()) {
        std::filesystem::create_directories(opts_.data, ec);
        writable_ = std::filesystem::absolute(opts_.data, ec).string();
    } else if (opts_.headless) {
        // A headless run leaves nothing behind unless a folder is given.
        char pattern[] = "/tmp/tolvaro-desktop-XXXXXX";
        if (!mkdtemp(pattern)) return false;
        writable_ = pattern;
        temporary_ = true;
    } else if (char* pref = SDL_GetPrefPath("qor", "tolvaro")) {
        writable_ = pref;
        SDL_free(pref);
    }
    if (writable_.empty() || !std::filesystem::is_directory(writable_, ec)) {
        std::fprintf(stderr, "tolvaro: no writable folder%s%s\n", opts_.data.empty() ? "" : " at ", opts_.data.c_str());
        return false;
    }
    if (writable_.back() != '/') writable_ += '/';
    return true;
}

void DesktopSession::prepareEngine() {
    if (!opts_.log) engine::setLogSink([](const std::string&) {});
    std::vector<std::string> roots;
    if (!opts_.resources.empty()) roots.push_back(opts_.resources);
    roots.push_back(TOLVARO_SOURCE_RESOURCES);
    roots.push_back(TOLVARO_BUILD_RESOURCES);
    engine::Files::shared().setResourceRoots(roots);
    engine::Files::shared().setWritableFolder(writable_);
    engine::Settings::shared().setFile(writable_ + "settings.xml");

    engine::Clock& clock = engine::Clock::shared();
    clock.setInterval(1.0 / 60.0);
    clock.reset();
    if (opts_.headless)
        clock.useVirtual(kHeadlessEpoch);
    else
        clock.useReal();
    engine::Stage::shared().setView(opts_.window);

    auto java = std::make_unique<DesktopJavaSide>(writable_ + "desktop_lives.plist", writable_);
    java->setOnLivesChanged([] { Ostrel::onLifesUpdated(); });
    java->answerFolders(writable_, roots);
    java_ = java.get();
    engine::Jni::setBackend(std::move(java));

    // Headless runs keep the recording backend: nothing to hear, and the same run every time.
    if (!opts_.headless) {
        if (auto mixer = engine::MixerAudio::open()) engine::Audio::shared().setBackend(std::move(mixer));
    }
    engineReady_ = true;
}

int DesktopSession::run() {
    if (!prepareFolders()) return 1;
    prepareEngine();

    WindowHost::Options w;
    w.view = opts_.window;
    w.hidden = opts_.headless;
    w.accelerated = !opts_.software;
    host_ = std::make_unique<WindowHost>(w);
    if (!host_->ok()) {
        std::fprintf(stderr, "tolvaro: no window could be opened: %s\n", SDL_GetError());
        return kNoWindow;
    }
    host_->showToastsOf(java_);

    if (opts_.level > 0) {
        // Straight onto a level, as the level map would start it.
        ChallengeEngine::isChallengeMode = false;
        level_ = std::make_unique<HeadlessLevelDriver>();
        if (!level_->start(opts_.level)) {
            std::fprintf(stderr, "tolvaro: level %d could not be loaded\n", opts_.level);
            return 1;
        }
    } else {
        // The app's own start, as the phone's renderer makes it: the splash, then the hub.
        SplashLayer::assetHost = opts_.assetHost;
        surfaceCreated(int(opts_.window.width), int(opts_.window.height));
    }
    if (!opts_.headless) {
        host_->run();
        return 0;
    }
    const long frames = std::lround(opts_.at / engine::Clock::shared().interval());
    for (long i = 0; i < frames && host_->pumpEvents(); ++i) host_->frame();
    if (!host_->screenshot(opts_.screenshot)) {
        std::fprintf(stderr, "tolvaro: %s could not be written\n", opts_.screenshot.c_str());
        return 1;
    }
    return 0;
}

DesktopSession::~DesktopSession() {
    if (level_) level_->leave();  // as the HUD's leaving paths do; steps one frame
    level_.reset();
    if (engineReady_) engine::Settings::shared().flush();
    host_.reset();
    if (engineReady_) {
        engine::Audio::shared().reset();  // closes the mixer
        engine::Jni::setBackend(nullptr);
        HeadlessLevelDriver::shutDownEngine();
        // The app lives as long as the run (on a phone, the process).
        delete engine::App::shared();
        SplashLayer::assetHost.clear();
        engine::Fonts::shared().clear();
    }
    if (temporary_) {
        std::error_code ec;
        std::filesystem::remove_all(writable_, ec);
    }
}
