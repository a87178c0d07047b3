/*
 * Loads the rules for one level in two stages, constants first and then the level, and afterwards
 * answers the game's random draws from them. Each stage reads a property list into a plain struct,
 * tries the downloaded copy before the bundled one when that setting is on, and copies the struct
 * into the members only after a successful read. The level stage appends to some members, so
 * clearLevelData has to run between two loads. The draws share the process-wide lrand48 sequence,
 * which loading a level seeds, so the number and order of draws decide what follows.
 */
#include "gameplay/LevelManager.h"

#include <stdlib.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "gameplay/BallRules.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/ConstantData.h"
#include "gameplay/LevelData.h"
#include "platform/PlayMode.h"

namespace {

// File names are appended directly, so the closing slash is needed.
const char* const kBundledFolder = "LevelData/";

bool useDownloadedFiles() { return engine::Settings::shared().boolOf("fileDownloaded", false); }

std::string downloadedPath(const std::string& name) {
    return engine::Files::shared().writableFolder() + name;  // the folder ends with '/'
}

std::string levelKey(int n) { return "Level" + std::to_string(n); }

}  // namespace

LevelManager* LevelManager::getInstance() {
    static engine::ScopedInstance<LevelManager> slot(engine::Scope::Launch, [] { return new LevelManager(); });
    return slot.get();
}

LevelManager::LevelManager() : tutorialLevels{1, 2, 4, 8, 9, 12, 16, 18, 23, 25, 31, 34, 38, 40, 43} {}

// ---- constant list ----

bool LevelManager::readConstantFile(const std::string& path, ConstantData& out) {
    constantPlist = engine::plist::readDict(path);
    // Points into constantPlist without a reference of its own, so it is valid only while the list
    // is held.
    constantDict = constantPlist ? constantPlist->dict("Constant") : nullptr;
    std::string error;
    bool ok = constantPlist && readConstantData(constantPlist.get(), out, error);
    if (!ok)
        engine::warn("Constant list %s is not usable: %s", path.c_str(), constantPlist ? error.c_str() : "unreadable");
    // The list is released on success and on failure alike, since `out` carries the values from
    // here on.
    unloadConstantData();
    return ok;
}

bool LevelManager::loadConstantData() {
    ConstantData c;
    bool ok = false;
    if (useDownloadedFiles()) {
        ok = readConstantFile(downloadedPath("Constant.plist"), c);
        if (!ok) engine::log("Using the constant list that comes with the app instead");
    }
    if (!ok) ok = readConstantFile(std::string(kBundledFolder) + "Constant.plist", c);
    if (!ok) {
        engine::warn("error: no valid constant list; the level cannot be loaded");
        return false;
    }
    // Reached only with a valid list, so a failed load leaves the earlier constants in place.
    applyConstants(c);
    return true;
}

// Runs at every level load, before applyLevel. That refills the special-tile slots which a level
// without special tiles may have emptied.
void LevelManager::applyConstants(const ConstantData& c) {
    bowlingPowerRange[0] = c.bowlingMin;
    bowlingPowerRange[1] = c.bowlingMax;
    buckets = c.buckets;
    outcomeCounts = c.outcomeCounts;
    outcomeTables = c.outcomeTables;
    bucketValues = c.bucketValues;
    wicketBombHitsToDestroy = c.wicketBombHitsToDestroy;
    wicketBombDimensions = c.wicketBombDimensions;
    wicketBombChanceToTrigger = c.wicketBombChanceToTrigger;
    rainbowDimensions = c.rainbowDimensions;
    rainbowHitsToDestroy = c.rainbowHitsToDestroy;
    blockerHitsToDestroy = c.blockerHitsToDestroy;
    blockerDimensions = c.blockerDimensions;
    jokerDimensions = c.jokerDimensions;
    jokerHitsToDestroy = c.jokerHitsToDestroy;
    // Slots the list does not name keep their value (99, no special tile, until a list fills them).
    for (size_t i = 0; i < c.specialTiles.size() && i < 8; ++i) specialTileSlots[i] = c.specialTiles[i];
    levelPackCount = c.levelPackCount;
    jokerPTable = c.jokerPTable;
}

void LevelManager::unloadConstantData() {
    constantPlist.reset();
    // The dictionary belonged to the list just released, so the pointer must not outlive it.
    constantDict = nullptr;
}

// ---- level pack ----

bool LevelManager::readLevelFile(const std::string& path, const std::string& key, LevelData& out) {
    packDict = engine::plist::readDict(path);
    if (!packDict) {
        engine::log("Level pack %s is not readable", path.c_str());
        return false;
    }
    levelDict = packDict->dict(key);
    if (!levelDict) {
        engine::log("Level pack %s has no %s; playing Level1 of it", path.c_str(), key.c_str());
        levelDict = packDict->dict("Level1");
    }
    // This text is reported when neither key exists, because readLevelData is then not called and
    // cannot set its own.
    std::string error = "no such level and no Level1";
    if (!levelDict || !readLevelData(levelDict, out, error)) {
        engine::warn("Level %s of %s is not usable: %s", key.c_str(), path.c_str(), error.c_str());
        unloadLevelFile();
        return false;
    }
    // On success the pack stays held while applyLevel runs; loadLevelWithID releases it
    // afterwards.
    return true;
}

