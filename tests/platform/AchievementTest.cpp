// Achievement tasks driven by the analytics counters: unlocking once, in file order, through the
// bridge to the Java side, and not again after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PersistFixtures.h"
#include "engine/Counted.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Jni.h"
#include "platform/Analytics.h"
#include "platform/CounterNames.h"
#include "platform/GameAchivements.h"
#include "platform/Inventory.h"

using persist_test::readBytes;
using persist_test::ScratchFolder;

namespace {

constexpr const char* kActivity = "com/qor/games/tolvaro/Tolvaro";
constexpr const char* kUnlockSig = "(Ljava/lang/String;)V";

struct Recorder : GameAchivementsListener {
    std::vector<std::string> ids;
    void achivementUnlocked(Task task) override { ids.push_back(task.googleID); }
};

class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        roots_ = engine::Files::shared().resourceRoots();
        engine::Files::shared().setResourceRoots({std::string(TOLVARO_TEST_DATA) + "/achievements"});
        auto fake = std::make_unique<engine::FakeJavaSide>();
        java = fake.get();
        java->answer(kActivity, "isLoggedInGoogle", "()Z", engine::JavaResult::ofBool(true));
        java->answer(kActivity, "unlockAchievement", kUnlockSig, engine::JavaResult::ofVoid());
        engine::Jni::setBackend(std::move(fake));
        restart();
    }
    void TearDown() override {
        GameAchivements::shutdown();
        Analytics::shutdown();
        engine::Jni::setBackend(nullptr);
        engine::Files::shared().setResourceRoots(roots_);
        engine::ReleasePool::drain();
    }
    // What a start of the app does: fresh counters, the unlocked list, then the task list.
    void restart() {
        GameAchivements::shutdown();
        Analytics::shutdown();
        GameAchivements::sharedGameAchievemnts()->load();
    }
    // The achievement ids that reached the Java side, in order.
    std::vector<std::string> unlocked() const {
        std::vector<std::string> ids;
        for (const auto& c : java->callsOf("unlockAchievement")) {
            EXPECT_EQ(c.sig, kUnlockSig);
            EXPECT_FALSE(c.instance);
            ids.push_back(std::get<std::string>(c.args.at(0)));
        }
        return ids;
    }
    static size_t taskCount() {
        size_t n = 0;
        for (int k = 0; k < Analytics::kCounters; ++k)
            n += GameAchivements::sharedGameAchievemnts()->tasksOf(Counters(k)).size();
        return n;
    }
    static Analytics* a() { return Analytics::sharedAnalytics(); }

    ScratchFolder folder;
    engine::FakeJavaSide* java = nullptr;
    std::vector<std::string> roots_;
};

TEST_F(AchievementTest, TenthFourUnlocksOnceAndIsSaved) {
    for (int i = 0; i < 9; ++i) a()->addValue(FOURS_HIT, 1);
    EXPECT_TRUE(unlocked().empty());
    a()->addValue(FOURS_HIT, 1);
    EXPECT_EQ(unlocked(), std::vector<std::string>{"G_FOURS_10"});
    EXPECT_TRUE(GameAchivements::sharedGameAchievemnts()->tasksOf(FOURS_HIT).empty());
    EXPECT_TRUE(GameAchivements::isAchivementUnlocked(1));

    const std::vector<uint8_t> file = readBytes(GameAchivements::filePath());
    ASSERT_EQ(file.size(), GameAchivements::kFileSize);
    EXPECT_EQ(file[0], 0);
    EXPECT_EQ(file[1], 1);  // first id
    EXPECT_EQ(file[2], 0);
    EXPECT_EQ(file[2049], 1);  // one id unlocked
    EXPECT_EQ(file[2050], 0);

    for (int i = 0; i < 20; ++i) a()->addValue(FOURS_HIT, 1);
    EXPECT_EQ(unlocked().size(), 1u);
}

TEST_F(AchievementTest, TasksOfOneCounterUnlockInFileOrderInOneCheck) {
    Recorder listener;
    GameAchivements::sharedGameAchievemnts()->addListener(&listener);
    GameAchivements::sharedGameAchievemnts()->addListener(&listener);  // ignored
    a()->setValue(SIXES_HIT, 12);
    const std::vector<std::string> expected{"G_SIXES_10", "G_SIXES_5"};
    EXPECT_EQ(unlocked(), expected);
    EXPECT_EQ(listener.ids, expected);
    ASSERT_EQ(GameAchivements::sharedGameAchievemnts()->tasksOf(SIXES_HIT).size(), 1u);
    EXPECT_EQ(GameAchivements::sharedGameAchievemnts()->tasksOf(SIXES_HIT)[0].quantity, 20u);
    EXPECT_EQ(GameAchivements::numAchievementsUnlocked, 2);
    EXPECT_EQ(GameAchivements::UnlockedAchievementIDs[0], 2);
    EXPECT_EQ(GameAchivements::UnlockedAchievementIDs[1], 3);

    GameAchivements::sharedGameAchievemnts()->removeListener(&listener);
    a()->addValue(SIXES_HIT, 8);
    EXPECT_EQ(unlocked().back(), "G_SIXES_20");
    EXPECT_EQ(listener.ids.size(), 2u);
}

