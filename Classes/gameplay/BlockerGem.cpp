/*
 * Fills a blocker tile from the level's settings and reports its end along two separate paths. The
 * analytics count goes up when the destroy section is played, while the objectives count goes up
 * when the object is deleted, whether or not that section ever ran.
 */
#include "gameplay/BlockerGem.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/CounterManager.h"
#include "gameplay/LevelManager.h"
#include "platform/Analytics.h"

BlockerGem* BlockerGem::create() { return engine::create<BlockerGem>(); }

BlockerGem::~BlockerGem() {
    // A blocker that leaves the game counts as destroyed for the objectives.
    CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_BLOCKERS_DESTROYED);
    engine::log("BlockerGem deleted");
}

bool BlockerGem::init() {
    if (!Gem::init()) return false;
    LevelManager* lm = LevelManager::getInstance();
    hitsToDestroy = lm->blockerHitsToDestroy;
    dimensions = lm->blockerDimensions;
    // The level's value seeds both counters, so a new blocker starts with its full number of hits
    // left.
    hitsTotal = hitsToDestroy;
    hitsLeft = hitsToDestroy;
    return true;
}

void BlockerGem::loadAnim() {
    engine::Audio::shared().stopAllEffects();
    spawnClip("Animations/Tiles/blocker.sam", 100);
    playSound("Sound/ball_sounds/sfx_blocker_birth.wav");
    addTint("GemTint.png", 200, false);
}

void BlockerGem::playAnimation(const std::string& section, bool loop) {
    if (section == "ball_destroy") {
        playSound("Sound/ball_sounds/sfx_blocker_destroy.wav");
        // Counted per call, so playing the section twice on one blocker adds 2.
        Analytics::sharedAnalytics()->addValue(BLOCKERS_DESTROYED, 1);
    }
    Gem::playAnimation(section, loop);
}

void BlockerGem::onSectionEnded(int clipId, const std::string& section) {
    // A blocker stays as its clip leaves it.
    (void)clipId;
    (void)section;
}
