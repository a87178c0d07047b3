#pragma once
// The level start data ("LevelStart.plist"): the areas of the level map (levels, headings,
// stars to open the next area), every level's reward, and how many level packs the start-up
// fetches. Also keeps the stored strings "RewardData" (which level rewards were given, index =
// level) and "SaveData" (the packs of the last complete download).
//
// A copy in the writable folder (the start-up downloads one) is used only when it is a property
// list within the stored-file bound, with the three arrays, at least one area and numbers that
// fit the game: at most 100 packs, 0 to 15 levels per area (a map page has fifteen cells), stars
// to unlock from 0 to three per level up to that area, rewards of type 0 to 13, quantities 0 to
// 99 and a next rewarded level within the levels. Otherwise the copy that comes with the app,
// "LevelData/LevelStart.plist", is read in its place.
#include <map>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "gameplay/rewardData.h"

class LevelFileStarter {
public:
    static LevelFileStarter* getInstance();

    // Reads the downloaded copy (the bundled one when it is not usable): keeps its
    // "LevelToDownload", pads the stored strings, lists the packs 1..N to fetch, fills the area
    // tables and the rewards.
    void processLevelInitializerFile();
    // Pads "SaveData" to the "LevelToDownload" count and "RewardData" to the "RewardList" count
    // + 1, stores both, and appends 1..N to m_LevelIdsToFetch.
    void processForAddingNewLevels();
    // Appends every area of "LevelData" to the area tables, then rebuilds the rewards.
    void processLevelData();
    // Rebuilds the area tables and the rewards from scratch: the downloaded copy while
    // "fileDownloaded" is set and that copy is usable, else the bundled one; pads "RewardData".
    void processLevelMenuItemData();
    // Records the "LevelToDownload" entries in "SaveData" (character i: the first digit of
    // entry i) and stores it.
    void saveString();

    // The reward of level index + 1; no reward (all 0) outside the list.
    rewardData getRewarData(int index) const;
    // Whether level `level`'s reward was given ("RewardData"[level]); false for a level
    // outside 1..the number of rewards.
    bool getStateForReward(int level) const;
    // Writes `state` at `index` of "RewardData" and stores it; ignored outside 1..the number of
    // rewards.
    void setStateForRewardData(int index, char state);
    // The number of the last level of area n; 0 when n is not in 1..m_AreaCount.
    int getLevelsTillArea(int n) const;
    // Levels in area index + 1; 0 outside the areas.
    int getLevelsInAArea(int index) const;
    // The area (from 1) that holds `level`; 1 when none does.
    int getAreaNumberForTheLevel(int level) const;
    // The same for "CurrentProgress" (or "CurrentProgressEdgeCounter" while
    // "CurrenProgressAtEdge" is set).
    int getAreaNumberBasedOnCurrentLevel() const;
    // The level number stored under `key` ("CurrentProgress", "CurrentProgressEdgeCounter",
    // "PreGameScreenToOpen"), read as the nearest level of the game: not a number or below 1 is
    // level 1, past the last level of the tables the last one (logged once per value).
    // `fallback` when nothing is stored.
    int storedLevel(const char* key, int fallback) const;
    // "CurrentProgress" is the last level of an area / the first level after one.
    bool isCurrentLevelLastForArea() const;
    bool isCurrentLevelFirstForAArea() const;

    engine::Ref<engine::List> m_LevelToDownloadList;
    int m_AreaCount = 0;
    int m_TotalLevels = 0;
    std::vector<int> m_LevelIdsToFetch;
    std::vector<std::string> m_AreaHeadings;
    std::vector<int> m_StarsToUnlock;
    std::vector<int> m_LevelsInArea;
    std::vector<rewardData> m_Rewards;

    // The file names: the downloaded copy (in the writable folder) and the bundled one.
    static constexpr const char* kFileName = "LevelStart.plist";
    static constexpr const char* kBundledFile = "LevelData/LevelStart.plist";

private:
    void clearTables();
    void readTables(engine::Dict* file);
    void padRewardData(size_t rewards);

    engine::Ref<engine::Dict> file_;                            // the copy read last
    mutable std::map<std::string, std::string> refusedLevels_;  // stored value last logged, by key
};
