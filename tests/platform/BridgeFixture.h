#pragma once
// Test support for the Java bridge: a fresh in-process Java side, the log captured, a scratch
// writable folder with the settings file, every notification the bridge posts recorded in
// order, and the bridge's statics back at their start values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BridgeState.h"
#include "engine/FakeJavaSide.h"
#include "engine/Log.h"

namespace bridge_test {

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto f = std::make_unique<engine::FakeJavaSide>();
        java = f.get();
        engine::Jni::setBackend(std::move(f));
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
        scratch.emplace();
        resetOstrel();
        recorder.emplace();
    }

    void TearDown() override {
        recorder.reset();
        engine::setLogSink({});
        engine::Jni::setBackend(nullptr);
        scratch.reset();
        resetOstrel();
    }

    const std::vector<std::string>& posted() const { return recorder->posted; }
    void clearPosted() { recorder->posted.clear(); }

    bool logged(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Every text that went to a log: the engine's lines and the Java side's "Log" calls.
    std::vector<std::string> allLogText() const {
        std::vector<std::string> out = lines;
        for (const engine::FakeJavaSide::Call& c : java->callsOf("Log"))
            for (const engine::JavaArg& a : c.args)
                if (auto s = std::get_if<std::string>(&a)) out.push_back(*s);
        return out;
    }

    // Answers the Java side's "Log" so its calls are recorded as answered.
    void acceptJavaLog() {
        java->answer(kActivity, "Log", "(Ljava/lang/String;Ljava/lang/String;)V", engine::JavaResult::ofVoid());
    }

    engine::FakeJavaSide* java = nullptr;
    std::vector<std::string> lines;
    std::optional<ScratchFolder> scratch;
    std::optional<PostRecorder> recorder;
};

}  // namespace bridge_test
