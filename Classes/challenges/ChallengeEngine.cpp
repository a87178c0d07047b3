/*
 * Keeps the received challenge records in memory and on disk, turns push messages into records and
 * builds the messages that go out. Incoming JSON passes through parseMessages and recordOfMessage
 * into records, which writeRecords stores as XML and loadXMLintoDictionary reads back. Outgoing
 * challenges go to the Java side through Ostrel and leave an entry in sentChallenges, which
 * takeSentChallengeFor removes when the answer is settled. The setters change records in memory,
 * so a caller that wants a change kept must save before the next load, which replaces the list
 * with the file's content.
 */
#include "challenges/ChallengeEngine.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <tinyxml2.h>

#include "challenges/ChallengeGameEnd.h"
#include "challenges/ChallengeRules.h"
#include "challenges/IQDictionaryHelper.h"
#include "challenges/PlayerProfile.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/StoredFile.h"
#include "gameplay/GameSharedData.h"
#include "platform/JavaJson.h"
#include "platform/Ostrel.h"
#include "platform/PlayMode.h"
#include "platform/PushNames.h"

namespace {

constexpr const char* kTitle = "Tolvaro New Challenge";

// The members a pushed message carries into its record, in the records file's order but
// without "isDirty", which arrival sets.
const std::vector<std::string>& messageKeys() {
    static const std::vector<std::string> keys = {push::SenderName,  push::CollapseKey,   push::MapId,
                                                  push::TargetScore, push::ChallengeType, push::SenderFbId,
                                                  push::Ball,        push::FbImageUrl,    push::Timestamp,
                                                  push::RunDiff,     push::BallDiff,      push::PlayerLevel};
    return keys;
}

// The record of one pushed message: its twelve members as texts (anything but a string reads
// as empty) and "isDirty" "false". None when its map has no challenge level: no level list
// could load it.
std::optional<ChallengeRecord> recordOfMessage(const rapidjson::Value& message) {
    ChallengeRecord record;
    for (const std::string& key : messageKeys())
        record[key] = IQDictionaryHelper::getStringValue_json(message, key, std::string());
    record[push::IsDirty] = "false";
    // The number is tested before it is dereferenced: a text such as "abc" yields none, and 5 is a
    // number but no challenge level, so both are refused.
    const std::optional<int64_t> mapid = challengeRecordNumber(push::MapId, record[push::MapId]);
    if (!mapid || challengeDifficultyOfLevel(*mapid) < 0) {
        engine::log("A challenge message for no challenge level was refused");
        return std::nullopt;
    }
    return record;
}

// Appends the records of the messages in the array `messages` (nothing when it is no array).
void appendRecords(const rapidjson::Value& messages, std::vector<ChallengeRecord>& list) {
    if (!messages.IsArray()) return;
    for (const rapidjson::Value& message : messages.GetArray())
        if (std::optional<ChallengeRecord> record = recordOfMessage(message)) list.push_back(std::move(*record));
}

bool parseMessages(const std::string& text, rapidjson::Document& doc) {
    if (text.empty()) {
        engine::log("read json file error!");
        return false;
    }
    std::string error;
    if (!parseJavaJson(text, doc, error)) {
        engine::log("GetParseError %s\n", error.c_str());
        return false;
    }
    return true;
}

std::string valueOf(const ChallengeRecord& record, const std::string& key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

// Builds Root with a GCM_COUNT element followed by one GCM_INFO per record, its values as
// attributes. An empty list still gives a file, with a count of 0. The document owns the elements
// made by NewElement, so none is deleted here.
bool writeRecords(const std::vector<ChallengeRecord>& list, const std::string& path) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement("Root");
    doc.InsertEndChild(root);
    tinyxml2::XMLElement* count = doc.NewElement("GCM_COUNT");
    // The loader reads no more GCM_INFO elements than this number, so it has to equal what the
    // loop below writes.
    count->SetAttribute("gcmcount", int(list.size()));
    root->InsertEndChild(count);
    for (const ChallengeRecord& record : list) {
        tinyxml2::XMLElement* info = doc.NewElement("GCM_INFO");
        // Going by recordKeys instead of the map gives each record the same attributes in the same
        // order; a key missing from the record is written as an empty text, and one outside the
        // list is not written.
        for (const std::string& key : ChallengeEngine::recordKeys())
            info->SetAttribute(key.c_str(), valueOf(record, key).c_str());
        root->InsertEndChild(info);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the closing zero.
    return engine::Files::writeAtomically(path, printer.CStr(), size_t(printer.CStrSize() - 1));
}

const PlayerInfo* opponentInfo(const std::string& id) { return PlayerProfile::getInstance()->getOpponentInfo(id); }

int playerLevel() {
    const PlayerProfile* profile = PlayerProfile::getInstance();
    return profile->userInfo ? profile->userInfo->level : PlayerInfo::kMinLevel;
}

// One more, stopping at the top of the range (a stored value may already stand there).
void addToStoredInt(const char* key) {
    engine::Settings& settings = engine::Settings::shared();
    const int n = settings.intOf(key, 0);
    settings.setInt(key, n < INT_MAX ? n + 1 : n);
    settings.flush();
}

void logChallengeSent(const ChallengeParams& params, int difficulty, size_t recipients) {
    Ostrel::logCounter("challenge_sent", Ostrel::qorid, std::to_string(params.timestamp), std::to_string(difficulty),
                       std::to_string(params.targetscore), std::to_string(recipients), "", "", "", "");
}

std::string idsJson(const std::vector<std::string>& ids) {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartArray();
    for (const std::string& id : ids) w.String(id.data(), rapidjson::SizeType(id.size()));
    w.EndArray();
    return std::string(out.GetString(), out.GetSize());
}

// The type is seen from the receiver of the answer, who sent the original challenge: when the
// acceptor lost, that player won, so ACCEPTOR_LOST becomes RESPOND_WIN (0). Any other kind goes
// out as NEW (2).
int challengeTypeOf(int resultKind) {
    if (resultKind == ACCEPTOR_LOST) return RESPOND_WIN;
    if (resultKind == ACCEPTOR_WON) return RESPOND_LOSE;
    return NEW;
}

std::string messageJson(const ChallengeParams& params) {
    const PlayerProfile* profile = PlayerProfile::getInstance();
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    auto text = [&w](const char* key, const std::string& value) {
        w.Key(key);
        w.String(value.data(), rapidjson::SizeType(value.size()));
    };
    auto number = [&w](const char* key, int value) {
        w.Key(key);
        w.Int(value);
    };
    w.StartObject();
    text(push::MessageType, "CHALLENGE");
    text(push::Title, kTitle);
    text(push::Message, profile->playerName + " has challenged you");
    number(push::Ball, params.ball);
    number(push::TargetScore, params.targetscore);
    number(push::RunDiff, params.rundiff);
    number(push::BallDiff, params.balldiff);
    number(push::MapId, params.mapid);
    text(push::SenderName, profile->playerName);
    number(push::ChallengeType, challengeTypeOf(params.resultKind));
    text(push::SenderFbId, Ostrel::fbid);
    text(push::FbImageUrl, profile->playerImageUrl);
    text(push::Timestamp, std::to_string(params.timestamp));
    number(push::PlayerLevel, playerLevel());
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

}  // namespace

bool& ChallengeEngine::isChallengeMode = PlayMode::challenge;
int& ChallengeEngine::levelIndex = PlayMode::challengeLevel;
std::string ChallengeEngine::pushSenderNumber = "761904528316";

// Writer and loader both go through this list. A key added here alone would be saved for a pushed
// message as an empty text, as messageKeys decides what is copied from it.
const std::vector<std::string>& ChallengeEngine::recordKeys() {
    static const std::vector<std::string> keys = {
        push::SenderName, push::CollapseKey, push::MapId,      push::TargetScore, push::ChallengeType,
        push::SenderFbId, push::Ball,        push::FbImageUrl, push::Timestamp,   push::IsDirty,
        push::RunDiff,    push::BallDiff,    push::PlayerLevel};
    return keys;
}

ChallengeEngine* ChallengeEngine::getInstance() {
    static engine::ScopedInstance<ChallengeEngine> slot(engine::Scope::Launch, [] { return new ChallengeEngine(); });
    return slot.get();
}

ChallengeEngine::ChallengeEngine()
    : mode(PlayMode::challengeKind),
      // The writable folder already ends with '/'.
      recordsPath(engine::Files::shared().writableFolder() + "test.xml"),
      levelFile(PlayMode::challengeLevelFile),
      sentChallenges(engine::Files::shared().writableFolder() + SentChallenges::kFileName) {
    // The references in the initializer list only bind to the PlayMode values and keep what those
    // held. This line and the next give them their starting values, setDifficulty filling
    // levelFile as well as difficulty.
    mode = FRIEND_SELECTION;
    setDifficulty(CHALLENGE_TYPE::EASY);
    sentChallenges.load();
    // Captures nothing: the engine is looked up at each message, so the stored callback holds no
    // pointer to this object.
    GameSharedData::setPushMessageReceiver(
        [](const std::string& text) { ChallengeEngine::getInstance()->receive(text); });
    ChallengeGameEnd::install();
}

// With 5 records in the file and one valid message, the first arrival of a launch reads 5, appends
// 1 and saves 6. A text that does not parse adds nothing, but the records are still written back.
void ChallengeEngine::receive(const std::string& text) {
    // Until the hub reads the records file, the list is empty: saving it as it is would replace
    // every stored challenge with this one message.
    if (!recordsRead_) loadXMLintoDictionary(recordsPath);
    appendGCMsToTheDict(text);
    engine::log("NEW GCM PARSED");
    saveAsXMLfromDictionary(recordsPath);
}

// ---- records ----

std::string ChallengeEngine::getValueInGCM(int index, const std::string& key) const {
    return validIndex(index) ? valueOf(records[size_t(index)], key) : std::string();
}

std::optional<int64_t> ChallengeEngine::getNumberInGCM(int index, const std::string& key) const {
    return challengeRecordNumber(key, getValueInGCM(index, key));
}

void ChallengeEngine::setValueInGCM(const std::string& text, int index, const std::string& key) {
    // Assigning through operator[] creates a key the record lacked. A key outside recordKeys lives
    // in memory only and is lost at the next load.
    if (validIndex(index)) records[size_t(index)][key] = text;
}

void ChallengeEngine::setValueInGCM(bool, int index) { setValueInGCM("true", index, push::IsDirty); }

void ChallengeEngine::removeGCM(int index) {
    if (!validIndex(index)) {
        engine::log("No challenge record %d to remove", index);
        return;
    }
    // Every later record moves down one place: with three records, removing 1 makes the old 2 the
    // new 1. Indices a caller still holds, currentIndex included, are not adjusted.
    records.erase(records.begin() + index);
    saveAsXMLfromDictionary(recordsPath);
}

bool ChallengeEngine::checkIfBotFromUrl(int index, const std::string& key) const {
    // Exactly one of the four bot pictures: a friend's picture address may hold "Bots" anywhere.
    return key == push::FbImageUrl && PlayerProfile::checkIfBot(getValueInGCM(index, key));
}

void ChallengeEngine::printDictionary() const { engine::log("Challenge records: %zu", records.size()); }

// ---- difficulty ----

void ChallengeEngine::setDifficulty(int value) {
    switch (value) {
        case CHALLENGE_TYPE::EASY: levelFile = "LevelData/Challenge/PVPEasy.plist"; break;
        case CHALLENGE_TYPE::MEDIUM: levelFile = "LevelData/Challenge/PVPMedium.plist"; break;
        case CHALLENGE_TYPE::HARD: levelFile = "LevelData/Challenge/PVPHard.plist"; break;
        // Leaves before difficulty is assigned, so difficulty and levelFile change together or not
        // at all.
        default: return;
    }
    difficulty = value;
}

void ChallengeEngine::setDifficultyBasedOnLevel(int level) {
    // A wrong level keeps the previous difficulty and its list: 15 selects MEDIUM, and a following
    // 5 is logged while MEDIUM stays.
    const int d = challengeDifficultyOfLevel(level);
    if (d < 0)
        engine::log("Wrong level value challenged %d", level);
    else
        setDifficulty(d);
}

int ChallengeEngine::getDifficultyBasedOnLevel(int level) const {
    const int d = challengeDifficultyOfLevel(level);
    if (d < 0) engine::log("Does not belong to any difficulty");
    return d;
}

// ---- push messages ----

void ChallengeEngine::sendChallenge(std::vector<std::string> ids, const ChallengeParams& params, bool) {
    // Counts answers as well as new challenges; "newChallengeCount" and the log entry below are
    // for new ones.
    addToStoredInt("challengeCount");
    const bool isNew = params.resultKind == NEW_CHALLENGE;
    if (isNew) {
        addToStoredInt("newChallengeCount");
        logChallengeSent(params, difficulty, ids.size());
    }
    Ostrel::sendGcmWithFbIds(idsJson(ids), messageJson(params));
    // An answer ends here: sent entries exist to match incoming answers, so none is kept for it.
    if (!isNew) return;
    const std::string level = std::to_string(playerLevel());
    // Ids without a stored opponent profile are passed over in this loop only; the push above and
    // the entries below cover them too.
    for (const std::string& id : ids) {
        const PlayerInfo* info = opponentInfo(id);
        if (!info) continue;
        Ostrel::processBotsChallange(info->name, info->fburl, info->name + " has lost the challange", kTitle,
                                     std::to_string(params.timestamp), "", "", "", pushSenderNumber, "0", "", "from",
                                     "CHALLENGE", std::to_string(params.balldiff), std::to_string(params.rundiff),
                                     level, false, false);
    }
    // Makes one entry per recipient, all with the same timestamp and map, so the answers can be
    // settled one by one. The file is written once, after the loop.
    for (const std::string& id : ids) rememberSent(id, params, false);
    if (!ids.empty()) sentChallenges.save();
}

void ChallengeEngine::sendChallengeToBots(std::vector<std::string> ids, const ChallengeParams& params, bool) {
    addToStoredInt("newChallengeCount");
    logChallengeSent(params, difficulty, ids.size());
    bool sent = false;
    for (const std::string& id : ids) {
        const PlayerInfo* info = opponentInfo(id);
        if (!info) {
            engine::log("Bot info is not present in the map");
            continue;
        }
        if (params.resultKind != NEW_CHALLENGE) continue;
        // The remainders 26 to 49 win, 24 of the 50, which gives the bot about a 48 % chance: 26
        // is a win, 25 a loss. The outcome is fixed here, when the challenge is sent, and goes
        // along both as a text and as the last flag.
        const bool botWins = lrand48() % 50 > 25;
        // The last text is the challenge's timestamp, which the Java side echoes in the bot's
        // answer, so that the answer can be matched with this challenge.
        Ostrel::processBotsChallange(info->name, info->fburl, info->name + " has challenged you", kTitle,
                                     "Collapse_key", "2", std::to_string(params.ball), std::to_string(params.mapid),
                                     pushSenderNumber, botWins ? "1" : "0", id, "from", "CHALLENGE", "10", "10",
                                     std::to_string(params.timestamp), true, botWins);
        rememberSent(id, params, true);
        sent = true;
    }
    if (sent) sentChallenges.save();
}

void ChallengeEngine::appendGCMsToTheDict(const std::string& text) {
    rapidjson::Document doc;
    if (parseMessages(text, doc)) appendRecords(doc, records);
}

void ChallengeEngine::parseNotifications() {
    rapidjson::Document doc;
    if (!parseMessages(Ostrel::getAllNotifications(), doc)) return;
    const engine::Files& files = engine::Files::shared();
    if (files.exists(recordsPath) && !files.empty(recordsPath)) {
        // Has to come before the append, as loading clears records and messages added first would
        // be lost. It also drops changes to records that were not saved.
        loadXMLintoDictionary(recordsPath);
        appendRecords(doc, records);
        saveAsXMLfromDictionary(recordsPath);
        return;
    }
    engine::log("File Does not exist!! while parsing");
    // With no file content to merge into, the messages go into a list of their own, are written
    // out and then loaded, so records end up holding what the file holds.
    std::vector<ChallengeRecord> first;
    appendRecords(doc, first);
    if (writeRecords(first, recordsPath)) engine::log("Success Very First Time");
    loadXMLintoDictionary(recordsPath);
    saveAsXMLfromDictionary(recordsPath);
}

// ---- records file ----

bool ChallengeEngine::saveAsXMLfromDictionary(const std::string& path) {
    if (!writeRecords(records, path)) return false;
    engine::log("Success");
    return true;
}

void ChallengeEngine::loadXMLintoDictionary(const std::string&) {
    records.clear();
    // Set before the read, so a missing or corrupt file counts as read too, and receive does not
    // load again and wipe what has been added since.
    recordsRead_ = true;
    std::vector<uint8_t> bytes;
    switch (engine::StoredFile::read(recordsPath, bytes)) {
        case engine::StoredFile::Read::Missing: engine::log("Load error"); return;
        case engine::StoredFile::Read::Refused:  // said by the reader, with the file's name
            engine::StoredFile::keepCorruptCopy(recordsPath);
            return;
        case engine::StoredFile::Read::Ok: break;
    }
    if (bytes.empty()) {
        engine::log("Load error");
        return;
    }
    // The next save replaces a file that cannot be read: a copy of it stays for the player.
    tinyxml2::XMLDocument doc;
    // The bytes have no closing zero, so their size goes along. The root is tested for null before
    // its name is compared, as strcmp needs a valid pointer.
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS ||
        !doc.RootElement() || std::strcmp(doc.RootElement()->Name(), "Root") != 0) {
        engine::warn("Load error: %s is corrupt; read as empty", recordsPath.c_str());
        engine::StoredFile::keepCorruptCopy(recordsPath);
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    int count = 0;
    if (const tinyxml2::XMLElement* c = root->FirstChildElement("GCM_COUNT")) count = c->IntAttribute("gcmcount", 0);
    int read = 0;
    // Stops at the smaller of the stated count and the elements present: a count of 3 with two
    // GCM_INFO gives 2 records, and a missing GCM_COUNT leaves count at 0 and gives none.
    for (const tinyxml2::XMLElement* info = root->FirstChildElement("GCM_INFO"); info && read < count;
         info = info->NextSiblingElement("GCM_INFO"), ++read) {
        ChallengeRecord record;
        for (const std::string& key : recordKeys()) {
            const char* value = info->Attribute(key.c_str());
            // An absent attribute comes back as a null pointer, from which a std::string must not
            // be made, so it becomes an empty text.
            record[key] = value ? value : "";
        }
        records.push_back(std::move(record));
    }
}

// ---- settling answers ----

std::optional<SentChallenge> ChallengeEngine::takeSentChallengeFor(int index) {
    if (!validIndex(index)) return std::nullopt;
    // A bot is known by its name, a friend by the id it logged in with.
    const std::string answerer = PlayerProfile::opponentIdOfRecord(index);
    const std::optional<int64_t> mapid = getNumberInGCM(index, push::MapId);
    std::optional<SentChallenge> sent;
    if (mapid)
        sent = sentChallenges.take(answerer, getNumberInGCM(index, push::Timestamp), int(*mapid),
                                   int64_t(engine::Clock::shared().wallTime()));
    if (!sent) {
        engine::log("Challenge answer %d matches no challenge sent from here", index);
        return std::nullopt;
    }
    // Saved at once, so the entry stays gone after a restart and a second copy of the same answer
    // no longer finds it.
    sentChallenges.save();
    return sent;
}

// Adds the entry in memory; the senders save the list after they have gone through the recipients.
// The wall time passed to add is separate from the challenge's own timestamp, which is part of
// what an answer is matched on.
void ChallengeEngine::rememberSent(const std::string& recipient, const ChallengeParams& params, bool bot) {
    SentChallenge entry;
    entry.recipient = recipient;
    entry.timestamp = params.timestamp;
    entry.mapid = params.mapid;
    entry.target = params.targetscore;
    entry.balls = params.ball;
    entry.bot = bot;
    sentChallenges.add(std::move(entry), int64_t(engine::Clock::shared().wallTime()));
}
