// A whole level simulated headless on one thread: the drop-in, the intro and every ball drawn
// as the longest chain through injected touches, until the innings ends; then the level is
// left and the next iteration starts afresh. Reported as simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"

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

static void BM_GameLevel(benchmark::State& state) {
    const int level = int(state.range(0));
    const std::string writable = newWritableFolder("tolvaro-bench");
    if (writable.empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
    ChallengeEngine::isChallengeMode = false;

    double simulated = 0;
    int balls = 0, frames = 0;
    for (auto _ : state) {
        HeadlessLevelDriver driver;
        if (!driver.start(level)) {
            state.SkipWithError("level not loaded");
            break;
        }
        const HeadlessLevelDriver::Result r = driver.play();
        if (!r.finished) {
            state.SkipWithError("the innings did not end");
            break;
        }
        simulated += r.seconds;
        balls += r.ballsPlayed;
        driver.leave();
        frames += driver.framesStepped();
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_level"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["balls_per_level"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
    state.counters["frames_per_level"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_GameLevel)->Arg(3)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
