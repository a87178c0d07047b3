#pragma once
// A career of the whole app in the strict harness: a launch on a folder of its own, with the
// desktop's Java side keeping the lives in that folder, played by the career player.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CareerPlayer.h"
#include "DesktopJavaSide.h"
#include "engine/Jni.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "platform/Ostrel.h"

namespace career_test {

inline std::string newFolder() {
    char pattern[] = "/tmp/tolvaro-career-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    return std::string(pattern) + "/";
}

inline void removeFolder(const std::string& folder) {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline constexpr const char* kLivesFile = "desktop_lives.plist";

inline engine::testing::HarnessOptions onFolder(const std::string& folder) {
    engine::testing::HarnessOptions o;
    o.writable = folder;
    o.fakeJava = false;
    return o;
}

// The desktop's Java side on the folder's lives file, installed as the engine's Java backend.
inline DesktopJavaSide* installJava(const std::string& folder) {
    auto java = std::make_unique<DesktopJavaSide>(folder + kLivesFile, folder);
    java->setOnLivesChanged([] { Ostrel::onLifesUpdated(); });
    DesktopJavaSide* side = java.get();
    engine::Jni::setBackend(std::move(java));
    return side;
}

struct Played {
    CareerPlayer::Summary summary;
    std::vector<std::string> lines;
    std::vector<std::string> alerts;
};

struct CareerOptions {
    int levels = 3;
    std::function<void()> everyFrame;          // besides the Java side's own
    std::function<void(int, bool)> levelDone;  // CareerPlayer::Options::levelDone
    std::function<void()> beforeTearDown;      // in the launch, once the career is over
};

// One launch of the app on `folder` (kept afterwards) playing a career; the harness is strict,
// so a missing resource on the way fails the test.
inline Played playCareer(const std::string& folder, const CareerOptions& c) {
    Played p;
    {
        engine::testing::Harness h(onFolder(folder));
        DesktopJavaSide* java = installJava(folder);
        CareerPlayer::Options o;
        o.levels = c.levels;
        o.print = [&p](const std::string& line) { p.lines.push_back(line); };
        o.everyFrame = [java, &c] {
            java->update();
            if (c.everyFrame) c.everyFrame();
        };
        o.levelDone = c.levelDone;
        CareerPlayer career(o);
        p.summary = career.run();
        engine::Settings::shared().flush();
        if (c.beforeTearDown) c.beforeTearDown();
        p.alerts = h.alerts();
    }
    engine::Jni::setBackend(nullptr);
    return p;
}

inline std::string transcript(const Played& p) {
    std::string all;
    for (const std::string& l : p.lines) all += l + "\n";
    return all;
}

// A launch in a child process of its own, which writes its lines to the pipe it is given; the line
// "kill" makes the test kill it at once with SIGKILL, as a phone may.
struct Launch {
    std::vector<std::string> lines;
    bool killed = false;  // by the test's SIGKILL
    int exitCode = -1;    // when it ended by itself
};

inline Launch runKillable(const std::function<void(int fd)>& child) {
    Launch out;
    int p[2];
    if (pipe(p) != 0) {
        ADD_FAILURE() << "no pipe";
        return out;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "no fork";
        return out;
    }
    if (pid == 0) {
        close(p[0]);
        child(p[1]);
        _exit(0);
    }
    close(p[1]);
    FILE* in = fdopen(p[0], "r");
    char buf[1024];
    while (in && std::fgets(buf, sizeof buf, in)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        out.lines.push_back(line);
        if (line == "kill") {
            kill(pid, SIGKILL);
            break;
        }
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    out.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
    return out;
}

}  // namespace career_test
