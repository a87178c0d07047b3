// The challenge career: the XP a settled challenge gives, the levels it reaches, how long a
// challenge stays open, the two career files and the shared screenshot.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <climits>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "challenges/BotGenerator.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "economy/FriendPicture.h"
#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Plist.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace {

using engine::JavaResult;

// The shipped thresholds, read straight from the resource.
int shippedThreshold(int level) {
    // A table that can't be read gives -1, which matches no real threshold, so a missing resource
    // shows as a failed comparison instead of a null dereference. Reading here and not through
    // PlayerProfile keeps the expected values independent of the code under test.
    engine::Dict* d = engine::plist::readDict(PlayerProfile::kLevelXpFile);
    return d ? std::atoi(d->textOf(std::to_string(level)).c_str()) : -1;
}

// A file that can't be opened reads as an empty string, so a missing file and an empty one look
// the same to the caller. Binary mode keeps every byte, which the PNG check relies on.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the text is on disk before the profile loads it.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One received challenge as the current record of the challenge engine.
void currentRecord(const std::map<std::string, std::string>& record) {
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    // The whole list is replaced, so index 0 is the only record and nothing from an earlier call
    // remains. A result settled afterwards takes the opponent's name, picture and timestamp from
    // here.
    challenges->records = {record};
    challenges->currentIndex = 0;
}

}  // namespace

// xpToBeAddedP1 takes a difference in runs and xpToBeAddedP2 one in balls. A win pays a base of
// 200, 300 or 500 for difficulty 0, 1 or 2 plus a bonus that grows with the difference and is held
// between 0 and the base.
TEST(PlayerProfileXp, GainsByDifficultyAndDifferenceStayBetweenBaseAndTwiceBase) {
    struct Row {
        bool byBalls;
        int result, difficulty, d, xp;
    };
    // Worked from the rows: 4 runs at difficulty 0 give 200 + 4 * 20 = 280, and 15 runs would add
    // 300 but are held to 200, hence 400. By balls, 2 at difficulty 1 give 300 + 2 * 75 = 450.
    // Results 2 and 3 pay a small fixed-looking share, such as 20 of 200 or 75 of 300. A loss,
    // result 4 and a difficulty outside 0 to 2 pay nothing.
    const Row rows[] = {
        {false, PlayerProfile::WON, 0, 4, 280},
        {false, PlayerProfile::WON, 0, 15, 400},
        {true, PlayerProfile::WON, 1, 2, 450},
        {false, PlayerProfile::WON, 2, 0, 500},
        {true, PlayerProfile::WON, 2, 0, 500},
        {false, PlayerProfile::WON, 1, 7, 510},
        {true, PlayerProfile::WON, 0, 3, 380},
        // differences from a message: huge ones give the whole bonus, negative ones none
        {false, PlayerProfile::WON, 0, INT_MAX, 400},
        {true, PlayerProfile::WON, 2, INT_MAX, 1000},
        {false, PlayerProfile::WON, 1, -5, 300},
        {true, PlayerProfile::WON, 2, INT_MIN, 500},
        {false, PlayerProfile::LOST, 2, 50, 0},
        {true, PlayerProfile::LOST, 0, 3, 0},
        {false, 2, 0, 9, 20},
        {true, 2, 1, 9, 75},
        {false, 3, 1, 9, 75},
        {true, 3, 2, 9, 100},
        {false, 4, 1, 9, 0},
        {false, PlayerProfile::WON, 3, 4, 0},
        {true, PlayerProfile::WON, -1, 4, 0},
    };
    for (const Row& r : rows) {
        // The rows share one EXPECT line, so the trace is what tells which of them failed.
        SCOPED_TRACE(testing::Message() << (r.byBalls ? "balls" : "runs") << " result " << r.result << " difficulty "
                                        << r.difficulty << " d " << r.d);
        const int xp = r.byBalls ? PlayerProfile::xpToBeAddedP2(r.result, r.difficulty, r.d)
                                 : PlayerProfile::xpToBeAddedP1(r.result, r.difficulty, r.d);
        EXPECT_EQ(xp, r.xp);
    }
}

