// The splash's race between the level-data downloads and their waits, on the virtual clock
// against the loopback server: when "out" plays, when the fade to the hub starts, what is
// written, what "fileDownloaded" becomes and what the next launch reads.
#include <sys/stat.h>

#include "SplashFixture.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/Weak.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelManager.h"

using namespace splash_test;

namespace {

bool onDisk(const std::string& folder, const std::string& name) {
    struct stat st;
    return ::stat((folder + name).c_str(), &st) == 0;
}

class SplashRace : public SplashLaunch {
protected:
    // The start file of three areas (12, 15, 15 levels) and a placeholder, two packs; the
    // constants and packs are the app's own.
    void serveLevelData() {
        stub.setBody(kStart, startFile(2, {12, 15, 15, 0}));
        stub.setBody(kConstant, resourceText("LevelData/Constant.plist"));
        stub.setBody(packPath(1), resourceText("LevelData/Level1.plist"));
        stub.setBody(packPath(2), resourceText("LevelData/Level2.plist"));
    }
    bool fileDownloaded() const { return engine::Settings::shared().boolOf("fileDownloaded", false); }
};

TEST_F(SplashRace, NoStartFileLeavesAfterEightSecondsAndAsksForNothingElse) {
    stub.setStatus(kStart, 404);
    SplashLayer* s = launch();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(section(s), "in");
    settle();
    EXPECT_EQ(frameOfSection(s, "wait", 100), 60u);  // "wait" loops from 1 s
    EXPECT_EQ(frameOfSection(s, "out", 600), 480u);  // 8.0 s
    EXPECT_TRUE(s->m_startFileWaitOver);
    EXPECT_FALSE(s->m_startFileArrived);
    EXPECT_EQ(frameOfFade(600), 510u);  // 8.5 s
    EXPECT_TRUE(h().logged("+File download didnt happen in allotted time"));
    h().step(10);
    EXPECT_EQ(stub.requests(), std::vector<std::string>{kStart});
    EXPECT_FALSE(fileDownloaded());
    // The tables come from the app's own copy: 5 areas of 10 levels and the placeholder.
    LevelFileStarter* starter = LevelFileStarter::getInstance();
    EXPECT_EQ(starter->m_AreaCount, 6);
    EXPECT_EQ(starter->m_TotalLevels, 50);
    EXPECT_EQ(starter->m_Rewards.size(), 50u);
    EXPECT_EQ(starter->m_AreaHeadings.back(), "ComingSoon");
}

TEST_F(SplashRace, StartFileInTimeAndLevelFilesLateLeaveAPointTwoSecondsLater) {
    serveLevelData();
    hold(kStart);
    hold(kConstant);
    SplashLayer* s = launch();
    settle(1);
    stepToFrame(149);
    arriveNextFrame(kStart);  // t = 2.5 s (frame 150)
    h().step();
    EXPECT_TRUE(s->m_startFileArrived);
    EXPECT_EQ(s->childByTag(SplashLayer::kStartFileWaitTag), nullptr);
    ASSERT_NE(s->childByTag(SplashLayer::kLevelFilesWaitTag), nullptr);
    EXPECT_EQ(frameOfSection(s, "out", 300), 156u);  // t + 0.1 s
    EXPECT_TRUE(s->m_levelFilesWaitOver);
    EXPECT_EQ(frameOfFade(300), 162u);  // t + 0.2 s
    settle(1);
    h().step(20);
    // The constants and both packs were asked for, in that order, after the start file.
    std::vector<std::string> asked;
    for (const std::string& line : h().logLines())
        if (line.rfind(SplashLayer::assetHost, 0) == 0) asked.push_back(line.substr(SplashLayer::assetHost.size()));
    EXPECT_EQ(asked, (std::vector<std::string>{kStart, kConstant, packPath(1), packPath(2)}));
    EXPECT_EQ(stub.requests().size(), 4u);
    EXPECT_FALSE(fileDownloaded());
    // The packs that came are written all the same.
    EXPECT_TRUE(onDisk(folder, "Level1.plist"));
    EXPECT_TRUE(onDisk(folder, "LevelStart.plist"));
    EXPECT_FALSE(onDisk(folder, "Constant.plist"));
    // The time-out rereads the app's own copy ("fileDownloaded" was never set): same total
    // of levels whichever way the tables were built.
    EXPECT_EQ(LevelFileStarter::getInstance()->m_TotalLevels, 50);
}

TEST_F(SplashRace, LevelFilesWithinTheWaitAreUsedFromTheNextLaunchOn) {
    serveLevelData();
    // A downloaded pack that differs from the app's: level 1 asks for 999 runs.
    std::string pack1 = resourceText("LevelData/Level1.plist");
    const std::string::size_type at = pack1.find("<key>RunsToScore</key>");
    ASSERT_NE(at, std::string::npos);
    const std::string::size_type open = pack1.find("<", at + 22), close = pack1.find("</", open + 1);
    const std::string tag = pack1.substr(open, pack1.find('>', open) - open + 1);
    pack1.replace(open, close - open, tag + "999");
    stub.setBody(packPath(1), pack1);
    for (const std::string& p : {std::string(kStart), std::string(kConstant), packPath(1), packPath(2)}) hold(p);

    SplashLayer* s = launch();
    settle(1);
    stepToFrame(89);
    arriveNextFrame(kStart);  // frame 90
    h().step();
    ASSERT_TRUE(s->m_startFileArrived);
    arriveNextFrame(kConstant);
    h().step();  // 91
    arriveNextFrame(packPath(1));
    h().step();  // 92
    EXPECT_EQ(section(s), "wait");
    arriveNextFrame(packPath(2));
    h().step();  // 93: all there, within 0.1 s
    EXPECT_TRUE(s->m_levelFilesArrived);
    EXPECT_EQ(section(s), "out");
    EXPECT_EQ(s->childByTag(SplashLayer::kLevelFilesWaitTag), nullptr);
    EXPECT_FALSE(fileDownloaded());
    EXPECT_EQ(frameOfFade(200), 99u);  // 0.1 s later
    EXPECT_TRUE(fileDownloaded());
    // The tables stay as the fresh copy gave them; the packs are recorded.
    LevelFileStarter* starter = LevelFileStarter::getInstance();
    EXPECT_EQ(starter->m_LevelsInArea, (std::vector<int>{12, 15, 15, 0}));
    EXPECT_EQ(starter->m_TotalLevels, 42);
    EXPECT_EQ(engine::Settings::shared().textOf("SaveData").substr(0, 2), "12");
    EXPECT_FALSE(h().logged("+File download didnt happen in allotted time"));
    h().step(30);

    // The next launch, on the same install, with no network: it reads what was written.
    stub.reset();
    stub.setStatus(kStart, 404);
    launchHarness();
    EXPECT_TRUE(fileDownloaded());
    SplashLayer* again = launch();
    ASSERT_NE(again, nullptr);
    settle(0);
    stepToFrame(520);
    EXPECT_EQ(LevelFileStarter::getInstance()->m_TotalLevels, 42);
    LevelManager* levels = LevelManager::getInstance();
    levels->clearLevelData();
    levels->currentLevel = 1;
    levels->loadLevelWithID(1);
    EXPECT_EQ(levels->runsToScore, 999);
}

TEST_F(SplashRace, AMissingPackLetsTheWaitDecide) {
    serveLevelData();
    stub.setStatus(packPath(2), 404);
    hold(kStart);
    SplashLayer* s = launch();
    settle(1);
    stepToFrame(29);
    arriveNextFrame(kStart);
    h().step();  // 30
    settle(0);   // the constants and pack 1 are written, pack 2 failed
    EXPECT_EQ(frameOfSection(s, "out", 100), 36u);
    EXPECT_FALSE(s->m_levelFilesArrived);
    EXPECT_EQ(frameOfFade(100), 42u);
    EXPECT_TRUE(onDisk(folder, "Constant.plist"));
    EXPECT_TRUE(onDisk(folder, "Level1.plist"));
    EXPECT_FALSE(onDisk(folder, "Level2.plist"));
    EXPECT_FALSE(fileDownloaded());
}

TEST_F(SplashRace, AFileHeldUntilTheSplashIsGoneIsWrittenWithNoCallback) {
    serveLevelData();
    hold(kStart);
    hold(packPath(2));
    SplashLayer* s = launch();
    engine::Weak<SplashLayer> alive(s);
    settle(1);
    stepToFrame(59);
    arriveNextFrame(kStart);
    h().step();  // 60
    settle(1);
    EXPECT_EQ(frameOfFade(100), 72u);
    h().step(30);  // the 0.25 s fade is over: the splash scene and its layer are gone
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_FALSE(onDisk(folder, "Level2.plist"));
    arriveNextFrame(packPath(2));
    h().step();
    EXPECT_TRUE(onDisk(folder, "Level2.plist"));
    EXPECT_FALSE(fileDownloaded());
}

TEST_F(SplashRace, AStartFileLaterThanEightSecondsIsWrittenAndNotRead) {
    serveLevelData();
    hold(kStart);
    SplashLayer* s = launch();
    settle(1);
    EXPECT_EQ(frameOfSection(s, "out", 600), 480u);
    stepToFrame(489);
    arriveNextFrame(kStart);
    h().step();  // 490: after the wait
    EXPECT_FALSE(s->m_startFileArrived);
    EXPECT_EQ(frameOfFade(600), 510u);
    EXPECT_TRUE(onDisk(folder, "LevelStart.plist"));
    EXPECT_EQ(stub.requests(), std::vector<std::string>{kStart});
    // The app's own tables, not the late file's.
    EXPECT_EQ(LevelFileStarter::getInstance()->m_TotalLevels, 50);
}

}  // namespace
