/*
 * Loads the start property list, preferring a checked copy in the writable folder over the bundled
 * one, and turns it into flat tables of areas, stars and rewards that the queries answer from.
 * Both process calls empty the tables, refill them from the chosen file and then set m_AreaCount,
 * so the queries have real data only once one of them has run. The marks for given rewards and
 * fetched packs live apart from the tables, as strings in Settings with one character per
 * position. Areas and levels are numbered from 1, while the vectors behind them are indexed from
 * 0.
 */
#include "gameplay/LevelFileStarter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/StoredFile.h"
#include "gameplay/ProgressRules.h"

namespace {

constexpr const char* kRewardData = "RewardData";
constexpr const char* kSaveData = "SaveData";
// Starting value while a key has no stored string; it is lengthened with more '0' characters when
// the file needs more positions.
constexpr const char* kNoneGiven = "000000000000000000000000000000000000";
// Each pack is one request at start-up; each area a page of the map, which has fifteen cells.
constexpr size_t kMaxPacks = 100;
constexpr int kMaxLevelsInArea = 15;
// Every level gives at most three stars; a reward is a few cards or tickets.
constexpr int kStarsPerLevel = 3;
constexpr int kMaxRewardType = 13;  // Inventory::ITEM_TICKETS
constexpr int kMaxRewardQuantity = 99;

// A number of the file: an integer or a string element, read as the integer value of its text.
int numberOf(const engine::Dict* entry, const char* key) { return entry ? entry->intOf(key) : 0; }

// Why the numbers of a start file do not fit the game (levels per area, stars to unlock, the
// rewards); empty when they all do.
std::string numbersOutOfRange(const engine::Dict* file) {
    // The three lists are used without a null check, so the caller must have found them first;
    // readDownloadedCopy does so through `shaped`. The first number that does not fit ends the
    // check and is the one reported.
    char why[160];
    if (file->list("LevelToDownload")->count() > kMaxPacks) {
        std::snprintf(why, sizeof why, "more than %zu packs to fetch", kMaxPacks);
        return why;
    }
    const engine::List* areas = file->list("LevelData");
    long long levels = 0;
    for (size_t i = 0; i < areas->count(); ++i) {
        const engine::Dict* area = areas->atAs<engine::Dict>(i);
        // A null entry reads as 0 levels and 0 stars, which both fit.
        const int inArea = numberOf(area, "NoOfLevelInArea");
        if (inArea < 0 || inArea > kMaxLevelsInArea) {
            std::snprintf(why, sizeof why, "area %zu has %d levels (0 to %d fit)", i + 1, inArea, kMaxLevelsInArea);
            return why;
        }
        // The area's own levels are added before its stars are checked. With areas of 10 and 15
        // levels, the first may ask for 0 to 30 stars and the second for 0 to 75.
        levels += inArea;
        const int stars = numberOf(area, "StarsToUnlock");
        if (stars < 0 || stars > kStarsPerLevel * levels) {
            std::snprintf(why, sizeof why, "area %zu needs %d stars (0 to %lld fit)", i + 1, stars,
                          kStarsPerLevel * levels);
            return why;
        }
    }
    const engine::List* rewards = file->list("RewardList");
    for (size_t i = 0; i < rewards->count(); ++i) {
        const engine::Dict* r = rewards->atAs<engine::Dict>(i);
        const int type = numberOf(r, "Rewardtype"), quantity = numberOf(r, "Quantity");
        const int next = numberOf(r, "NextLevel");
        // `levels` holds the total of all areas by now, so the rewards have to be checked after
        // them. A next level of 0 fits too.
        if (type < 0 || type > kMaxRewardType || quantity < 0 || quantity > kMaxRewardQuantity || next < 0 ||
            next > levels) {
            std::snprintf(why, sizeof why, "reward %zu (type %d, quantity %d, next level %d) is out of range", i + 1,
                          type, quantity, next);
            return why;
        }
    }
    return {};
}

// The copy in the writable folder, when it is one we can use: a property list with the three
// arrays, at least one area and numbers that fit. Null otherwise (a missing file is no fault).
engine::Dict* readDownloadedCopy() {
    const std::string path = engine::Files::shared().writableFolder() + LevelFileStarter::kFileName;
    std::vector<uint8_t> bytes;
    switch (engine::StoredFile::read(path, bytes)) {
        case engine::StoredFile::Read::Missing: return nullptr;
        case engine::StoredFile::Read::Refused:
            engine::warn("LevelFileStarter: the downloaded %s was refused; the bundled copy is used",
                         LevelFileStarter::kFileName);
            return nullptr;
        case engine::StoredFile::Read::Ok: break;
    }
    // An empty file gets its own message and is not handed to the parser.
    if (bytes.empty()) {
        engine::warn("LevelFileStarter: the downloaded %s is empty; the bundled copy is used",
                     LevelFileStarter::kFileName);
        return nullptr;
    }
    engine::Dict* file = engine::plist::parseDict(bytes.data(), bytes.size(), path);
    const bool shaped = file && file->list("LevelToDownload") && file->list("RewardList") && file->list("LevelData") &&
                        file->list("LevelData")->count() > 0;
    // The ranges are checked only for a file of the right shape, because numbersOutOfRange relies
    // on the lists being there. An empty reason can therefore mean a good file or a badly shaped
    // one, and the test below needs both values.
    const std::string outOfRange = shaped ? numbersOutOfRange(file) : std::string();
    if (!shaped || !outOfRange.empty()) {
        engine::warn("LevelFileStarter: the downloaded %s is not usable%s%s; the bundled copy is used",
                     LevelFileStarter::kFileName, outOfRange.empty() ? "" : ": ", outOfRange.c_str());
        return nullptr;
    }
    return file;
}

// Appends '0' to the stored string until it holds `length` characters; never shortens it.
void padStored(const char* key, size_t length) {
    engine::Settings& settings = engine::Settings::shared();
    std::string value = settings.textOf(key, kNoneGiven);
    // "101" padded to 5 characters becomes "10100", so earlier marks keep their positions. The
    // string is stored even when it was long enough, which creates the key on a first run.
    if (value.size() < length) value.append(length - value.size(), '0');
    settings.setText(key, value);
    settings.flush();
}

// A null file or an absent list counts as 0, so callers need no check of their own when neither
// copy could be read.
size_t countOf(const engine::Dict* file, const char* key) {
    const engine::List* list = file ? file->list(key) : nullptr;
    return list ? list->count() : 0;
}

}  // namespace

