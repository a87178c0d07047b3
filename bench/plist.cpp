// The property-list reader on a ~100 KB list shaped like the game's level packs: a dictionary
// of level dictionaries, each with its rules and an 8 x 8 grid of row arrays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Plist.h"

namespace {

// Builds the whole XML text in memory from the level number alone, with no random source, so the
// same count gives the same bytes on each run. Level numbers start at 1, and each level adds one
// key to the top dictionary, which is what the benchmarks count afterwards.
std::string levelPack(int levels) {
    static const char* const kinds[] = {"R", "G", "B", "Y", "P", "em", "empty", "W"};
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (int l = 1; l <= levels; ++l) {
        x += "  <key>Level" + std::to_string(l) + "</key>\n  <dict>\n";
        // The values mix integers, strings, reals, booleans and an escaped ampersand, so the
        // reader has to handle each of these forms. Level 5, for example, gets 20 moves, target
        // 1250, speed 5.25 and a true tutorial flag.
        const std::pair<const char*, std::string> rules[] = {
            {"moves", "<integer>" + std::to_string(15 + l % 20) + "</integer>"},
            {"target", "<integer>" + std::to_string(1000 + 50 * l) + "</integer>"},
            {"star2", "<string>" + std::to_string(2000 + 60 * l) + "</string>"},
            {"star3", "<string>" + std::to_string(3000 + 70 * l) + "</string>"},
            {"speed", "<real>" + std::to_string(l % 7) + ".25</real>"},
            {"tutorial", l % 5 == 0 ? "<true/>" : "<false/>"},
            {"colours", "<integer>" + std::to_string(4 + l % 3) + "</integer>"},
            {"title", "<string>Over " + std::to_string(l) + " &amp; out</string>"},
        };
        for (const auto& r : rules) x += "    <key>" + std::string(r.first) + "</key>" + r.second + "\n";
        x += "    <key>grid</key>\n    <array>\n";
        for (int row = 0; row < 8; ++row) {
            x += "      <array>";
            // The column steps the index by one, so a row holds all eight kinds once. Level 1, row
            // 0 starts at 7 % 8 = 7, "W", then wraps to "R"; row 1 starts at 10 % 8 = 2, "B".
            for (int col = 0; col < 8; ++col)
                x += std::string("<string>") + kinds[(l * 7 + row * 3 + col) % 8] + "</string>";
            x += "</array>\n";
        }
        x += "    </array>\n  </dict>\n";
    }
    x += "</dict>\n</plist>\n";
    return x;
}

constexpr int kLevels = 56;  // about 100 KB of XML

// Built on the first call and then shared. Both benchmarks call this before their timed loop, so
// building the text is not measured.
const std::string& pack() {
    static const std::string p = levelPack(kLevels);
    return p;
}

void BM_PlistParseBytes(benchmark::State& state) {
    const std::string& xml = pack();
    for (auto _ : state) {
        engine::Dict* d = engine::plist::parseDict(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
        if (!d || d->count() != size_t(kLevels)) state.SkipWithError("the level pack did not read");
        benchmark::DoNotOptimize(d);
        // Draining inside the loop makes the pool's work part of the measured time.
        engine::ReleasePool::drain();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
    state.counters["bytes"] = double(xml.size());
}
BENCHMARK(BM_PlistParseBytes)->Unit(benchmark::kMicrosecond);

void BM_PlistReadFile(benchmark::State& state) {
    char folder[] = "/tmp/tolvaro-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temp folder");
        return;
    }
    const std::string path = std::string(folder) + "/Level1.plist";
    FILE* f = std::fopen(path.c_str(), "wb");
    const std::string& xml = pack();
    // A null file stops the test before the write, and a short write counts as a failure.
    bool written = f && std::fwrite(xml.data(), 1, xml.size(), f) == xml.size();
    if (f) std::fclose(f);
    // There is no return here: an error set before the loop makes it run zero times, and the
    // clean-up below still happens.
    if (!written) state.SkipWithError("could not write the level pack");
    for (auto _ : state) {
        engine::Dict* d = engine::plist::readDict(path);
        if (!d || d->count() != size_t(kLevels)) state.SkipWithError("the level pack did not read");
        benchmark::DoNotOptimize(d);
        engine::ReleasePool::drain();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
    // The file has to go first, because rmdir removes only an empty folder.
    std::remove(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_PlistReadFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
