/*
 * Holds the power-up cards in static arrays indexed directly by item number. The setters and
 * adders change memory only; nothing reaches the disk until save() is called. The file carries
 * counts and states as one version byte followed by two runs of 13 numbers, so loading and saving
 * must walk the arrays in the same order. Usage counts are not written, so the most-used answer
 * starts afresh with each run.
 */
#include "platform/Inventory.h"

#include <algorithm>
#include <vector>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/StoredFile.h"
#include "platform/ByteLayout.h"

uint32_t Inventory::ItemCounts[Inventory::kSlots] = {};
uint32_t Inventory::CardStates[Inventory::kSlots] = {};
uint32_t Inventory::ItemCountsMostUsed[Inventory::kSlots] = {};
const uint8_t Inventory::version = 1;
bool Inventory::isS2 = false;

namespace {

// The engine's Java helper that answers facts about the device.
constexpr const char* kHostHelperClass = "engine/host/HostHelper";

// The item 1..12 with the largest value; the lowest number wins ties; 1 when all are 0.
int largestItem(const uint32_t (&values)[Inventory::kSlots]) {
    int best = Inventory::ITEM_TWO_JOKERS;
    for (int item = Inventory::ITEM_TWO_JOKERS; item <= Inventory::ITEM_ALL_WICKETBOMBS; ++item) {
        // The strict comparison keeps the earlier item on a tie: with 5 of item 3 and 5 of item 7,
        // the answer is 3.
        if (values[item] > values[best]) best = item;
    }
    return best;
}

// count + n, stopping at the top of a count.
uint32_t added(uint32_t count, uint32_t n) {
    // The sum is made in 64 bits so it cannot wrap before the cap applies: 2147483640 + 10 gives
    // 2147483647.
    return uint32_t(std::min<uint64_t>(uint64_t(count) + n, Inventory::kMaxCount));
}

}  // namespace

int Inventory::getItemCount(Items item) { return isItem(item) ? int(std::min(ItemCounts[item], kMaxCount)) : 0; }

void Inventory::setItemCount(Items item, uint32_t count) {
    // Logged before the range check, so a refused item number shows up in the log too.
    engine::log("%d", int(item));
    if (!isItem(item)) return;
    ItemCounts[item] = std::min(count, kMaxCount);
}

void Inventory::addItemCount(Items item, uint32_t n) {
    if (isItem(item)) ItemCounts[item] = added(ItemCounts[item], n);
}

int Inventory::getItemState(Items item) { return isItem(item) ? int(CardStates[item]) : 0; }

void Inventory::setItemState(Items item, uint32_t state) {
    if (isItem(item)) CardStates[item] = state;
}

void Inventory::addItemUsageCounter(Items item, uint32_t n) {
    if (isItem(item)) ItemCountsMostUsed[item] = added(ItemCountsMostUsed[item], n);
}

int Inventory::getMaxAvailablePowerUp() { return largestItem(ItemCounts); }

int Inventory::getMostUsedPowerUp() { return largestItem(ItemCountsMostUsed); }

std::string Inventory::filePath() { return engine::Files::shared().writableFolder() + kFileName; }

bool Inventory::save() {
    engine::Settings::shared().flush();
    return saveToFile(filePath());
}

bool Inventory::load() { return loadFromFile(filePath()); }

bool Inventory::saveToFile(const std::string& path) {
    std::vector<uint8_t> out;
    out.reserve(kFileSize);
    bytes::putU8(out, version);
    // Slot 0 is written as well, which puts item n's count at byte 1 + 4n and its state at byte 53
    // + 4n.
    for (uint32_t c : ItemCounts) bytes::putU32(out, c);
    for (uint32_t s : CardStates) bytes::putU32(out, s);
    if (!engine::Files::writeAtomically(path, out.data(), out.size())) {
        bytes::reportOpenFailure(path);
        return false;
    }
    return true;
}

bool Inventory::loadFromFile(const std::string& path) {
    std::vector<uint8_t> in;
    switch (engine::StoredFile::read(path, in)) {
        case engine::StoredFile::Read::Missing: bytes::reportOpenFailure(path); return false;
        case engine::StoredFile::Read::Refused:
            bytes::reportOpenFailure(path);
            engine::StoredFile::keepCorruptCopy(path);
            return false;
        case engine::StoredFile::Read::Ok: break;
    }
    // Whatever is refused or only partly read here is replaced by the next save: a copy is kept.
    if (in.empty()) {
        engine::warn("inventory: %s is empty", path.c_str());
        engine::StoredFile::keepCorruptCopy(path);
        return false;
    }
    // Versions 0 and 1 are read with the same layout. A new layout must move this bound and the
    // one in hasWholeFile() together with the version constant.
    if (in[0] >= 2) {
        engine::warn("inventory: %s has version %d, not read", path.c_str(), int(in[0]));
        engine::StoredFile::keepCorruptCopy(path);
        return false;
    }
    // A shorter file leaves the fields it does not cover as they were.
    size_t at = 1;
    for (uint32_t& c : ItemCounts) {
        bytes::getU32(in, at, c);
        c = std::min(c, kMaxCount);
        at += 4;
    }
    for (uint32_t& s : CardStates) {
        bytes::getU32(in, at, s);
        at += 4;
    }
    // A 30-byte file fills slots 0 to 6 of the counts and still returns true; hasWholeFile() is
    // the call that tells the two cases apart.
    if (in.size() < kFileSize) {
        engine::warn("inventory: %s is short (%zu bytes)", path.c_str(), in.size());
        engine::StoredFile::keepCorruptCopy(path);
    }
    return true;
}

bool Inventory::hasWholeFile() {
    const std::string path = filePath();
    std::vector<uint8_t> in;
    // The size is tested before the first byte is read, so an empty file never gets indexed.
    return engine::StoredFile::read(path, in) == engine::StoredFile::Read::Ok && in.size() >= kFileSize && in[0] < 2;
}

const char* Inventory::getCurrJNI() {
    engine::JavaResult r = engine::Jni::callStatic(kHostHelperClass, "getDeviceModel", "()Ljava/lang/String;");
    if (!r.called) return nullptr;
    // Autoreleased: the text lives until the release pool is drained at the end of the frame.
    engine::Str* model = engine::Str::make(r.asText());
    return model->s.c_str();
}