// Start and end XP of a level are neighbouring entries of the table: level 1 runs from threshold 1
// to threshold 2. Level 25 is the last, so its end equals its start.
TEST(PlayerProfileLevels, ThresholdsComeFromTheTableAndAWinRaisesOneLevelAtMost) {
    engine::testing::Harness h;
    PlayerProfile* profile = PlayerProfile::getInstance();
    // Without the table nothing levels up and every threshold reads 0.
    EXPECT_FALSE(profile->isLevelUp(1, INT_MAX));
    EXPECT_EQ(profile->getEndXpValue(1), 0);

    // From here on the table is loaded. With no saved file the player's record is made too, at 250
    // XP, which is exactly the threshold of level 1.
    profile->initUserProfile();
    const int t2 = shippedThreshold(2), t3 = shippedThreshold(3), t25 = shippedThreshold(25);
    EXPECT_EQ(shippedThreshold(1), 250);
    EXPECT_EQ(profile->userInfo->XP, 250);
    EXPECT_EQ(profile->getStartXpValue(1), 250);
    EXPECT_EQ(profile->getEndXpValue(1), t2);
    EXPECT_EQ(profile->getStartXpValue(25), t25);
    EXPECT_EQ(profile->getEndXpValue(25), t25);
    // A level above the last one reads the last threshold instead of a missing entry.
    EXPECT_EQ(profile->getStartXpValue(40), t25);
    // Thresholds must rise strictly: two equal ones would make a level with no XP between its
    // start and its end.
    for (int level = 2; level <= 25; ++level) EXPECT_LT(shippedThreshold(level - 1), shippedThreshold(level)) << level;

    // Reaching the threshold exactly is enough, one XP less is not. From level 25 no amount of XP
    // leads further, and a level of INT_MAX must not be turned into level + 1, which would
    // overflow.
    EXPECT_TRUE(profile->isLevelUp(24, t25));
    EXPECT_FALSE(profile->isLevelUp(24, t25 - 1));
    EXPECT_FALSE(profile->isLevelUp(25, INT_MAX));
    EXPECT_FALSE(profile->isLevelUp(INT_MAX, INT_MAX));

    // The reference stays good through this test because the record is only assigned to, as by me
    // = PlayerInfo() below. Resetting userInfo would leave it dangling.
    PlayerInfo& me = *profile->userInfo;
    me.level = 24;
    // 100 short of the last threshold, so a gain of 100 lands exactly on it and raises 24 to 25.
    // The million that follows has no level left to reach.
    me.XP = t25 - 100;
    profile->updateUserProfileAfterWinning(100);
    EXPECT_EQ(me.level, 25);
    profile->updateUserProfileAfterWinning(1000000);
    EXPECT_EQ(me.level, 25);

    // Enough for two levels: one.
    me = PlayerInfo();
    // A fresh record starts at 250 XP, so this gain ends at 250 + t3 - 250 + 10 = t3 + 10. That is
    // past the thresholds of levels 2 and 3, yet the level goes from 1 to 2 only.
    profile->updateUserProfileAfterWinning(t3 - 250 + 10);
    EXPECT_EQ(me.level, 2);
    EXPECT_EQ(me.XP, t3 + 10);
    EXPECT_EQ(me.matwon, 1);
    EXPECT_EQ(me.totmat, 1);
    // A loss adds its gain and never changes the level.
    profile->updateUserProfileAfterLoosing(0);
    EXPECT_EQ(me.level, 2);
    EXPECT_EQ(me.matlost, 1);
    EXPECT_EQ(me.totmat, 2);

    // Counts and XP saturate rather than wrap.
    me.XP = INT_MAX - 5;
    me.matwon = INT_MAX;
    profile->updateUserProfileAfterWinning(1000);
    EXPECT_EQ(me.XP, INT_MAX);
    EXPECT_EQ(me.matwon, INT_MAX);
}

