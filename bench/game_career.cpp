// A career of the whole app on one thread, as `tolvaro_play --app --levels 50` plays it: the
// phone's start, the splash, the hub, the map and its level start pop-ups, fifty levels with
// their result screens, the waits for lives, on the virtual clock, with the desktop's Java side
// keeping the lives. Each iteration starts a new install in a folder of its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CareerPlayer.h"
#include "DesktopJavaSide.h"
#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Stage.h"
#include "platform/Ostrel.h"

namespace {

// A new writable folder, in memory where the machine has one (/dev/shm): the figures are of the
// simulation, not of a disk shared with other work, whose syncs (every stored file is written
// through a sync) can take longer than a whole level. Answers the folder with a trailing '/'.
std::string newWritableFolder(const std::string& prefix) {
    for (const char* base : {"/dev/shm/", "/tmp/"}) {
        std::string pattern = base + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data())) return pattern + "/";
    }
    return {};
}

}  // namespace

static void BM_GameCareer(benchmark::State& state) {
    CareerPlayer::Summary s;
    double simulated = 0;
    for (auto _ : state) {
        const std::string writable = newWritableFolder("tolvaro-bench-career");
        if (writable.empty()) {
            state.SkipWithError("no temp folder");
            return;
        }
        HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
        ChallengeEngine::isChallengeMode = false;
        auto java = std::make_unique<DesktopJavaSide>(writable + "desktop_lives.plist");
        java->setOnLivesChanged([] { Ostrel::onLifesUpdated(); });
        DesktopJavaSide* lives = java.get();
        engine::Jni::setBackend(std::move(java));
        CareerPlayer::Options o;
        o.levels = int(state.range(0));
        o.print = [](const std::string&) {};
        o.everyFrame = [lives] { lives->update(); };
        {
            CareerPlayer career(o);
            s = career.run();
        }
        simulated += engine::Clock::shared().now();
        HeadlessLevelDriver::shutDownEngine();
        engine::Jni::setBackend(nullptr);
        delete engine::App::shared();
        std::error_code ec;
        std::filesystem::remove_all(writable, ec);
        if (!s.finished) {
            state.SkipWithError(("the career stopped: " + s.stopped).c_str());
            return;
        }
    }
    state.counters["won"] = s.won;
    state.counters["lost"] = s.lost;
    state.counters["stars"] = s.stars;
    state.counters["progress"] = s.progress;
    state.counters["frames"] = double(s.frames);
    state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameCareer)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
