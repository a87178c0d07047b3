// The level start data: the area arithmetic, the stored reward and pack strings, and which copy
// of "LevelStart.plist" is read (a downloaded one only when it is usable).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SplashFixture.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelFileStarter.h"

using splash_test::startFile;

namespace {

// GoogleTest builds a new fixture, and with it a new Harness, for each test, while the starter and
// the settings are reached through static accessors. A test puts its file in place with download()
// and then runs one of the starter's two process methods; the fields it checks hold what that call
// read.
class LevelStartData : public ::testing::Test {
protected:
    // The default open mode truncates, so a second download replaces the first. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before the
    // starter reads it.
    void download(const std::string& body) {
        std::ofstream(h.writable() + "LevelStart.plist", std::ios::binary) << body;
    }
    LevelFileStarter* starter() { return LevelFileStarter::getInstance(); }
    engine::Settings& settings() { return engine::Settings::shared(); }
    // The path from writable() must end in a separator, because download() appends the bare file
    // name to it.
    engine::testing::Harness h;
};

// The areas end at levels 12, 27 and 42, the running sums of 12, 15 and 15; the cases sit on both
// sides of these ends.
TEST_F(LevelStartData, AreasOfTwelveFifteenAndFifteenLevels) {
    download(startFile(2, {12, 15, 15}));
    starter()->processLevelInitializerFile();
    EXPECT_EQ(starter()->m_AreaCount, 3);
    EXPECT_EQ(starter()->m_TotalLevels, 42);
    struct Case {
        int level, area;
    };
    // Only the first element names Case; the list's type is deduced from it and the bare braces
    // convert to it. Levels outside 1 to 42 fall back to area 1 instead of failing.
    for (const Case c : {Case{12, 1}, {13, 2}, {42, 3}, {43, 1}, {0, 1}, {-5, 1}, {1, 1}, {27, 2}, {28, 3}})
        EXPECT_EQ(starter()->getAreaNumberForTheLevel(c.level), c.area) << c.level;
    // The argument is an area number counted from 1, and the result is the sum up to that area's
    // end: 12 + 15 = 27.
    EXPECT_EQ(starter()->getLevelsTillArea(2), 27);
    EXPECT_EQ(starter()->getLevelsTillArea(3), 42);
    for (int n : {0, 4, -1}) EXPECT_EQ(starter()->getLevelsTillArea(n), 0) << n;
    // Unlike getLevelsTillArea, this one takes an index counted from 0: 1 is the second area, and
    // 3 is already past the last of the three.
    EXPECT_EQ(starter()->getLevelsInAArea(1), 15);
    EXPECT_EQ(starter()->getLevelsInAArea(3), 0);
    EXPECT_EQ(starter()->getLevelsInAArea(-1), 0);

    struct Progress {
        int level;
        bool last, first;
    };
    // Level 1 is not reported as first: the flag is expected only on 13 and 28, which follow the
    // end of an earlier area.
    for (const Progress p : {Progress{27, true, false},
                             {28, false, true},
                             {1, false, false},
                             {12, true, false},
                             {13, false, true},
                             // Past the last level: read as the last level.
                             {43, true, false}}) {
        settings().setInt("CurrentProgress", p.level);
        EXPECT_EQ(starter()->isCurrentLevelLastForArea(), p.last) << p.level;
        EXPECT_EQ(starter()->isCurrentLevelFirstForAArea(), p.first) << p.level;
    }
    settings().setInt("CurrentProgress", 30);
    EXPECT_EQ(starter()->getAreaNumberBasedOnCurrentLevel(), 3);
    // At an area's edge the edge counter is the level; never stored, it reads 0: area 1.
    settings().setBool("CurrenProgressAtEdge", true);
    EXPECT_EQ(starter()->getAreaNumberBasedOnCurrentLevel(), 1);
    // CurrentProgress still holds 30, which would give area 3, so the answer 2 can only come from
    // the edge counter.
    settings().setInt("CurrentProgressEdgeCounter", 13);
    EXPECT_EQ(starter()->getAreaNumberBasedOnCurrentLevel(), 2);
}

// The string is indexed by level number, so character 0 belongs to no level and 40 levels need 41
// characters.
TEST_F(LevelStartData, TheRewardStringGrowsToOneMoreThanTheRewardsAndIsBoundsChecked) {
    download(startFile(1, {15, 15, 10}));  // 40 levels, 40 rewards
    starter()->processLevelInitializerFile();
    const std::string stored = settings().textOf("RewardData");
    EXPECT_EQ(stored, std::string(41, '0'));
    starter()->setStateForRewardData(40, '1');
    EXPECT_EQ(settings().textOf("RewardData").size(), 41u);
    EXPECT_EQ(settings().textOf("RewardData")[40], '1');
    EXPECT_TRUE(starter()->getStateForReward(40));
    EXPECT_FALSE(starter()->getStateForReward(39));
    // Outside 1..40 nothing is read or written.
    for (int level : {0, 41, -1, 1000}) {
        // The read comes before the write, and the comparison after the loop proves the writes
        // were dropped: a write at 0 would change the first character, one at 41 the length.
        EXPECT_FALSE(starter()->getStateForReward(level)) << level;
        starter()->setStateForRewardData(level, '1');
    }
    EXPECT_EQ(settings().textOf("RewardData"), std::string(40, '0') + "1");
    // Rewards are indexed from 0, so the 40 rewards end at 39 and index 40 already yields the
    // zeroed reward.
    for (int index : {-1, 40, 100}) {
        const rewardData r = starter()->getRewarData(index);
        EXPECT_EQ(r.Rewardtype, 0);
        EXPECT_EQ(r.Quantity, 0);
        EXPECT_EQ(r.NextLevel, 0);
    }
    // A longer stored string is never shortened.
    settings().setText("RewardData", std::string(60, '1'));
    // Sixty characters are more than either level file asks for, 41 for the download or 51 for the
    // app's 50 rewards, so the outcome does not depend on which copy is read.
    starter()->processLevelMenuItemData();
    EXPECT_EQ(settings().textOf("RewardData"), std::string(60, '1'));
}

TEST_F(LevelStartData, ThePacksFetchedAreOneToNAndTheirEntriesAreRecordedAfterADownload) {
    // Integers and strings are mixed on purpose, since both spellings of a number must be read.
    // The file also has to pass the usability checks: three levels give up to nine stars, and it
    // asks for six.
    download(
        "<plist version=\"1.0\"><dict><key>LevelToDownload</key><array><integer>4</integer><string>7</string>"
        "<integer>12</integer></array><key>LevelData</key><array><dict><key>NoOfLevelInArea</key><string>3</string>"
        "<key>AreaHeading</key><string>One</string><key>StarsToUnlock</key><integer>6</integer></dict></array>"
        "<key>RewardList</key><array><dict><key>Rewardtype</key><integer>13</integer><key>Quantity</key>"
        "<string>2</string></dict></array></dict></plist>");
    starter()->processLevelInitializerFile();
    // Only the length of the list counts here: three entries give packs 1, 2 and 3, not 4, 7 and
    // 12.
    EXPECT_EQ(starter()->m_LevelIdsToFetch, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(starter()->m_LevelsInArea, std::vector<int>{3});
    EXPECT_EQ(starter()->m_StarsToUnlock, std::vector<int>{6});
    EXPECT_EQ(starter()->m_AreaHeadings, std::vector<std::string>{"One"});
    EXPECT_EQ(starter()->getRewarData(0).Rewardtype, 13);
    EXPECT_EQ(starter()->getRewarData(0).Quantity, 2);
    EXPECT_EQ(settings().textOf("SaveData"), "000000000000000000000000000000000000");
    starter()->saveString();
    // Each entry takes one character from the front: 4, 7, and a 1 for the 12. The fourth is still
    // the old '0', and the length stays 36.
    EXPECT_EQ(settings().textOf("SaveData").substr(0, 4), "4710");
    EXPECT_EQ(settings().textOf("SaveData").size(), 36u);
}

// The start file `file` with its first reward replaced.
std::string withFirstReward(std::string file, int type, int quantity, int next) {
    // This must match the text startFile writes character for character; find() then stops at the
    // reward of level 1.
    const std::string first = "<dict><key>Rewardtype</key><integer>0</integer></dict>";
    const size_t at = file.find(first);
    EXPECT_NE(at, std::string::npos);
    // The parameter is a copy, so the caller's file stays intact for the next case. If the search
    // found nothing, replace() throws std::out_of_range and the test cannot go on with an
    // unchanged file.
    return file.replace(at, first.size(),
                        "<dict><key>Rewardtype</key><integer>" + std::to_string(type) +
                            "</integer><key>Quantity</key><integer>" + std::to_string(quantity) +
                            "</integer><key>NextLevel</key><integer>" + std::to_string(next) + "</integer></dict>");
}

TEST_F(LevelStartData, ADownloadedCopyThatIsNotUsableIsTreatedAsAbsent) {
    // Serves twice: as the base of the reward cases, which then differ from a usable file in one
    // reward only, and as the usable copy at the end.
    const std::string good = startFile(2, {12, 15, 15, 0});
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"not a property list", "<html>captive portal</html>"},
        {"empty", ""},
        {"no RewardList",
         "<plist version=\"1.0\"><dict><key>LevelToDownload</key><array/><key>LevelData</key>"
         "<array><dict/></array></dict></plist>"},
        {"an empty LevelData",
         "<plist version=\"1.0\"><dict><key>LevelToDownload</key><array/><key>LevelData</key>"
         "<array/><key>RewardList</key><array/></dict></plist>"},
        {"LevelData not an array",
         "<plist version=\"1.0\"><dict><key>LevelToDownload</key><array/>"
         "<key>LevelData</key><string>x</string><key>RewardList</key><array/></dict></plist>"},
        {"an area of two billion levels", startFile(1, {12, 2000000000, 0})},
        {"a negative area", startFile(1, {12, -3, 0})},
        {"a thousand packs to fetch", startFile(1000, {12, 0})},
        // The map's page has fifteen cells.
        {"an area of sixteen levels", startFile(1, {12, 16, 0})},
        // Area 1 has one level (three stars at most) and asks for five.
        {"more stars to unlock than the levels give", startFile(1, {1, 0})},
        {"a negative reward quantity", withFirstReward(good, 1, -27, 0)},
        {"a reward of two billion cards", withFirstReward(good, 13, 2000000000, 0)},
        {"a reward of an unknown kind", withFirstReward(good, 14, 2, 0)},
        {"a next reward past the last level", withFirstReward(good, 0, 0, 43)},
    };
    // Without this flag processLevelMenuItemData would not look at the download, and its checks in
    // the loop would pass for the wrong reason.
    settings().setBool("fileDownloaded", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        download(c.body);
        // The ids and the log are emptied so that the five packs and the message must come from
        // this case and not from the one before.
        starter()->m_LevelIdsToFetch.clear();
        h.clearLog();
        starter()->processLevelInitializerFile();
        EXPECT_TRUE(h.logged("the bundled copy is used"));
        // The app's own copy: five areas of ten levels and the placeholder, five packs.
        EXPECT_EQ(starter()->m_AreaCount, 6);
        EXPECT_EQ(starter()->m_TotalLevels, 50);
        EXPECT_EQ(starter()->m_LevelIdsToFetch.size(), 5u);
        // The second way in has to refuse the same body too, with one reward for each of the 50
        // levels.
        starter()->processLevelMenuItemData();
        EXPECT_EQ(starter()->m_AreaCount, 6);
        EXPECT_EQ(starter()->m_TotalLevels, 50);
        EXPECT_EQ(starter()->m_Rewards.size(), 50u);
    }
    // A usable copy is read only while "fileDownloaded" is set.
    download(good);
    // The totals tell the copies apart: 12 + 15 + 15 + 0 = 42 for the download, 50 for the app's
    // own.
    starter()->processLevelMenuItemData();
    EXPECT_EQ(starter()->m_TotalLevels, 42);
    settings().setBool("fileDownloaded", false);
    starter()->processLevelMenuItemData();
    EXPECT_EQ(starter()->m_TotalLevels, 50);
}

