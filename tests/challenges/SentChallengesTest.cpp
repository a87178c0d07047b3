// The list of challenges this install sent: an answer is matched with an entry once, ids match
// with or without "FB|", entries expire after seven days, the cap holds and the list survives
// in its file.
#include <gtest/gtest.h>

#include <fstream>

#include "challenges/SentChallenges.h"
#include "engine/Files.h"
#include "engine/StoredFile.h"
#include "engine/testing/Harness.h"

namespace {

// Drives a SentChallenges list with a clock of its own: add and take are given the time as an
// argument, so expiry is tested without waiting. The first test builds a list for each case, feeds
// it the answers in turn and compares the targets of the entries they took. The second overfills
// one list, lets its entries expire, saves it, then reads the same path through a second list,
// which is afterwards made to load damaged files.
constexpr int64_t kNow = 1798675200;
constexpr int64_t kDay = 24 * 60 * 60;

// The target also serves as the label by which a test tells entries apart, so a case with several
// entries gives each its own target.
SentChallenge entry(const std::string& id, int64_t timestamp, int mapid, int target = 40, int balls = 12,
                    bool bot = false) {
    SentChallenge e;
    e.recipient = id;
    e.timestamp = timestamp;
    e.mapid = mapid;
    e.target = target;
    e.balls = balls;
    e.bot = bot;
    return e;
}

// `timestamp` is the one the answer quotes from the challenge, empty when it carries none; `at` is
// the clock when the answer is taken. Only the distance between the two decides expiry.
struct Answer {
    std::string from;
    std::optional<int64_t> timestamp;
    int mapid;
    int64_t at;
};

}  // namespace

TEST(SentChallenges, AnswersMatchOnlyWhatWasSentAndOnlyOnce) {
    engine::testing::Harness h;
    struct Case {
        const char* what;
        std::vector<SentChallenge> sent;
        std::vector<Answer> answers;
        // The target of the entry each answer takes, -1 when it takes none.
        std::vector<int> taken;
    };
    // The age limit is inclusive: an entry stamped kNow is still taken at kNow + 604800 seconds
    // and no longer one second later. At most one "FB|" is ignored, so "FB|FB|x" does not match
    // "FB|x".
    const std::vector<Case> cases = {
        {"an answer with no entry", {}, {{"FB|a", kNow, 12, kNow}}, {-1}},
        {"a matched answer, delivered three times",
         {entry("FB|a", kNow, 12, 40)},
         {{"FB|a", kNow, 12, kNow + 60}, {"FB|a", kNow, 12, kNow + 60}, {"FB|a", kNow, 12, kNow + 90}},
         {40, -1, -1}},
        {"\"FB|x\" sent, \"x\" answers", {entry("FB|x", kNow, 1, 7)}, {{"x", kNow, 1, kNow}}, {7}},
        {"\"x\" sent, \"FB|x\" answers", {entry("x", kNow, 1, 8)}, {{"FB|x", kNow, 1, kNow}}, {8}},
        {"another opponent", {entry("FB|x", kNow, 1)}, {{"FB|y", kNow, 1, kNow}, {"FB|FB|x", kNow, 1, kNow}}, {-1, -1}},
        {"another timestamp or map",
         {entry("FB|x", kNow, 21)},
         {{"x", kNow + 1, 21, kNow}, {"x", kNow, 22, kNow}},
         {-1, -1}},
        {"two challenges to one friend",
         {entry("FB|x", kNow, 11, 30), entry("FB|x", kNow + 5, 11, 31)},
         {{"x", kNow + 5, 11, kNow + 9}, {"x", kNow, 11, kNow + 9}},
         {31, 30}},
        {"seven days still match", {entry("x", kNow, 1, 9)}, {{"x", kNow, 1, kNow + 7 * kDay}}, {9}},
        {"older than seven days", {entry("x", kNow, 1)}, {{"x", kNow, 1, kNow + 7 * kDay + 1}}, {-1}},
        {"a friend's answer needs the timestamp", {entry("x", kNow, 1)}, {{"x", std::nullopt, 1, kNow}}, {-1}},
        {"a bot's answer without one matches its name and map",
         {entry("Bots 2", kNow, 14, 22, 12, true), entry("Bots 2", kNow + 1, 15, 23, 12, true)},
         {{"Bots 2", std::nullopt, 15, kNow}, {"Bots 2", std::nullopt, 15, kNow}, {"Bots 1", std::nullopt, 14, kNow}},
         {23, -1, -1}},
    };
    for (const Case& c : cases) {
        SentChallenges list(h.writable() + SentChallenges::kFileName);
        // Every entry is added at kNow, though some are stamped up to five seconds later; a stamp
        // slightly ahead of the clock must not get an entry dropped.
        for (const SentChallenge& e : c.sent) list.add(e, kNow);
        std::vector<int> taken;
        for (const Answer& a : c.answers) {
            // The answers of a case run against the same list in order, because a take removes its
            // entry: the answer delivered three times gives 40, -1, -1.
            const std::optional<SentChallenge> e = list.take(a.from, a.timestamp, a.mapid, a.at);
            taken.push_back(e ? e->target : -1);
        }
        EXPECT_EQ(taken, c.taken) << c.what;
    }
}