// Guards the pace of the career, which depends on the XP gains and the threshold table together: a
// change to either can push the levels out of these bounds.
TEST(PlayerProfileLevels, APlayerWhoWinsHalfTheirChallengesReachesLevelTenInAboutForty) {
    engine::testing::Harness h;
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    currentRecord({{"sendername", "Ravi"}, {"senderfbid", "fb7"}, {"targetscore", "40"}});
    int levelTen = 0, levelTwentyFive = 0;
    // The loop ends with the challenge that reaches level 25. If 400 are not enough,
    // levelTwentyFive stays 0 and the lower bound below fails.
    for (int n = 1; n <= 400 && !levelTwentyFive; ++n) {
        // Medium challenges, won by 5 runs and lost in turn.
        if (n % 2)
            profile->updateProfileAfterWinning("fb7", 5, 0, 1, false);
        else
            profile->updateProfileAfterLosing("fb7", 5, 0, 1, false);
        // Comparing with == can't step over level 10, because a win raises the level by one at
        // most. The first test of levelTen keeps the earliest challenge and not the last one
        // played at that level.
        if (!levelTen && profile->userInfo->level == 10) levelTen = n;
        if (profile->userInfo->level == 25) levelTwentyFive = n;
    }
    EXPECT_GE(levelTen, 30);
    EXPECT_LE(levelTen, 50);
    EXPECT_GE(levelTwentyFive, 120);
    // Wins and losses alike add to the opponent's total, and the loop stops at levelTwentyFive, so
    // the record made by the first result must have counted each later one exactly once.
    EXPECT_EQ(profile->opponents.at("fb7").totmat, levelTwentyFive);
}

// The time left is given in hours and falls from 48 to 0. A stamp up to an hour in the future
// still gets the full 48, while one further ahead is treated as expired.
TEST(PlayerProfileTime, AChallengeIsOpenFortyEightHoursAndAFastClockDoesNotExpireIt) {
    engine::testing::Harness h;
    const long long now = engine::Clock::shared().wallTime();
    struct Row {
        long long stamp;
        double hours;
    };
    // A challenge sent 47 and a half hours ago has 0.5 left, and at exactly 48 hours it is over.
    // One hour ahead is still accepted, two hours are not. With LLONG_MIN and LLONG_MAX a careless
    // subtraction from the present time could overflow.
    const Row rows[] = {
        {now, 48},        {now - 47 * 3600 - 1800, 0.5}, {now - 49 * 3600, 0}, {now - 48 * 3600, 0}, {now + 1800, 48},
        {now + 3600, 48}, {now + 2 * 3600, 0},           {LLONG_MAX, 0},       {LLONG_MIN, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stamp);
        // The tolerance is 0.0001 hours, or 0.36 seconds, so the clock may not move on by a whole
        // second between reading now and this call.
        EXPECT_NEAR(PlayerProfile::getInstance()->getTimeLeftForChallange(r.stamp), r.hours, 1e-4);
    }
}

