#pragma once
// Test support for the gameplay rules: an independent model of the drand48 generator, the
// shipped property lists as mutable dictionaries, and a clean start for the rule singletons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "challenges/ChallengeEngine.h"
#include "engine/Data.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/CounterManager.h"
#include "gameplay/LevelManager.h"

namespace gameplay_test {

// The 48-bit linear congruential generator behind srand48 / lrand48, written out so that tests
// can predict every draw without calling the library: seed x = (s << 16) | 0x330E, then
// x = (0x5DEECE66D · x + 0xB) mod 2^48 per draw, and the draw is x >> 17.
struct Drand48 {
    uint64_t x;
    explicit Drand48(long seed) : x(((uint64_t(seed) & 0xFFFFFFFFu) << 16) | 0x330Eu) {}
    long next() {
        x = (0x5DEECE66DULL * x + 0xBULL) & ((1ULL << 48) - 1);
        return long(x >> 17);
    }
};

// Normal mode, bundled files, no level loaded, counters at 0.
inline void startClean() {
    ChallengeEngine::isChallengeMode = false;
    ChallengeEngine::levelIndex = 1;
    ChallengeEngine::getInstance()->mode = 0;
    ChallengeEngine::getInstance()->levelFile = "LevelData/Challenge/PVPEasy.plist";
    engine::Settings::shared().setBool("fileDownloaded", false);
    LevelManager::getInstance()->clearLevelData();
    CounterManager::getInstance()->initializeAllCounters();
}

inline void load(int level) {
    LevelManager* lm = LevelManager::getInstance();
    lm->clearLevelData();
    lm->currentLevel = level;
    ASSERT_TRUE(lm->loadLevelWithID(level)) << "level " << level;
}

// A shipped property list (autoreleased; the harness drains it).
inline engine::Dict* shipped(const std::string& name) {
    engine::Dict* d = engine::plist::readDict(name);
    EXPECT_NE(d, nullptr) << name;
    return d;
}

inline engine::List* ints(std::initializer_list<int> values) {
    engine::List* l = engine::List::make();
    for (int v : values) l->add(engine::Str::make(std::to_string(v)));
    return l;
}

inline void setInt(engine::Dict* d, const std::string& key, int v) { d->setText(key, std::to_string(v)); }

}  // namespace gameplay_test