LevelFileStarter* LevelFileStarter::getInstance() {
    static engine::ScopedInstance<LevelFileStarter> slot(engine::Scope::Launch, [] { return new LevelFileStarter(); });
    return slot.get();
}

void LevelFileStarter::processLevelInitializerFile() {
    engine::log("+LevelFileStarter::processLevelInitializerFile");
    // The downloaded copy is tried here whatever "fileDownloaded" says; processLevelMenuItemData
    // asks for that setting first.
    engine::Dict* file = readDownloadedCopy();
    // The bundled copy does not pass through numbersOutOfRange, and the result may be null; the
    // steps below cope with a null file_.
    if (!file) file = engine::plist::readDict(kBundledFile);
    file_ = file;
    // Set before processForAddingNewLevels, which takes the pack count from it. The list is held
    // by its own reference, so saveString can still use it after processLevelMenuItemData has
    // replaced file_.
    m_LevelToDownloadList = file ? file->list("LevelToDownload") : nullptr;
    processForAddingNewLevels();
    // processLevelData appends to the area tables, so they must be empty here; otherwise a second
    // run would list the areas twice and double m_TotalLevels.
    clearTables();
    processLevelData();
    m_AreaCount = int(countOf(file_.get(), "LevelData"));
    engine::log("-LevelFileStarter::processLevelInitializerFile");
}

void LevelFileStarter::processForAddingNewLevels() {
    const size_t packs = m_LevelToDownloadList ? m_LevelToDownloadList->count() : 0;
    padStored(kSaveData, packs);
    padRewardData(countOf(file_.get(), "RewardList"));
    for (size_t id = 1; id <= packs; ++id) m_LevelIdsToFetch.push_back(int(id));
}

