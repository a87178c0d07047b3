/*
 * Plays the proximity cleaner's clip and feeds the counters. loadAnim counts the tile as created,
 * a request for "ball_destroy" counts it as exploded, and the end of "ball_spawn" leads into the
 * looping "ball_normal".
 */
#include "gameplay/SpecialGem.h"

#include "engine/Log.h"
#include "gameplay/CounterManager.h"
#include "platform/Analytics.h"

SpecialGem* SpecialGem::create() { return engine::create<SpecialGem>(); }

SpecialGem::~SpecialGem() { engine::log("SpecialGem deleted"); }

void SpecialGem::loadAnim() {
    spawnClip("Animations/Tiles/proximity_cleaner.sam", 110);
    CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_SPECIAL_TILES_CREATED);
    addTint("GemTint.png", 200, false);
}

void SpecialGem::playAnimation(const std::string& section, bool loop) {
    // Every request for this section counts, so asking twice for one tile adds two explosions.
    if (section == "ball_destroy") {
        playSound("Sound/ball_sounds/sfx_proxycleaner_explode.wav");
        CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_SPECIAL_TILES_EXPLODED);
        Analytics::sharedAnalytics()->addValue(USE_BOMBS, 1);
    }
    Gem::playAnimation(section, loop);
}

void SpecialGem::onSectionEnded(int clipId, const std::string& section) {
    if (clipId == kClipId && section == "ball_spawn") {
        playAnimation("ball_normal", true);
        // Recorded here because this branch returns before Gem::onSectionEnded.
        lastEndedSection = section;
        return;
    }
    Gem::onSectionEnded(clipId, section);
}
