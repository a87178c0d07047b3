// The challenge road killed twenty times at seeded frames, each time restarted on the folder the
// last run left, then left to go the road to its end: no result is ever credited to the player
// twice (the matches stored never outnumber the answers the opponents gave and the answers the
// player gave), and none is lost (at the end they are equal). Each run is a child process.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "ChallengeRoad.h"
#include "engine/Stage.h"

using namespace career_test;

namespace {

void report(int fd, const std::string& line) {
    const std::string l = line + "\n";
    if (write(fd, l.data(), l.size()) != ssize_t(l.size())) _exit(3);
}

// One run of the road on `folder` in a child process, reporting on `fd`: "kill" on frame
// `killAt` (where it waits for the test's signal), else "ended" or "stopped ...".
void runChild(int fd, const std::string& folder, long killAt) {
    alarm(300);  // never outlives a stuck test
    std::string result;
    {
        engine::testing::Harness h(onFolder(folder));
        DesktopJavaSide* java = installJava(folder);
        long frame = 0;
        ChallengeRoad::Options o;
        o.print = [](const std::string&) {};
        o.everyFrame = [&] {
            java->update();
            if (++frame != killAt) return;
            report(fd, "kill");
            for (;;) pause();
        };
        o.answersOnTheirWay = [java] { return java->social().waitingAnswers(); };
        ChallengeRoad road(o);
        const ChallengeRoad::Summary s = road.run();
        engine::Settings::shared().flush();
        result = s.finished ? "ended" : "stopped " + s.stopped;
    }
    engine::Jni::setBackend(nullptr);
    report(fd, result);
}

Launch launch(const std::string& folder, long killAt) {
    return career_test::runKillable([&](int fd) { runChild(fd, folder, killAt); });
}

// The player's challenge matches as "UserPlayerInfo.xml" stores them (0 before the first).
int storedMatches(const std::string& folder) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile((folder + "UserPlayerInfo.xml").c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) return 0;
    const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement("OPP_INFO");
    return e ? e->IntAttribute("matwon") + e->IntAttribute("matlost") : 0;
}

// The answers the opponents handed over and the player's answers the social side heard, over
// every run, from its store.
int answersGiven(const std::string& folder) {
    engine::Dict* d = engine::plist::readDict(folder + DesktopSocialSide::kStoreName);
    const int given = d ? d->intOf("handedOver") + d->intOf("heard") : 0;
    engine::ReleasePool::drain();  // no harness runs here to let go of what the reader made
    return given;
}

TEST(ChallengeRoadKilled, TwentyKillsNeverCreditAResultTwiceAndNeverLoseOne) {
    const std::string folder = newFolder();
    ASSERT_FALSE(folder.empty());
    srand48(34);
    for (int run = 0; run < 20; ++run) {
        // Anywhere in the first two minutes of a run: the splash, the hub, the screens, levels.
        const long killAt = 1 + lrand48() % 7200;
        const Launch l = launch(folder, killAt);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed at frame " + std::to_string(killAt));
        if (!l.killed) {
            // The road was over before the frame came.
            ASSERT_FALSE(l.lines.empty());
            EXPECT_EQ(l.lines.back(), "ended");
        }
        EXPECT_LE(storedMatches(folder), answersGiven(folder)) << "a result was credited twice";
    }
    // The last run goes the road to its end: every answer on its way arrives and is settled.
    const Launch last = launch(folder, -1);
    ASSERT_FALSE(last.lines.empty());
    EXPECT_EQ(last.lines.back(), "ended");
    EXPECT_EQ(last.exitCode, 0);
    EXPECT_GT(storedMatches(folder), 0);
    EXPECT_EQ(storedMatches(folder), answersGiven(folder)) << "a result was lost";
    removeFolder(folder);
}

}  // namespace
