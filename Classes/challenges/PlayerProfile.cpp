/*
 * Keeps the player's and the opponents' challenge records in memory and turns a settled challenge
 * into counts, XP and a level. Records are read from XML documents with a Root element, and their
 * numbers are clamped on the way in, so later sums start from bounded values. A settle call works
 * out the gain first, then changes the opponent, the player and the log in that order. It reads
 * the challenge engine's currentIndex, which must stay on the settled record throughout. The XP
 * table has to be loaded by initUserProfile before a win can raise a level.
 */
#include "challenges/PlayerProfile.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "challenges/ChallengeEngine.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/RenderTarget.h"
#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/StoredFile.h"
#include "engine/Texture.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

namespace {

// The four bot pictures that come with the app.
const char* const kBotPictures[] = {"Bots/0.png", "Bots/1.png", "Bots/2.png", "Bots/3.png"};

// XP columns by difficulty (easy, medium, hard).
constexpr int kBase[] = {200, 300, 500};
// Each unit is a tenth of its base, so the bonus is full from 10 runs on. A medium win by 4 runs
// gives 300 + 4 x 30 = 420.
constexpr int kPerRun[] = {20, 30, 50};
// The bonus is full sooner by balls: from 4 on easy (240, cut to 200), 4 on medium and 5 on hard.
constexpr int kPerBall[] = {60, 75, 100};
// Flat XP for result code 3; the run or ball difference plays no part.
constexpr int kThirdRow[] = {50, 75, 100};

// A difference above this already gives the whole bonus (base / unit is at most 10), and d x unit
// stays far from any overflow.
constexpr long long kMaxDiff = 1000000;

// Missing and Corrupt both end in no records, but only Corrupt makes openDocument keep a copy of
// the file.
enum class Read { Ok, Missing, Corrupt };

Read readDocument(const std::string& path, tinyxml2::XMLDocument& doc) {
    std::vector<uint8_t> bytes;
    switch (engine::StoredFile::read(path, bytes)) {
        case engine::StoredFile::Read::Missing: return Read::Missing;
        case engine::StoredFile::Read::Refused: return Read::Corrupt;
        case engine::StoredFile::Read::Ok: break;
    }
    // An empty file has nothing worth copying, so it counts as Missing and not as Corrupt.
    if (bytes.empty()) return Read::Missing;
    // Every file of ours has its records under "Root"; any other document is not ours.
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS ||
        !doc.RootElement() || std::strcmp(doc.RootElement()->Name(), "Root") != 0)
        return Read::Corrupt;
    return Read::Ok;
}

// Logs a file that cannot be used; true when the document can be read. The next save replaces
// a corrupt file: a copy of it is kept beside it first.
bool openDocument(const std::string& path, tinyxml2::XMLDocument& doc) {
    switch (readDocument(path, doc)) {
        case Read::Ok: return true;
        case Read::Missing: engine::log("Load error"); return false;
        case Read::Corrupt:
            engine::warn("Load error: %s is corrupt; read as empty", path.c_str());
            engine::StoredFile::keepCorruptCopy(path);
            return false;
    }
    return false;
}

bool writeDocument(const std::string& path, tinyxml2::XMLDocument& doc) {
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the closing null character, which must not end up in the file.
    return engine::Files::writeAtomically(path, printer.CStr(), size_t(printer.CStrSize() - 1));
}

// Each OPP_INFO element after OPP_COUNT, at most as many as it counts.
template <class Fn>
void eachRecord(const tinyxml2::XMLElement* root, Fn fn) {
    // Stays 0 when OPP_COUNT or its attribute is absent, and then no record is read, however many
    // OPP_INFO elements follow.
    int count = 0;
    if (const tinyxml2::XMLElement* c = root->FirstChildElement("OPP_COUNT")) count = c->IntAttribute("oppcount", 0);
    int read = 0;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("OPP_INFO"); e && read < count;
         e = e->NextSiblingElement("OPP_INFO"), ++read)
        fn(*e);
}

// A missing attribute comes back as a null pointer, from which a std::string must not be built, so
// it becomes empty text.
std::string text(const tinyxml2::XMLElement& e, const char* name) {
    const char* v = e.Attribute(name);
    return v ? v : "";
}

