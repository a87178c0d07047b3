/*
 * Adds the joker's clip, sounds and counting to the common tile and leaves the rest to Gem.
 * loadAnim starts the spawn section, whose end comes back through onSectionEnded and starts the
 * looping normal section.
 */
#include "gameplay/Joker.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/CounterManager.h"
#include "gameplay/LevelManager.h"
#include "platform/Analytics.h"

Joker* Joker::create() { return engine::create<Joker>(); }

Joker::~Joker() { engine::log("Joker deleted"); }

bool Joker::init() {
    if (!Gem::init()) return false;
    hitsLeft = 1;
    LevelManager* lm = LevelManager::getInstance();
    hitsToDestroy = lm->jokerHitsToDestroy;
    dimensions = lm->jokerDimensions;
    return true;
}

void Joker::loadAnim() {
    spawnClip("Animations/Tiles/jocker_tile.sam", 110);
    playSound("Sound/ball_sounds/sfx_joker_spawn.wav");
    addTint("GemTint.png", 200, true);
}

// The side effects hang on the section name and run on each call, before Gem plays the clip, so
// asking for "ball_destroy" twice would count the joker twice.
void Joker::playAnimation(const std::string& section, bool loop) {
    if (section == "ball_selected") {
        // The joker's pick-up is heard even where effects are switched off.
        engine::Audio::shared().playEffect("Sound/ball_sounds/sfx_joker_select.wav");
    } else if (section == "ball_destroy") {
        CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_JOKERS_DESTROYED);
        Analytics::sharedAnalytics()->addValue(JOKERS_DESTROYED, 1);
    }
    Gem::playAnimation(section, loop);
}

void Joker::onSectionEnded(int clipId, const std::string& section) {
    if (clipId == kClipId && section == "ball_spawn") {
        playAnimation("ball_normal", true);
        lastEndedSection = section;
        // Returning here keeps Gem's handler from seeing the end of the spawn section, which is
        // why lastEndedSection is set by hand above.
        return;
    }
    Gem::onSectionEnded(clipId, section);
}
