// tolvaro_play: plays one level of the game headless (level 1 unless --level N): the drop-in,
// the intro, then every ball as the longest chain on the board drawn through touches, until the
// innings ends (the greedy player; with --player plan the planning player draws the chain that
// scores best now while keeping good groups for the next balls). Prints one line per ball and
// the result. --seed S plays the draws after the
// level's first board from seed S in place of the level's own seed (on a tutorial level once
// its script is over). With --pictures DIR it also draws the board after its drop-in and at the
// end (the software renderer, off-screen) into two PNG files there, named on the error stream.
// The writable files live in a temporary folder (under $TMPDIR, else /tmp) that is removed at
// the end, also when SIGINT or SIGTERM stops the program.
//
// With --app it plays a career of the whole app instead (CareerPlayer): from the phone's start
// through the splash, the hub, the map and its level start pop-ups, N levels (3 unless
// --levels N, or until the last level is won) and their result screens, with the desktop's Java
// side keeping the lives; --player picks who plays the levels there too. It
// prints one line per scene change, the ball and result lines of each level and the career's
// line. With --data DIR the stored files live (and stay) there, so a second run continues the
// career; otherwise in a temporary folder as above. The engine's warnings and errors go to the
// error stream, the rest of its log nowhere.
//
// With --app --challenges it plays the challenge road instead (ChallengeRoad) against the
// desktop's loopback social side: the login, the first-time screen and a bot, a friend, an
// accepted challenge and the stats screen on a first run; an accepted challenge and a bot and a
// friend on a later run of the same --data folder. It prints the scene lines and at the end
// "challenges: sent S, answered A, settled T, won W, lost L, xp X, level V".
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CareerPlayer.h"
#include "ChallengeRoad.h"
#include "DesktopJavaSide.h"
#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/PuzzleLayer.h"
#include "platform/Ostrel.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: tolvaro_play [--level N] [--seed S] [--pictures DIR] [--player greedy|plan]\n"
                 "       tolvaro_play --app [--levels N] [--data DIR] [--player greedy|plan]\n"
                 "       tolvaro_play --app --challenges [--data DIR] [--player greedy|plan]\n");
}

struct Args {
    bool app = false;
    bool challenges = false;
    int level = 1;
    int levels = 3;
    long seed = 0;
    HeadlessLevelDriver::Player player = HeadlessLevelDriver::Player::Greedy;
    std::string pictures;
    std::string data;
};

bool number(const char* text, long max, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 1 || v > max) return false;
    out = int(v);
    return true;
}

bool parseArgs(int argc, char** argv, Args& args) {
    bool levelMode = false, appMode = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--app") {
            args.app = appMode = true;
            continue;
        }
        if (a == "--challenges") {
            args.challenges = appMode = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--pictures") {
            args.pictures = v;
            levelMode = true;
        } else if (a == "--level") {
            if (!number(v, 100000, args.level)) return false;
            levelMode = true;
        } else if (a == "--seed") {
            int seed = 0;
            if (!number(v, 100000, seed)) return false;
            args.seed = seed;
            levelMode = true;
        } else if (a == "--player") {
            if (!HeadlessLevelDriver::playerNamed(v, args.player)) return false;
        } else if (a == "--levels") {
            if (!number(v, 100000, args.levels)) return false;
            appMode = true;
        } else if (a == "--data") {
            if (!*v) return false;
            args.data = v;
            appMode = true;
        } else {
            return false;
        }
    }
    // The career's options go with --app, the single level's without it.
    return args.app ? !levelMode : !appMode;
}

// Pictures of the level: the stage's draw hook watches for the end of the drop-in (drawing
// nothing on other frames, so the run costs what it did), and the end is drawn on request.
class Pictures {
public:
    Pictures(const std::string& folder, int level) : prefix_(folder + "/level-" + std::to_string(level)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        renderer_ = engine::Renderer::offscreen(engine::Stage::shared().winSize());
        if (!renderer_) return;
        engine::Stage::shared().setDrawHook([this](engine::Scene* s) {
            const PuzzleLayer* board = PuzzleLayer::current();
            if (!dropInTaken_ && board && board->isIntroDone()) {
                dropInTaken_ = true;
                take(s, "dropin");
            }
        });
    }
    ~Pictures() { engine::Stage::shared().setDrawHook({}); }
    void take(engine::Scene* s, const char* moment) {
        if (!renderer_ || !s) return;
        const std::string path = prefix_ + "-" + moment + ".png";
        if (renderer_->capture(s).savePng(path))
            std::fprintf(stderr, "picture: %s\n", path.c_str());
        else
            std::fprintf(stderr, "tolvaro_play: %s could not be written\n", path.c_str());
    }

private:
    std::string prefix_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool dropInTaken_ = false;
};

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

