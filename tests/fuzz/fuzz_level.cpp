// Feeds arbitrary bytes, whole, as a level pack and as a constant list: through validation of
// every level dictionary and of the constants, and, when any passes, through the game's own load
// of the downloaded copies (which falls back to the bundled lists for what does not pass). What
// passes must keep the sums the game makes with it in range, and a load may never crash, leak or
// overflow (UBSan stops the run on any overflow).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "gameplay/BallRules.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/ConstantData.h"
#include "gameplay/LevelData.h"
#include "gameplay/LevelManager.h"

namespace {

// What the game computes from a level: the dice, the target shown, the balls and wickets of an
// innings in which every ball scores the most or costs the most the constants allow.
void checkLevel(const LevelData& l) {
    if (buildColorDice(l.colorWeights).size() > size_t(LevelData::kMaxColors) * 1000) __builtin_trap();
    volatile int shownTarget = l.runsToScore + 1;
    volatile int runs = l.balls * 100 + l.runsToScore;
    volatile int wickets = l.wickets - 10 * l.balls;
    (void)shownTarget, (void)runs, (void)wickets;
}

void checkConstants(const ConstantData& c) {
    volatile int lastLevel = LevelManager::kLevelsPerPack * c.levelPackCount;
    (void)lastLevel;
    for (const std::vector<int>& table : c.outcomeTables)
        if (table.size() != 100) __builtin_trap();
    for (const auto& [id, outcome] : c.bucketValues) {
        volatile int runs = 999 * outcome.Value;  // a whole innings of this ball
        (void)runs;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    const std::string folder = fuzz::scratchFolder();
    engine::Files::shared().setResourceRoots({TOLVARO_SOURCE_RESOURCES});
    engine::Settings::shared().setFile(folder + "settings.xml");
    engine::Settings::shared().setBool("fileDownloaded", true);
    ChallengeEngine::isChallengeMode = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Dict* root = engine::plist::parseDict(data, size, "fuzz.plist");
    bool anyValid = false;
    int levelId = 1;
    if (root) {
        std::string error;
        ConstantData constants;
        if (readConstantData(root, constants, error)) {
            anyValid = true;
            checkConstants(constants);
        }
        for (const std::string& key : root->keys()) {
            LevelData level;
            if (!readLevelData(root->dict(key), level, error)) continue;
            checkLevel(level);
            anyValid = true;
            // A valid level of pack 1 is the one to load.
            for (int id = 1; id <= LevelManager::kLevelsPerPack; ++id)
                if (key == "Level" + std::to_string(id)) levelId = id;
        }
    }
    if (anyValid) {
        // The same bytes as the downloaded pack 1 and the downloaded constant list.
        fuzz::writeScratch("Level1.plist", data, size);
        fuzz::writeScratch("Constant.plist", data, size);
        LevelManager* lm = LevelManager::getInstance();
        lm->clearLevelData();
        lm->currentLevel = levelId;
        if (!lm->loadLevelWithID(levelId)) __builtin_trap();  // the bundled lists always load
        if (lm->colorDice.empty() || lm->gridInit.size() != size_t(LevelData::kColumns)) __builtin_trap();
        lm->clearLevelData();
    }
    engine::ReleasePool::drain();
    return 0;
}
