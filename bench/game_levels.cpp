// Every shipped level simulated headless on one thread, one after another in one process, each
// as bench_game_level plays one: the drop-in, the intro and every ball drawn as the longest
// chain through injected touches until the innings ends, then the level is left. Reported per level as
// simulated seconds per wall-clock second; the counters name the slowest level and its figure.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"

namespace {

constexpr int kLevels = 50;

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

static void BM_AllLevels(benchmark::State& state) {
    const std::string writable = newWritableFolder("tolvaro-bench");
    if (writable.empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    ChallengeEngine::isChallengeMode = false;

    std::vector<double> simulated(kLevels + 1, 0), wall(kLevels + 1, 0);
    // Plays all the levels; adds their figures when `measured`. False (the error said) when one
    // fails.
    auto playAll = [&](bool measured) {
        for (int level = 1; level <= kLevels; ++level) {
            // Each level from the virtual clock's start, as `tolvaro_play --level N` plays it (the
            // clock seeds the bowling powers); the caches the process keeps stay.
            HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
            const auto t0 = std::chrono::steady_clock::now();
            HeadlessLevelDriver driver;
            if (!driver.start(level)) {
                state.SkipWithError("level not loaded");
                return false;
            }
            const HeadlessLevelDriver::Result r = driver.play();
            if (!r.finished) {
                state.SkipWithError(("the innings of level " + std::to_string(level) + " did not end" +
                                     (r.stalled ? " (stalled)" : "") + " after " + std::to_string(r.seconds))
                                        .c_str());
                return false;
            }
            driver.leave();
            if (!measured) continue;
            wall[level] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            simulated[level] += r.seconds;
        }
        return true;
    };
    // Once through every level before the measure, so that the first level measured does not pay
    // for the process's first reads of the pictures, layouts and lists that the later levels find
    // kept. (Without it the figure depended on the machine's load: when that first pass took
    // longer than the minimum time, it was the only one, and its first level the slowest.)
    const bool warm = playAll(false);
    for (auto _ : state)
        if (!warm || !playAll(true)) break;
    int slowest = 1;
    double allSimulated = 0, allWall = 0;
    for (int level = 1; level <= kLevels; ++level) {
        allSimulated += simulated[level];
        allWall += wall[level];
        if (wall[level] > 0 && simulated[level] / wall[level] < simulated[slowest] / wall[slowest]) slowest = level;
    }
    state.counters["slowest_level"] = slowest;
    state.counters["slowest_sim_per_wall"] = wall[slowest] > 0 ? simulated[slowest] / wall[slowest] : 0;
    state.counters["all_sim_per_wall"] = allWall > 0 ? allSimulated / allWall : 0;
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_AllLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
