#pragma once
// Test support for the persistent services: hand-written hex fixtures, a scratch writable
// folder, and whole-file reads.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace persist_test {

// A fixture file of hex bytes: whitespace separated, '#' starts a comment, "XX*N" repeats a
// byte N times (long runs of zeros).
inline std::vector<uint8_t> hexFixture(const std::string& name) {
    std::ifstream in(std::string(TOLVARO_TEST_DATA) + "/" + name);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::vector<uint8_t> out;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            size_t star = w.find('*');
            unsigned long byte = std::stoul(w.substr(0, star), nullptr, 16);
            unsigned long times = star == std::string::npos ? 1 : std::stoul(w.substr(star + 1));
            out.insert(out.end(), times, uint8_t(byte));
        }
    }
    return out;
}

inline std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

inline bool fileExists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Runs `f` while no file may grow beyond `limit` bytes, as on a disk that fills up in the middle
// of a write (works whoever runs the test, unlike an unwritable folder).
template <class F>
auto withFileSizeLimit(rlim_t limit, F f) {
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    auto result = f();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    return result;
}

// A fresh writable folder for one test, removed afterwards; the engine's writable folder
// points at it while the object lives.
class ScratchFolder {
public:
    ScratchFolder() {
        char tmpl[] = "/tmp/persist_test_XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        EXPECT_NE(made, nullptr);
        path_ = std::string(made ? made : "/tmp") + "/";
        previous_ = engine::Files::shared().writableFolder();
        engine::Files::shared().setWritableFolder(path_);
    }
    ~ScratchFolder() {
        engine::Files::shared().setWritableFolder(previous_);
        std::string cmd = "rm -rf '" + path_ + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", path_.c_str());
    }
    const std::string& path() const { return path_; }  // with a trailing '/'

private:
    std::string path_;
    std::string previous_;
};

// A binary file that cannot be opened, for reading (no file yet) or for writing (the writable
// folder lies below a plain file), is reported through the engine's log with its path.
inline void expectOpenFailuresLogged(const ScratchFolder& folder, const std::function<bool()>& load,
                                     const std::function<bool()>& save, const std::string& fileName) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(load());
    writeBytes(folder.path() + "plain", {1});
    engine::Files::shared().setWritableFolder(folder.path() + "plain/sub");
    EXPECT_FALSE(save());
    engine::Files::shared().setWritableFolder(folder.path());
    engine::setLogSink({});
    for (const std::string& path : {folder.path() + fileName, folder.path() + "plain/sub/" + fileName})
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Could not open file: " + path), lines.end()) << path;
}

}  // namespace persist_test
