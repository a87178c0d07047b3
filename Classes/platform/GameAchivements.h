#pragma once
// The achievement tasks, grouped by counter, and the list of achievements already unlocked.
// A task whose counter reaches its quantity is unlocked on the platform's game service, dropped
// from the list, and its id saved so that a later start does not load it again.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "platform/Analytics.h"
#include "platform/GameAchivementsListener.h"
#include "platform/Task.h"

class GameAchivements {
public:
    static constexpr int kMaxUnlocked = 1024;
    static constexpr size_t kFileSize = 1 + 2 * kMaxUnlocked + 2;  // 2,051 bytes
    static constexpr const char* kFileName = "achievements.dat";
    static constexpr const char* kTaskList = "LevelData/Achievements.plist";

    // The singleton; making it reads the unlocked list from the achievements file.
    static GameAchivements* sharedGameAchievemnts();
    // Deletes the singleton and forgets the unlocked list in memory (a fresh start).
    static void shutdown();

    // Reads the task list; tasks already unlocked are left out.
    void load();
    void checkAchivements(Counters k);
    void notify(Task task);

    static bool isAchivementUnlocked(int id);
    // Appends the id unless it is there already or the list is full.
    static void addUnlockedAchivement(int id);
    static bool saveAch();
    static bool loadAch();
    // A failed write leaves the old file; a short file or another version leaves the list as
    // it was; a stored count above the list's size is clamped.
    static bool saveToFile(const std::string& path);
    static bool loadFromFile(const std::string& path);
    static std::string filePath();

    void addListener(GameAchivementsListener* listener);
    void removeListener(GameAchivementsListener* listener);

    // The tasks of one counter not yet unlocked, in file order.
    const std::vector<Task>& tasksOf(Counters k) const;

    static uint16_t UnlockedAchievementIDs[kMaxUnlocked];
    static uint16_t numAchievementsUnlocked;

private:
    GameAchivements() = default;
    std::vector<GameAchivementsListener*> listeners_;
    std::map<Counters, std::vector<Task>> tasks_;
    static engine::ScopedInstance<GameAchivements>& slot();
};
