/*
 * Holds the open tasks per counter, and the ids of unlocked ones in a static array that is stored
 * as a fixed-size file. Making the singleton reads that file; load() must come after it, because
 * the array decides which tasks of the list are left out. checkAchivements() then takes finished
 * tasks off their list and passes them to notify(), which unlocks, tells the listeners, records
 * the id and saves. The array outlives the instance, so dropping the instance clears it
 * separately.
 */
#include "platform/GameAchivements.h"

#include <algorithm>
#include <cstring>

#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Scope.h"
#include "engine/StoredFile.h"
#include "platform/ByteLayout.h"
#include "platform/CounterNames.h"
#include "platform/Ostrel.h"

uint16_t GameAchivements::UnlockedAchievementIDs[GameAchivements::kMaxUnlocked] = {};
uint16_t GameAchivements::numAchievementsUnlocked = 0;

engine::ScopedInstance<GameAchivements>& GameAchivements::slot() {
    // Launch scoped; dropping it also forgets the unlocked list in memory (a fresh start).
    static engine::ScopedInstance<GameAchivements> s(
        engine::Scope::Launch,
        [] {
            auto* a = new GameAchivements();
            loadAch();
            return a;
        },
        [](GameAchivements* a) {
            delete a;
            std::memset(UnlockedAchievementIDs, 0, sizeof UnlockedAchievementIDs);
            numAchievementsUnlocked = 0;
        });
    return s;
}

GameAchivements* GameAchivements::sharedGameAchievemnts() { return slot().get(); }

void GameAchivements::shutdown() {
    // The static functions can fill the array without an instance, so it is cleared on both paths;
    // with an instance the slot's deleter does it.
    if (slot().peek()) {
        slot().drop();
        return;
    }
    std::memset(UnlockedAchievementIDs, 0, sizeof UnlockedAchievementIDs);
    numAchievementsUnlocked = 0;
}

void GameAchivements::load() {
    engine::List* entries = engine::plist::readList(kTaskList);
    if (!entries) {
        engine::log("achievements: no task list %s", kTaskList);
        return;
    }
    for (size_t i = 0; i < entries->count(); ++i) {
        engine::Dict* entry = entries->atAs<engine::Dict>(i);
        if (!entry) continue;
        Task task;
        task.googleID = entry->textOf("googleID");
        int counter = counterFromTaskName(entry->textOf("task"));
        if (counter == 0) {
            engine::log("achievements: task %s names no counter: \"%s\"", task.googleID.c_str(),
                        entry->textOf("task").c_str());
            continue;
        }
        task.id = entry->intOf("id");
        task.img = entry->textOf("img");
        task.title = entry->textOf("title");
        task.isCumulative = entry->intOf("isCumulative") != 0;
        int quantity = entry->intOf("quantity");
        if (quantity < 0) {
            engine::log("achievements: task %s has a negative quantity", task.googleID.c_str());
            continue;
        }
        task.quantity = uint32_t(quantity);
        task.counter = Counters(counter);
        // Appends without looking for duplicates, so a second load() on the same instance would
        // list each locked task twice.
        if (!isAchivementUnlocked(task.id)) tasks_[task.counter].push_back(task);
    }
}

void GameAchivements::checkAchivements(Counters k) {
    auto it = tasks_.find(k);
    if (it == tasks_.end()) return;
    std::vector<Task>& list = it->second;  // map entries stay put while others are added
    size_t i = 0;
    while (i < list.size()) {
        // The index moves only past unfinished tasks, since an erase slides the next one into
        // place. If tasks 0 and 1 are both done, both are removed with i at 0.
        if (!list[i].isDone()) {
            ++i;
            continue;
        }
        // Copied and erased before notify(), so a nested check of the same counter, started by a
        // listener, cannot find this task and unlock it twice.
        Task done = list[i];
        list.erase(list.begin() + long(i));
        notify(done);  // may feed counters again; the walk goes on from the same place
    }
}