void LevelFileStarter::processLevelData() {
    const engine::List* areas = file_ ? file_->list("LevelData") : nullptr;
    for (size_t i = 0; areas && i < areas->count(); ++i) {
        const engine::Dict* area = areas->atAs<engine::Dict>(i);
        // Matters for the bundled copy, whose numbers are not range-checked: a negative count
        // would make the running level sums go down.
        const int levels = std::max(0, numberOf(area, "NoOfLevelInArea"));
        // Each area adds one element to all three vectors, even when its entry is null, so one
        // index means the same area in each of them.
        m_AreaHeadings.push_back(area ? area->textOf("AreaHeading") : std::string());
        m_LevelsInArea.push_back(levels);
        m_StarsToUnlock.push_back(numberOf(area, "StarsToUnlock"));
        m_TotalLevels += levels;
    }
    m_Rewards.clear();
    const engine::List* rewards = file_ ? file_->list("RewardList") : nullptr;
    for (size_t i = 0; rewards && i < rewards->count(); ++i) {
        const engine::Dict* entry = rewards->atAs<engine::Dict>(i);
        rewardData r;
        r.Rewardtype = numberOf(entry, "Rewardtype");
        r.Quantity = numberOf(entry, "Quantity");
        r.NextLevel = numberOf(entry, "NextLevel");
        m_Rewards.push_back(r);
    }
}

void LevelFileStarter::processLevelMenuItemData() {
    engine::log("+LevelFileStarter::processLevelMenuItemData");
    clearTables();
    engine::Dict* file = nullptr;
    if (engine::Settings::shared().boolOf("fileDownloaded", false)) file = readDownloadedCopy();
    if (!file) file = engine::plist::readDict(kBundledFile);
    file_ = file;
    padRewardData(countOf(file_.get(), "RewardList"));
    processLevelData();
    m_AreaCount = int(countOf(file_.get(), "LevelData"));
    engine::log("-LevelFileStarter::processLevelMenuItemData");
}

void LevelFileStarter::saveString() {
    engine::Settings& settings = engine::Settings::shared();
    std::string value = settings.textOf(kSaveData, kNoneGiven);
    const size_t packs = m_LevelToDownloadList ? m_LevelToDownloadList->count() : 0;
    // The loop writes by index, so the string must reach `packs` characters first. Characters past
    // the last pack stay as stored.
    if (value.size() < packs) value.append(packs - value.size(), '0');
    for (size_t i = 0; i < packs; ++i) {
        const engine::Str* entry = m_LevelToDownloadList->atAs<engine::Str>(i);
        // std::to_string gives at least one character, so digits[0] exists; a null entry is
        // recorded as '0'.
        const std::string digits = std::to_string(entry ? entry->intValue() : 0);
        value[i] = digits[0];
    }
    settings.setText(kSaveData, value);
    settings.flush();
}

// The index counts from 0, unlike in the two state methods: the reward of level 5 is
// getRewarData(4), while its mark is character 5 of "RewardData".
rewardData LevelFileStarter::getRewarData(int index) const {
    if (index < 0 || size_t(index) >= m_Rewards.size()) return rewardData{};
    return m_Rewards[size_t(index)];
}

bool LevelFileStarter::getStateForReward(int level) const {
    if (level < 1 || size_t(level) > m_Rewards.size()) return false;
    const std::string value = engine::Settings::shared().textOf(kRewardData, kNoneGiven);
    // Any character but '0' counts as given. A string too short to reach the level means not
    // given.
    return size_t(level) < value.size() && value[size_t(level)] - '0' != 0;
}

void LevelFileStarter::setStateForRewardData(int index, char state) {
    if (index < 1 || size_t(index) > m_Rewards.size()) {
        engine::log("LevelFileStarter: no reward of level %d to record", index);
        return;
    }
    engine::Settings& settings = engine::Settings::shared();
    std::string value = settings.textOf(kRewardData, kNoneGiven);
    // Position `index` needs index + 1 characters: for index 12 a string of 10 characters gets
    // three more '0', making 13.
    if (value.size() <= size_t(index)) value.append(size_t(index) + 1 - value.size(), '0');
    value[size_t(index)] = state;
    settings.setText(kRewardData, value);
    settings.flush();
}

