// What the home hub asks of the challenges on every visit: the pending push messages merged
// into the records file and read back, and the opponents saved and read back.
#include <gtest/gtest.h>

#include "challenges/ChallengeEngine.h"
#include "challenges/PlayerProfile.h"
#include "engine/FakeJavaSide.h"
#include "engine/testing/Harness.h"
#include "platform/LeanPlumVariable.h"

namespace {

// Sets what the Java side returns when asked for its notifications, and must run before
// parseNotifications. A later call is meant to take the place of the earlier answer.
void pending(engine::testing::Harness& h, const std::string& json) {
    h.java()->answer(LeanPlumVariable::kActivityClass, "getAllNotifications", "()Ljava/lang/String;",
                     engine::JavaResult::ofText(json));
}

}  // namespace

// Each parse has to add to the file and not overwrite it: two messages, then one, make three
// records in order of arrival.
TEST(RecordsAndOpponents, PendingMessagesJoinTheRecordsFileAndComeBackFromIt) {
    engine::testing::Harness h;
    ChallengeEngine* challenges = ChallengeEngine::getInstance();
    challenges->loadXMLintoDictionary("");
    EXPECT_TRUE(challenges->records.empty());
    EXPECT_TRUE(h.logged("Load error"));

    pending(h, R"([{"sendername":"Ana & \"B\"","playerlevel":"7","mapid":"1"},{"sendername":"Bots 2","mapid":"25"}])");
    challenges->parseNotifications();
    // A second delivery of the same messages is two more records.
    pending(h, R"([{"sendername":"Ravi","mapid":"11"}])");
    challenges->parseNotifications();
    // Emptied so that the records checked below can only come from the file. The path passed to
    // the load makes no difference here: "" and "not read" reach the same records.
    challenges->records.clear();
    challenges->loadXMLintoDictionary("not read");
    ASSERT_EQ(challenges->records.size(), 3u);
    EXPECT_EQ(challenges->getValueInGCM(0, "sendername"), "Ana & \"B\"");
    EXPECT_EQ(challenges->getValueInGCM(0, "playerlevel"), "7");
    EXPECT_EQ(challenges->getValueInGCM(2, "sendername"), "Ravi");
    // The second message had no "playerlevel". A missing field, an index past the end and a
    // negative one all read as empty text.
    EXPECT_EQ(challenges->getValueInGCM(1, "playerlevel"), "");
    EXPECT_EQ(challenges->getValueInGCM(3, "sendername"), "");
    EXPECT_EQ(challenges->getValueInGCM(-1, "sendername"), "");

    // Nothing pending: the file is left as it is.
    pending(h, "");
    challenges->parseNotifications();
    challenges->loadXMLintoDictionary("");
    EXPECT_EQ(challenges->records.size(), 3u);
}

// updateOpponentLevel makes a record for an unknown id. For a known one it changes the level and
// leaves name, picture and counts alone.
TEST(RecordsAndOpponents, OpponentsKeepTheirCareerAndOnlyTheLevelIsUpdated) {
    engine::testing::Harness h;
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->loadTheOppMap();
    EXPECT_TRUE(profile->opponents.empty());
    profile->updateOpponentLevel("Bots 3", 4, "Bots/3.png", "Bots 3");
    profile->updateOpponentLevel("fb42", 9, "http://p/ana.png", "Ana <&>");
    profile->opponents["fb42"].matwon = 2;
    // Only 11 may be taken from this call; the other picture and name must not reach the saved
    // record.
    profile->updateOpponentLevel("fb42", 11, "other.png", "Other");
    ASSERT_TRUE(profile->saveTheOppMap());
    profile->loadTheOppMap();
    ASSERT_EQ(profile->opponents.size(), 2u);
    const PlayerInfo& bot = profile->opponents.at("Bots 3");
    EXPECT_TRUE(bot.bot);
    EXPECT_EQ(bot.level, 4);
    // XP was not set by the update, so the default of 250 is what went through the file.
    EXPECT_EQ(bot.XP, 250);
    const PlayerInfo& friendRecord = profile->opponents.at("fb42");
    EXPECT_FALSE(friendRecord.bot);
    EXPECT_EQ(friendRecord.level, 11);
    EXPECT_EQ(friendRecord.matwon, 2);
    EXPECT_EQ(friendRecord.fburl, "http://p/ana.png");
    EXPECT_EQ(friendRecord.name, "Ana <&>");
    EXPECT_TRUE(PlayerProfile::checkIfBot("Bots/3.png"));
    EXPECT_FALSE(PlayerProfile::checkIfBot("http://p/bots.png"));
}

// The first call finds no file and makes the record, the second finds the saved one.
TEST(RecordsAndOpponents, ThePlayersOwnRecordIsMadeOnceAndKept) {
    engine::testing::Harness h;
    PlayerProfile* profile = PlayerProfile::getInstance();
    profile->initUserProfile();
    ASSERT_TRUE(profile->userInfo);
    EXPECT_EQ(profile->userInfo->level, 1);
    EXPECT_TRUE(h.logged("CHALLENGE : User profile doen not exist so create one (OBJ)"));
    profile->userInfo->matwon = 3;
    ASSERT_TRUE(profile->saveTheOppMap());
    // With the object gone, the 3 wins can only come back from disk; a newly made record would not
    // have them.
    profile->userInfo.reset();
    profile->initUserProfile();
    ASSERT_TRUE(profile->userInfo);
    EXPECT_EQ(profile->userInfo->matwon, 3);
}