// Each result is written twice, once from either side: the player's win is the opponent's loss and
// the other way round, and both totals grow by one.
TEST(PlayerProfileResults, ASettledChallengeCountsForBothSidesOnce) {
    engine::testing::Harness h;
    // The sign-in is answered before any result is settled, as the win below is expected to reach
    // the leaderboard.
    h.java()->answer(LeanPlumVariable::kActivityClass, "isLoggedInGoogle", "()Z", JavaResult::ofBool(true));
    Ostrel::qorid = "q1";
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();

    // A friend not yet among the opponents: made from the record's name and picture.
    currentRecord({{"sendername", "Ana"},
                   {"senderfbid", "fb42"},
                   {"fbimgurl", "http://p/Bots/1.png"},
                   {"targetscore", "2147483647"},
                   {"timestamp", "1798675000"}});
    // The arguments are the opponent's id, the runs, the balls, the difficulty and whether balls
    // decide. INT_MAX runs bring the full bonus, so the gain is 200 + 200 = 400.
    profile->updateProfileAfterWinning("fb42", INT_MAX, 0, 0, false);
    const PlayerInfo& ana = profile->opponents.at("fb42");
    EXPECT_EQ(ana.name, "Ana");
    EXPECT_EQ(ana.fburl, "http://p/Bots/1.png");
    // The address contains "Bots/1.png" but is not equal to it, so Ana counts as a friend and is
    // kept under her id.
    EXPECT_FALSE(ana.bot);
    EXPECT_EQ(ana.oppid, "fb42");
    EXPECT_EQ(ana.matlost, 1);
    EXPECT_EQ(ana.matwon, 0);
    EXPECT_EQ(ana.totmat, 1);
    EXPECT_EQ(profile->userInfo->matwon, 1);
    EXPECT_EQ(profile->userInfo->XP, 250 + 400);

    const auto board = h.java()->callsOf("updateLeaderboardScore");
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].args[1], engine::JavaArg(std::string("1")));
    auto counters = h.java()->callsOf("logCounter");
    ASSERT_EQ(counters.size(), 1u);
    // The whole argument list is compared, so order matters. The fifth entry is the score made:
    // target 2147483647 plus a margin of 2147483647 gives 4294967294, which doesn't fit an int and
    // has to be summed in a wider type.
    const std::vector<engine::JavaArg> won = {std::string("challenge_completed"),
                                              std::string("q1"),
                                              std::string("1798675000"),
                                              std::string("fb42"),
                                              std::string("4294967294"),
                                              std::string("won"),
                                              std::string("400"),
                                              std::string(""),
                                              std::string(""),
                                              std::string("")};
    EXPECT_EQ(counters[0].args, won);

    // A bot already met: its win is counted under its name, and the counter names it.
    profile->updateOpponentLevel("Dusty", 3, "Bots/2.png", "Dusty");
    currentRecord({{"sendername", "Dusty"}, {"senderfbid", ""}, {"fbimgurl", "Bots/2.png"}, {"targetscore", "30"}});
    // Drops the calls made by the win, so the checks below see those of the loss alone.
    h.java()->clearCalls();
    profile->updateProfileAfterLosing("Dusty", 4, 2, 2, true);
    const PlayerInfo& dusty = profile->opponents.at("Dusty");
    EXPECT_TRUE(dusty.bot);
    EXPECT_EQ(dusty.level, 3);
    EXPECT_EQ(dusty.matwon, 1);
    EXPECT_EQ(dusty.totmat, 1);
    EXPECT_EQ(profile->userInfo->matlost, 1);
    EXPECT_EQ(profile->userInfo->totmat, 2);
    // Still 250 + 400: the loss gained nothing.
    EXPECT_EQ(profile->userInfo->XP, 650);
    EXPECT_TRUE(h.java()->callsOf("updateLeaderboardScore").empty());
    counters = h.java()->callsOf("logCounter");
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].args[3], engine::JavaArg(std::string("Dusty")));
    // For a loss the margin is taken off the target: 30 - 4 = 26.
    EXPECT_EQ(counters[0].args[4], engine::JavaArg(std::string("26")));
    EXPECT_EQ(counters[0].args[5], engine::JavaArg(std::string("lost")));

    // Without an own record a result makes one.
    profile->userInfo.reset();
    // The new record starts from the defaults, 250 XP at level 1, and already counts the loss that
    // caused it to be made.
    profile->updateProfileAfterLosing("Dusty", 1, 1, 0, false);
    ASSERT_TRUE(profile->userInfo);
    EXPECT_EQ(profile->userInfo->matlost, 1);
    EXPECT_EQ(profile->userInfo->totmat, 1);
    EXPECT_EQ(profile->userInfo->XP, 250);
    EXPECT_EQ(profile->userInfo->level, 1);
    // The id is static and would otherwise carry over into the tests that run later in the same
    // process.
    Ostrel::qorid.clear();
}

