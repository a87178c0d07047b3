// tolvaro_play: plays one level of the game headless (level 1 unless --level N): the drop-in,
// the intro, then every ball as the longest chain on the board drawn through touches, until the
// innings ends. Prints one line per ball and the result.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "challenges/ChallengeEngine.h"
#include "HeadlessLevelDriver.h"

namespace {

void usage() { std::fprintf(stderr, "usage: tolvaro_play [--level N]\n"); }

bool parseArgs(int argc, char** argv, int& level) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a != "--level" || i + 1 >= argc) return false;
        char* end = nullptr;
        const long v = std::strtol(argv[++i], &end, 10);
        if (!end || *end || v < 1 || v > 100000) return false;
        level = int(v);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int level = 1;
    if (!parseArgs(argc, argv, level)) {
        usage();
        return 2;
    }
    char pattern[] = "/tmp/tolvaro-play-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "tolvaro_play: no temp folder for the writable files\n");
        return 1;
    }
    const std::string writable = std::string(pattern) + "/";
    HeadlessLevelDriver::prepareEngine({TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES}, writable);
    ChallengeEngine::isChallengeMode = false;

    int status = 0;
    HeadlessLevelDriver driver;
    if (!driver.start(level)) {
        std::fprintf(stderr, "tolvaro_play: level %d could not be loaded\n", level);
        status = 1;
    } else {
        const HeadlessLevelDriver::Result r = driver.play([](const HeadlessLevelDriver::Ball& b) {
            std::printf("%s\n", HeadlessLevelDriver::describe(b).c_str());
        });
        if (r.finished) {
            std::printf("%s\n", HeadlessLevelDriver::describe(r).c_str());
        } else {
            std::fprintf(stderr, "tolvaro_play: the innings did not end (%.1f s of play%s)\n", r.seconds,
                         r.stalled ? "; the board stayed closed or had no chain left" : "");
            status = 1;
        }
        driver.leave();
    }
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
    return status;
}
