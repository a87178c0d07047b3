// The log's warnings: every line reaches the log, and the lines that say something went wrong
// (warnings, missing resources, message boxes nobody shows) also reach the warning sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

struct Sinks {
    std::vector<std::string> log, warnings;
    Sinks() {
        engine::setLogSink([this](const std::string& l) { log.push_back(l); });
        engine::setWarningSink([this](const std::string& l) { warnings.push_back(l); });
    }
    ~Sinks() {
        engine::setLogSink({});
        engine::setWarningSink({});
        engine::setAlertSink({});
        engine::clearMisses();
    }
};

}  // namespace

TEST(Log, WarningsReachTheLogAndTheWarningSinkOtherLinesOnlyTheLog) {
    Sinks s;
    engine::log("++Load %d", 3);
    engine::warn("settings: %s is corrupt; starting empty\n", "a.xml");
    engine::recordMiss("file", "GameUI/None.ccbi");
    engine::alertBox("Screen.h function:bindMember line:2", "Assert error");
    const std::string longLine(3000, 'x');
    engine::warn("%s", longLine.c_str());
    const std::vector<std::string> warnings = {"settings: a.xml is corrupt; starting empty",
                                               "missing file: GameUI/None.ccbi",
                                               "[Assert error] Screen.h function:bindMember line:2", longLine};
    EXPECT_EQ(s.warnings, warnings);
    std::vector<std::string> all = {"++Load 3"};
    all.insert(all.end(), warnings.begin(), warnings.end());
    EXPECT_EQ(s.log, all);

    // A message box that a host shows is not logged.
    std::vector<std::string> boxes;
    engine::setAlertSink([&boxes](const std::string& text, const std::string&) { boxes.push_back(text); });
    engine::alertBox("shown", "Assert error");
    EXPECT_EQ(boxes, std::vector<std::string>{"shown"});
    EXPECT_EQ(s.warnings.size(), warnings.size());
    EXPECT_EQ(s.log.size(), all.size());
}