// SIGINT and SIGTERM are blocked in every thread (the engine's threads inherit the mask) and
// taken by one watcher thread, which removes the folder and then ends the program by the same
// signal, so the caller sees how it stopped.
void removeOnStopSignal(const std::string& folder) {
    std::thread([folder] {
        const sigset_t set = stopSignals();
        int sig = 0;
        if (sigwait(&set, &sig) != 0) return;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        signal(sig, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        raise(sig);
    }).detach();
}

std::string tempPattern() {
    const char* dir = std::getenv("TMPDIR");
    std::string base = dir && *dir ? dir : "/tmp";
    if (base.back() != '/') base += '/';
    return base + "tolvaro-play-XXXXXX";
}

void warnOnErrorStream(const std::string& line) { std::fprintf(stderr, "tolvaro_play: %s\n", line.c_str()); }

// The desktop's Java side, keeping the lives (and playing the social side) in `writable`, as the
// engine's Java backend.
DesktopJavaSide* installJavaSide(const std::string& writable) {
    auto java = std::make_unique<DesktopJavaSide>(writable + "desktop_lives.plist", writable);
    java->setOnLivesChanged([] { Ostrel::onLifesUpdated(); });
    DesktopJavaSide* side = java.get();
    engine::Jni::setBackend(std::move(java));
    return side;
}

// The end of a run of the whole app: its settings written, the engine shut down and the app let
// go (it lives as long as the run, as on a phone the process). The exit status.
int endTheApp(bool finished) {
    engine::Settings::shared().flush();
    // The engine's log goes back to the error stream whole as it shuts down.
    engine::setWarningSink({});
    HeadlessLevelDriver::shutDownEngine();
    engine::Jni::setBackend(nullptr);
    delete engine::App::shared();
    return finished ? 0 : 1;
}

// The career from the app's start; the engine is set up on `writable`. The exit status.
int playCareer(int levels, HeadlessLevelDriver::Player player, const std::string& writable) {
    DesktopJavaSide* lives = installJavaSide(writable);

    CareerPlayer::Options o;
    o.levels = levels;
    o.player = player;
    o.print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    o.everyFrame = [lives] { lives->update(); };
    CareerPlayer career(o);
    const CareerPlayer::Summary s = career.run();
    std::printf("%s\n", CareerPlayer::describe(s).c_str());
    if (!s.finished) std::fprintf(stderr, "tolvaro_play: the career stopped: %s\n", s.stopped.c_str());

    return endTheApp(s.finished);
}

// The challenge road from the app's start; the engine is set up on `writable`. The exit status.
int playChallengeRoad(HeadlessLevelDriver::Player player, const std::string& writable) {
    DesktopJavaSide* side = installJavaSide(writable);

    ChallengeRoad::Options o;
    o.player = player;
    o.print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    o.everyFrame = [side] { side->update(); };
    o.answersOnTheirWay = [side] { return side->social().waitingAnswers(); };
    ChallengeRoad road(o);
    const ChallengeRoad::Summary s = road.run();
    std::printf("%s\n", ChallengeRoad::describe(s).c_str());
    if (!s.finished) std::fprintf(stderr, "tolvaro_play: the challenge road stopped: %s\n", s.stopped.c_str());

    return endTheApp(s.finished);
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parseArgs(argc, argv, args)) {
        usage();
        return 2;
    }
    const int level = args.level;
    const std::string& pictureFolder = args.pictures;
    // Before the folder exists and before any other thread starts.
    const sigset_t stops = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::string writable;
    if (!args.data.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(args.data, ec);
        writable = std::filesystem::absolute(args.data, ec).string();
        if (!std::filesystem::is_directory(writable, ec)) {
            std::fprintf(stderr, "tolvaro_play: no writable folder at %s\n", args.data.c_str());
            return 1;
        }
        if (writable.back() != '/') writable += '/';
        // A stop leaves the given folder as the last flush left it, as a killed phone app would.
        const sigset_t none = stopSignals();
        pthread_sigmask(SIG_UNBLOCK, &none, nullptr);
    } else {
        std::string pattern = tempPattern();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "tolvaro_play: no temp folder for the writable files\n");
            return 1;
        }
        writable = pattern + "/";
        removeOnStopSignal(writable);
    }
    // The career's transcript is the standard output; what goes wrong on the way (a refused or
    // corrupt file, a missing resource, a level that cannot load) is said on the error stream,
    // from the first file read on, while the rest of the engine's log stays quiet.
    if (args.app) engine::setWarningSink(warnOnErrorStream);
    HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
    ChallengeEngine::isChallengeMode = false;
    if (args.app) {
        engine::setAlertSink(
            [](const std::string& text, const std::string& title) { warnOnErrorStream("[" + title + "] " + text); });
        const int status =
            args.challenges ? playChallengeRoad(args.player, writable) : playCareer(args.levels, args.player, writable);
        if (args.data.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(writable, ec);
        }
        return status;
    }

    int status = 0;
    std::unique_ptr<Pictures> pictures;
    if (!pictureFolder.empty()) pictures = std::make_unique<Pictures>(pictureFolder, level);
    HeadlessLevelDriver driver;
    driver.setSeed(args.seed);
    driver.setPlayer(args.player);
    // The engine's log is kept while the level loads: it says why a level can't be loaded.
    std::vector<std::string> loadLog;
    engine::setLogSink([&loadLog](const std::string& line) { loadLog.push_back(line); });
    const bool started = driver.start(level);
    engine::setLogSink([](const std::string&) {});
    if (!started) {
        std::fprintf(stderr, "tolvaro_play: level %d could not be loaded\n", level);
        for (const std::string& line : loadLog) std::fprintf(stderr, "tolvaro_play: %s\n", line.c_str());
        status = 1;
    } else {
        const HeadlessLevelDriver::Result r = driver.play(
            [](const HeadlessLevelDriver::Ball& b) { std::printf("%s\n", HeadlessLevelDriver::describe(b).c_str()); });
        if (pictures) pictures->take(engine::Stage::shared().running(), "end");
        if (r.finished) {
            std::printf("%s\n", HeadlessLevelDriver::describe(r).c_str());
        } else {
            std::fprintf(stderr, "tolvaro_play: the innings did not end (%.1f s of play%s)\n", r.seconds,
                         r.stalled ? "; the board stayed closed or had no chain left" : "");
            status = 1;
        }
        driver.leave();
    }
    pictures.reset();
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
    return status;
}
