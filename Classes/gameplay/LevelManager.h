#pragma once
// The game's rule data: the constant tables (bowling power range, outcome buckets and tables,
// outcome values, special-tile settings, joker table, level pack count) and the rules of the
// level being played (target, balls, wickets, seed, colour weights, layout, spawn settings,
// optional objectives) with its tutorial script data.
//
// Both lists are checked when read. A downloaded copy that fails the check is logged and the
// copy that comes with the app is used; a copy that comes with the app and fails is logged as
// an error and the level is not loaded (loadLevelWithID answers false).
#include <map>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "gameplay/ActionInfo.h"
#include "gameplay/Bucket.h"
#include "gameplay/BucketOutCome.h"
#include "gameplay/ColorDice.h"
#include "gameplay/SpecialTileSlot.h"
#include "gameplay/outComeForJoker.h"

struct ConstantData;
struct LevelData;

class LevelManager {
public:
    static constexpr int kLevelsPerPack = 10;
    static constexpr int kStreams = 8;

    static LevelManager* getInstance();

    // Loads the constants and level `id` (in challenge mode the challenge level). Callers run
    // clearLevelData first and set currentLevel themselves. False when no valid data could be
    // read; the level is then not loaded.
    bool loadLevelWithID(int id);
    bool loadConstantData();
    void clearLevelData();

    // A colour 1..n from the colour dice (one draw).
    int generateColorTile();
    // One draw: lrand48() % 100 < percent.
    bool spawnChance(int percent);
    // One draw: the outcome id at place lrand48() % 100 of the bucket's table.
    int getOutComeForAParticularBucket(int bucket);
    // The outcome's value and label; an id without an entry yields {0, ""} (and is added).
    BucketOutCome getBucketOutCome(int id);

    void unloadConstantData();
    void unloadLevelFile();
    void DEBUGArray(const std::vector<int>& values);

    // The tutorial script of the level (LevelManagerTutorial.cpp). The loader reads
    // "LevelData/Tutorial<TutorialID>.plist"; the board and the HUD drive the script.
    bool checkIfTutorialLevel(int level) const;
    void loadTutorial();
    void loadNewTutorial();
    void cleanNewTutorial();
    void cleanTutorial();
    // Shows the current action: its message, tint and active tiles, hand, granted card; opens
    // the board (also once the script is over).
    void initializeCurrentAction();
    void addPopUpMsg();
    void defineAction() {}  // does nothing: an action needs no definition beyond its script entry
    void addIndices();
    // The player did `type` ("tap", "play", "powerupbtn", "powerupdrag_..."). Closes the board
    // whatever the type; resolves the current action when the type is its type.
    void resolveAction(const std::string& type);
    // Moves to the next action once the current one is resolved.
    void checkForActionDone();
    void updateNewTutorial() {}  // does nothing; nothing calls it

    // Operations nothing in the game uses.
    int getOutComeAnimation(int outcome) { return outcome; }
    void loadOptionalObjectives() {}
    void cleanOptionalObjectives() {}

    // Built by the constructor.
    std::vector<int> tutorialLevels;
    int currentLevel = 0;

    // From the constant list.
    int bowlingPowerRange[2] = {0, 0};  // min, max
    std::vector<Bucket> buckets;
    std::vector<std::vector<int>> outcomeCounts;
    std::vector<std::vector<int>> outcomeTables;
    std::map<int, BucketOutCome> bucketValues;
    std::vector<outComeForJoker> jokerPTable;
    SpecialTileSlot specialTileSlots[8];
    int levelPackCount = 0;
    int wicketBombHitsToDestroy = 0, wicketBombDimensions = 0, wicketBombChanceToTrigger = 0;
    int jokerHitsToDestroy = 0, jokerDimensions = 0;
    int rainbowHitsToDestroy = 0, rainbowDimensions = 0;
    int blockerHitsToDestroy = 0, blockerDimensions = 0;

    // From the level.
    int levelId = 0;
    std::vector<std::vector<int>> gridInit;
    bool isTutorialLevel = false;
    int wickets = 0, runsToScore = 0, balls = 0;
    int seed = 0;
    int colorCount = 0;
    std::vector<int> colorWeights;
    ColorDice colorDice;
    int wicketBombTurnsToSpawn = 0, wicketBombChanceToSpawn = 0, wicketBombTurnsToTrigger = 0;
    int jokerTurnsToSpawn = 0, jokerChanceToSpawn = 0;
    int rainbowTurnsToSpawn = 0, rainbowChanceToSpawn = 0;
    int blockerTurnsToDuplicate = 0, blockerChanceToDuplicate = 0, blockerTurnsToSpawn = 0, blockerChanceToSpawn = 0;
    bool isSpecialTileActive = true;

    // Held only while a load runs.
    engine::Ref<engine::Dict> constantPlist;
    engine::Dict* constantDict = nullptr;
    engine::Ref<engine::Dict> packDict;
    engine::Dict* levelDict = nullptr;

    // Tutorial fields.
    int tutorialId = 0;
    std::vector<std::vector<int>> allStreams;
    int streamPositions[kStreams] = {};
    std::vector<int> jokerTileOutcomes;
    std::vector<ActionInfo> actionSequence;
    int actionIndex = 0;
    ActionInfo currentAction;
    engine::Ref<engine::Dict> tutorialDict;

private:
    LevelManager();
    bool readConstantFile(const std::string& path, ConstantData& out);
    // Reads the pack at `path` and the level under `key` (or "Level1"); keeps the pack in
    // packDict and the level in levelDict when it is valid.
    bool readLevelFile(const std::string& path, const std::string& key, LevelData& out);
    void applyConstants(const ConstantData& c);
    void applyLevel(const LevelData& l);
};