bool LevelManager::loadLevelWithID(int id) {
    // The constants come first because levelPackCount bounds the level number below.
    if (!loadConstantData()) return false;
    LevelData level;
    bool ok = false;
    if (PlayMode::challenge) {
        // The challenge list always comes with the app; the level is the challenge's, whatever id says.
        ok = readLevelFile(PlayMode::challengeLevelFile, levelKey(PlayMode::challengeLevel), level);
    } else {
        // With 4 packs, levels 1 to 40 pass.
        if (id < 1 || id > kLevelsPerPack * levelPackCount) {
            engine::warn("error: level %d lies outside the %d level packs", id, levelPackCount);
            return false;
        }
        // Subtracting 1 keeps the tenth level in its pack: level 10 gives Level1.plist, level 11
        // gives Level2.plist. The key inside the pack uses the full number, so level 17 is
        // "Level17" of Level2.plist.
        std::string name = "Level" + std::to_string((id - 1) / kLevelsPerPack + 1) + ".plist";
        if (useDownloadedFiles()) {
            ok = readLevelFile(downloadedPath(name), levelKey(id), level);
            if (!ok) engine::log("Using the level pack that comes with the app instead");
        }
        if (!ok) ok = readLevelFile(kBundledFolder + name, levelKey(id), level);
    }
    if (!ok) {
        engine::warn("error: level %d could not be loaded", id);
        return false;
    }
    applyLevel(level);
    unloadLevelFile();
    return true;
}

void LevelManager::applyLevel(const LevelData& l) {
    levelId = l.levelId;
    // Columns are added to what is there, as are the colour weights and conditions below; without
    // clearLevelData beforehand, those of the previous level would remain in front.
    for (const std::vector<int>& column : l.gridInit) gridInit.push_back(column);

    // Every level counts as a tutorial level until the tutorial loader finds no "TutorialID".
    isTutorialLevel = true;
    if (PlayMode::challenge)
        isTutorialLevel = false;
    else
        loadTutorial();

    ConditionManager* conditions = ConditionManager::getInstance();
    for (const LevelData::Objective& o : l.objectives) {
        auto* info = new ConditionInfo();
        info->text = o.text;
        info->counterId = o.counterId;
        info->compareType = o.compareType;
        info->value = o.value;
        conditions->addCondition(info);
    }

    wickets = l.wickets;
    runsToScore = l.runsToScore;
    balls = l.balls;

    // From here every load of this level leaves the generator in the same state.
    seed = l.seed;
    // Seeds the generator behind all the draws below. It comes after the tutorial is loaded, so
    // nothing drawn there could shift the level's sequence.
    srand48(seed);

    colorCount = int(l.colorWeights.size());
    for (int w : l.colorWeights) colorWeights.push_back(w);
    colorDice = buildColorDice(l.colorWeights);

    wicketBombTurnsToTrigger = l.wicketBombTurnsToTrigger;
    wicketBombTurnsToSpawn = l.wicketBombTurnsToSpawn;
    wicketBombChanceToSpawn = l.wicketBombChanceToSpawn;
    rainbowTurnsToSpawn = l.rainbowTurnsToSpawn;
    rainbowChanceToSpawn = l.rainbowChanceToSpawn;
    jokerTurnsToSpawn = l.jokerTurnsToSpawn;
    jokerChanceToSpawn = l.jokerChanceToSpawn;
    blockerTurnsToDuplicate = l.blockerTurnsToDuplicate;
    blockerChanceToDuplicate = l.blockerChanceToDuplicate;
    blockerTurnsToSpawn = l.blockerTurnsToSpawn;
    blockerChanceToSpawn = l.blockerChanceToSpawn;

    isSpecialTileActive = l.specialTileActive;
    // Must follow applyConstants, which fills these slots; in the opposite order the constants
    // would bring the special tiles back.
    if (!isSpecialTileActive) {
        for (SpecialTileSlot& slot : specialTileSlots) slot = SpecialTileSlot();
    }
}

void LevelManager::unloadLevelFile() {
    packDict.reset();
    levelDict = nullptr;
}

void LevelManager::clearLevelData() {
    ConditionManager::destroyInstance();
    // The flag still describes the level being left, so the tutorial has to be cleaned before
    // applyLevel sets it for the next one.
    if (isTutorialLevel) {
        cleanNewTutorial();
        cleanTutorial();
    }
    colorWeights.clear();
    colorDice.clear();
    gridInit.clear();
    colorCount = 0;
    // The power range comes from the constant list, not the level; the next loadConstantData sets
    // it again.
    bowlingPowerRange[0] = bowlingPowerRange[1] = 0;
    wickets = runsToScore = balls = 0;
    unloadLevelFile();
}

// ---- draws ----

int LevelManager::generateColorTile() {
    // Dice are empty before the first load and after clearLevelData. Without this check the
    // remainder below would divide by zero.
    if (colorDice.empty()) {
        engine::warn("error: no colour dice; no level is loaded");
        return 1;
    }
    // Each place on the dice is about equally likely, so a colour that fills more places comes up
    // more often.
    return colorDice[size_t(lrand48() % long(colorDice.size()))];
}

// 25 is true for draws 0 to 24; 0 is never true and 100 always is. A number is drawn even then, so
// the sequence moves on by one whatever the percentage.
bool LevelManager::spawnChance(int percent) { return lrand48() % 100 < percent; }

int LevelManager::getOutComeForAParticularBucket(int bucket) {
    // Drawn before the bucket is checked, so a call that ends in -1 also uses up one number.
    long place = lrand48() % 100;
    // The place runs from 0 to 99, so a table needs 100 entries to answer every draw; a shorter
    // one gives -1 for places past its end.
    if (bucket < 0 || size_t(bucket) >= outcomeTables.size() || size_t(place) >= outcomeTables[size_t(bucket)].size()) {
        engine::warn("error: no outcome table for bucket %d", bucket);
        return -1;
    }
    return outcomeTables[size_t(bucket)][size_t(place)];
}

BucketOutCome LevelManager::getBucketOutCome(int id) { return bucketValues[id]; }

void LevelManager::DEBUGArray(const std::vector<int>& values) {
    for (int v : values) engine::log("%d ", v);
}
