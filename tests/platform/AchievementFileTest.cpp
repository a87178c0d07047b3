// The unlocked-achievements file: its byte layout, refusals, and safe saving; and the task list
// that comes with the app.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "PersistFixtures.h"
#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Plist.h"
#include "platform/CounterNames.h"
#include "platform/GameAchivements.h"

using persist_test::fileExists;
using persist_test::hexFixture;
using persist_test::readBytes;
using persist_test::ScratchFolder;
using persist_test::writeBytes;

namespace {

using G = GameAchivements;

std::vector<uint16_t> unlockedIds() {
    return std::vector<uint16_t>(G::UnlockedAchievementIDs, G::UnlockedAchievementIDs + G::numAchievementsUnlocked);
}

class AchievementFileTest : public ::testing::Test {
protected:
    void SetUp() override { G::shutdown(); }
    void TearDown() override { G::shutdown(); }
    ScratchFolder folder;
};

TEST_F(AchievementFileTest, SavedFileMatchesTheHandWrittenLayoutAndReadsBack) {
    for (int id : {7, 300, 65535, 7}) G::addUnlockedAchivement(id);
    ASSERT_TRUE(G::saveAch());
    const std::vector<uint8_t> expected = hexFixture("achievements_3.hex");
    ASSERT_EQ(expected.size(), G::kFileSize);
    EXPECT_EQ(readBytes(G::filePath()), expected);

    G::shutdown();
    EXPECT_EQ(G::numAchievementsUnlocked, 0);
    writeBytes(G::filePath(), expected);
    G::sharedGameAchievemnts();  // making the singleton reads the file
    EXPECT_EQ(unlockedIds(), (std::vector<uint16_t>{7, 300, 65535}));
    EXPECT_TRUE(G::isAchivementUnlocked(300));
    EXPECT_TRUE(G::isAchivementUnlocked(-1));  // ids compare as unsigned 16-bit
    EXPECT_FALSE(G::isAchivementUnlocked(0));  // unused entries are not unlocked ids
}

TEST_F(AchievementFileTest, OtherVersionShortFilesAndHugeCounts) {
    G::addUnlockedAchivement(42);
    const std::vector<uint8_t> good = hexFixture("achievements_3.hex");

    std::vector<uint8_t> newer = good;
    newer[0] = 1;
    std::vector<uint8_t> shorter(good.begin(), good.end() - 1);
    for (const auto& bad : {newer, shorter, std::vector<uint8_t>{}}) {
        writeBytes(G::filePath(), bad);
        EXPECT_FALSE(G::loadAch());
        EXPECT_EQ(unlockedIds(), std::vector<uint16_t>{42});  // memory as it was
        EXPECT_EQ(readBytes(G::filePath()), bad);
    }

    std::vector<uint8_t> huge = good;
    huge[2049] = 0xD0;  // 2000 ids claimed
    huge[2050] = 0x07;
    writeBytes(G::filePath(), huge);
    ASSERT_TRUE(G::loadAch());
    EXPECT_EQ(G::numAchievementsUnlocked, G::kMaxUnlocked);
    EXPECT_TRUE(G::isAchivementUnlocked(65535));
}

TEST_F(AchievementFileTest, FailedSavesKeepTheOldFileAndTheList) {
    G::addUnlockedAchivement(7);
    ASSERT_TRUE(G::saveAch());
    const std::vector<uint8_t> old = readBytes(G::filePath());

    G::addUnlockedAchivement(300);
    EXPECT_FALSE(persist_test::withFileSizeLimit(1000, [] { return G::saveAch(); }));
    EXPECT_EQ(readBytes(G::filePath()), old);
    EXPECT_FALSE(fileExists(G::filePath() + ".tmp"));
    EXPECT_EQ(unlockedIds(), (std::vector<uint16_t>{7, 300}));

    writeBytes(folder.path() + "plain", {1});
    engine::Files::shared().setWritableFolder(folder.path() + "plain/sub");
    EXPECT_FALSE(G::saveAch());
    EXPECT_EQ(unlockedIds(), (std::vector<uint16_t>{7, 300}));

    // The list is written again at the next chance.
    engine::Files::shared().setWritableFolder(folder.path());
    ASSERT_TRUE(G::saveAch());
    G::shutdown();
    G::sharedGameAchievemnts();
    EXPECT_EQ(unlockedIds(), (std::vector<uint16_t>{7, 300}));
}

TEST_F(AchievementFileTest, AFileThatCannotBeOpenedIsReportedThroughTheLog) {
    persist_test::expectOpenFailuresLogged(folder, G::loadAch, G::saveAch, "achievements.dat");
}

TEST(AchievementList, ShippedTasksNameRealCountersWithUniqueIds) {
    const std::vector<std::string> roots = engine::Files::shared().resourceRoots();
    engine::Files::shared().setResourceRoots({TOLVARO_SOURCE_RESOURCES});
    engine::Ref<engine::List> tasks = engine::plist::readList(G::kTaskList);
    engine::Files::shared().setResourceRoots(roots);
    engine::ReleasePool::drain();  // the frame loop's drain; the holder keeps the list
    ASSERT_TRUE(tasks);
    ASSERT_GE(tasks->count(), 14u);
    std::set<int> ids;
    std::set<std::string> googleIds;
    std::set<int> counters;
    for (size_t i = 0; i < tasks->count(); ++i) {
        engine::Dict* t = tasks->atAs<engine::Dict>(i);
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->textOf("googleID"));
        int counter = counterFromTaskName(t->textOf("task"));
        EXPECT_NE(counter, 0);
        counters.insert(counter);
        EXPECT_TRUE(ids.insert(t->intOf("id")).second);
        EXPECT_GT(t->intOf("id"), 0);
        EXPECT_LT(t->intOf("id"), 65536);
        EXPECT_TRUE(googleIds.insert(t->textOf("googleID")).second);
        EXPECT_FALSE(t->textOf("googleID").empty());
        EXPECT_GT(t->intOf("quantity"), 0);
        EXPECT_TRUE(t->has("isCumulative"));
    }
    // Every counter that the game feeds has tasks; 4 and 5 are fed by nothing.
    for (int k = 1; k <= 14; ++k) {
        if (k == SIXES_HIT_IN_SESSIONS || k == FOURS_HIT_IN_SESSIONS) continue;
        EXPECT_EQ(counters.count(k), 1u) << taskNameOfCounter(k);
    }
}

}  // namespace