TEST(SentChallenges, TheCapKeepsTheNewestAndTheListSurvivesInItsFile) {
    engine::testing::Harness h;
    const std::string path = h.writable() + SentChallenges::kFileName;
    SentChallenges list(path);
    // All entries carry the same timestamp, so the order of adding decides which go. Targets 0 to
    // 4 are pushed out, which leaves 5 at the front and kMaxEntries + 4 at the back.
    for (size_t i = 0; i < SentChallenges::kMaxEntries + 5; ++i)
        list.add(entry("FB|f" + std::to_string(i), kNow, 11, int(i)), kNow);
    ASSERT_EQ(list.entries().size(), SentChallenges::kMaxEntries);
    EXPECT_EQ(list.entries().front().target, 5);
    EXPECT_EQ(list.entries().back().target, int(SentChallenges::kMaxEntries + 4));
    // Adding drops what has expired.
    list.add(entry("late", kNow + 8 * kDay, 1), kNow + 8 * kDay);
    // The earlier entries are eight days old by now, past the limit of seven, so only "late" is
    // left.
    EXPECT_EQ(list.entries().size(), 1u);
    list.add(entry("Bots 1", kNow + 8 * kDay, 30, 55, 18, true), kNow + 8 * kDay);
    ASSERT_TRUE(list.save());

    // A second object on the same path shares no memory with the first, so what it holds after
    // load can only come from the file.
    SentChallenges again(path);
    again.load();
    ASSERT_EQ(again.entries().size(), 2u);
    // The file keeps the order of adding. Map, target, balls and bot flag all differ from the
    // defaults of entry(), so a field that was lost on the way would show.
    const SentChallenge& bot = again.entries()[1];
    EXPECT_EQ(bot.recipient, "Bots 1");
    EXPECT_EQ(bot.timestamp, kNow + 8 * kDay);
    EXPECT_EQ(bot.mapid, 30);
    EXPECT_EQ(bot.target, 55);
    EXPECT_EQ(bot.balls, 18);
    EXPECT_TRUE(bot.bot);
    EXPECT_FALSE(again.entries()[0].bot);

    // A file that is no list of ours, or far too large, starts an empty list; entries with
    // values out of range are left out.
    for (const std::string& bad : {std::string("<plist><dict><key>sent</key><string>x</string></dict></plist>"),
                                   std::string("not a plist"), std::string(engine::StoredFile::kMaxBytes + 1, ' ')}) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // load reads them.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bad;
        // Takes away the copy left by the round before; otherwise the check below could pass on an
        // old one.
        std::remove((path + ".corrupt").c_str());
        // On the first round the list still holds two entries, so a failed load has to clear them
        // and not just add nothing.
        again.load();
        EXPECT_TRUE(again.entries().empty());
        // A copy of it stays beside the list that replaces it.
        std::string copy;
        EXPECT_TRUE(engine::Files::shared().readText(path + ".corrupt", copy));
        EXPECT_EQ(copy, bad);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << "<plist><dict><key>sent</key><array>"
           "<dict><key>id</key><string>a</string><key>timestamp</key><string>5</string><key>mapid</key>"
           "<string>40</string><key>target</key><string>1</string><key>balls</key><string>1</string>"
           "<key>bot</key><string>0</string></dict>"
           "<dict><key>id</key><string>b</string><key>timestamp</key><string>5</string><key>mapid</key>"
           "<string>1</string><key>target</key><string>1</string><key>balls</key><string>1</string>"
           "<key>bot</key><string>0</string></dict>"
           "</array></dict></plist>";
    // The two entries differ only in id and mapid, so it is the map 40 that rules out the first.
    // The stamp of 5 is long past, yet "b" stays: load is given no clock and drops nothing for its
    // age.
    again.load();
    ASSERT_EQ(again.entries().size(), 1u);
    EXPECT_EQ(again.entries()[0].recipient, "b");
}
