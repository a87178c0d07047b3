// The app killed while it plays, twenty times at seeded frames, each time on the folder the last
// run left: every restart finds its stored files readable and starts from a progress no earlier
// than the last level it completed. Each run is a child process; the test kills it.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "platform/Inventory.h"
#include "shell/HomeScreen.h"

using namespace career_test;

namespace {

void report(int fd, const std::string& line) {
    const std::string l = line + "\n";
    if (write(fd, l.data(), l.size()) != ssize_t(l.size())) _exit(3);
}

// Whether the stored files that exist read back: the settings and lives as property lists, the
// inventory with its own reader. "ok", or the first that does not.
std::string readable(const std::string& folder) {
    for (const char* name : {"settings.xml", kLivesFile}) {
        const std::string text = fileText(folder + name);
        if (!std::filesystem::exists(folder + name)) continue;
        if (!engine::plist::parseDict(reinterpret_cast<const uint8_t*>(text.data()), text.size())) return name;
    }
    const std::string inventory = folder + Inventory::kFileName;
    if (std::filesystem::exists(inventory) && !Inventory::loadFromFile(inventory)) return Inventory::kFileName;
    return "ok";
}

int storedProgress(const std::string& folder) {
    const std::string text = fileText(folder + "settings.xml");
    engine::Dict* d =
        text.empty() ? nullptr : engine::plist::parseDict(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return d && d->has("CurrentProgress") ? d->intOf("CurrentProgress") : 1;
}

// One run of the app on `folder` in a child process, reporting on `fd`: "files ...", "progress
// P" (as stored at its start), "hub" (the hub came), "done L won|lost" for every level whose
// result screen it left, and "kill" on frame `killAt`, where it waits for the test's signal.
// A run that gets through `levels` levels first reports "ended".
void runChild(int fd, const std::string& folder, long killAt, int levels) {
    alarm(300);  // never outlives a stuck test
    report(fd, "files " + readable(folder));
    report(fd, "progress " + std::to_string(storedProgress(folder)));
    long frame = 0;
    bool hub = false;
    CareerOptions c;
    c.levels = levels;
    c.everyFrame = [&] {
        engine::Scene* s = engine::Stage::shared().running();
        if (!hub && s && !s->children().empty() && dynamic_cast<HomeScreen*>(s->children().front())) {
            hub = true;
            report(fd, "hub");
        }
        if (++frame != killAt) return;
        report(fd, "kill");
        for (;;) pause();
    };
    c.levelDone = [fd](int level, bool won) { report(fd, "done " + std::to_string(level) + (won ? " won" : " lost")); };
    c.beforeTearDown = [fd] {
        for (const engine::Miss& m : engine::misses()) report(fd, "missing " + m.kind + ": " + m.name);
    };
    const Played p = playCareer(folder, c);
    report(fd, p.summary.finished && p.alerts.empty() ? "ended" : "stopped " + p.summary.stopped);
}

Launch launch(const std::string& folder, long killAt, int levels) {
    return career_test::runKillable([&](int fd) { runChild(fd, folder, killAt, levels); });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "  " + l + "\n";
    return s;
}

TEST(CareerKilled, TwentyKillsAtSeededFramesEachRestartReadsItsFilesAndKeepsTheProgress) {
    const std::string folder = newFolder();
    ASSERT_FALSE(folder.empty());
    srand48(20);
    int lastWon = 0;   // the last level won whose result screen was left, over all runs
    int progress = 1;  // the progress the last run started from
    int levelsDone = 0;
    for (int run = 0; run < 20; ++run) {
        // Anywhere in the first hundred seconds of the run: the splash, the hub, the map, levels.
        const long killAt = 1 + lrand48() % 6000;
        const Launch l = launch(folder, killAt, 1000);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed at frame " + std::to_string(killAt) + "\n" +
                     joined(l.lines));
        ASSERT_TRUE(l.killed);
        ASSERT_GE(l.lines.size(), 2u);
        EXPECT_EQ(l.lines[0], "files ok");
        int started = 0;
        ASSERT_EQ(std::sscanf(l.lines[1].c_str(), "progress %d", &started), 1);
        EXPECT_GE(started, lastWon + 1) << "the restart lost a completed level";
        EXPECT_GE(started, progress) << "the progress went back";
        progress = started;
        // The splash hands over to the hub on frame 513.
        const bool reachedHub = std::find(l.lines.begin(), l.lines.end(), "hub") != l.lines.end();
        EXPECT_TRUE(reachedHub || killAt <= 600);
        for (const std::string& line : l.lines) {
            int level = 0;
            char how[8] = {};
            if (std::sscanf(line.c_str(), "done %d %7s", &level, how) != 2) continue;
            ++levelsDone;
            if (std::string(how) == "won") lastWon = std::max(lastWon, level);
        }
    }
    EXPECT_GT(levelsDone, 0) << "some runs got through a level before their kill";
    // The last restart, left to play a level to its end.
    const Launch last = launch(folder, -1, 1);
    SCOPED_TRACE(joined(last.lines));
    EXPECT_EQ(last.exitCode, 0);
    ASSERT_GE(last.lines.size(), 2u);
    EXPECT_EQ(last.lines[0], "files ok");
    int started = 0;
    ASSERT_EQ(std::sscanf(last.lines[1].c_str(), "progress %d", &started), 1);
    EXPECT_GE(started, std::max(lastWon + 1, progress));
    EXPECT_EQ(last.lines.back(), "ended");
    removeFolder(folder);
}

}  // namespace