// Both bounds must lie within the int range, or the final cast would lose bits.
int clampInt(long long v, long long lo, long long hi) { return int(std::min(std::max(v, lo), hi)); }

// A stored count or XP: never below 0, never past the int range.
int count(const tinyxml2::XMLElement& e, const char* name) { return clampInt(e.Int64Attribute(name, 0), 0, INT_MAX); }

// Absent attributes read as 0, so a record without XP gets 0 and not the 250 of a new PlayerInfo.
// The level is then pulled into range: 0 becomes 1, and 40 becomes 25.
void readCareer(const tinyxml2::XMLElement& e, PlayerInfo& info) {
    info.matwon = count(e, "matwon");
    info.matlost = count(e, "matlost");
    info.totmat = count(e, "totmat");
    info.level = clampInt(e.Int64Attribute("level", 0), PlayerInfo::kMinLevel, PlayerInfo::kMaxLevel);
    info.XP = count(e, "XP");
    info.bot = e.IntAttribute("bot", 0) != 0;
}

// Returns the Root element, which the document owns, ready for the records. The count must match
// the number of records the caller appends, since eachRecord stops there when reading the file
// back.
tinyxml2::XMLElement* newFile(tinyxml2::XMLDocument& doc, int count) {
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement("Root");
    doc.InsertEndChild(root);
    tinyxml2::XMLElement* c = doc.NewElement("OPP_COUNT");
    c->SetAttribute("oppcount", count);
    root->InsertEndChild(c);
    return root;
}

// n + by, held within 0 .. INT_MAX.
int added(int n, long long by) { return clampInt((long long)n + by, 0, INT_MAX); }

// A number of a challenge record: its leading decimal integer, 0 when it is none.
long long recordNumber(const std::string& text) {
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);  // saturates at the 64-bit range
    return end == text.c_str() ? 0 : n;
}

// Shared by the run and ball rules, which differ only in the unit table passed in; that table
// needs one entry for each of the three difficulties.
int xpToBeAdded(int result, int difficulty, int d, const int* unit) {
    if (difficulty < 0 || difficulty > 2) return 0;
    switch (result) {
        case PlayerProfile::WON: {
            const long long base = kBase[difficulty];
            const long long diff = std::min(std::max<long long>(d, 0), kMaxDiff);
            // A hard win by 3 balls gives 500 + min(300, 500) = 800; a difference of 0 or below
            // gives the bare 500.
            return int(base + std::min(diff * unit[difficulty], base));
        }
        case 2: return unit[difficulty];
        case 3: return kThirdRow[difficulty];
        // LOST ends here, so a loss earns no XP at any difficulty.
        default: return 0;
    }
}

}  // namespace

PlayerProfile* PlayerProfile::getInstance() {
    static engine::ScopedInstance<PlayerProfile> slot(engine::Scope::Launch, [] { return new PlayerProfile(); });
    return slot.get();
}

// Sets only the paths; the XP table and the own record stay empty until initUserProfile.
PlayerProfile::PlayerProfile() {
    const std::string& folder = engine::Files::shared().writableFolder();
    opponentsPath = folder + "PlayerInfo.xml";
    userPath = folder + "UserPlayerInfo.xml";
}

// Compares the whole text by content, case included: "Bots/3.png" matches, while "Bots/4.png" or a
// longer path ending in "Bots/3.png" does not.
bool PlayerProfile::checkIfBot(const std::string& text) {
    return std::find(std::begin(kBotPictures), std::end(kBotPictures), text) != std::end(kBotPictures);
}

std::string PlayerProfile::opponentIdOfRecord(int index) {
    const ChallengeEngine* challenges = ChallengeEngine::getInstance();
    return challenges->getValueInGCM(
        index, checkIfBot(challenges->getValueInGCM(index, push::FbImageUrl)) ? push::SenderName : push::SenderFbId);
}

// The pointer leads into the map. Adding other opponents leaves it valid, but clearMapData, and so
// loadTheOppMap, makes it dangle; don't hold it across either.
PlayerInfo* PlayerProfile::getOpponentInfo(const std::string& id) {
    auto it = opponents.find(id);
    return it == opponents.end() ? nullptr : &it->second;
}

