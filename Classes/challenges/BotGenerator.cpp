/*
 * Builds a short list of made-up opponents around a given level. fillBotList makes sure the names
 * are loaded, empties botList and runs the generators in a fixed order; they settle a level, a
 * picture and a deviation and hand them to addBot, which looks up a name by the deviation and
 * appends the record. Callers read botList before performCleanUp, which clears it together with
 * the names. The draws share one lrand48 sequence, so adding, removing or reordering a draw
 * changes the bots that follow it.
 */
#include "challenges/BotGenerator.h"

#include <algorithm>
#include <cstdlib>

#include "challenges/PlayerInfo.h"
#include "engine/Plist.h"
#include "engine/Scope.h"

namespace {

// "Bots/<n % 4>.png": one of the four pictures that come with the app.
std::string botPicture(long draw) { return "Bots/" + std::to_string(draw % 4) + ".png"; }

int cappedLevel(int level) { return std::min(level, PlayerInfo::kMaxLevel); }

}  // namespace

BotGenerator* BotGenerator::getInstance() {
    static engine::ScopedInstance<BotGenerator> slot(engine::Scope::Launch, [] { return new BotGenerator(); });
    return slot.get();
}

void BotGenerator::init() {
    if (!m_Dictwitplayername) m_Dictwitplayername = engine::plist::readDict(kNamesFile);
}

void BotGenerator::fillBotList(int level) {
    // Bots have the levels a player can have.
    level = std::clamp(level, PlayerInfo::kMinLevel, PlayerInfo::kMaxLevel);
    init();
    botList.clear();
    lowerLevelPlayerGenerator(level);
    sameLevelPlayerGenerator(level);
    sameLevelPlayerGenerator(level);
    higerLevelPlayerGenerator(level);
    higerLevelPlayerGenerator(level);
    extraHighLevelPlayerGenerator(level);
}

void BotGenerator::performCleanUp() {
    botList.clear();
    m_Dictwitplayername = nullptr;
}

std::string BotGenerator::intToChar(int deviation) {
    switch (deviation) {
        case -2:
        case -1:
        case 1:
        case 3:
        case 4:
        case 5: return std::to_string(deviation);
        default: return "0";
    }
}

std::string BotGenerator::getRandomNameForUserBasedOnDeviation(int deviation) {
    const engine::List* names = m_Dictwitplayername ? m_Dictwitplayername->list(intToChar(deviation)) : nullptr;
    if (!names || names->count() == 0) return kFallbackName;
    const engine::Str* name = names->atAs<engine::Str>(size_t(lrand48()) % names->count());
    return name ? name->s : kFallbackName;
}

void BotGenerator::addBot(int level, const std::string& picture, int deviation) {
    friendInAppPerson bot;
    bot.fname = getRandomNameForUserBasedOnDeviation(deviation);
    bot.imageUrl = picture;
    // The level field is unsigned, so a negative value is raised to 0 first; cast as it is, -1
    // would become 4294967295.
    bot.level = uint32_t(std::max(level, 0));
    bot.isBot = 1;
    botList.push_back(bot);
}

void BotGenerator::lowerLevelPlayerGenerator(int level) {
    const long k = lrand48();
    const std::string picture = botPicture(lrand48());
    // The player's own level: only the name comes from the lower lists.
    addBot(level, picture, k % 2 == 0 ? -1 : -2);
}

void BotGenerator::sameLevelPlayerGenerator(int level) { addBot(level, botPicture(lrand48()), 0); }

void BotGenerator::higerLevelPlayerGenerator(int level) {
    const long k = lrand48();
    const int above = int(k % 2) + 1;
    // The name follows the uncapped distance: at level 25 a drawn 1 leaves the bot at 25, yet its
    // name comes from list "1".
    addBot(cappedLevel(level + above), botPicture(lrand48()), above);
}

void BotGenerator::extraHighLevelPlayerGenerator(int level) {
    // The remainder 0 to 2 becomes 3 to 5; at level 22 a 5 gives 27, held to 25.
    const int above = int(lrand48() % 3) + 3;
    addBot(cappedLevel(level + above), botPicture(lrand48()), above);
}
