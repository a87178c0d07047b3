// The rules under both friends pop-ups: the day number, the cache file (its path, its text and
// how much of a damaged one is believed), the request payloads and the received requests of
// repeated senders.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "FriendsFixture.h"
#include "economy/FriendInfoTickets.h"
#include "economy/FriendSendList.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"

using engine::testing::Harness;
using namespace friendstest;

namespace {

// The day is counted from 1. A common year reaches 1 March after 31 + 28 days, so it is day 60,
// and a leap year makes it 61. A century year has its 29 February only when 400 divides it, so
// 1900 and 2100 count as common years and 2000 as a leap year. Dividing by four alone would give
// 61 for 1900-03-01 and 366 for 2100-12-31.
TEST(FriendSendList, DayOfYearCountsFebruaryAsTheGregorianCalendarDoes) {
    struct Case {
        int year, month, day, expected;
    };
    for (const Case& c : std::vector<Case>{{2027, 1, 1, 1},
                                           {2027, 2, 28, 59},
                                           {2027, 3, 1, 60},
                                           {2028, 3, 1, 61},
                                           {2027, 12, 31, 365},
                                           {2028, 12, 31, 366},
                                           {1900, 3, 1, 60},
                                           {2000, 3, 1, 61},
                                           {2100, 12, 31, 365}})
        EXPECT_EQ(friendlists::dayOfYear(c.year, c.month, c.day), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
}

// The day is worked out from the shared clock at every call, not kept from the first one. Twelve
// hours after noon is midnight, so the second call has to give the next day.
TEST(FriendSendList, TodayComesFromTheEngineClock) {
    Harness h;
    engine::Clock::shared().useVirtual(1835524800);  // 2028-03-01 12:00 UTC
    EXPECT_EQ(friendlists::getDayOfYear(), 61);
    h.advance(12 * 3600.0);  // midnight passes on the frame clock
    EXPECT_EQ(friendlists::getDayOfYear(), 62);
}

TEST(FriendSendList, CacheFilesAreJoinedToTheWritableFolderWithOneSeparator) {
    Harness h;
    const std::string folder = engine::Files::shared().writableFolder();
    // The expected paths below simply append the name to the folder, so they show a single
    // separator only if the folder already ends in one.
    ASSERT_EQ(folder.back(), '/');
    EXPECT_EQ(friendlists::cachePath("GiftFriendsCache"), folder + "GiftFriendsCache");
    EXPECT_EQ(friendlists::cachePath("/ticketsCache"), folder + "ticketsCache");
}

// The whole text is compared, so the order of the members counts as well. Quotes, backslashes and
// line breaks are escaped, while the slashes and the & of a picture address stay as they are. The
// gender is not among the four values given and is written as null.
TEST(FriendSendList, CacheTextEscapesWhatTheNamesHold) {
    const std::string text = friendlists::cacheJson({{"A\"sha", "Q\\uote", "http://x/p.png?a=1&b=2", "1\n2"}});
    EXPECT_EQ(text,
              "{\"CachedFriends\":[{\"fname\":\"A\\\"sha\",\"lname\":\"Q\\\\uote\",\"imageurl\":\"http://x/"
              "p.png?a=1&b=2\",\"gender\":null,\"nid\":\"1\\n2\"}]}");
    EXPECT_EQ(friendlists::cacheJson({}), "{\"CachedFriends\":[]}");
}

// Each case writes the file, sets the stored day against a clock standing on day 61 and compares
// the ids read back. A damaged file or a wrong day gives an empty list. Inside a good array,
// elements that are no objects are skipped and their neighbours kept, while an object with a
// member of the wrong type stays, with a single space as that member.
TEST(FriendSendList, OnlyTodaysCacheIsReadAndOnlyWhatHasTheRightTypes) {
    Harness h;
    engine::Clock::shared().useVirtual(1835524800);
    const std::string path = friendlists::cachePath("GiftFriendsCache");
    // ASSERT_TRUE needs a function returning void, which this lambda is. A failed write marks the
    // test as failed but returns from the lambda only.
    auto write = [&](const std::string& text) { ASSERT_TRUE(friendlists::writeStringToFile(path, text)); };
    struct Case {
        const char* name;
        std::string text;
        int storedDay;
        std::vector<std::string> nids;
    };
    const std::vector<Case> cases = {
        {"today", "{\"CachedFriends\":[{\"fname\":\"A\",\"nid\":\"11\"},{\"nid\":\"12\"}]}", 61, {"11", "12"}},
        {"another day", "{\"CachedFriends\":[{\"nid\":\"11\"}]}", 60, {}},
        {"never written", "{\"CachedFriends\":[{\"nid\":\"11\"}]}", -1, {}},
        {"not json", "{\"CachedFriends\":[", 61, {}},
        {"empty file", "", 61, {}},
        {"not an object", "[1,2]", 61, {}},
        {"list is no array", "{\"CachedFriends\":{\"nid\":\"11\"}}", 61, {}},
        {"elements that are no objects", "{\"CachedFriends\":[\"11\",7,null,{\"nid\":\"13\"}]}", 61, {"13"}},
        {"members that are no strings",
         "{\"CachedFriends\":[{\"nid\":13,\"fname\":[]},{\"nid\":null}]}",
         61,
         {" ", " "}},
        // Valid, only past the bound of a stored file: refused before it is read.
        {"far too big",
         "{\"CachedFriends\":[{\"nid\":\"11\",\"fname\":\"" + std::string(size_t(1) << 20, 'a') + "\"}]}",
         61,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.text);
        // A negative day stands for a key that is absent, so the key is removed instead of storing
        // -1. That also clears what the case before left behind.
        if (c.storedDay < 0)
            engine::Settings::shared().remove(friendlists::kSendGiftDate);
        else
            engine::Settings::shared().setInt(friendlists::kSendGiftDate, c.storedDay);
        std::vector<std::string> nids;
        for (const auto& f : friendlists::readTodaysCache(path)) nids.push_back(f.nid);
        EXPECT_EQ(nids, c.nids);
    }
    // The damaged texts of the table have already been read, so the log is emptied first and the
    // message can come only from the read below.
    h.clearLog();
    write("{\"CachedFriends\":[");
    engine::Settings::shared().setInt(friendlists::kSendGiftDate, 61);
    friendlists::readTodaysCache(path);
    EXPECT_TRUE(h.logged("Error Parsing: "));
}

// The stored day tells when a cache was last due to be written, not that the file exists. A reader
// must therefore cope with a current day and a file it can't use.
TEST(FriendSendList, AFailedCacheWriteIsLoggedAndTheDayIsStoredAllTheSame) {
    Harness h;
    engine::Clock::shared().useVirtual(1835524800);
    // A folder where the cache file should be: the write can't replace it.
    const std::string path = friendlists::cachePath("GiftFriendsCache");
    // mkdir returns 0 only when it creates the folder, so this also proves that nothing lay at the
    // path before.
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    FriendSendList<FriendInfoTickets> list;
    list.writeCache("GiftFriendsCache");
    EXPECT_TRUE(h.logged("Could not open file: " + path));
    EXPECT_EQ(engine::Settings::shared().intOf(friendlists::kSendGiftDate, -1), 61);
}

// The ticket file is written once and never touched again; only the stored day changes. With 60
// stored its content is ignored and both players are listed. Writing the gifts cache stores 61,
// and the same file now hides id 11, which leaves Ravi. The two caches are told apart by file
// name, not by the list's type, which is the same here.
TEST(FriendSendList, BothCachesShareOneStoredDay) {
    Harness h;
    resetSocialState();
    engine::Clock::shared().useVirtual(1835524800);  // day 61
    // A tickets cache written yesterday ...
    ASSERT_TRUE(friendlists::writeStringToFile(friendlists::cachePath("/ticketsCache"),
                                               "{\"CachedFriends\":[{\"nid\":\"11\"}]}"));
    engine::Settings::shared().setInt(friendlists::kSendGiftDate, 60);
    Ostrel::inAppFbFriends = {player("Asha", "11"), player("Ravi", "12")};
    FriendSendList<FriendInfoTickets> tickets;
    tickets.build("/ticketsCache", false);
    EXPECT_EQ(tickets.playCount, 2);
    // ... counts as today's once the gifts cache is written today (stored files rely on the one key).
    FriendSendList<FriendInfoTickets> gifts;
    gifts.writeCache("GiftFriendsCache");
    tickets.build("/ticketsCache", false);
    EXPECT_EQ(tickets.playCount, 1);
    EXPECT_EQ(tickets.entries.front().fname, "Ravi");
    // These lists are static and outlive the harness, so they would reach the next test.
    resetSocialState();
}

// The texts are compared as a whole, so a change in the order of members fails too. The two
// invites differ only in the leading frictionless member. The request text for gifts is checked
// through kGiftPayload in GiftPopUpTest.cpp.
TEST(FriendSendList, PayloadsAreTheJsonTheJavaSideExpects) {
    EXPECT_EQ(friendlists::invitePayload(friendlists::Kind::Ticket),
              "{\"message\":\"This is a gift for not accepting this\"}");
    EXPECT_EQ(friendlists::invitePayload(friendlists::Kind::Gift),
              "{\"frictionless\":1,\"message\":\"This is a gift for not accepting this\"}");
    EXPECT_EQ(friendlists::requestPayload(friendlists::Kind::Ticket),
              "{\"message\":\"You Have a Ticket To Ride!\",\"title\":\"Tolvaro\",\"object_id\":\"tolvaro_ticket\","
              "\"data\":\"1\",\"action_type\":\"Send\"}");
}

// The vector is reduced in place and keeps its order. The ids of the dropped requests are handed
// back through the second argument, because they still have to be cleared on the Java side
// although they bring no row and no reward. Here r3 repeats the sender of r1, and r5 that of r2.
TEST(FriendSendList, RepeatedSendersKeepTheirFirstRequest) {
    std::vector<giftReceivedUser> requests = {request("A", "1", "r1"), request("B", "2", "r2"), request("A", "1", "r3"),
                                              request("C", "3", "r4"), request("B", "2", "r5")};
    std::vector<std::string> leftOut;
    friendlists::keepOnePerSender(requests, leftOut);
    std::vector<std::string> kept;
    for (const auto& r : requests) kept.push_back(r.requestId);
    EXPECT_EQ(kept, (std::vector<std::string>{"r1", "r2", "r4"}));
    EXPECT_EQ(leftOut, (std::vector<std::string>{"r3", "r5"}));
}

}  // namespace
