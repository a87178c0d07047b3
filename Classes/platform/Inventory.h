#pragma once
// The player's power-up cards: a count and a state per card item, and the uses of each item in
// this run of the app. Counts and states are kept in "inventory.dat" in the writable folder.
//
// Item numbers reach this class from downloaded level data and stored settings, so every setter
// ignores a number outside 1..12 and every getter reads such a number as 0.
#include <cstdint>
#include <string>

class Inventory {
public:
    // A fixed underlying type: any number read from data is a valid value of the enum.
    enum Items : int {
        ITEM_NONE = 0,
        ITEM_TWO_JOKERS = 1,
        ITEM_TWO_RAINBOWS = 2,
        ITEM_TWO_PCLEANERS = 3,
        ITEM_SIX_BLOCKERS = 4,
        ITEM_ONE_WICKETBOMB = 5,
        ITEM_POWERPLAY = 6,
        ITEM_THREE_JOKERS = 7,
        ITEM_THREE_RAINBOWS = 8,
        ITEM_THREE_PCLEANERS = 9,
        ITEM_FOUR_JOKERS = 10,
        ITEM_ALL_BLOCKERS = 11,
        ITEM_ALL_WICKETBOMBS = 12,
        ITEM_TICKETS = 13,  // lives; the inventory holds no count for it
    };
    // Card states.
    enum CardState : uint32_t { STATE_BUY = 0, STATE_AVAILABLE = 1, STATE_LOCKED = 2 };

    static constexpr int kSlots = 13;  // index 0 is not used
    // The top of a count: every count is read as an int, so none goes past the int range. A
    // count that would pass it (a grant, a file's number) stops there.
    static constexpr uint32_t kMaxCount = 2147483647;
    static uint32_t ItemCounts[kSlots];
    static uint32_t CardStates[kSlots];
    static uint32_t ItemCountsMostUsed[kSlots];
    static const uint8_t version;
    static bool isS2;

    static constexpr const char* kFileName = "inventory.dat";
    static constexpr size_t kFileSize = 1 + 4 * kSlots * 2;  // 105 bytes

    static bool isItem(int item) { return item >= ITEM_TWO_JOKERS && item <= ITEM_ALL_WICKETBOMBS; }

    static int getItemCount(Items item);
    static void setItemCount(Items item, uint32_t count);
    static void addItemCount(Items item, uint32_t n);
    static int getItemState(Items item);
    static void setItemState(Items item, uint32_t state);
    static void addItemUsageCounter(Items item, uint32_t n);

    // The item 1..12 with the largest count (uses); on equal values the lowest number; 1 when
    // all are 0.
    static int getMaxAvailablePowerUp();
    static int getMostUsedPowerUp();

    // Flushes the stored settings, then writes "inventory.dat" in the writable folder.
    static bool save();
    static bool load();
    // The file is replaced only when every byte was written; a failed save leaves the old file.
    static bool saveToFile(const std::string& path);
    // A newer version (first byte 2 or more), an empty file and one over the stored-file bound
    // are refused and memory stays as it was. A file refused or short keeps a copy beside it
    // ("inventory.dat.corrupt"), as the next save replaces it. A count past kMaxCount is read
    // as kMaxCount.
    static bool loadFromFile(const std::string& path);
    // "inventory.dat" is there whole (every field, a version this build reads).
    static bool hasWholeFile();
    static std::string filePath();

    // The device model from the engine's Java helper; null when the method cannot be reached.
    // The text stays valid until the end of the current frame.
    static const char* getCurrJNI();

    Inventory() = delete;
};