TEST_F(LevelStartData, TheAppsOwnCopyCoversTheShippedLevels) {
    starter()->processLevelMenuItemData();
    // Fatal, because back() and the indexing of the star list further down need the six areas to
    // exist.
    ASSERT_EQ(starter()->m_AreaCount, 6);
    EXPECT_EQ(starter()->m_AreaHeadings.back(), "ComingSoon");
    EXPECT_EQ(starter()->getLevelsTillArea(5), 50);
    ASSERT_EQ(starter()->m_Rewards.size(), 50u);
    // Every level without a reward points at a later level that has one.
    for (int level = 1; level <= 50; ++level) {
        const rewardData r = starter()->getRewarData(level - 1);
        EXPECT_GE(r.Rewardtype, 0);
        EXPECT_LE(r.Rewardtype, 13);
        if (r.Rewardtype == 0) {
            EXPECT_GT(r.NextLevel, level);
            // A NextLevel past 50 is caught here as well: it yields the zeroed reward, whose type
            // is 0. Level 50 must therefore carry a reward itself.
            EXPECT_NE(starter()->getRewarData(r.NextLevel - 1).Rewardtype, 0) << level;
        } else {
            EXPECT_GT(r.Quantity, 0) << level;
        }
    }
    // Each area's stars can be earned: at most three per level up to its end.
    for (int area = 1; area <= 5; ++area)
        EXPECT_LE(starter()->m_StarsToUnlock[size_t(area - 1)], 3 * starter()->getLevelsTillArea(area)) << area;
}

}  // namespace