// Sets values that differ from the defaults, saves, checks the text on disk, then loads it again,
// so an error shared by writer and reader can't hide.
TEST(PlayerProfileFiles, BothFilesRoundTripAndListOpponentsByTheirId) {
    engine::testing::Harness h;
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    profile->addOpponentProfile("zed", "http://p/z.png", "Zed \"Z\" & co");
    profile->addOpponentProfile("Dusty", "Bots/0.png", "Dusty");
    profile->addOpponentProfile("FB|9", "https://p/a.png", "Asha");
    // An id already known keeps its record.
    profile->addOpponentProfile("zed", "other.png", "Other");
    EXPECT_TRUE(profile->checkValidOppInfoExists("zed"));
    EXPECT_FALSE(profile->checkValidOppInfoExists("nobody"));
    EXPECT_EQ(profile->getOpponentInfo("nobody"), nullptr);
    // Points at the stored record itself and not at a copy: what is assigned through it is what
    // the save writes.
    PlayerInfo* zed = profile->getOpponentInfo("zed");
    ASSERT_NE(zed, nullptr);
    EXPECT_EQ(zed->name, "Zed \"Z\" & co");
    *zed = {7, 1234, 3, 4, 7, "http://p/z.png", "Zed \"Z\" & co", false, "zed"};
    *profile->userInfo = {12, 9000, 20, 5, 25, "", "", false, ""};
    // One call writes both files, the opponents and the player's own record.
    ASSERT_TRUE(profile->saveTheOppMap());

    const std::string text = fileText(profile->opponentsPath);
    // The ids sort by their bytes: "D" comes before "F", and capitals before the small "z".
    // Checking z alone for npos is enough, since npos is the largest size_t and a missing earlier
    // id would fail one of the two comparisons.
    const size_t dusty = text.find("oppid=\"Dusty\""), fb = text.find("oppid=\"FB|9\""), z = text.find("oppid=\"zed\"");
    ASSERT_NE(z, std::string::npos);
    EXPECT_LT(dusty, fb);
    EXPECT_LT(fb, z);
    EXPECT_NE(text.find("<OPP_COUNT oppcount=\"3\"/>"), std::string::npos);
    EXPECT_NE(text.find("<OPP_INFO oppid=\"zed\" matwon=\"3\" matlost=\"4\" totmat=\"7\" level=\"7\" XP=\"1234\" "
                        "fburl=\"http://p/z.png\" name=\"Zed &quot;Z&quot; &amp; co\" bot=\"0\"/>"),
              std::string::npos)
        << text;
    // The player's own record is written with the fixed id "1" although its oppid is empty, and
    // without picture and name.
    EXPECT_NE(fileText(profile->userPath)
                  .find("<OPP_INFO oppid=\"1\" matwon=\"20\" matlost=\"5\" totmat=\"25\" level=\"12\" XP=\"9000\" "
                        "bot=\"0\"/>"),
              std::string::npos);
    EXPECT_TRUE(h.logged("Success>> User Profile"));

    profile->loadTheOppMap();
    ASSERT_EQ(profile->opponents.size(), 3u);
    const PlayerInfo& back = profile->opponents.at("zed");
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.XP, 1234);
    EXPECT_EQ(back.matwon, 3);
    EXPECT_EQ(back.matlost, 4);
    EXPECT_EQ(back.totmat, 7);
    EXPECT_EQ(back.name, "Zed \"Z\" & co");
    EXPECT_TRUE(profile->opponents.at("Dusty").bot);
    // Dropping the record first makes initUserProfile read the file, so the values below come from
    // disk and not from memory.
    profile->userInfo.reset();
    profile->initUserProfile();
    EXPECT_EQ(profile->userInfo->level, 12);
    EXPECT_EQ(profile->userInfo->XP, 9000);
    EXPECT_EQ(profile->userInfo->matwon, 20);
    EXPECT_EQ(profile->userInfo->matlost, 5);
    EXPECT_EQ(profile->userInfo->totmat, 25);
}

