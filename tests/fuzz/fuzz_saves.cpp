// Feeds arbitrary bytes, whole, as each of the game's saved files: "inventory.dat", the
// achievements file and the settings file. Each is loaded, saved and loaded again, and what the
// second load gives must equal what the first gave: a file the game wrote itself always reads
// back to the same state, whatever it was made from. Never a crash, a leak or an out-of-bounds
// read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "platform/GameAchivements.h"
#include "platform/Inventory.h"

namespace {

struct InventoryState {
    uint32_t counts[Inventory::kSlots], states[Inventory::kSlots];
    InventoryState() {
        std::memcpy(counts, Inventory::ItemCounts, sizeof counts);
        std::memcpy(states, Inventory::CardStates, sizeof states);
    }
    bool operator==(const InventoryState& o) const {
        return std::memcmp(counts, o.counts, sizeof counts) == 0 && std::memcmp(states, o.states, sizeof states) == 0;
    }
};

void checkInventory(const uint8_t* data, size_t size) {
    fuzz::writeScratch(Inventory::kFileName, data, size);
    std::memset(Inventory::ItemCounts, 0, sizeof Inventory::ItemCounts);
    std::memset(Inventory::CardStates, 0, sizeof Inventory::CardStates);
    Inventory::load();
    const InventoryState loaded;
    if (!Inventory::saveToFile(Inventory::filePath())) __builtin_trap();
    std::memset(Inventory::ItemCounts, 0xA5, sizeof Inventory::ItemCounts);
    std::memset(Inventory::CardStates, 0x5A, sizeof Inventory::CardStates);
    if (!Inventory::load() || !(InventoryState() == loaded)) __builtin_trap();
}

std::vector<uint16_t> unlocked() {
    return std::vector<uint16_t>(GameAchivements::UnlockedAchievementIDs,
                                 GameAchivements::UnlockedAchievementIDs + GameAchivements::numAchievementsUnlocked);
}

void checkAchievements(const uint8_t* data, size_t size) {
    fuzz::writeScratch(GameAchivements::kFileName, data, size);
    GameAchivements::shutdown();
    GameAchivements::loadAch();
    const std::vector<uint16_t> loaded = unlocked();
    if (loaded.size() > size_t(GameAchivements::kMaxUnlocked)) __builtin_trap();
    if (!GameAchivements::saveAch()) __builtin_trap();
    GameAchivements::shutdown();
    if (!GameAchivements::loadAch() || unlocked() != loaded) __builtin_trap();
    GameAchivements::shutdown();
}

// The settings hold the text values of the file's top dictionary; compare them by its keys.
std::map<std::string, std::string> settingsOf(const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    const engine::Settings& s = engine::Settings::shared();
    for (const std::string& k : keys)
        if (s.has(k)) out[k] = s.textOf(k);
    return out;
}

void checkSettings(const uint8_t* data, size_t size) {
    const std::string path = fuzz::scratchFolder() + "settings.xml";
    fuzz::writeScratch("settings.xml", data, size);
    engine::Settings& settings = engine::Settings::shared();
    settings.setFile(path);
    engine::Dict* file = engine::plist::parseDict(data, size);
    const std::vector<std::string> keys = file ? file->keys() : std::vector<std::string>();
    const std::map<std::string, std::string> loaded = settingsOf(keys);
    if (!settings.flush()) __builtin_trap();
    std::vector<uint8_t> written;
    if (!engine::Files::shared().readAll(path, written)) __builtin_trap();
    settings.setFile(path);
    if (settingsOf(keys) != loaded) __builtin_trap();
    // And the second save writes the same bytes.
    if (!settings.flush()) __builtin_trap();
    std::vector<uint8_t> again;
    if (!engine::Files::shared().readAll(path, again) || again != written) __builtin_trap();
    settings.setFile({});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    fuzz::scratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkInventory(data, size);
    checkAchievements(data, size);
    checkSettings(data, size);
    engine::ReleasePool::drain();
    return 0;
}