bool PlayerProfile::checkValidOppInfoExists(const std::string& id) const { return opponents.count(id) != 0; }

void PlayerProfile::addOpponentProfile(const std::string& id, const std::string& picture, const std::string& name) {
    // Without this return a known opponent's wins, losses and level would be reset by the
    // assignment below.
    if (checkValidOppInfoExists(id)) return;
    PlayerInfo info;
    info.fburl = picture;
    info.name = name;
    info.bot = id == name;
    info.oppid = id;
    opponents[id] = info;
}

void PlayerProfile::updateOpponentLevel(const std::string& id, int level, const std::string& picture,
                                        const std::string& name) {
    if (PlayerInfo* known = getOpponentInfo(id)) {
        known->level = level;
        return;
    }
    addOpponentProfile(id, picture, name);
    // The entry exists by now, so the subscript finds it and changes only its level.
    opponents[id].level = level;
}

// Counts one match for the opponent, creating the record if the id is new. The picture and name of
// a new record come from the challenge engine's current record, not from the caller.
void PlayerProfile::settleOpponent(const std::string& id, bool wonByOpponent) {
    PlayerInfo* info = getOpponentInfo(id);
    if (!info) {
        const ChallengeEngine* challenges = ChallengeEngine::getInstance();
        PlayerInfo fresh;
        fresh.fburl = challenges->getValueInGCM(challenges->currentIndex, push::FbImageUrl);
        fresh.name = challenges->getValueInGCM(challenges->currentIndex, push::SenderName);
        // Points at the copy stored in the map, not at the local record, which is gone after this
        // block.
        info = &(opponents[id] = fresh);
    }
    // Set anew at each settlement from the picture, which replaces a flag that addOpponentProfile
    // derived from id and name.
    info->bot = checkIfBot(info->fburl);
    if (wonByOpponent)
        info->matwon = added(info->matwon, 1);
    else
        info->matlost = added(info->matlost, 1);
    info->totmat = added(info->totmat, 1);
    info->oppid = id;
}

// Rebuilds the player's score from the target and the difference: with a target of 120, a win by 5
// is logged as 125 and a loss by 7 as 113.
void PlayerProfile::logCompleted(int runDiff, bool won, int gain) const {
    const ChallengeEngine* challenges = ChallengeEngine::getInstance();
    const int i = challenges->currentIndex;
    const std::string sender = opponentIdOfRecord(i);
    const long long target = recordNumber(challenges->getValueInGCM(i, push::TargetScore));
    // Both in 64 bits: a target and a difference from a message cannot wrap.
    const long long score = won ? target + runDiff : target - runDiff;
    Ostrel::logCounter("challenge_completed", Ostrel::qorid, challenges->getValueInGCM(i, push::Timestamp), sender,
                       std::to_string(score), won ? "won" : "lost", std::to_string(gain), "", "", "");
}

void PlayerProfile::updateProfileAfterWinning(const std::string& id, int runDiff, int ballDiff, int difficulty,
                                              bool useBallDiff) {
    Ostrel::updateLeaderboardScore(kLeaderboardId, "1");
    // Worked out once, so the player's record and the log get the same figure.
    const int gain = useBallDiff ? xpToBeAddedP2(WON, difficulty, ballDiff) : xpToBeAddedP1(WON, difficulty, runDiff);
    settleOpponent(id, false);
    updateUserProfileAfterWinning(gain);
    logCompleted(runDiff, true, gain);
}

void PlayerProfile::updateProfileAfterLosing(const std::string& id, int runDiff, int ballDiff, int difficulty,
                                             bool useBallDiff) {
    // Comes out as 0 for a loss, yet still passes through the record and the log, so a change to
    // the XP rules needs no change here.
    const int gain = useBallDiff ? xpToBeAddedP2(LOST, difficulty, ballDiff) : xpToBeAddedP1(LOST, difficulty, runDiff);
    settleOpponent(id, true);
    updateUserProfileAfterLoosing(gain);
    logCompleted(runDiff, false, gain);
}