void GameAchivements::notify(Task task) {
    engine::log("Ach Unlocked a: %s", task.googleID.c_str());
    Ostrel::unlockAchievement(task.googleID);
    // Listeners may add or remove listeners while being called, so the walk uses a copy. The
    // search in the live list skips one removed meanwhile, whose pointer may no longer be valid;
    // one added meanwhile is first called for a later task.
    const std::vector<GameAchivementsListener*> listeners = listeners_;
    for (GameAchivementsListener* l : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->achivementUnlocked(task);
    }
    // Recorded after the listeners have run, so a new id still counts as locked during their
    // calls.
    addUnlockedAchivement(task.id);
    saveAch();
}

bool GameAchivements::isAchivementUnlocked(int id) {
    // Ids are compared as they are stored, in 16 bits, so 65537 matches 1. Only the used part of
    // the array is searched; otherwise its zero filling would make id 0 look unlocked.
    const uint16_t key = uint16_t(id);
    return std::find(UnlockedAchievementIDs, UnlockedAchievementIDs + numAchievementsUnlocked, key) !=
           UnlockedAchievementIDs + numAchievementsUnlocked;
}

void GameAchivements::addUnlockedAchivement(int id) {
    if (isAchivementUnlocked(id)) return;
    if (numAchievementsUnlocked >= kMaxUnlocked) {
        engine::log("achievements: the unlocked list is full, %d not kept", id);
        return;
    }
    UnlockedAchievementIDs[numAchievementsUnlocked++] = uint16_t(id);
}

std::string GameAchivements::filePath() { return engine::Files::shared().writableFolder() + kFileName; }

bool GameAchivements::saveAch() { return saveToFile(filePath()); }

bool GameAchivements::loadAch() { return loadFromFile(filePath()); }

bool GameAchivements::saveToFile(const std::string& path) {
    std::vector<uint8_t> out;
    out.reserve(kFileSize);
    bytes::putU8(out, 0);
    // All 1024 slots are written, used or not, which keeps the count at the fixed offset 2049.
    for (uint16_t id : UnlockedAchievementIDs) bytes::putU16(out, id);
    bytes::putU16(out, numAchievementsUnlocked);
    if (!engine::Files::writeAtomically(path, out.data(), out.size())) {
        bytes::reportOpenFailure(path);
        return false;
    }
    return true;
}

bool GameAchivements::loadFromFile(const std::string& path) {
    std::vector<uint8_t> in;
    if (engine::StoredFile::read(path, in) != engine::StoredFile::Read::Ok) {
        bytes::reportOpenFailure(path);
        return false;
    }
    // Nothing is stored before this check. Once it passes, every read below lies inside the data,
    // so the results of getU16() need no test; bytes beyond the fixed size are ignored.
    if (in.size() < kFileSize || in[0] != 0) {
        engine::log("achievements: %s is short or of another version, not read", path.c_str());
        return false;
    }
    uint16_t count = 0;
    bytes::getU16(in, kFileSize - 2, count);
    if (count > kMaxUnlocked) {
        engine::log("achievements: %s counts %u ids, kept %d", path.c_str(), unsigned(count), kMaxUnlocked);
        count = kMaxUnlocked;
    }
    // Slot 0 is read from byte 1 and slot 1023 from byte 2047.
    for (int i = 0; i < kMaxUnlocked; ++i) bytes::getU16(in, 1 + 2 * size_t(i), UnlockedAchievementIDs[i]);
    numAchievementsUnlocked = count;
    return true;
}

void GameAchivements::addListener(GameAchivementsListener* listener) {
    if (!listener) return;
    // The pointers are not owned: a listener must be removed before it is destroyed. Adding one
    // twice has no effect, so it hears of each task once.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void GameAchivements::removeListener(GameAchivementsListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

const std::vector<Task>& GameAchivements::tasksOf(Counters k) const {
    // Gives a lasting empty list to refer to, without adding a map entry as operator[] would.
    static const std::vector<Task> none;
    auto it = tasks_.find(k);
    return it == tasks_.end() ? none : it->second;
}