TEST_F(AchievementTest, StreakSetBackToZeroUnlocksNothing) {
    a()->setValue(WICKETS_IN_ROW, 2);
    a()->setValue(WICKETS_IN_ROW, 0);
    a()->setValue(WICKETS_IN_ROW, 1);
    EXPECT_TRUE(unlocked().empty());
    a()->addValue(WICKETS_IN_ROW, 2);
    EXPECT_EQ(unlocked(), std::vector<std::string>{"G_WICKETS_3"});
}

TEST_F(AchievementTest, CumulativeTaskReadsTheAccumulatedValue) {
    // The value since the start wraps at 65536; the accumulated value does not.
    a()->addValue(RUNS_IN_TOTAL_SESSIONS, 60000);
    a()->addValue(RUNS_IN_TOTAL_SESSIONS, 9999);
    EXPECT_TRUE(unlocked().empty());
    a()->addValue(RUNS_IN_TOTAL_SESSIONS, 1);
    EXPECT_EQ(a()->getValue(RUNS_IN_TOTAL_SESSIONS), 70000u - 65536u);
    EXPECT_EQ(a()->getAccumValue(RUNS_IN_TOTAL_SESSIONS), 70000u);
    EXPECT_EQ(unlocked(), std::vector<std::string>{"G_RUNS_70000"});
}

TEST_F(AchievementTest, RestartDoesNotLoadOrUnlockAnUnlockedTaskAgain) {
    EXPECT_EQ(taskCount(), 6u);  // the entry that names no counter is left out
    for (int i = 0; i < 10; ++i) a()->addValue(FOURS_HIT, 1);
    a()->setValue(SIXES_HIT, 5);
    ASSERT_EQ(unlocked().size(), 2u);

    restart();
    EXPECT_EQ(GameAchivements::numAchievementsUnlocked, 2);
    EXPECT_EQ(taskCount(), 4u);
    EXPECT_TRUE(GameAchivements::sharedGameAchievemnts()->tasksOf(FOURS_HIT).empty());
    EXPECT_EQ(a()->getValue(FOURS_HIT), 0u);
    for (int i = 0; i < 10; ++i) a()->addValue(FOURS_HIT, 1);
    a()->setValue(SIXES_HIT, 10);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"G_FOURS_10", "G_SIXES_5", "G_SIXES_10"}));
}

TEST_F(AchievementTest, UnlockLeavesTheInventoryFileAlone) {
    Inventory::setItemCount(Inventory::ITEM_POWERPLAY, 4);
    ASSERT_TRUE(Inventory::saveToFile(Inventory::filePath()));
    const std::vector<uint8_t> inventory = readBytes(Inventory::filePath());
    a()->setValue(SIXES_HIT, 20);
    EXPECT_EQ(unlocked().size(), 3u);
    EXPECT_NE(GameAchivements::filePath(), Inventory::filePath());
    EXPECT_EQ(readBytes(Inventory::filePath()), inventory);
    Inventory::setItemCount(Inventory::ITEM_POWERPLAY, 0);
}

TEST_F(AchievementTest, FullUnlockedListStillUnlocksOnTheService) {
    for (int id = 1000; id < 1000 + GameAchivements::kMaxUnlocked; ++id) GameAchivements::addUnlockedAchivement(id);
    ASSERT_EQ(GameAchivements::numAchievementsUnlocked, GameAchivements::kMaxUnlocked);
    a()->setValue(WICKETS_IN_ROW, 3);
    EXPECT_EQ(unlocked(), std::vector<std::string>{"G_WICKETS_3"});
    EXPECT_EQ(GameAchivements::numAchievementsUnlocked, GameAchivements::kMaxUnlocked);
    EXPECT_FALSE(GameAchivements::isAchivementUnlocked(6));
    EXPECT_TRUE(GameAchivements::sharedGameAchievemnts()->tasksOf(WICKETS_IN_ROW).empty());
    EXPECT_EQ(readBytes(GameAchivements::filePath()).size(), GameAchivements::kFileSize);
}

TEST_F(AchievementTest, CountersOutsideTheTableAreIgnored) {
    for (int k : {-1, 24, 1000}) {
        a()->addValue(Counters(k), 5);
        a()->setValue(Counters(k), 5);
        EXPECT_EQ(a()->getValue(Counters(k)), 0u);
        EXPECT_EQ(a()->getAccumValue(Counters(k)), 0u);
    }
    EXPECT_TRUE(unlocked().empty());
}

TEST(CounterNames, TheFourteenTaskNames) {
    EXPECT_EQ(counterFromTaskName("FOURS_HIT"), FOURS_HIT);
    EXPECT_EQ(counterFromTaskName("STARS_COUNT"), STARS_COUNT);
    EXPECT_EQ(counterFromTaskName("USE_POWERCARD_SESSIONS"), USE_POWERCARD_SESSIONS);
    for (const char* other : {"", "BLOCKERS_DESTROYED", "fours_hit", "FOURS_HIT "})
        EXPECT_EQ(counterFromTaskName(other), 0) << other;
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(counterFromTaskName(taskNameOfCounter(k)), k);
    EXPECT_EQ(taskNameOfCounter(15), "");
}

}  // namespace