// Whatever is wrong with the files, the game starts with no opponents and a level 1 player, and
// can save again. Only a file with content it can't use is set aside as a copy.
TEST(PlayerProfileFiles, AMissingEmptyOrCorruptFileReadsAsEmptyAndTheNextSaveMendsIt) {
    struct Row {
        const char* what;
        std::optional<std::string> text;  // none: no file
        const char* logged;
    };
    // Well formed by itself, so in the last row the size is the only thing wrong: a comment of
    // 1048576 characters is added to a document that would otherwise load.
    const std::string good = "<Root><OPP_COUNT oppcount=\"1\"/><OPP_INFO oppid=\"a\" matwon=\"9\"/></Root>";
    const Row rows[] = {
        {"missing", std::nullopt, "Load error"},
        {"empty", "", "Load error"},
        {"corrupt", "<Root><OPP_COUNT oppcount=\"1\"/><OPP_INFO oppid=", "is corrupt"},
        {"not XML", "\x01\x02garbage", "is corrupt"},
        {"not our document", "<plist version=\"1.0\"><dict/></plist>", "is corrupt"},
        {"far too big", good + "<!--" + std::string(size_t(1) << 20, 'x') + "-->", "is corrupt"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::testing::Harness h;
        PlayerProfile* profile = PlayerProfile::getInstance();
        // An empty optional writes no file at all, while an empty string writes one of zero bytes.
        // Both log the plain load error.
        if (r.text) {
            writeFile(profile->opponentsPath, *r.text);
            writeFile(profile->userPath, *r.text);
        }
        profile->loadTheOppMap();
        EXPECT_TRUE(profile->opponents.empty());
        profile->initUserProfile();
        ASSERT_TRUE(profile->userInfo);
        EXPECT_EQ(profile->userInfo->level, 1);
        EXPECT_TRUE(h.logged(r.logged));
        if (r.text && !r.text->empty()) {
            EXPECT_TRUE(h.logged("Load error: " + profile->opponentsPath + " is corrupt"));
            EXPECT_TRUE(h.logged("Load error: " + profile->userPath + " is corrupt"));
            // The save below replaces them: a copy of each stays for the player.
            for (const std::string& path : {profile->opponentsPath, profile->userPath})
                EXPECT_TRUE(readFile(path + ".corrupt") == *r.text) << "no copy of " << path;
        }

        profile->addOpponentProfile("Dusty", "Bots/1.png", "Dusty");
        profile->userInfo->matwon = 2;
        ASSERT_TRUE(profile->saveTheOppMap());
        // The first load has already logged its error. Without clearing, the last check of the row
        // would find that one and fail.
        h.clearLog();
        profile->loadTheOppMap();
        profile->userInfo.reset();
        profile->initUserProfile();
        EXPECT_EQ(profile->opponents.size(), 1u);
        EXPECT_EQ(profile->userInfo->matwon, 2);
        EXPECT_FALSE(h.logged("Load error"));
    }
}

// Each number is brought into range on its own, so one bad attribute doesn't cost the whole
// record.
TEST(PlayerProfileFiles, NumbersOutOfRangeInAFileAreHeldToTheCareersRange) {
    engine::testing::Harness h;
    PlayerProfile* profile = PlayerProfile::getInstance();
    // Expected from record a: -4 becomes 0, 99999999999 becomes INT_MAX, "x" reads as 0, level 900
    // becomes 25 and XP -1 becomes 0. In b level -3 becomes 1. Three records follow a count of 2,
    // and two are kept.
    writeFile(profile->opponentsPath,
              "<Root><OPP_COUNT oppcount=\"2\"/>"
              "<OPP_INFO oppid=\"a\" matwon=\"-4\" matlost=\"99999999999\" totmat=\"x\" level=\"900\" XP=\"-1\" "
              "fburl=\"\" name=\"A\" bot=\"0\"/>"
              "<OPP_INFO oppid=\"b\" level=\"-3\"/><OPP_INFO oppid=\"c\"/></Root>");
    profile->loadTheOppMap();
    ASSERT_EQ(profile->opponents.size(), 2u);
    const PlayerInfo& a = profile->opponents.at("a");
    EXPECT_EQ(a.matwon, 0);
    EXPECT_EQ(a.matlost, INT_MAX);
    EXPECT_EQ(a.totmat, 0);
    EXPECT_EQ(a.level, 25);
    EXPECT_EQ(a.XP, 0);
    EXPECT_EQ(profile->opponents.at("b").level, 1);
}

TEST(PlayerProfileShare, TheScreenshotIsSavedOnlyInTheFolderTheJavaSideNamed) {
    engine::testing::Harness h;
    h.java()->answer(LeanPlumVariable::kActivityClass, "isLoggedInFB", "()Z", JavaResult::ofBool(true));
    PlayerProfile* profile = PlayerProfile::getInstance();
    // With no folder the name alone, "/challangeWon.png", would be a path at the root of the file
    // system. Nothing may be written there, and nothing shared.
    Ostrel::externalPath.clear();
    profile->postImageOnFb("/challangeWon.png");
    struct stat st;
    EXPECT_NE(::stat("/challangeWon.png", &st), 0);
    EXPECT_TRUE(h.java()->callsOf("sharePhotoOnFB").empty());
    EXPECT_TRUE(h.logged("is not saved"));

    const std::string folder = h.writable() + "shared";
    // The result has to be 0: a folder left from before would make mkdir fail and could hold an
    // older picture.
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    Ostrel::externalPath = folder;
    h.runScene(engine::Scene::make());
    profile->postImageOnFb("/profilebg.png");
    const std::string path = folder + "/profilebg.png";
    EXPECT_TRUE(h.logged("the file path for saving file is : " + path));
    // A PNG file begins with the byte 0x89 followed by the letters PNG, so the check starts at the
    // second byte.
    EXPECT_EQ(fileText(path).substr(1, 3), "PNG");
    const auto shared = h.java()->callsOf("sharePhotoOnFB");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].args[0], engine::JavaArg(path));
    Ostrel::externalPath.clear();
}

