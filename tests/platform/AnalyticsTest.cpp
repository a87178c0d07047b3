// The analytics counters' own file of accumulated values (kept for a later use; the game does
// not call it yet).
#include <gtest/gtest.h>

#include "PersistFixtures.h"
#include "platform/Analytics.h"
#include "platform/GameAchivements.h"

using persist_test::readBytes;
using persist_test::writeBytes;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameAchivements::shutdown();  // no task list: counters change nothing else
        Analytics::shutdown();
    }
    void TearDown() override {
        Analytics::shutdown();
        GameAchivements::shutdown();
    }
    persist_test::ScratchFolder folder;
};

TEST_F(AnalyticsTest, AccumulatedValuesRoundTripThroughTheirFile) {
    Analytics* a = Analytics::sharedAnalytics();
    a->addValue(APP_OPENS, 3);
    a->setValue(SIXES_IN_ROW, 0x1234);
    ASSERT_TRUE(a->save());
    const std::vector<uint8_t> file = readBytes(folder.path() + "analytics.dat");
    ASSERT_EQ(file.size(), Analytics::kFileSize);
    EXPECT_EQ(file[0], 0);
    EXPECT_EQ(file[1 + 4 * APP_OPENS], 3);
    EXPECT_EQ(file[1 + 4 * SIXES_IN_ROW], 0x34);
    EXPECT_EQ(file[2 + 4 * SIXES_IN_ROW], 0x12);

    Analytics::shutdown();
    a = Analytics::sharedAnalytics();
    ASSERT_TRUE(a->load());
    EXPECT_EQ(a->getAccumValue(APP_OPENS), 3u);
    EXPECT_EQ(a->getAccumValue(SIXES_IN_ROW), 0x1234u);
    EXPECT_EQ(a->getValue(APP_OPENS), 0u);  // the values since the start are not stored

    std::vector<uint8_t> other = file;
    other[0] = 1;
    other[1 + 4 * APP_OPENS] = 9;
    writeBytes(folder.path() + "analytics.dat", other);
    EXPECT_FALSE(a->load());
    EXPECT_EQ(a->getAccumValue(APP_OPENS), 3u);
}

TEST_F(AnalyticsTest, ResetsClearOnlyTheValuesSinceTheStart) {
    Analytics* a = Analytics::sharedAnalytics();
    for (int k = FOURS_HIT; k <= WICKETS_IN_ROW; ++k) a->addValue(Counters(k), 5);
    a->resetValues(FOURS_HIT, WICKETS_IN_ROW);
    EXPECT_EQ(a->getValue(FOURS_HIT), 0u);
    EXPECT_EQ(a->getValue(SIXES_HIT), 0u);
    EXPECT_EQ(a->getValue(WICKETS_IN_ROW), 5u);
    a->resetValue(WICKETS_IN_ROW);
    EXPECT_EQ(a->getValue(WICKETS_IN_ROW), 0u);
    EXPECT_EQ(a->getAccumValue(WICKETS_IN_ROW), 5u);
}

}  // namespace
