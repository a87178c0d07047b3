#pragma once
// Generated challenge opponents for players without enough friends: six bots around the
// player's level, each with a name from the list that comes with the app ("PVPBotNames.plist",
// names by how far the bot's level lies from the player's) and one of the four bot pictures.
// Every draw comes from lrand48, so a seeded sequence always yields the same bots.
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "platform/friendInAppPerson.h"

class BotGenerator {
public:
    static constexpr const char* kNamesFile = "PVPBotNames.plist";
    // The name of a bot whose names list is missing or empty.
    static constexpr const char* kFallbackName = "Wicket Wally";

    static BotGenerator* getInstance();

    // The six bots around the player's `level` (held to 1 .. 25): one lower (by name only), two
    // at the level, two higher and one far higher, in that order; the previous list is dropped.
    void fillBotList(int level);
    // Drops the bots and the names (the next fillBotList reads the names again).
    void performCleanUp();
    // The names key of a deviation: "-2", "-1", "1", "3", "4", "5"; "0" for any other.
    static std::string intToChar(int deviation);
    // A name of the deviation's list, or the fallback name.
    std::string getRandomNameForUserBasedOnDeviation(int deviation);

    // The names file: deviation key -> array of names.
    engine::Ref<engine::Dict> m_Dictwitplayername;
    // The bots of the last fillBotList: name (fname), picture (imageUrl), level, isBot 1.
    std::vector<friendInAppPerson> botList;

private:
    BotGenerator() = default;
    void init();
    void addBot(int level, const std::string& picture, int deviation);
    void lowerLevelPlayerGenerator(int level);
    void sameLevelPlayerGenerator(int level);
    void higerLevelPlayerGenerator(int level);
    void extraHighLevelPlayerGenerator(int level);
};