TEST(PlayerProfileResults, ARecordIsABotsOnlyByOneOfTheFourPicturesAndAnExpiredOneIsChargedToIt) {
    engine::testing::Harness h;
    struct Row {
        const char* picture;
        const char* id;
    };
    // Only the exact texts "Bots/0.png" to "Bots/3.png" mark a bot. A longer path, another number,
    // a small b, a leading slash or a trailing space each make the sender a friend.
    const Row rows[] = {
        {"Bots/0.png", "Dusty"}, {"Bots/3.png", "Dusty"}, {"http://p/Bots/1.png", "fb9"},
        {"Bots/../../x", "fb9"}, {"Bots/4.png", "fb9"},   {"bots/1.png", "fb9"},
        {"/Bots/1.png", "fb9"},  {"Bots/1.png ", "fb9"},  {"", "fb9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.picture);
        // Name and id are both filled in, so the id returned shows which of them was chosen: the
        // name for a bot, "senderfbid" for anyone else.
        currentRecord({{"sendername", "Dusty"}, {"senderfbid", "fb9"}, {"fbimgurl", r.picture}});
        EXPECT_EQ(PlayerProfile::opponentIdOfRecord(0), r.id);
        EXPECT_EQ(PlayerProfile::checkIfBot(r.picture), std::string(r.id) == "Dusty");
    }

    // A bot's new challenge left unanswered for 49 hours: the Java side left its "senderfbid"
    // empty; the loss goes to the bot's record all the same.
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    profile->updateOpponentLevel("Dusty", 4, "Bots/1.png", "Dusty");
    const long long sent = engine::Clock::shared().wallTime() - 49 * 3600;
    currentRecord({{"sendername", "Dusty"},
                   {"senderfbid", ""},
                   {"fbimgurl", "Bots/1.png"},
                   {"challengetype", "2"},
                   {"timestamp", std::to_string(sent)},
                   {"rundiff", "3"},
                   {"ball", "12"}});
    ASSERT_LE(profile->getTimeLeftForChallange(sent), 0);
    profile->updateProfileAfterLosing(PlayerProfile::opponentIdOfRecord(0), 3, 12, 0, false);
    // Still one opponent: the loss found the record under the bot's name and made no second one
    // under the empty id.
    ASSERT_EQ(profile->opponents.size(), 1u);
    EXPECT_EQ(profile->opponents.at("Dusty").matwon, 1);
    EXPECT_EQ(profile->opponents.at("Dusty").level, 4);
    EXPECT_EQ(profile->userInfo->matlost, 1);
}

TEST(PlayerProfilePictures, APictureNamedByAMessageIsNeverOpenedAsAFile) {
    engine::testing::Harness h;
    // None of these equals one of the four bot pictures, so each sender must be handled as a
    // friend.
    const char* const hostile[] = {"/etc/hostname", "../../x", "Bots/../../x", "file:///x"};
    // Every name Files is asked for while it stands.
    struct Watch {
        std::vector<std::string> asked;
        Watch() {
            // The callback holds this object's address, so a Watch may not be copied or moved, and
            // the destructor must take the callback away before the object is gone.
            engine::Files::shared().setWatcher([this](const std::string& name) { asked.push_back(name); });
        }
        ~Watch() { engine::Files::shared().setWatcher(nullptr); }
    };
    // Held by pointer so that it can be ended midway, before the last loop asks Files for these
    // very names on purpose.
    auto watch = std::make_unique<Watch>();

    // Each arrives as a sender whose name looks like a bot's, is kept in the records file, becomes
    // an opponent as the hub makes them and settles a challenge.
    std::string json = "[";
    for (const char* url : hostile)
        json += std::string(json.size() > 1 ? "," : "") + R"({"sendername":"Dusty","senderfbid":"fb-)" + url +
                R"(","fbimgurl":")" + url +
                R"(","playerlevel":"3","mapid":"1","targetscore":"20","timestamp":"1798675000"})";
    json += "]";
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->appendGCMsToTheDict(json);
    challenges->saveAsXMLfromDictionary(challenges->recordsPath);
    // Loading replaces the list: the four records just saved come back as four and not as eight.
    challenges->loadXMLintoDictionary(challenges->recordsPath);
    ASSERT_EQ(challenges->records.size(), 4u);
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    for (int i = 0; i < 4; ++i) {
        profile->updateOpponentLevel(PlayerProfile::opponentIdOfRecord(i), 3, challenges->getValueInGCM(i, "fbimgurl"),
                                     challenges->getValueInGCM(i, "sendername"));
        // The result reads the current record, so the index has to be moved before each call or
        // the wrong message would be settled.
        challenges->currentIndex = i;
        profile->updateProfileAfterWinning(PlayerProfile::opponentIdOfRecord(i), 2, 0, 0, false);
    }
    ASSERT_TRUE(profile->saveTheOppMap());
    profile->loadTheOppMap();
    BotGenerator::getInstance()->fillBotList(profile->userInfo->level);

    // Friends, each by its own id: their pictures are addresses to fetch, and these are none.
    ASSERT_EQ(profile->opponents.size(), 4u);
    for (const char* url : hostile) {
        SCOPED_TRACE(url);
        const PlayerInfo* info = profile->getOpponentInfo(std::string("fb-") + url);
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->bot);
        EXPECT_FALSE(PlayerProfile::checkIfBot(info->fburl));
        EXPECT_FALSE(friendpicture::fetch(info->fburl, "0", [](engine::HttpReply*) {}));
    }
    // Nothing above asked Files for any of them.
    const std::vector<std::string> asked = watch->asked;
    watch.reset();
    // Guards the loop below, which would pass without checking anything if the watcher had
    // recorded no names.
    EXPECT_FALSE(asked.empty()) << "the watch saw the files that were read";
    for (const std::string& name : asked)
        for (const char* url : hostile) {
            EXPECT_EQ(name.find(url), std::string::npos) << name;
            // Also catches a name that was shortened or rewritten on the way and no longer
            // contains the full text from the message.
            EXPECT_EQ(name.find("hostname"), std::string::npos) << name;
        }
    // And a screen that asked for one as a picture that comes with the app gets none.
    for (const char* url : hostile) EXPECT_EQ(engine::Files::shared().resolveBundled(url), "") << url;
}