void PlayerProfile::updateUserProfileAfterWinning(int gain) {
    // Covers a win settled before initUserProfile: the new record starts from the default 250 XP
    // plus the gain and stays at level 1 for this match.
    if (!userInfo) {
        userInfo = std::make_unique<PlayerInfo>();
        userInfo->matwon = 1;
        userInfo->totmat = 1;
        userInfo->XP = added(PlayerInfo().XP, gain);
        return;
    }
    userInfo->matwon = added(userInfo->matwon, 1);
    userInfo->XP = added(userInfo->XP, gain);
    userInfo->totmat = added(userInfo->totmat, 1);
    // Must follow the XP update, as it tests the new total. Being a single test and not a loop, it
    // leaves any further level that the XP already reaches to later wins.
    if (userInfo->level < PlayerInfo::kMaxLevel && isLevelUp(userInfo->level, userInfo->XP)) ++userInfo->level;
}

void PlayerProfile::updateUserProfileAfterLoosing(int gain) {
    if (!userInfo) {
        userInfo = std::make_unique<PlayerInfo>();
        userInfo->matlost = 1;
        userInfo->totmat = 1;
        userInfo->XP = added(PlayerInfo().XP, gain);
        return;
    }
    userInfo->matlost = added(userInfo->matlost, 1);
    userInfo->totmat = added(userInfo->totmat, 1);
    userInfo->XP = added(userInfo->XP, gain);
}

int PlayerProfile::xpToBeAddedP1(int result, int difficulty, int runDiff) {
    return xpToBeAdded(result, difficulty, runDiff, kPerRun);
}

int PlayerProfile::xpToBeAddedP2(int result, int difficulty, int ballDiff) {
    return xpToBeAdded(result, difficulty, ballDiff, kPerBall);
}

// Answers 0 both without a table and for a level the table lacks, so a caller that must tell a
// real threshold from a missing one has to check the key itself.
int PlayerProfile::threshold(int level) const {
    if (!levelXpData) return 0;
    const engine::Str* value = levelXpData->str(std::to_string(level));
    return value ? value->intValue() : 0;
}

bool PlayerProfile::isLevelUp(int level, int XP) const {
    if (level >= PlayerInfo::kMaxLevel) return false;
    const int next = level + 1;
    // A missing threshold would read as 0 and any XP would reach it, so without this check an
    // unloaded table would raise a level at every win.
    if (!levelXpData || !levelXpData->str(std::to_string(next))) return false;
    return XP >= threshold(next);
}

int PlayerProfile::getStartXpValue(int level) const { return threshold(std::min(level, PlayerInfo::kMaxLevel)); }

// Capping before adding 1 keeps the result at 25 or below: level 24 and level 25 both give the
// threshold of 25. At level 25 start and end are therefore equal, and a caller dividing by their
// difference must allow for 0.
int PlayerProfile::getEndXpValue(int level) const { return threshold(std::min(level, PlayerInfo::kMaxLevel - 1) + 1); }

double PlayerProfile::getTimeLeftForChallange(long long timestamp) const {
    const long long now = engine::Clock::shared().wallTime();
    // Compared before subtracting, so a stamp far off either way cannot wrap.
    if (timestamp > now) return timestamp - now <= kFutureSlackSeconds ? kChallengeHours : 0;
    // 48 hours are 172800 seconds.
    const long long open = (long long)(kChallengeHours * 3600);
    if (timestamp < now - open) return 0;
    // The factor is 1/3600 rounded slightly up, so at exactly 172800 seconds the result falls just
    // below 0, which the next line turns into 0. A stamp 36000 seconds old leaves about 38 hours.
    const double left = kChallengeHours - double(now - timestamp) * 0.000277777778;
    return left < 0 ? 0 : left;
}

void PlayerProfile::clearMapData() { opponents.clear(); }

void PlayerProfile::loadTheOppMap() {
    // Cleared before the file is opened, so a failed read leaves no opponents rather than the old
    // ones; unsaved changes are lost either way.
    clearMapData();
    tinyxml2::XMLDocument doc;
    if (!openDocument(opponentsPath, doc)) return;
    eachRecord(doc.RootElement(), [this](const tinyxml2::XMLElement& e) {
        PlayerInfo info;
        info.oppid = text(e, "oppid");
        readCareer(e, info);
        info.fburl = text(e, "fburl");
        info.name = text(e, "name");
        // When two records share an oppid, the later one replaces the earlier.
        opponents[info.oppid] = info;
    });
}