int LevelFileStarter::getLevelsTillArea(int n) const {
    if (n < 1 || n > m_AreaCount || size_t(n) > m_LevelsInArea.size()) return 0;
    int sum = 0;
    // With areas of 10, 15 and 15 levels, n = 2 gives 25.
    for (int i = 0; i < n; ++i) sum += m_LevelsInArea[size_t(i)];
    return sum;
}

int LevelFileStarter::getLevelsInAArea(int index) const {
    if (index < 0 || size_t(index) >= m_LevelsInArea.size()) return 0;
    return m_LevelsInArea[size_t(index)];
}

int LevelFileStarter::getAreaNumberForTheLevel(int level) const {
    if (level < 1) return 1;
    int sum = 0;
    for (size_t i = 0; i < m_LevelsInArea.size(); ++i) {
        sum += m_LevelsInArea[i];
        // The first area whose running sum reaches the level holds it. With areas of 10, 0 and 15
        // levels, level 11 is in area 3; the empty area is passed over because it leaves the sum
        // at 10.
        if (sum >= level) return int(i) + 1;
    }
    return 1;
}

int LevelFileStarter::storedLevel(const char* key, int fallback) const {
    const engine::Settings& settings = engine::Settings::shared();
    if (!settings.has(key)) return fallback;
    const std::string text = settings.textOf(key);
    // The upper bound comes from the area tables, so they must be filled before a stored level is
    // read. The fallback above is returned as it is, without this bound.
    const int level = nearestLevel(settings.intOf(key), m_TotalLevels);
    // Comparing as text shows whether the stored value was changed by the reading. With 25 levels,
    // a stored "40" is read as 25 and logged; the setting itself is not rewritten, and
    // refusedLevels_ keeps the same text from being logged at every call.
    if (std::to_string(level) != text && refusedLevels_[key] != text) {
        refusedLevels_[key] = text;
        engine::warn("LevelFileStarter: the stored \"%s\" \"%.40s\" is not a level of the game; level %d is used", key,
                     text.c_str(), level);
    }
    return level;
}

int LevelFileStarter::getAreaNumberBasedOnCurrentLevel() const {
    const engine::Settings& settings = engine::Settings::shared();
    // The fallback 0 lies below the first level, for which getAreaNumberForTheLevel answers area
    // 1.
    const int level = settings.boolOf("CurrenProgressAtEdge", false) ? storedLevel("CurrentProgressEdgeCounter", 0)
                                                                     : storedLevel("CurrentProgress", 1);
    return getAreaNumberForTheLevel(level);
}

bool LevelFileStarter::isCurrentLevelLastForArea() const {
    const int level = storedLevel("CurrentProgress", 1);
    int sum = 0;
    for (size_t i = 0; i < m_LevelsInArea.size() && int(i) < m_AreaCount; ++i) {
        sum += m_LevelsInArea[i];
        // `sum` is the number of this area's last level: areas of 10 and 15 levels match at 10 and
        // 25.
        if (level == sum) return true;
    }
    return false;
}

bool LevelFileStarter::isCurrentLevelFirstForAArea() const {
    const int level = storedLevel("CurrentProgress", 1);
    int sum = 0;
    for (size_t i = 0; i < m_LevelsInArea.size() && int(i) < m_AreaCount; ++i) {
        sum += m_LevelsInArea[i];
        // sum + 1 is the level that follows this area, so after a first area of 10 levels it is
        // 11. Level 1 follows no area and gives false.
        if (level == sum + 1) return true;
    }
    return false;
}

// m_AreaCount is not touched here; both process calls set it again once the tables are refilled.
void LevelFileStarter::clearTables() {
    m_AreaHeadings.clear();
    m_StarsToUnlock.clear();
    m_LevelsInArea.clear();
    m_Rewards.clear();
    m_TotalLevels = 0;
}

// Marks are indexed by level from 1 and character 0 is unused, so 25 rewards need 26 characters.
void LevelFileStarter::padRewardData(size_t rewards) { padStored(kRewardData, rewards + 1); }
