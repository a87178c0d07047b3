#pragma once
#include <string>

// A chain length at which a chain leaves a special tile. 99 means no chain does.
struct SpecialTileSlot {
    static constexpr int kUnused = 99;
    int chainLength = kUnused;
    std::string explosionType;
};