bool PlayerProfile::saveTheOppMap() {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = newFile(doc, int(opponents.size()));
    for (const auto& [id, info] : opponents) {
        tinyxml2::XMLElement* e = doc.NewElement("OPP_INFO");
        // Written from the map key and not from the record's own oppid, so that loading puts the
        // record back under the same key.
        e->SetAttribute("oppid", id.c_str());
        e->SetAttribute("matwon", info.matwon);
        e->SetAttribute("matlost", info.matlost);
        e->SetAttribute("totmat", info.totmat);
        e->SetAttribute("level", info.level);
        e->SetAttribute("XP", info.XP);
        e->SetAttribute("fburl", info.fburl.c_str());
        e->SetAttribute("name", info.name.c_str());
        e->SetAttribute("bot", info.bot ? 1 : 0);
        root->InsertEndChild(e);
    }
    if (!writeDocument(opponentsPath, doc)) return false;
    // The result is not passed on: having no own record yet makes this call answer false, which is
    // no failure of the opponents file.
    saveUserProfile();
    return true;
}

std::unique_ptr<PlayerInfo> PlayerProfile::loadUserProfile() const {
    tinyxml2::XMLDocument doc;
    if (!openDocument(userPath, doc)) return nullptr;
    // Holds the last record read if the file has several, and stays null if a readable file has
    // none, which initUserProfile treats like a missing file.
    std::unique_ptr<PlayerInfo> last;
    eachRecord(doc.RootElement(), [&last](const tinyxml2::XMLElement& e) {
        last = std::make_unique<PlayerInfo>();
        readCareer(e, *last);
    });
    return last;
}

bool PlayerProfile::saveUserProfile() const {
    if (!userInfo) return false;
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = newFile(doc, 1);
    tinyxml2::XMLElement* e = doc.NewElement("OPP_INFO");
    // A fixed id to fill the shared record layout; loadUserProfile does not read it back.
    e->SetAttribute("oppid", "1");
    e->SetAttribute("matwon", userInfo->matwon);
    e->SetAttribute("matlost", userInfo->matlost);
    e->SetAttribute("totmat", userInfo->totmat);
    e->SetAttribute("level", userInfo->level);
    e->SetAttribute("XP", userInfo->XP);
    e->SetAttribute("bot", userInfo->bot ? 1 : 0);
    root->InsertEndChild(e);
    if (!writeDocument(userPath, doc)) return false;
    engine::log("Success>> User Profile");
    return true;
}

void PlayerProfile::initUserProfile() {
    // Kept once loaded; if the read gave nothing, the next call tries again.
    if (!levelXpData) levelXpData = engine::plist::readDict(kLevelXpFile);
    // Replaces the record in memory, so changes not yet saved are lost when this runs again.
    userInfo = loadUserProfile();
    if (!userInfo) {
        engine::log("CHALLENGE : User profile doen not exist so create one (OBJ)");
        // Exists only in memory until a save.
        userInfo = std::make_unique<PlayerInfo>();
    }
}

void PlayerProfile::postImageOnFb(const std::string& fileName) {
    if (Ostrel::externalPath.empty()) {
        engine::warn("the screenshot %s is not saved: no folder for shared pictures", fileName.c_str());
        return;
    }
    const engine::Size window = engine::Stage::shared().winSize();
    engine::Ref<engine::RenderTarget> target(engine::RenderTarget::make(int(window.width), int(window.height)));
    if (!target) return;
    target->begin({255, 255, 255, 255});
    // With no running scene the picture is saved plain white.
    if (engine::Scene* scene = engine::Stage::shared().running()) target->draw(scene);
    target->end();
    const std::string path = Ostrel::externalPath + fileName;
    engine::log("the file path for saving file is : %s", path.c_str());
    // A failed save ends here, so nothing is shared without a freshly written file.
    if (!target->save(path)) return;
    // The file at this path has just been rewritten, so a texture cached under the same name would
    // show the earlier picture.
    engine::TextureCache::shared().remove(path);
    Ostrel::sharePhotoOnFB(path);
}
