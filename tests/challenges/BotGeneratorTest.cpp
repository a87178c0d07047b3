// Generated opponents: six bots around the player's level, named from the list that comes with
// the app by how far their level lies from the player's, each with one of the four pictures.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "challenges/BotGenerator.h"
#include "challenges/PlayerProfile.h"
#include "engine/Files.h"
#include "engine/Plist.h"
#include "engine/testing/Harness.h"

namespace {

// The names of one deviation key, read straight from the shipped list.
std::vector<std::string> shippedNames(const std::string& key) {
    std::vector<std::string> out;
    engine::Dict* d = engine::plist::readDict(BotGenerator::kNamesFile);
    if (engine::List* l = d ? d->list(key) : nullptr)
        for (size_t i = 0; i < l->count(); ++i) out.push_back(l->atAs<engine::Str>(i)->s);
    return out;
}

std::vector<int> levelsOf(const std::vector<friendInAppPerson>& bots) {
    std::vector<int> out;
    for (const friendInAppPerson& b : bots) out.push_back(int(b.level));
    return out;
}

}  // namespace

TEST(BotGenerator, SixBotsAroundThePlayersLevelWithNamesByDeviationAndOneOfFourPictures) {
    engine::testing::Harness h;
    BotGenerator* bots = BotGenerator::getInstance();
    std::set<std::string> pictures;
    for (long seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        srand48(seed);
        bots->fillBotList(1);
        ASSERT_EQ(bots->botList.size(), 6u);
        const std::vector<int> l = levelsOf(bots->botList);
        EXPECT_EQ(l[0], 1);
        EXPECT_EQ(l[1], 1);
        EXPECT_EQ(l[2], 1);
        for (int i : {3, 4}) EXPECT_TRUE(l[size_t(i)] == 2 || l[size_t(i)] == 3) << l[size_t(i)];
        EXPECT_TRUE(l[5] >= 4 && l[5] <= 6) << l[5];
        for (const friendInAppPerson& b : bots->botList) {
            EXPECT_TRUE(PlayerProfile::checkIfBot(b.imageUrl)) << b.imageUrl;
            EXPECT_TRUE(engine::Files::shared().exists(b.imageUrl)) << b.imageUrl;
            EXPECT_EQ(b.isBot, 1);
            EXPECT_FALSE(b.fname.empty());
            EXPECT_TRUE(b.nid.empty());
            pictures.insert(b.imageUrl);
        }

        // The same draws again, by hand: which names and pictures a seed gives is fixed.
        srand48(seed);
        const long k0 = lrand48(), p0 = lrand48();
        const std::vector<std::string> lower = shippedNames(k0 % 2 == 0 ? "-1" : "-2");
        EXPECT_EQ(bots->botList[0].imageUrl, "Bots/" + std::to_string(p0 % 4) + ".png");
        EXPECT_EQ(bots->botList[0].fname, lower[size_t(lrand48()) % lower.size()]);
        const long p1 = lrand48();
        const std::vector<std::string> same = shippedNames("0");
        EXPECT_EQ(bots->botList[1].imageUrl, "Bots/" + std::to_string(p1 % 4) + ".png");
        EXPECT_EQ(bots->botList[1].fname, same[size_t(lrand48()) % same.size()]);
        lrand48();  // the second same-level bot's picture
        lrand48();  // and its name
        const long k3 = lrand48();
        lrand48();
        // A bot two levels up reads the names of "0".
        const std::vector<std::string> higher = shippedNames(k3 % 2 == 0 ? "1" : "0");
        EXPECT_EQ(bots->botList[3].fname, higher[size_t(lrand48()) % higher.size()]);
    }
    EXPECT_EQ(pictures.size(), 4u);

    // At the top level every bot is level 25; a second fill leaves six, not twelve.
    bots->fillBotList(25);
    bots->fillBotList(25);
    EXPECT_EQ(levelsOf(bots->botList), std::vector<int>(6, 25));
    bots->fillBotList(23);
    EXPECT_EQ(bots->botList[5].level, 25u);
    bots->fillBotList(INT_MAX);
    EXPECT_EQ(levelsOf(bots->botList), std::vector<int>(6, 25));
    bots->fillBotList(-7);
    EXPECT_EQ(bots->botList[0].level, 1u);

    bots->performCleanUp();
    EXPECT_TRUE(bots->botList.empty());
    EXPECT_FALSE(bots->m_Dictwitplayername);
    bots->fillBotList(4);
    EXPECT_TRUE(bots->m_Dictwitplayername);
}

TEST(BotGenerator, ADeviationWithoutNamesGivesTheFallbackName) {
    engine::testing::Harness h;
    BotGenerator* bots = BotGenerator::getInstance();
    struct Row {
        int deviation;
        const char* key;
    };
    const Row keys[] = {{-2, "-2"}, {-1, "-1"}, {0, "0"}, {1, "1"}, {2, "0"},
                        {3, "3"},   {4, "4"},   {5, "5"}, {6, "0"}, {-3, "0"}};
    for (const Row& r : keys) EXPECT_EQ(BotGenerator::intToChar(r.deviation), r.key) << r.deviation;

    // Only the lower names: every other bot takes the fallback name.
    engine::Ref<engine::Dict> names(engine::Dict::make());
    engine::List* lower = engine::List::make();
    lower->add(engine::Str::make("Rook"));
    names->set("-1", lower);
    names->set("-2", lower);
    names->set("0", engine::List::make());
    bots->m_Dictwitplayername = names;
    bots->fillBotList(5);
    ASSERT_EQ(bots->botList.size(), 6u);
    EXPECT_EQ(bots->botList[0].fname, "Rook");
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(bots->botList[i].fname, BotGenerator::kFallbackName) << i;
}
